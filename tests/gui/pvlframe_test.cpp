#include <cstring>
#include <functional>
#include <string>

#include "bildtakt.h"
#include "gui/glstate.h"
#include "gui/sdlhost.h"
#include "guifixture.h"
#include "platform/text.h"
#include "platform/ticks.h"

using namespace pvl;

namespace {

// ---------------------------------------------------------------- message boxes

class MsgBox : public GuiTest {
protected:
    void clickLater(int button) {
        host.post([this, button] { app->CreateClickEvent(app->MsgDialog, app->MsgButtons[button]); });
    }
    static constexpr int Yes = 0, No = 1, Ok = 2;
};

TEST_F(MsgBox, HeightsByLinesAndKind) {
    struct Case {
        std::string text;
        int kind, height, y, buttonY;
    };
    const Case cases[] = {
        {"Ein Satz.", 0, 165, 230, 115},
        {"eins\rzwei\rdrei", 0, 209, 208, 159},
        // Without the font's widths to end a line at the box's edge, a line takes 125 characters.
        {std::string(125, 'x'), 0, 165, 230, 115},
        {std::string(126, 'x'), 0, 187, 219, 137},
        {"Ein Satz.", 1, 135, 450, 97},
        {"eins\rzwei", 1, 157, 439, 119},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        clickLater(Ok);
        EXPECT_EQ(app->msgbox(c.text, "Titel", c.kind, "", 0, false), idOk);
        const TPVLDialog& g = app->dlg(app->MsgDialog);
        EXPECT_EQ(g.Height, c.height);
        EXPECT_EQ(g.Y, c.y);
        EXPECT_EQ(g.el(app->MsgButtons[Ok]).Y, c.buttonY);
        EXPECT_EQ(g.el(app->MsgText).Y, c.kind == 1 ? 50 : 60);
        EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgText, false), c.text);
        EXPECT_EQ(app->GetCaption(app->MsgDialog, 1, false), "Titel");
        EXPECT_FALSE(g.Visible);
    }
}

TEST_F(MsgBox, AnswersOfTheButtons) {
    struct Case {
        int kind, button, answer;
        const char* label;
    };
    const Case cases[] = {
        {4, Yes, idYes, "!Ja"}, {4, No, idNo, "!Nein"}, {0, Ok, idOk, "!OK"}, {1, Ok, idOk, "!Weiter"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        clickLater(c.button);
        const bool custom = std::string(c.label) == "!Weiter";
        EXPECT_EQ(app->msgbox("Frage?", "", c.kind, custom ? c.label : "", 1, false), c.answer);
        EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgButtons[c.button], false), c.label);
        EXPECT_EQ(app->dlg(app->MsgDialog).X, 160);
        EXPECT_EQ(app->dlg(app->MsgDialog).el(app->MsgButtons[c.button]).Fade.Target, 1);
    }
}

TEST_F(MsgBox, ABoxInsideAWaitingBoxGivesEachItsOwnAnswer) {
    int inner = 0;
    host.post([&] {
        clickLater(No);
        inner = app->msgbox("Innen?", "Innen", 4, "", 0, false);
        clickLater(Yes);
    });
    int outer = app->msgbox("Aussen?", "Aussen", 4, "", 0, false);
    EXPECT_EQ(inner, idNo);
    EXPECT_EQ(outer, idYes);
    EXPECT_FALSE(app->dlg(app->MsgDialog).Visible);
}

TEST_F(MsgBox, TheOuterBoxComesBackAfterTheInnerOne) {
    std::string shownAfterInner;
    host.post([&] {
        clickLater(Ok);
        app->msgbox("Innen", "", 0, "", 0, false);
        host.post([&] {
            shownAfterInner = app->GetCaption(app->MsgDialog, app->MsgText, false);
            EXPECT_TRUE(app->dlg(app->MsgDialog).Visible);
            EXPECT_EQ(app->CurrentDialog, app->MsgDialog);
            EXPECT_EQ(app->dlg(app->MsgDialog).el(app->MsgButtons[Yes]).Visible, 1);
            clickLater(No);
        });
    });
    EXPECT_EQ(app->msgbox("Aussen", "", 4, "", 0, false), idNo);
    EXPECT_EQ(shownAfterInner, "Aussen");
}

TEST_F(MsgBox, ABoxOverDialogsCalledOverAWaitingBoxLeavesThemOpen) {
    const int menu = dialogAt(280, 80, 260, 440), save = dialogAt(280, 80, 260, 460);
    int currentAfterInner = 0, currentAfterBack = 0;
    std::string shownAfterBack;
    host.post([&] {
        app->CallDialog(menu);
        app->CallDialog(save);
        clickLater(Ok);
        app->msgbox("Gespeichert", "", 0, "", 0, false);
        currentAfterInner = app->CurrentDialog;
        EXPECT_TRUE(app->dlg(menu).Visible);
        EXPECT_TRUE(app->dlg(save).Visible);
        app->HideDialog(save);
        app->HideDialog(menu);
        currentAfterBack = app->CurrentDialog;
        shownAfterBack = app->GetCaption(app->MsgDialog, app->MsgText, false);
        clickLater(Ok);
    });
    EXPECT_EQ(app->msgbox("Aussen", "", 0, "!Weiter", 0, false), idOk);
    EXPECT_EQ(currentAfterInner, save);
    EXPECT_EQ(currentAfterBack, app->MsgDialog);
    EXPECT_EQ(shownAfterBack, "Aussen");
}

TEST_F(MsgBox, ABoxThatDoesNotWaitRunsItsAnswerOnceOrNeverWhenDropped) {
    int answered = 0;
    app->msgboxThen("Ergebnis", "Spielergebnis", "!Weiter", [&] { ++answered; });
    EXPECT_EQ(app->CurrentDialog, app->MsgDialog);
    EXPECT_EQ(answered, 0);
    // A waiting box over it answers only itself and brings it back.
    clickLater(Ok);
    EXPECT_EQ(app->msgbox("Innen", "", 0, "", 0, false), idOk);
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(app->CurrentDialog, app->MsgDialog);
    EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgText, false), "Ergebnis");
    EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgButtons[Ok], false), "!Weiter");
    app->CreateClickEvent(app->MsgDialog, app->MsgButtons[Ok]);
    app->CreateClickEvent(app->MsgDialog, app->MsgButtons[Ok]);
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(app->dlg(app->MsgDialog).Visible);

    app->msgboxThen("Ergebnis", "Spielergebnis", "!Weiter", [&] { ++answered; });
    app->msgboxDrop();
    EXPECT_FALSE(app->dlg(app->MsgDialog).Visible);
    app->CreateClickEvent(app->MsgDialog, app->MsgButtons[Ok]);
    EXPECT_EQ(answered, 1);
}

TEST_F(MsgBox, EnterAnswersWithTheFirstVisibleButton) {
    clickLater(Ok);
    app->msgbox("Hinweis", "", 0, "", 0, false);  // leaves the OK button's value at 1
    struct Case {
        int kind, answer;
    };
    const Case cases[] = {{4, idYes}, {0, idOk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        host.post([this] {
            app->KeyDown(vk::Return);
            app->KeyUp(vk::Return);
        });
        EXPECT_EQ(app->msgbox("Frage?", "", c.kind, "", 0, false), c.answer);
    }
}

// While a box waits, the focus can be carried off it: by the pointer resting on a panel's button
// or on the window's icons, which stay shown around the box, or by the program handing the
// focus to a panel. Enter still answers the box and nothing else.
TEST_F(MsgBox, EnterAnswersOnlyTheBoxWhereverTheFocusWasCarried) {
    const int panel = app->CreateCustomDialog(0, 500, 800, 100, false, "#panel", 1, 0, "", 1.0f);
    const int karte = app->CreateCustomObject(ekButton, 20, 20, "!Karte", 140, 36, 0.0f, 1.0f);
    app->VsbDialog(panel, 1);
    struct Case {
        const char* what;
        std::function<void()> carry;
    };
    const Case cases[] = {
        {"pointer on a panel's button", [&] { host.moveCursor(90, 538); }},
        {"pointer on the close icon", [&] { host.moveCursor(796, 14); }},
        {"pointer on the minimise icon", [&] { host.moveCursor(796, 36); }},
        {"focus handed to the panel",
         [&] {
             app->KbdFocusDialog = panel;
             app->KbdFocusElement = karte;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        host.moveCursor(400, 100);
        frames();
        host.post(c.carry);
        host.post([this] {
            app->KeyDown(vk::Return);
            app->KeyUp(vk::Return);
        });
        host.post([this] {
            if (!app->InMsgBox) return;
            ADD_FAILURE() << "Enter left the box waiting";
            app->CreateClickEvent(app->MsgDialog, app->MsgButtons[Ok]);
        });
        EXPECT_EQ(app->msgbox(text::w("Die Liste wurde gelöscht."), "Information", 0, "", 0, false), idOk);
        EXPECT_EQ(count(panel, karte), 0);
        EXPECT_EQ(count(peCloseButton, -33), 0);
        frames(2);  // the steps left over
    }
}

TEST_F(MsgBox, StatisticsRefreshClicksElementThreeOfTheShownBox) {
    // The program's statistics refresh with its display on: element 3 of the box is its OK.
    int calls = 0;
    app->Hooks.statisticsRefresh = [&] {
        ++calls;
        EXPECT_EQ(app->CurrentDialog, app->MsgDialog);
        EXPECT_TRUE(app->dlg(app->MsgDialog).Visible);
        app->CreateClickEvent(app->CurrentDialog, 3);
    };
    EXPECT_EQ(app->msgbox("Weiter?", "", 0, "", 0, false), idOk);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(app->dlg(app->MsgDialog).Visible);
    // Inside a waiting yes/no box the click answers only the inner box.
    app->Hooks.statisticsRefresh = nullptr;
    int inner = 0;
    host.post([&] {
        app->Hooks.statisticsRefresh = [&] { app->CreateClickEvent(app->CurrentDialog, 3); };
        inner = app->msgbox("Innen", "", 0, "", 0, false);
        app->Hooks.statisticsRefresh = nullptr;
        clickLater(No);
    });
    EXPECT_EQ(app->msgbox("Aussen?", "", 4, "", 0, false), idNo);
    EXPECT_EQ(inner, idOk);
}

TEST_F(MsgBox, WaitingFramesAreModal) {
    clickLater(Ok);
    app->msgbox("x", "", 0, "", 0, false);
    EXPECT_GE(count(peFrame, 0), 1);
    EXPECT_EQ(count(peFrame, -2), 0);
    EXPECT_EQ(count(app->MsgDialog, app->MsgButtons[Ok]), 1);  // the program sees the click too
}

TEST_F(MsgBox, ClosingEndsTheWait) {
    app->MsgAnswer = 42;
    host.post([&] { app->AppState = 3; });
    EXPECT_EQ(app->msgbox("x", "", 0, "", 0, false), 42);
}

TEST_F(MsgBox, ConsistencyMessagesOfOtherUnitsAppearInABox) {
    clickLater(Ok);
    msgsink::show(text::w("ACHTUNG! glu.movecard: Stapel 0"));
    EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgText, false),
              text::w("ACHTUNG! glu.movecard: Stapel 0"));
    EXPECT_TRUE(capture.contains("ACHTUNG! glu.movecard"));
    msgsink::error(text::w("Fehler in glu.getcard"));
    EXPECT_TRUE(app->dlg(app->ErrorDialog).Visible);
    EXPECT_EQ(app->GetCaption(app->ErrorDialog, app->ErrorText, false), text::w("Fehler in glu.getcard"));
}

TEST_F(MsgBox, ShowmeSizesTheErrorDialog) {
    app->showme(std::string(100, 'e'), "Fehler");
    const TPVLDialog& g = app->dlg(app->ErrorDialog);
    EXPECT_EQ(g.Height, 184);
    EXPECT_EQ(g.Y, 208);
    EXPECT_EQ(g.el(app->ErrorOk).Y, 139);
    EXPECT_TRUE(g.Visible);
    EXPECT_EQ(app->CurrentDialog, app->ErrorDialog);
    app->CreateClickEvent(app->ErrorDialog, app->ErrorOk);
    EXPECT_FALSE(app->dlg(app->ErrorDialog).Visible);
}

// ---------------------------------------------------------------- frame loop

// A change to the picture and the frames it is drawn in.
struct Aenderung {
    const char* was;
    std::function<void()> aendern;
    int bilder;
};

class Frames : public GuiTest {
protected:
    // The frames presented in `passes` passes after the change.
    int gezeichnet(const Aenderung& f, int passes) {
        f.aendern();
        const int vorher = host.presents;
        frames(passes);
        return host.presents - vorher;
    }
};

TEST_F(Frames, RateJumpsAtOnceWhenItDoubles) {
    host.frameMs = 20;
    frames(200);
    EXPECT_NEAR(app->Fps, 50.0f, 5.0f);
    host.frameMs = 10;
    int guard = 0;
    do frames();
    while (!app->FpsUpdated && ++guard < 100);
    EXPECT_NEAR(app->Fps, 95.0f, 6.0f);  // not 4 x 10 + 19
}

// A slow machine (or a frame that takes long under load) still gets a rate above 0: with 0 the
// table stands still for good. From five frames a second on, each 200 ms period's count is added
// and cut to whole frames as before (150 ms a frame: 1.33 a period, read as 5).
TEST_F(Frames, ASlowFrameRateIsMeasuredNotDroppedToZero) {
    struct Fall {
        uint32_t ms;
        float fps;
    };
    for (const Fall f :
         {Fall{250, 4.0f}, Fall{333, 3.0f}, Fall{500, 2.0f}, Fall{1000, 1.0f}, Fall{150, 5.0f}}) {
        host.frameMs = f.ms;
        frames(60);
        EXPECT_GT(app->Fps, 0.0f) << f.ms << " ms a frame";
        EXPECT_NEAR(app->Fps, f.fps, 1.01f) << f.ms << " ms a frame";
    }
}

TEST_F(Frames, BackgroundWindowDrawsEveryFiftiethFrame) {
    frames(100);
    const float rate = app->Fps;
    ASSERT_GT(rate, 0.0f);
    events.clear();
    host.setActive(false);
    app->FrameCount = 0;
    frames(100);
    EXPECT_EQ(count(peFrame, -2), 2);
    EXPECT_EQ(host.waits, 98);
    host.setActive(true);
    frames();
    EXPECT_EQ(count(peFrame, -2), 3);
    EXPECT_EQ(app->InactiveFrames, 0);
    EXPECT_FLOAT_EQ(app->Fps, rate);  // the shown rate does not collapse
}

// A picture that stands still is not drawn again: once a whole pass changed nothing the loop
// presents no frame, the game still runs and the loop waits for a message. Whatever changes the
// picture is drawn within the next two passes (a change made between passes is seen at the end
// of the next), and after it the picture stands again; while anything moves or blinks every pass
// is drawn.
TEST_F(Frames, AStillPictureIsNotDrawnAgainUntilItChanges) {
    uint64_t tisch = 7;
    bool bewegt = false, blinkt = false;
    app->Hooks.sceneState = [&](uint64_t& stand) {
        stand = tisch;
        return !bewegt;
    };
    app->Hooks.paintDialogs = [&] {
        if (blinkt) glstate::gl().Animated = 1;
    };
    const int d = dialogAt(100, 100, 200, 100, "Frage");
    const int e = app->CreateObject(ekLabel, 10, 40, "Text");
    app->ShowDialog(d);
    frames(40);  // the dialog's fade-in of 300 ms is over
    events.clear();
    int presents = host.presents, waits = host.waits;
    frames(20);
    EXPECT_EQ(host.presents - presents, 0);
    EXPECT_EQ(host.waits - waits, 20);
    EXPECT_EQ(count(peFrame, -2), 20);  // the game goes on
    // The pointer is drawn in the very next pass, and once more with the hover it found there.
    const Aenderung faelle[] = {
        {"the table", [&] { tisch = 8; }, 1},
        {"a caption", [&] { app->SetCaption(d, e, "Anders"); }, 1},
        {"the pointer", [&] { host.moveCursor(50, 60); }, 2},
        {"a window's message", [&] { app->Redraw = 1; }, 1},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(gezeichnet(f, 2), f.bilder);
        presents = host.presents;
        frames(10);
        EXPECT_EQ(host.presents - presents, 0);
    }
    struct Dauer {
        const char* was;
        bool* schalter;
    };
    for (const Dauer& f : {Dauer{"moving cards", &bewegt}, Dauer{"a blinking caret", &blinkt}}) {
        SCOPED_TRACE(f.was);
        *f.schalter = true;
        app->Redraw = 1;  // what starts a caret (a click into the field) is itself a change
        frames(2);
        presents = host.presents;
        frames(10);
        EXPECT_EQ(host.presents - presents, 10);
        *f.schalter = false;
        frames(3);
        presents = host.presents;
        frames(10);
        EXPECT_EQ(host.presents - presents, 0);
    }
}

// A picture that has stood for about two seconds of still passes waits up to 100 ms between
// looks at the clock instead of 50; whatever is drawn brings the shorter wait back.
TEST_F(Frames, APictureThatHasStoodLooksAtTheClockLessOften) {
    uint64_t tisch = 7;
    app->Hooks.sceneState = [&](uint64_t& stand) {
        stand = tisch;
        return true;
    };
    frames(40);  // whatever the start fades in is over
    tisch = 8;
    frames(2);
    const int presents = host.presents;
    // still passes 1..39 wait the short time, the 40th and after the long one
    struct Fall {
        int passes;
        uint32_t ms;
    };
    for (const Fall f : {Fall{1, 50}, Fall{38, 50}, Fall{1, 100}, Fall{30, 100}}) {
        frames(f.passes);
        EXPECT_EQ(host.lastWaitMs, f.ms) << app->StillFrames << " still passes";
    }
    EXPECT_EQ(host.presents, presents);
    tisch = 9;  // seen at the end of the next pass, drawn in the one after
    frames(2);
    EXPECT_EQ(host.presents, presents + 1);
    frames(1);
    EXPECT_EQ(host.lastWaitMs, 50u);
}

// What no frame shows does not wake the picture: a hidden label, a dialog that is not shown, and
// the frame rate, which every frame drawn at another pace writes into such labels (the developer
// panel's and the settings page's). What shows again is drawn.
TEST_F(Frames, WhatIsNotDrawnLeavesThePictureStanding) {
    app->Hooks.sceneState = [](uint64_t& stand) {
        stand = 1;
        return true;
    };
    const int d = dialogAt(100, 100, 200, 100, "Frage");
    const int sichtbar = app->CreateObject(ekLabel, 10, 40, "Text");
    const int versteckt = app->CreateObject(ekLabel, 10, 70, "Versteckt");
    app->SetVisibleAbsolute(d, versteckt, false);
    const int anderer = dialogAt(300, 300, 100, 100, "Anderer");
    const int darin = app->CreateObject(ekLabel, 10, 40, "Darin");
    app->ShowDialog(d);
    frames(40);
    int presents = host.presents;
    frames(10);
    ASSERT_EQ(host.presents - presents, 0);
    // drawn in the 40 passes after the change
    const Aenderung faelle[] = {
        {"a hidden label", [&] { app->SetCaption(d, versteckt, "Anders"); }, 0},
        {"a dialog not shown", [&] { app->SetCaption(anderer, darin, "Anders"); }, 0},
        // one frame at a new pace: the rate taken from it changes the labels, and nothing else
        {"the frame rate",
         [&] {
             host.frameMs = 40;
             app->Redraw = 1;
         },
         1},
        {"the label shown again", [&] { app->SetVisibleAbsolute(d, versteckt, true); }, 1},
        {"a shown label", [&] { app->SetCaption(d, sichtbar, "Anders"); }, 1},
    };
    for (const Aenderung& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(gezeichnet(f, 40), f.bilder);
    }
}

TEST_F(Frames, WaitOnAHiddenDialogReturnsAtOnce) {
    int d = dialogAt(0, 0, 100, 100);
    app->CurrentDialog = d;
    app->waitforclick();
    EXPECT_EQ(count(peFrame, 0), 0);
    app->ShowDialog(d);
    host.post([&] { app->WaitFlag = 0; });
    app->freezeme();
    EXPECT_EQ(count(peFrame, 0), 1);
    EXPECT_EQ(app->Freeze, 0);
}

// A host with a frame period (17 ms, a 60 Hz display) and frames that take 5 ms to draw: a pass
// before the period has passed since the last frame's slot waits for the rest of it and draws
// nothing; the pass at or after it draws. A frame drawn a little late keeps the cadence of the
// slots; one a whole period late begins it afresh.
TEST_F(Frames, APassBeforeTheFramePeriodWaitsForTheRest) {
    host.periodMs = 17;
    host.frameMs = 5;
    frames();  // drawn at 1000, the clock at 1005 after it
    ASSERT_EQ(host.presents, 1);
    struct Fall {
        uint32_t vorher;  // ms the clock moves before the pass
        int bilder;       // frames the pass draws
        int warten;       // waits it asks for
        uint32_t ms;      // the longest wait asked for
    };
    const Fall faelle[] = {
        {0, 0, 1, 12},   // at 1005: 5 of 17 ms gone
        {4, 0, 1, 8},    // at 1009
        {7, 0, 1, 1},    // at 1016
        {1, 1, 0, 1},    // at 1017: drawn, the clock at 1022
        {0, 0, 1, 12},   // at 1022
        {30, 1, 0, 12},  // at 1052, late: drawn at once, the clock at 1057
        {0, 0, 1, 12},   // the period counts from 1052
        {14, 1, 0, 12},  // at 1071, 2 ms after the slot: drawn, the clock at 1076
        {0, 0, 1, 10},   // the next slot is still 1086
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "at " << host.clock().value() + f.vorher);
        const int presents = host.presents, waits = host.waits;
        host.clock().advance(f.vorher);
        frames();
        EXPECT_EQ(host.presents - presents, f.bilder);
        EXPECT_EQ(host.waits - waits, f.warten);
        EXPECT_EQ(host.lastWaitMs, f.ms);
    }
}

// A click that comes while the loop waits for the next frame's slot is handled in that wait: the
// message box it answers closes before another frame is drawn. The picture of it comes at the slot.
TEST_F(Frames, InputWhileWaitingForTheSlotIsHandledAtOnce) {
    host.periodMs = 17;
    host.frameMs = 5;
    frames();  // drawn at 1000
    const int presents = host.presents;
    host.post([&] { app->CreateClickEvent(app->MsgDialog, app->MsgButtons[2]); });
    EXPECT_EQ(app->msgbox("Frage", "", 0, "", 0, false), idOk);
    EXPECT_EQ(host.presents, presents);
    EXPECT_EQ(host.waits, 1);
    EXPECT_EQ(host.clock().value(), 1005u);
    host.clock().advance(12);
    frames();
    EXPECT_EQ(host.presents, presents + 1);
}

// What moves by itself moves by the frame rate measured, and the passes that only wait for the
// slot are no frames: 5 ms drawing and 12 waiting make a frame every 17 ms. A period of the rate
// ends with the first frame more than 200 ms on, the 12th at 204 ms: 11.76 frames per 200 ms, and
// each of the five periods added is cut to whole frames, 11 + 11 + 11 + 11 + 11 = 55 a second.
// Counted as frames, the waits would make it twice that.
TEST_F(Frames, APacedLoopMeasuresTheRateItDraws) {
    host.periodMs = 17;
    host.frameMs = 5;
    for (int i = 0; i < 400; ++i) {
        const int waits = host.waits;
        frames();
        if (host.waits != waits) host.clock().advance(host.lastWaitMs);  // no message came
    }
    EXPECT_EQ(host.presents, 200);
    EXPECT_FLOAT_EQ(app->Fps, 55.0f);
}

// The hosts of the tests draw a frame in every pass: their clocks move by the frames drawn, and a
// test's bounds are counted in them. Only the program's own window is paced.
TEST_F(Frames, OnlyTheProgramsWindowIsPaced) {
    host.frameMs = 5;
    frames(10);
    EXPECT_EQ(host.presents, 10);
    EXPECT_EQ(host.waits, 0);

    bildtakt::TaktHost takt;
    sdlhost::SdlHost fenster, programm;
    programm.paceFrames(true);
    struct Fall {
        const char* was;
        pvlhost::Host& h;
        bool getaktet;
    };
    const Fall faelle[] = {{"the test window", takt, false},
                           {"a window not switched on", fenster, false},
                           {"the program's window", programm, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const uint32_t ms = f.h.framePeriodMs();
        EXPECT_EQ(ms != 0, f.getaktet);
        EXPECT_LE(ms, 34u);  // a display of at least 30 Hz
    }
}

// ---------------------------------------------------------------- screen shapes

class Shapes : public GuiTest {};

TEST_F(Shapes, FiveShapes) {
    app->AppState = 0;  // during start-up only the shape fields change
    struct Case {
        int w, h, flag;
        float aspect;
        int offset0;
    };
    const Case cases[] = {
        {640, 480, 0, 4.0f / 3, 0},         {800, 600, 0, 4.0f / 3, 0},      {1280, 1024, 3, 4.0f / 3, 0},
        {1024, 600, 4, 1024.0f / 600, 115}, {1920, 1080, 1, 16.0f / 9, 140}, {1280, 800, 2, 1.6f, 90},
        {2000, 600, 4, 1.85f, 115},         {600, 600, 4, 1.33f, 115},       {1000, 740, 0, 4.0f / 3, 0},
    };
    const pvlhost::Rect before = host.window();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        app->FormResize(c.w, c.h);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(app->Options.AspectFlags[i], i == c.flag ? 1 : 0) << i;
        EXPECT_NEAR(app->Options.Aspect, c.aspect, 1e-5);
        EXPECT_EQ(app->Options.WideOffsets[0], c.offset0);
    }
    EXPECT_EQ(host.window().width, before.width);
    EXPECT_EQ(host.window().height, before.height);
}

TEST_F(Shapes, RunningWindowSnapsOnceAndIgnoresItsOwnSize) {
    host.setScreen(1920, 1200);  // room for every size below
    int calls = 0;
    app->SavedResize = [&] { ++calls; };
    struct Case {
        int w, h, wantW, wantH, calls;
    };
    const Case cases[] = {
        {1000, 740, 993, 745, 1},
        {993, 745, 993, 745, 1},    // the size just applied comes back: ignored
        {1500, 900, 1500, 900, 2},  // free shape inside the clamp keeps its size
        {1500, 900, 1500, 900, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        app->FormResize(c.w, c.h);
        EXPECT_EQ(host.window().width, c.wantW);
        EXPECT_EQ(host.window().height, c.wantH);
        EXPECT_EQ(app->WindowWidth, c.wantW);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(app->AppState, 2);
    }
    EXPECT_EQ(app->GetCaption(app->SettingsDialog, app->Lib.winWidth, false), "1500");
}

// A running window is snapped to its shape, 5:4 to 5:4 (its projection alone is 4:3), and never
// beyond the screen, where the close and minimise icons would be out of reach.
TEST_F(Shapes, RunningWindowSnapsWithinTheScreen) {
    struct Case {
        int screenW, screenH, left, w, h, wantLeft, wantW, wantH;
    };
    const Case cases[] = {
        {1280, 1024, 0, 1280, 1024, 0, 1280, 1024},  // 5:4 stays; 4:3 made it 1323 x 992
        {1280, 1024, 100, 1000, 800, 100, 1000, 800},
        {1280, 1024, 300, 1000, 800, 280, 1000, 800},  // moved back onto the screen
        {1280, 720, 0, 1280, 720, 0, 1280, 720},
        {1280, 720, 0, 1000, 740, 0, 960, 720},  // 4:3 of 993 x 745, scaled to the screen's height
        {800, 600, 0, 800, 600, 0, 800, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.screenW << "x" << c.screenH);
        host.setScreen(c.screenW, c.screenH);
        host.setWindow({c.left, 0, c.w, c.h});
        app->WindowWidth = app->WindowHeight = 0;
        app->FormResize(c.w, c.h);
        EXPECT_EQ(host.window().left, c.wantLeft);
        EXPECT_EQ(host.window().width, c.wantW);
        EXPECT_EQ(host.window().height, c.wantH);
    }
}

TEST_F(Shapes, WideLayoutAndBackRestoresEveryDialogExactly) {
    host.setScreen(1920, 1200);
    int centred = app->CreateCustomDialog(200, 100, 400, 300, true, "Mitte", 1, 0, "", 1.0f);
    int b = app->CreateCustomObject(ekButton, 100, 50, "!B", 140, 36, 0.0f, 1.0f);
    int lbl = app->CreateCustomObject(ekLabel, 20, 90, "Text", 120, 2, 0.0f, 1.0f);
    int left = app->CreateCustomDialog(10, 100, 200, 300, false, "", 1, 0, "", 1.0f);
    int lb = app->CreateCustomObject(ekButton, 100, 50, "!L", 140, 36, 0.0f, 1.0f);
    int right = app->CreateCustomDialog(600, 100, 190, 300, false, "", 1, 0, "", 1.0f);
    while (app->DialogList.Count < 14) dialogAt(300, 100, 200, 200);
    app->CreateCustomObject(ekButton, 10, 10, "!n", 40, 20, 0.0f, 1.0f);
    app->CreateCustomObject(ekButton, 10, 40, "!w", 100, 20, 0.0f, 1.0f);
    const std::vector<TPVLDialog> before(app->DialogList.Dialogs);

    app->FormResize(1920, 1080);
    ASSERT_TRUE(app->Is16x9());
    EXPECT_EQ(count(peRelayout, 0), 1);
    struct Case {
        int d, x, w;
    };
    const Case dialogs[] = {
        {centred, 248, 300}, {left, 10, 165}, {right, 600 + 190 - 142, 190}, {14, 300, 200}};
    for (const auto& c : dialogs) {
        EXPECT_EQ(app->dlg(c.d).X, c.x) << c.d;
        EXPECT_EQ(app->dlg(c.d).Width, c.w) << c.d;
    }
    EXPECT_EQ(el(centred, b).X, 75);
    EXPECT_EQ(el(centred, b).Width, 105);
    EXPECT_EQ(el(centred, lbl).Width, 120);  // labels keep their width
    EXPECT_EQ(el(left, lb).X, 79);           // x 1.05 in a left-anchored dialog
    EXPECT_EQ(el(14, 1).Width, 30);          // dialog 14: only narrow elements
    EXPECT_EQ(el(14, 2).Width, 100);
    EXPECT_EQ(el(14, 1).X, 10);

    app->FormResize(1280, 800);
    ASSERT_TRUE(app->Is16x10());
    app->FormResize(800, 600);
    ASSERT_TRUE(app->Is4x3());
    for (int d = 1; d <= app->DialogList.Count; ++d) {
        const TPVLDialog& now = app->DialogList.Dialogs[d];
        EXPECT_EQ(now.X, before[d].X) << d;
        EXPECT_EQ(now.Width, before[d].Width) << d;
        for (int e = 1; e <= now.ElementCount; ++e) {
            EXPECT_EQ(now.el(e).X, before[d].el(e).X) << d << "." << e;
            EXPECT_EQ(now.el(e).Width, before[d].el(e).Width) << d << "." << e;
        }
        // The settings dialog's information fields show the new window size; all else is as it was.
        if (d != app->SettingsDialog) {
            EXPECT_EQ(std::memcmp(&now, &before[d], sizeof(TPVLDialog)), 0) << d;
        }
    }
}

TEST_F(Shapes, LayoutValuePerShape) {
    host.setScreen(1920, 1200);
    struct Case {
        int w, h;
        float want;
    };
    const Case cases[] = {{800, 600, 1.0f}, {1280, 800, 1.8f}, {1920, 1080, 2.0f}, {1024, 600, 1.92f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w);
        app->FormResize(c.w, c.h);
        EXPECT_NEAR(app->linRatAddition(2.0f, 1.8f, 1.0f), c.want, 1e-4);
        EXPECT_NEAR(app->linRatMultiplication(2.0f, 1.8f, 1.0f), c.want, 1e-4);
    }
}

}  // namespace

namespace {

// ---------------------------------------------------------------- stopwatches and GL info

class Tools : public MsgBox {};

TEST_F(Tools, StopwatchesAddTheirTimesAndShowShares) {
    ticks::Manual clock(5000);
    app->timeini(3);
    app->timestart(1, "Zug");
    clock.advance(250);
    app->timestop(1);
    app->timestart0(2);
    clock.advance(500);
    app->timestop(2);
    app->timestart(1, "Zug");
    clock.advance(250);
    app->timestop(1);
    EXPECT_EQ(app->Timer.Ms[1], 500);
    EXPECT_EQ(app->Timer.Ms[2], 500);
    EXPECT_EQ(app->Timer.Names[1], "Zug");
    // 1000 ms in all: 500 of them are half.
    EXPECT_EQ(app->timeText(), "Nr. 1: 500 ms 50 %\rNr. 2: 500 ms 50 %\rNr. 3: 0 ms 0 %\rZeit gesamt: 1000");
    clickLater(Ok);
    app->timeshow();
    EXPECT_EQ(app->GetCaption(app->MsgDialog, 1, false), "Spielergebnis");
    EXPECT_EQ(app->GetCaption(app->MsgDialog, app->MsgText, false), app->timeText());
    app->timeini(1);
    EXPECT_EQ(app->Timer.Ms[1], 0);
    EXPECT_EQ(app->timeText(), "Nr. 1: 0 ms 0 %\rZeit gesamt: 0");
}

TEST_F(Tools, GlInfoButtonShowsTheContextsStrings) {
    clickLater(Ok);
    app->CreateClickEvent(app->SettingsDialog, app->Lib.glinfo);
    EXPECT_EQ(app->GetCaption(app->MsgDialog, 1, false), "OpenGL");
    const std::string t = app->GetCaption(app->MsgDialog, app->MsgText, false);
    EXPECT_EQ(t.rfind("Renderer: ", 0), 0u) << t;
    EXPECT_NE(t.find("\rVersion: "), std::string::npos);
    EXPECT_NE(t.find("\rErweiterungen: "), std::string::npos);
}

TEST_F(Tools, OpenGlChoosersOnTheSecondPage) {
    const int sd = app->SettingsDialog;
    struct Case {
        int i;
        int lines;
        const char* first;
        const char* last;
    };
    const Case cases[] = {{0, 2, "Enabled", "Disabled"},
                          {2, 6, "Disabled", "GL_AMBIENT&D."},
                          {4, 8, "Disabled", "GL_COLOR_INDEXES"},
                          {6, 2, "Enabled", "Disabled"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        const int e = app->Lib.glSwitches[c.i];
        ASSERT_TRUE(app->validElement(sd, e));
        EXPECT_EQ(app->dlg(sd).el(e).Kind, ekChooser);
        EXPECT_EQ(app->dlg(sd).el(e).PageIndex, 2);
        EXPECT_EQ(app->dlg(sd).el(e).LineCount, c.lines);
        EXPECT_EQ(app->GetLine(sd, e, 1), c.first);
        EXPECT_EQ(app->GetLine(sd, e, c.lines), c.last);
    }
    EXPECT_LE(app->dlg(sd).ElementCount, MaxElements);
}

}  // namespace
