#include <set>
#include <string>
#include <vector>

#include "guifixture.h"
#include "platform/text.h"

using namespace pvl;

namespace {

class Input : public GuiTest {
protected:
    // An exclusive dialog at (100, 100), 400 x 300, shown on top.
    int top() {
        int d = dialogAt(100, 100, 400, 300);
        app->ShowDialog(d);
        return d;
    }
    int clicks(int d, int e) const { return count(d, e); }
};

TEST_F(Input, PressRegistersOnlyAfterAHoverFrame) {
    int d = top();
    int b = app->CreateCustomObject(ekButton, 50, 50, "!B", 140, 36, 0.0f, 1.0f);
    hover(10, 10);
    // The pointer arrives and presses in the same instant: no frame saw it over the button.
    EXPECT_TRUE(app->Coords(160, 160, 2, true, false, false));
    EXPECT_EQ(count(peElementDown, b), 0);
    app->Coords(160, 160, 0, true, false, false);
    EXPECT_EQ(clicks(d, b), 0);
    hover(160, 160);
    EXPECT_EQ(el(d, b).MouseState, 1);
    press();
    EXPECT_EQ(count(peElementDown, b), 1);
    EXPECT_EQ(el(d, b).MouseState, 2);
    release();
    EXPECT_EQ(clicks(d, b), 1);
    EXPECT_EQ(count(peFormMouseDown, -3), 1);
}

TEST_F(Input, ClicksCountAtTheirOwnPositionsHoweverManyAFrameHolds) {
    // The pointer rested elsewhere in the last frame; the window then reports press and release
    // events at their own positions, all before the next frame: each click reaches its button.
    int d = top();
    int a = app->CreateCustomObject(ekButton, 0, 0, "!A", 100, 30, 0.0f, 1.0f);
    int b = app->CreateCustomObject(ekButton, 200, 0, "!B", 100, 30, 0.0f, 1.0f);
    hover(400, 380);
    host.post([&] {
        app->FormMouseDown(150, 110);
        app->FormMouseUp(150, 110);
        app->FormMouseDown(350, 110);
        app->FormMouseUp(350, 110);
        app->FormMouseDown(150, 110);
        app->FormMouseUp(150, 110);
    });
    frames();
    std::vector<int> order;
    for (auto [code, arg] : events)
        if (code == d) order.push_back(arg);
    EXPECT_EQ(order, (std::vector<int>{a, b, a}));
    EXPECT_EQ(count(peElementDown, a), 2);
    EXPECT_EQ(count(peElementDown, b), 1);
}

TEST_F(Input, PressRightAfterAMoveClicksAndReleaseElsewhereDoesNot) {
    int d = top();
    int a = app->CreateCustomObject(ekButton, 0, 0, "!A", 100, 30, 0.0f, 1.0f);
    hover(400, 380);
    app->FormMouseDown(150, 110);
    EXPECT_EQ(el(d, a).MouseState, 2);
    app->FormMouseUp(150, 110);
    EXPECT_EQ(clicks(d, a), 1);
    app->FormMouseDown(150, 110);
    app->FormMouseUp(400, 380);  // dragged off before letting go
    EXPECT_EQ(clicks(d, a), 1);
}

TEST_F(Input, APressOnAnyShownElementIsOverTheGuiGreyedOrNot) {
    int d = top();
    int a = app->CreateCustomObject(ekButton, 0, 0, "!A", 100, 30, 0.0f, 1.0f);
    int b = app->CreateCustomObject(ekButton, 200, 0, "!B", 100, 30, 0.0f, 1.0f);
    app->SetEnabled(d, b, false);
    app->CreateCustomObject(ekButton, 0, 100, "!C", 100, 30, 0.0f, 1.0f);
    app->SetVisible(d, 3, false);
    struct Case {
        int x, y;
        bool over;
    };
    const Case cases[] = {{150, 110, true}, {350, 110, true}, {150, 210, false}, {450, 300, false}};
    hover(10, 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        int gui = -1;
        app->OnEvent = [&](int code, int arg) {
            events.emplace_back(code, arg);
            if (code == peFormMouseDown) gui = app->OverGui;
        };
        app->FormMouseDown(c.x, c.y);
        app->FormMouseUp(c.x, c.y);
        EXPECT_EQ(gui, c.over ? 1 : 0);
    }
    EXPECT_EQ(clicks(d, a), 1);
    EXPECT_EQ(clicks(d, b), 0);  // greyed: no click, but nothing beneath got the press either
}

TEST_F(Input, OverlappingButtonsBothClickInIdOrder) {
    int d = top();
    int a = app->CreateCustomObject(ekButton, 50, 50, "!A", 140, 36, 0.0f, 1.0f);
    int b = app->CreateCustomObject(ekButton, 100, 60, "!B", 140, 36, 0.0f, 1.0f);
    clickAt(210, 170);
    std::vector<int> order;
    for (auto [code, arg] : events)
        if (code == d) order.push_back(arg);
    EXPECT_EQ(order, (std::vector<int>{a, b}));
}

TEST_F(Input, PressOnOneReleaseOnAnotherClicksNothing) {
    int d = top();
    int a = app->CreateCustomObject(ekButton, 0, 0, "!A", 100, 30, 0.0f, 1.0f);
    int b = app->CreateCustomObject(ekButton, 200, 0, "!B", 100, 30, 0.0f, 1.0f);
    hover(110, 110);
    press();
    hover(310, 110);
    frames();
    release();
    EXPECT_EQ(clicks(d, a) + clicks(d, b), 0);
}

TEST_F(Input, ElementsBeforeTheFirstHitGetAMouseOut) {
    std::vector<int> ds;
    for (int i = 0; i < 3; ++i) {
        ds.push_back(app->CreateCustomDialog(10 + 200 * i, 300, 150, 100, false, "", 0, 0, "", 1.0f));
        app->CreateCustomObject(ekButton, 0, 0, "!a", 50, 20, 0.0f, 1.0f);
        app->CreateCustomObject(ekButton, 60, 0, "!b", 50, 20, 0.0f, 1.0f);
        app->CreateCustomObject(ekButton, 0, 40, "!c", 50, 20, 0.0f, 1.0f);
        app->VsbDialog(ds.back(), 1);
    }
    std::set<std::pair<int, int>> outs;
    app->OutCall = [&](int d, int e) { outs.insert({d, e}); };
    hover(410 + 70, 305);  // element 2 of the third dialog
    for (int d : {ds[0], ds[1]})
        for (int e = 1; e <= 3; ++e) EXPECT_TRUE(outs.count({d, e})) << d << "." << e;
    EXPECT_TRUE(outs.count({ds[2], 1}));
    EXPECT_FALSE(outs.count({ds[2], 2}));
    EXPECT_FALSE(outs.count({ds[2], 3}));
}

TEST_F(Input, ListScrollsOneLinePerArrowClickAndTheBarFollows) {
    int d = top();
    int l = app->CreateObject(ekList, 10, 10, "");
    for (int i = 1; i <= 10; ++i) app->AddString(l, "Zeile " + std::to_string(i), 0);
    const int down = el(d, l).child(2), bar = el(d, l).child(3);
    ASSERT_EQ(el(d, l).VisibleLines, 5);
    el(d, bar).AnimValue = 6;  // the painter's thumb for 5 of 10 lines: (70 - 58) x 5 / 10
    struct Step {
        int listTop, barTop;
    };
    const Step steps[] = {{1, 13}, {2, 26}, {3, 38}, {4, 51}, {5, 64}, {5, 64}};
    clickAt(100 + 10 + 200 + 5, 100 + 10 + 128 - 27 + 5);  // the down arrow, by mouse
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        if (i > 0) app->CreateClickEvent(d, down);
        EXPECT_EQ(el(d, l).TopIndex, steps[i].listTop);
        EXPECT_EQ(el(d, bar).TopIndex, steps[i].barTop);
        EXPECT_EQ(el(d, bar).AnimValue, 6);
    }
}

TEST_F(Input, WheelOverAListArrowMovesTheBarTenPixelsPerNotch) {
    int d = top();
    int l = app->CreateObject(ekList, 10, 10, "");
    for (int i = 1; i <= 10; ++i) app->AddString(l, "z", 0);
    const int up = el(d, l).child(1), bar = el(d, l).child(3);
    el(d, bar).AnimValue = 6;
    hover(100 + 10 + 200 + 5, 100 + 12 + 5);
    ASSERT_EQ(el(d, up).MouseState, 1);
    app->FormMouseWheel(-120);
    EXPECT_EQ(el(d, bar).TopIndex, 10);
    EXPECT_EQ(el(d, l).TopIndex, 1);  // round(10 / 64 x 5)
    app->FormMouseWheel(-120);
    EXPECT_EQ(el(d, bar).TopIndex, 20);
    app->FormMouseWheel(120);
    EXPECT_EQ(el(d, bar).TopIndex, 10);
}

TEST_F(Input, ListClickSelectsTheLineUnderThePointer) {
    int d = top();
    int l = app->CreateObject(ekList, 10, 10, "");
    for (const char* s : {"eins", "zwei", "drei"}) app->AddString(l, s, 0);
    clickAt(100 + 10 + 20, 100 + 10 + 24 + 10);  // second line
    EXPECT_EQ(el(d, l).SelIndex, 2);
    EXPECT_EQ(el(d, l).Caption.str(), "zwei");
    clickAt(100 + 10 + 20, 100 + 10 + 100);  // below the last line: selection stays
    EXPECT_EQ(el(d, l).SelIndex, 2);
}

TEST_F(Input, ChooserArrowsClampAndItsTextWraps) {
    int d = top();
    int c = app->CreateObject(ekChooser, 10, 10, "");
    for (const char* s : {"Aus", "Mittel", "An"}) app->AddString(c, s, 0);
    app->SetTopIndex(d, c, 1);
    const int left = el(d, c).child(1), right = el(d, c).child(2), text = el(d, c).child(4);
    struct Step {
        int element, top;
        const char* caption;
    };
    const Step steps[] = {{right, 2, "Mittel"}, {right, 3, "An"}, {right, 3, "An"}, {text, 1, "Aus"},
                          {text, 2, "Mittel"},  {left, 1, "Aus"}, {left, 1, "Aus"}, {text, 2, "Mittel"}};
    for (const auto& s : steps) {
        app->CreateClickEvent(d, s.element);
        EXPECT_EQ(el(d, c).TopIndex, s.top);
        EXPECT_EQ(el(d, c).Caption.str(), s.caption);
    }
}

TEST_F(Input, WheelOverAChooserStepsItAsItsArrowsDo) {
    // Both chooser forms: the plain one under the pointer at its text strip, the one-line form
    // at its left arrow. A twin beside each is stepped by clicks on its arrows; a notch up is a
    // step forward, whichever part of the chooser the pointer is on.
    struct Form {
        const char* caption;
        int height, pointX, pointY;
    };
    const Form forms[] = {{"", 128, 100 + 10 + 60, 100 + 10 + 10},
                          {"HorList2", 25, 100 + 10 + 6 + 12, 100 + 10 + 12}};
    struct Step {
        int delta, top;
        const char* caption;
    };
    const Step steps[] = {{120, 2, "Mittel"},  {120, 3, "An"},   {240, 3, "An"},
                          {-120, 2, "Mittel"}, {-120, 1, "Aus"}, {-120, 1, "Aus"}};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.caption);
        int d = top();
        auto chooser = [&](int y) {
            int c = app->CreateCustomObject(ekChooser, 10, y, f.caption, 200, f.height, 0.0f, 1.0f);
            for (const char* s : {"Aus", "Mittel", "An"}) app->AddString(c, s, 0);
            app->chooseLine(d, c, 1);
            if (el(d, c).ChildCount >= 4) el(d, el(d, c).child(3)).AnimValue = 20;  // the painter's thumb
            return c;
        };
        const int c = chooser(10), twin = chooser(200);
        const int back = el(d, c).child(1), forward = el(d, c).child(2);
        hover(f.pointX, f.pointY);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.delta);
            events.clear();
            app->FormMouseWheel(s.delta);
            app->CreateClickEvent(d, el(d, twin).child(s.delta > 0 ? 2 : 1));
            EXPECT_EQ(el(d, c).TopIndex, s.top);
            EXPECT_EQ(el(d, c).Caption.str(), s.caption);
            EXPECT_EQ(el(d, twin).TopIndex, s.top);
            if (el(d, c).ChildCount >= 4) {
                EXPECT_EQ(el(d, el(d, c).child(3)).TopIndex, el(d, el(d, twin).child(3)).TopIndex);
            }
            // The program hears the notch as the click on that arrow.
            EXPECT_EQ(count(d, forward), s.delta > 0 ? 1 : 0);
            EXPECT_EQ(count(d, back), s.delta > 0 ? 0 : 1);
        }
    }
}

TEST_F(Input, ChooserGuardsTheirDivisions) {
    int d = top();
    int c = app->CreateObject(ekChooser, 10, 10, "");
    app->AddString(c, "nur eine", 0);
    app->SetTopIndex(d, c, 1);
    const int right = el(d, c).child(2), bar = el(d, c).child(3);
    app->CreateClickEvent(d, right);  // LineCount - 1 is 0
    EXPECT_EQ(el(d, c).TopIndex, 1);
    EXPECT_EQ(el(d, bar).TopIndex, 0);
    el(d, bar).AnimValue = el(d, bar).Width;  // the thumb fills the bar: no travel
    el(d, bar).PointerPos = 50;
    app->CreateMouseDragEvent(d, bar);
    EXPECT_EQ(el(d, bar).TopIndex, 0);
    EXPECT_EQ(el(d, c).TopIndex, 1);
    el(d, bar).AnimValue = 20;  // with travel the bar picks the line
    el(d, bar).PointerPos = 20 + el(d, bar).Width;
    app->CreateMouseDragEvent(d, bar);
    EXPECT_EQ(el(d, c).TopIndex, 1);
}

TEST_F(Input, EnterHeldDownClicksOnce) {
    int d = top();
    int b = app->CreateObject(ekButton, 10, 10, "!OK");
    app->kbcJumpTo(d, b);
    app->KbdFocusOn = 1;
    for (int i = 0; i < 3; ++i) app->KeyDown(vk::Return);
    EXPECT_EQ(clicks(d, b), 1);
    app->KeyUp(vk::Return);
    app->KeyDown(vk::Return);
    EXPECT_EQ(clicks(d, b), 2);
    EXPECT_EQ(count(peKey, vk::Return), 4);
    // Enter that closes its dialog takes the focus with it; the release still ends the hold.
    app->KbdFocusOn = 0;  // as after Enter closed a called dialog
    app->KeyUp(vk::Return);
    EXPECT_EQ(app->EnterHeld, 0);
}

TEST_F(Input, TabMovesInPositionOrder) {
    int d = top();
    int c = app->CreateObject(ekButton, 200, 50, "!c");
    int a = app->CreateObject(ekButton, 10, 10, "!a");
    int lbl = app->CreateObject(ekLabel, 10, 30, "label");
    int b = app->CreateObject(ekButton, 10, 50, "!b");
    (void)lbl;
    app->kbcJumpTo(d, a);
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        app->kbcActivateNext(kbcTab);
        seen.push_back(app->KbdFocusDialog == d ? app->KbdFocusElement : -app->KbdFocusDialog);
    }
    EXPECT_EQ(seen[0], b);
    EXPECT_EQ(seen[1], c);
    app->kbcJumpTo(d, c);
    app->kbcActivateNext(kbcUp);
    EXPECT_EQ(app->KbdFocusElement, b);
}

TEST_F(Input, FocusSearchEndsWhenNothingCanTakeIt) {
    int d = top();
    app->CreateObject(ekLabel, 10, 10, "nur Text");
    app->VsbDialog(app->TopPanel, 0);
    app->KbdFocusDialog = d;
    app->KbdFocusElement = 1;
    app->KbdFocusOn = 1;
    app->kbcActivateNext(kbcTab);
    EXPECT_EQ(app->KbdFocusOn, 0);
    app->kbcJumpTo(d, 1);
    EXPECT_EQ(app->KbdFocusOn, 0);
}

// A menu as the program builds one, called over the always-shown top panel: "Zurück" is made
// first and so takes the focus when the menu opens, but stands below the entries.
class MenuFocus : public Input {
protected:
    void SetUp() override {
        Input::SetUp();
        menu = dialogAt(280, 80, 260, 440);
        zurueck = app->CreateSpecialObject(ekImage, 80, 360, 140, 40, skCaptionButton, "!Zurück");
        for (int i = 0; i < 3; ++i)
            eintraege.push_back(
                app->CreateSpecialObject(ekImage, 80, 100 + 40 * i, 140, 40, skCaptionButton, "!E"));
        app->CallDialog(menu);
        kreuz = icon(skCloseIcon);
        minimieren = icon(skMinimize);
        ASSERT_TRUE(app->dlg(app->TopPanel).Visible);
        ASSERT_NE(kreuz, 0);
        ASSERT_NE(minimieren, 0);
    }
    int icon(int subKind) {
        for (int e = 1; e <= app->dlg(app->TopPanel).ElementCount; ++e)
            if (app->dlg(app->TopPanel).el(e).SubKind == subKind) return e;
        return 0;
    }
    // The focus as an element of the menu, or minus the dialog that holds it.
    int fokus() const { return app->KbdFocusDialog == menu ? app->KbdFocusElement : -app->KbdFocusDialog; }
    int menu = 0, zurueck = 0, kreuz = 0, minimieren = 0;
    std::vector<int> eintraege;
};

TEST_F(MenuFocus, KeysCycleThroughTheEntriesAndNeverReachTheWindowIcons) {
    ASSERT_EQ(app->KbdFocusOn, 1);
    ASSERT_EQ(fokus(), zurueck);
    const int e1 = eintraege[0], e2 = eintraege[1], e3 = eintraege[2];
    struct Case {
        int key;
        bool shift;
        std::vector<int> seen;  // from "Zurück", as the menu opens
    };
    const Case cases[] = {
        {vk::Tab, false, {e1, e2, e3, zurueck, e1, e2, e3, zurueck}},
        {vk::Down, false, {e1, e2, e3, zurueck, e1, e2, e3, zurueck}},
        {vk::Right, false, {e1, e2, e3, zurueck, e1, e2, e3, zurueck}},
        {vk::Up, false, {e3, e2, e1, zurueck, e3, e2, e1, zurueck}},
        {vk::Left, false, {e3, e2, e1, zurueck, e3, e2, e1, zurueck}},
        // Shift+Tab: whichever way it goes, the menu's entries and nothing else
        {vk::Tab, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << (c.shift ? " with Shift" : ""));
        app->HideDialog(menu);
        app->CallDialog(menu);
        ASSERT_EQ(fokus(), zurueck);
        std::vector<int> seen;
        for (int i = 0; i < 8; ++i) {
            app->KeyDown(c.key, c.shift, false);
            app->KeyUp(c.key);
            seen.push_back(fokus());
        }
        if (!c.seen.empty()) {
            EXPECT_EQ(seen, c.seen);
        } else {
            EXPECT_EQ(std::set<int>(seen.begin(), seen.end()), (std::set<int>{e1, e2, e3, zurueck}));
        }
    }
    // With no focus yet (a mouse press drops it), the first Tab also starts at the first entry.
    hover(5, 5);
    press();
    release();
    ASSERT_EQ(app->KbdFocusOn, 0);
    app->KeyDown(vk::Tab);
    EXPECT_EQ(fokus(), e1);
    EXPECT_EQ(count(peCloseButton, -33), 0);
}

TEST_F(MenuFocus, ThePointerOnTheWindowIconsLeavesTheFocusAndEnterClicksTheMenu) {
    app->KeyDown(vk::Tab);
    app->KeyUp(vk::Tab);
    ASSERT_EQ(fokus(), eintraege[0]);
    // The pointer passes over the icons on its way; the focus stays on the entry it marks.
    hover(796, 14);
    hover(796, 36);
    EXPECT_EQ(fokus(), eintraege[0]);
    app->KeyDown(vk::Return);
    app->KeyUp(vk::Return);
    EXPECT_EQ(clicks(menu, eintraege[0]), 1);
    EXPECT_EQ(clicks(app->TopPanel, kreuz), 0);
    EXPECT_EQ(count(peCloseButton, -33), 0);
    // The icons still answer the mouse.
    clickAt(796, 14);
    EXPECT_EQ(count(peCloseButton, -33), 1);
}

class Typing : public Input {};

TEST_F(Typing, KeysByInputMode) {
    int d = top();
    struct Case {
        int mode;
        std::vector<int> keys;
        bool shift;
        std::string want;
    };
    const std::string sz = text::w("§ß");
    const Case cases[] = {
        {0, {'H', 'A', 'L', 'L', 'O'}, false, "hallo"},
        {0, {'H', 'A', 'L', 'L', 'O'}, true, "HALLO"},
        {0, {vk::Numpad0 + 1, vk::Numpad0 + 2}, false, "12"},  // the number pad types digits
        {0, {106, 107, 111}, false, ""},                       // number pad operators
        {0, {'J', 'K', 'O'}, false, "jko"},                    // the letters of the same codes
        {0, {vk::OemMinus}, false, "-"},
        {0, {vk::OemMinus}, true, "_"},
        {0, {'1'}, true, "!"},
        {0, {vk::OemPeriod}, false, ""},
        {3, {'3', vk::Oem4}, true, "\xA7?"},
        {3, {vk::Oem4, vk::Oem102}, false, "\xDF<"},
        {3, {vk::Oem7}, false, "\xE4"},
        {3, {vk::Oem7}, true, "\xC4"},
        {1, {'A', '5', vk::Numpad0 + 7}, false, "57"},
        {2, {vk::Space, '0'}, false, "0"},
        {5, {'5'}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " -> " << c.want);
        int f = app->CreateCustomObject(ekEdit, 10, 10, "", 200, c.mode, 0.0f, 1.0f);
        app->CreateMouseDownEvent(d, f);
        if (c.shift) host.press(vk::Shift);
        for (int k : c.keys) app->KeyDown(k);
        host.release(vk::Shift);
        EXPECT_EQ(app->GetCaption(d, f, false), c.want);
        EXPECT_EQ(el(d, f).SelIndex, static_cast<int>(c.want.size()));
    }
}

TEST_F(Typing, EditingKeysAndMaximumLength) {
    int d = top();
    int f = app->CreateCustomObject(ekEdit, 10, 10, "", 200, 1, 4.0f, 1.0f);
    app->CreateMouseDownEvent(d, f);
    for (int k : {'1', '2', '3', '4', '5', '6'}) app->KeyDown(k);
    EXPECT_EQ(app->GetCaption(d, f, false), "1234");  // full at 4
    app->KeyDown(vk::Back);
    EXPECT_EQ(app->GetCaption(d, f, false), "123");
    app->KeyDown(vk::Home);
    app->KeyDown(vk::Delete);
    EXPECT_EQ(app->GetCaption(d, f, false), "23");
    app->KeyDown(vk::Right);
    app->KeyDown('9');
    EXPECT_EQ(app->GetCaption(d, f, false), "293");
    app->KeyDown(vk::End);
    EXPECT_EQ(el(d, f).SelIndex, 3);
    app->KeyDown(vk::Left);
    app->KeyDown(vk::Back);
    EXPECT_EQ(app->GetCaption(d, f, false), "23");
}

// The keys a player clears and replaces a field's text with, as every program takes them. Each
// case starts with a press on a fresh field holding "Spiel" (or, for `zahl`, a number field of
// at most 4 digits holding "1234"), which puts the cursor before the first character.
TEST_F(Typing, SelectionKeys) {
    int d = top();
    struct Key {
        int key;
        bool shift = false, ctrl = false;
    };
    const Key ctrl{vk::Control, false, true}, ctrlA{'A', false, true}, shift{vk::Shift, true, false};
    const Key left{vk::Left}, right{vk::Right}, home{vk::Home}, end{vk::End}, back{vk::Back}, del{vk::Delete};
    const Key shLeft{vk::Left, true}, shRight{vk::Right, true}, shHome{vk::Home, true}, shEnd{vk::End, true};
    struct Case {
        const char* what;
        std::vector<Key> keys;
        std::string text;
        int cursor, from, to;
        bool zahl = false;
    };
    const Case cases[] = {
        {"Ctrl+A, Back, a name", {right, ctrl, ctrlA, back, {'S'}, {'H'}, {'K'}, {'1'}}, "shk1", 4, 4, 4},
        {"Ctrl+A selects all, the cursor at the end", {ctrl, ctrlA}, "Spiel", 5, 0, 5},
        {"Delete takes the selection", {ctrlA, del}, "", 0, 0, 0},
        {"a typed character replaces it", {ctrlA, {'X'}}, "x", 1, 1, 1},
        {"Shift+End from inside", {right, right, shEnd}, "Spiel", 5, 2, 5},
        {"Shift+Home from the end, then Backspace", {end, shHome, back}, "", 0, 0, 0},
        {"Shift+Left twice, then Delete", {end, shLeft, shLeft, del}, "Spi", 3, 3, 3},
        {"Shift+Home, Shift+End turn about the start", {right, right, shHome, shEnd}, "Spiel", 5, 2, 5},
        {"Shift+Left takes back a Shift+Right", {shRight, shRight, shLeft}, "Spiel", 1, 0, 1},
        {"Left leaves it at its start", {right, shRight, shRight, left, {'X'}}, "Sxpiel", 2, 2, 2},
        {"Right leaves it at its end", {ctrlA, right, back}, "Spie", 4, 4, 4},
        {"Home drops it", {ctrlA, home}, "Spiel", 0, 0, 0},
        {"Shift and Ctrl alone keep it", {ctrlA, shift, ctrl}, "Spiel", 5, 0, 5},
        {"a key that types nothing keeps it", {ctrlA, {vk::OemPeriod}}, "Spiel", 5, 0, 5},
        {"other Ctrl chords type nothing", {ctrl, {'S', false, true}, {'V', false, true}}, "Spiel", 0, 0, 0},
        {"a full field takes a replacement", {ctrlA, {'5'}}, "5", 1, 1, 1, true},
        {"a letter into a number field keeps it", {ctrlA, {'A'}}, "1234", 4, 0, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int f = c.zahl ? app->CreateCustomObject(ekEdit, 10, 10, "1234", 200, 1, 4.0f, 1.0f)
                       : app->CreateCustomObject(ekEdit, 10, 10, "Spiel", 200, 0, 24.0f, 1.0f);
        app->CreateMouseDownEvent(d, f);
        for (const Key& k : c.keys) app->KeyDown(k.key, k.shift, k.ctrl);
        EXPECT_EQ(app->GetCaption(d, f, false), c.text);
        EXPECT_EQ(el(d, f).SelIndex, c.cursor);
        EXPECT_EQ(app->selection(d, f), std::make_pair(c.from, c.to));
    }
}

TEST_F(Typing, ASelectionBelongsToItsFieldAndItsText) {
    int d = top();
    int a = app->CreateCustomObject(ekEdit, 10, 10, "Spiel", 200, 0, 24.0f, 1.0f);
    int b = app->CreateCustomObject(ekEdit, 10, 60, "", 200, 0, 24.0f, 1.0f);
    app->CreateMouseDownEvent(d, a);
    app->KeyDown('A', false, true);
    EXPECT_EQ(app->selection(d, a), std::make_pair(0, 5));
    // A press into another field takes the keys there; the first field keeps its text.
    app->CreateMouseDownEvent(d, b);
    EXPECT_EQ(app->selection(d, a), std::make_pair(5, 5));
    app->KeyDown('X', false, false);
    EXPECT_EQ(app->GetCaption(d, a, false), "Spiel");
    EXPECT_EQ(app->GetCaption(d, b, false), "x");
    // A press back into it puts the cursor down with nothing selected.
    app->CreateMouseDownEvent(d, a);
    EXPECT_EQ(app->selection(d, a), std::make_pair(0, 0));
    // A text the program puts in is not replaced through the old text's selection.
    app->KeyDown('A', false, true);
    app->SetCaption(d, a, "Neu");
    app->KeyDown('X', false, false);
    EXPECT_EQ(app->GetCaption(d, a, false), "Neux");
}

// A field shows as much of its text as fits, the text the program reads: one the program puts
// in, as the save dialog does with a name picked from its list, is not shown through the scroll
// position and count of a text typed before, nor does a deleted selection leave the room empty.
// Without the font a character is 0.55 units, and a field w wide shows w div 13 - 0.2 units of
// text: 26 characters at 200, 8 at 65.
TEST_F(Typing, AFieldShowsAllOfItsTextThatFits) {
    int d = top();
    auto shown = [&](int f) {
        const TPVLElement& e = el(d, f);
        const std::string cap = app->GetCaption(d, f, false);
        return cap.substr(std::min<size_t>(static_cast<size_t>(e.TopIndex), cap.size()),
                          static_cast<size_t>(std::max<int>(0, e.TextLimit)));
    };
    struct Case {
        int width;
        std::string typed, set, shownSet, shownHome;
    };
    const Case cases[] = {
        {200, "shk1", "autosave3", "autosave3", "autosave3"},           // 4 characters typed
        {65, "abcdefghijkl", "abc", "abc", "abc"},                      // typed beyond 8: scrolled by 4
        {65, "abcdefghijkl", "autosave12345", "save1234", "autosave"},  // the cursor's part of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        int f = app->CreateCustomObject(ekEdit, 10, 10, "", c.width, 0, 24.0f, 1.0f);
        app->CreateMouseDownEvent(d, f);
        for (char k : c.typed) app->KeyDown(text::upper(std::string(1, k))[0], false, false);
        ASSERT_EQ(app->GetCaption(d, f, false), c.typed);
        app->SetCaption(d, f, c.set);
        EXPECT_EQ(shown(f), c.shownSet);
        app->SetSelIndex(d, f, 0);
        EXPECT_EQ(shown(f), c.shownHome);
    }
    int f = app->CreateCustomObject(ekEdit, 10, 10, "", 65, 0, 24.0f, 1.0f);
    app->CreateMouseDownEvent(d, f);
    for (char k : std::string("ABCDEFGHIJKL")) app->KeyDown(k, false, false);
    for (int i = 0; i < 6; ++i) app->KeyDown(vk::Left, true, false);
    app->KeyDown(vk::Delete, false, false);
    EXPECT_EQ(app->GetCaption(d, f, false), "abcdef");
    EXPECT_EQ(shown(f), "abcdef");
}

TEST_F(Typing, NumericFieldLeftEmptyReadsOne) {
    int d = top();
    int f = app->CreateCustomObject(ekEdit, 10, 10, "", 200, 1, 0.0f, 1.0f);
    int b = app->CreateObject(ekButton, 10, 100, "!B");
    app->CreateMouseDownEvent(d, f);
    app->CreateMouseDownEvent(d, b);
    EXPECT_EQ(app->GetCaption(d, f, false), "1");
}

TEST_F(Typing, TypedKeysKeepsTheLastThreeAndFpsToggles) {
    top();
    for (int k : {'X', 'Y', 'F', 'P', 'S'}) app->KeyDown(k);
    EXPECT_EQ(app->TypedKeys, "FPS");
    EXPECT_EQ(app->Options.ShowFps, 1);
    EXPECT_TRUE(el(app->TopPanel, app->FpsLabel).Visible);
    for (int i = 0; i < 1000; ++i) app->KeyDown('A');
    EXPECT_EQ(app->TypedKeys.size(), 3u);
    for (int k : {'F', 'P', 'S'}) app->KeyDown(k);
    EXPECT_EQ(app->Options.ShowFps, 0);
}

TEST_F(Typing, KeysTypedIntoAFieldAreItsTextAndNoKeyCode) {
    // In developer mode, where Shift with a digit or letter flips a drawing switch and Space
    // freezes the picture: in a field all of them are only text.
    int d = top();
    int f = app->CreateCustomObject(ekEdit, 10, 10, "", 200, 0, 0.0f, 1.0f);
    int b = app->CreateObject(ekButton, 10, 100, "!B");
    app->DevMode = 1;
    app->CreateMouseDownEvent(d, f);
    for (int k : {int{'X'}, int{'F'}, int{'P'}, int{'S'}, vk::Space}) app->KeyDown(k, false);
    for (int k : {'1', '3', '9', 'Q', 'W', 'S', 'D'}) app->KeyDown(k, true);
    EXPECT_EQ(app->GetCaption(d, f, false), "xfps !#)QWSD");
    EXPECT_EQ(app->Options.ShowFps, 0);
    EXPECT_FALSE(el(app->TopPanel, app->FpsLabel).Visible);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(app->Options.RenderFlags[i], 0) << "flag " << i + 2;
    EXPECT_EQ(app->DebugRotation, 0);
    EXPECT_EQ(app->Freeze, 0);

    // A code begun in the field does not end outside it; typed outside in one run, it counts.
    app->KeyDown('F', false);
    app->KeyDown('P', false);
    app->CreateMouseDownEvent(d, b);
    app->KeyDown('S', false);
    EXPECT_EQ(app->Options.ShowFps, 0);
    for (int k : {'F', 'P', 'S'}) app->KeyDown(k, false);
    EXPECT_EQ(app->Options.ShowFps, 1);
    app->KeyDown(vk::Space, false);
    EXPECT_EQ(app->Freeze, 1);
    app->KeyDown('3', true);
    EXPECT_EQ(app->Options.RenderFlags[3 - 2], 1);
    EXPECT_EQ(app->Options.RenderFlags[2 - 2], 1);
    EXPECT_EQ(app->GetCaption(d, f, false), "xfps !#)QWSDfp");
}

TEST_F(Typing, AFieldOfAHiddenDialogTakesNoKeys) {
    int d = top();
    int f = app->CreateCustomObject(ekEdit, 10, 10, "", 200, 0, 0.0f, 1.0f);
    app->CreateMouseDownEvent(d, f);
    app->KeyDown('A', false);
    ASSERT_EQ(app->typingField(), f);
    app->InvsbDialog(d);
    EXPECT_EQ(app->typingField(), 0);
    for (int k : {'F', 'P', 'S'}) app->KeyDown(k, false);
    EXPECT_EQ(app->GetCaption(d, f, false), "a");
    EXPECT_EQ(app->Options.ShowFps, 1);
}

TEST_F(Input, RotationWrapsBothWaysAndNeedsARate) {
    struct Case {
        float fps, start;
        int speed;
        float want;
        uint8_t freeze = 0;
    };
    const Case cases[] = {
        {100.0f, 175.0f, 1000, -180.0f},   // above 180
        {100.0f, -175.0f, -1000, 180.0f},  // below -180: wraps, does not stick at -180
        {100.0f, 0.0f, 500, 5.0f},        {0.0f, 10.0f, 1000, 10.0f},  // no rate measured yet
        {100.0f, 10.0f, 1000, 10.0f, 1},                               // frozen
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        app->Fps = c.fps;
        app->RotSpeed[0] = c.speed;
        app->RotAngle[0] = c.start;
        app->Freeze = c.freeze;
        app->Coords(0, 0, 1, true, true, false);
        EXPECT_FLOAT_EQ(app->RotAngle[0], c.want);
    }
}

TEST_F(Input, NoViewportMeansNoHit) {
    int d = top();
    app->CreateCustomObject(ekButton, 0, 0, "!B", 100, 30, 0.0f, 1.0f);
    app->ViewWidth = 0;
    app->ViewHeight = 0;
    EXPECT_FALSE(app->Coords(110, 110, 1, true, false, false));
    EXPECT_EQ(el(d, 1).MouseState, 0);
}

TEST_F(Input, HintFollowsThePointer) {
    int d = top();
    int b = app->CreateCustomObject(ekButton, 0, 0, "!A", 100, 30, 0.0f, 1.0f);
    app->CreateCustomObject(ekButton, 200, 0, "!B", 100, 30, 0.0f, 1.0f);
    const std::string hint = "Startet das Spiel mit den gewählten Regeln";
    app->SetHint(d, b, hint);
    app->HintsOn = 1;
    hover(110, 110);
    EXPECT_TRUE(app->dlg(app->HintDialog).Visible);
    EXPECT_EQ(app->GetCaption(app->HintDialog, app->HintLabel, false), hint);
    frames(3);  // resting on it keeps the hint
    EXPECT_TRUE(app->dlg(app->HintDialog).Visible);
    hover(310, 110);
    EXPECT_FALSE(app->dlg(app->HintDialog).Visible);
    EXPECT_EQ(app->HintShown, 0);
}

TEST_F(Input, RadioButtonsOfOneParent) {
    int d = top();
    int box = app->CreateObject(ekContainer, 0, 0, "");
    int r1 = app->CreateObject(ekCheckBox, 10, 10, "eins");
    int r2 = app->CreateObject(ekCheckBox, 10, 40, "zwei");
    int under = app->CreateObject(ekButton, 30, 70, "!x");
    app->AddChild(box, r1);
    app->AddChild(box, r2);
    app->AddChild(r2, under);
    app->CreateClickEvent(d, r1);
    EXPECT_TRUE(app->isChecked(d, r1));
    EXPECT_FALSE(app->isChecked(d, r2));
    EXPECT_FALSE(app->isEnabled(d, under));
    app->CreateClickEvent(d, r2);
    EXPECT_FALSE(app->isChecked(d, r1));
    EXPECT_TRUE(app->isChecked(d, r2));
    EXPECT_TRUE(app->isEnabled(d, under));
}

}  // namespace
