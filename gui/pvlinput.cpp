// Pointer and keyboard input: hit test, element reactions, keyboard focus and text fields.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "gui/pvl.h"
#include "platform/num.h"
#include "platform/text.h"

namespace pvl {

namespace {
using num::i16;
using num::rnd;
// Tells whether k equals any value in the list; an empty list gives false. The kind and key checks
// below use it.
bool oneOf(int k, std::initializer_list<int> l) { return std::find(l.begin(), l.end(), k) != l.end(); }
// Element kinds that CreateMouseOverEvent lets take the keyboard focus when the pointer passes
// over them.
const std::initializer_list<int> kFocusKinds = {0, 4, 7, 8, 9, 10, 12, 13, 15, 17};
// Used for the sideways curve of the caption buttons' hit area in Coords.
constexpr double kPi = 3.14159265358979323846;
}  // namespace

// ---------------------------------------------------------------- pointer

// A press or release counts where it happened: the pointer is first moved there, so a quick
// click, a tap, or several clicks in one slow frame each reach the element under them.
void TPVLApplication::pointAt(int x, int y) { Coords(x, y, 1, true, x == LastX && y == LastY, false); }

// Order matters. pointAt first moves the pointer here, which sets the element under it to
// MouseState 1. The mode-2 pass then finds it in state 1, fires its down event and sets state 2.
// Without the move, a press at a new spot would meet state 0 and start nothing. PressPoint keeps
// the raw coordinates. Any mouse press ends keyboard focus mode.
void TPVLApplication::FormMouseDown(int x, int y) {
    PressPoint = {x, y};
    // On a 5:4 view x is scaled by 4/5/0.75, about 1.0667. For example x = 300 becomes rnd(320.0).
    if (Is5x4()) x = rnd(4.0 * x / 5.0 / 0.75);
    pointAt(x, y);
    event(peFormMouseDown, -3);
    if (SavedMouseDown) SavedMouseDown(x, y);
    Coords(x, y, 2, true, false, false);
    MouseButtonDown = 1;
    KbdFocusOn = 0;
}

// The program's SavedMouseUp sees the raw position before the library reacts. The move and the
// mode-0 pass then turn a pressed element (state 2) back to hover (state 1) and fire its click.
void TPVLApplication::FormMouseUp(int x, int y) {
    if (Is5x4()) x = rnd(4.0 * x / 5.0 / 0.75);
    if (SavedMouseUp) SavedMouseUp(x, y);
    pointAt(x, y);
    Coords(x, y, 0, true, false, false);
    MouseButtonDown = 0;
}

// The wheel reuses the last pointer position and passes its delta in the mode argument. Coords
// tells it apart by the wheel flag.
void TPVLApplication::FormMouseWheel(int delta) { Coords(MouseX, MouseY, delta, true, false, true); }

// Runs one hit test pass over every shown dialog. mode is 0 for release, 1 for move and 2 for
// press, or the wheel delta when wheel is set. samePos suppresses the over event. allowDrag lets a
// held element receive drag events. Returns whether an element took the pointer.
bool TPVLApplication::Coords(int x, int y, int mode, bool allowDrag, bool samePos, bool wheel) {
    LastX = x;
    LastY = y;
    LastMode = mode;
    // Each call to Coords also moves the three rotation angles on, paced by the measured frame
    // rate.
    for (int i = 0; i < 3; ++i) {
        if (Fps <= 0.0f || Freeze) break;  // no rate measured yet, or frozen: nothing turns
        // The factors cancel, so the step is RotSpeed[i] / Fps. For example, speed 30 at 60 fps
        // turns 0.5 degrees per call.
        float step = RotSpeed[i] * 5.0f / Fps / 5.0f;
        if (DebugRotation != 0) step /= 2.0f;
        RotAngle[i] += step;
        // Wraps the angle round, for example 180.3 jumps to -180.
        if (RotAngle[i] > 180.0f) RotAngle[i] = -180.0f;
        // A negative speed must wrap round as well instead of sticking at -180.
        if (RotAngle[i] < -180.0f) RotAngle[i] = 180.0f;
    }
    // While the settings or graphics dialog is current, the options are read back from its fields
    // on every pointer event.
    if (CurrentDialog != 0 && (CurrentDialog == SettingsDialog || CurrentDialog == GraphicsDialog))
        PVLOptionFromDialog(false);
    MouseX = x;
    MouseY = y;
    bool hit = false, covered = false;
    // The point in virtual units (807 x 607 over the view).
    const int vx = ViewWidth > 0 ? rnd(static_cast<double>(x) / ViewWidth * 807) : 0;
    const int vy = ViewHeight > 0 ? rnd(static_cast<double>(y) / ViewHeight * 607) : 0;
    // Dialogs are numbered from 1, so a later dialog's element is tested after, and can also take,
    // the same point.
    for (int d = 1; d <= DialogList.Count; ++d) {
        {
            const TPVLDialog& g = dlg(d);
            // Hidden or removed dialogs are skipped, and so are exclusive ones other than the
            // current dialog.
            if (!g.Exists || !g.Visible || (d != CurrentDialog && g.Exclusive)) continue;
        }
        // validDialog is checked on each pass because an event handler inside the loop may remove
        // the dialog. The element count is capped by MaxElements.
        for (int e = 1; validDialog(d) && e <= std::min<int>(dlg(d).ElementCount, MaxElements); ++e) {
            TPVLDialog& g = dlg(d);
            TPVLElement& el = g.el(e);
            // Headings and containers never take the pointer. Their children are tested on their
            // own.
            if (oneOf(el.Kind, {ekHeading, ekContainer, ekPagedContainer})) continue;
            // When CaptionRelayout is 10, caption button widths are recomputed from their text.
            // For example, a text width of 4 at Scale 1 gives rnd(46 + 83) = 129, plus 40 when the
            // caption starts with '!'.
            if (CaptionRelayout == 10 && el.Kind == ekImage && el.SubKind == skCaptionButton) {
                std::string c = GetCaption(d, e, false);
                dlg(d).el(e).Width =
                    rnd(charwidth(c) * 11.5 * el.Scale + 83) + (!c.empty() && c[0] == '!' ? 40 : 0);
            }
            // Only enabled, visible elements that are neither plain images nor marked no-focus
            // react to the pointer.
            bool testable = el.Enabled && el.Visible && el.SubKind != skImage && el.SubKind != skNoFocus;
            // A greyed element takes no press, but what lies under it must not get the press either.
            if (!testable && !el.Enabled && el.Visible && el.SubKind != skImage && el.SubKind != skNoFocus &&
                ViewWidth > 0 && ViewHeight > 0) {
                // A disabled element still records cover, so OverGui is set and the program does
                // not treat the press as landing on the scene.
                const int ex = g.X + el.X, ey = g.Y + el.Y;
                covered = covered || (ex <= vx && vx < ex + el.Width && ey <= vy && vy < ey + el.Height);
            }
            if (testable && ViewWidth > 0 && ViewHeight > 0) {
                int ex = g.X + el.X, ey = g.Y + el.Y;
                int mx = 0, my = 0;
                // A bar held down (MouseState 2) gets a 26-unit margin on every side while the
                // pointer moves, so a drag survives the pointer slipping off the bar.
                if ((el.Kind == ekVBar || el.Kind == ekHBar) && mode == 1 && el.MouseState == 2) mx = my = 26;
                if (el.Kind == ekImage && el.SubKind == skCaptionButton) {
                    // Caption buttons lose 24 units on each side. They are shifted by 10 - rnd(36
                    // sin(pi y / 600)), which gives +10 at y = 0 and -26 at y = 300, following a
                    // curved edge.
                    mx = -24;
                    ex = ex - rnd(36 * std::sin((el.Y + g.Y) / 600.0 * kPi)) + 10;
                }
                // A held move or resize handle keeps the pointer within 400 units, so a fast drag
                // does not lose it.
                if (el.Kind == ekImage && (el.SubKind == skMoveHandle || el.SubKind == skResizeHandle) &&
                    mode == 1 && el.MouseState == 2)
                    mx = my = 400;
                bool in =
                    ex - mx <= vx && vx < ex + el.Width + mx && ey - my <= vy && vy < ey + el.Height + my;
                // Leaving the area resets the element to state 0, so the next press over it must
                // first pass through hover.
                if (!in) {
                    el.MouseState = 0;
                } else if (!wheel) {
                    // State machine: 0 means outside, 1 hovered, 2 pressed. A move turns 0 into 1,
                    // a press turns 1 into 2, and a release turns 2 into 1 and clicks. A click
                    // therefore needs both press and release on the same element.
                    hit = true;
                    if (mode == 2) KbdFocusOn = 0;
                    if (mode == 1 && !samePos) CreateMouseOverEvent(d, e);
                    // Event handlers may delete or rebuild the element. Each step revalidates and
                    // fetches a fresh reference instead of reusing el.
                    if (!validElement(d, e)) break;
                    if (mode == 1 && dlg(d).el(e).MouseState == 2 && allowDrag) CreateMouseDragEvent(d, e);
                    if (!validElement(d, e)) break;
                    TPVLElement& m = dlg(d).el(e);
                    if (mode == 2 && m.MouseState == 1) {
                        CreateMouseDownEvent(d, e);
                        if (!validElement(d, e)) break;
                        dlg(d).el(e).MouseState = 2;
                    } else if (mode == 1 && m.MouseState == 0) {
                        m.MouseState = 1;
                    } else if (mode == 0 && m.MouseState == 2) {
                        m.MouseState = 1;
                        CreateClickEvent(d, e);
                        if (!validElement(d, e)) break;
                    }
                    // PointerPos is the pointer's offset from the element's top (vertical kinds)
                    // or left (bars and fields), in virtual units. Press and drag handling read
                    // it.
                    TPVLElement& p = dlg(d).el(e);
                    int ey2 = dlg(d).Y + p.Y, ex2 = dlg(d).X + p.X;
                    if (oneOf(p.Kind, {ekVBar, ekList, ekPlainList, ekScrollText}))
                        p.PointerPos = i16(vy - ey2);
                    if (oneOf(p.Kind, {ekHBar, ekEdit})) p.PointerPos = i16(vx - ex2);
                } else if (oneOf(el.Kind, {ekArrow, ekVBar, ekList, ekPlainList, ekScrollText, ekLongText}) ||
                           (el.Kind == ekImage && el.Caption == "ListText")) {
                    // In wheel mode the mode argument carries the wheel delta.
                    const int delta = mode;
                    int t = e;
                    // The wheel acts on another element. A list, scroll text or long text sends it
                    // to its third child (its bar). A list-text image sends it to its parent. An
                    // arrow sends it to its chooser, or else to the element one or two after it,
                    // chosen by Checked.
                    if (oneOf(el.Kind, {ekList, ekScrollText, ekLongText}))
                        t = el.ChildCount >= 3 ? el.child(3) : 0;
                    else if (el.Kind == ekImage)
                        t = el.ParentElement;
                    else if (el.Kind == ekArrow) {
                        int p = el.ParentElement;
                        if (validElement(d, p) && g.el(p).Kind == ekChooser)
                            t = p;
                        else
                            t = el.Checked ? e + 1 : e + 2;
                    }
                    if (validElement(d, t)) {
                        TPVLElement& te = g.el(t);
                        if (te.Kind == ekVBar) {
                            // A wheel notch becomes a drag. A delta of 120 moves the bar pointer
                            // 10 units up. Deltas under 12 in size move nothing because of integer
                            // division.
                            te.PointerPos = i16(te.TextView - delta / 12);
                            CreateMouseDragEvent(d, t);
                            hit = true;
                        } else if (te.Kind == ekChooser) {
                            // A notch is a click on the chooser's arrow of its direction: the shown
                            // text, the bar and the program's reaction to the new line all follow.
                            const int arrow = chooserArrow(d, t, delta > 0);
                            if (arrow != 0)
                                CreateClickEvent(d, arrow);
                            else
                                chooseLine(d, t, te.TopIndex + (delta > 0 ? 1 : -1));
                        } else if (te.Kind == ekPlainList) {
                            // On a plain list a delta of 120 moves the pointer 5 units down. The
                            // drag then lowers Angle by the same amount.
                            te.PointerPos = i16(delta / 24 + te.TextView);
                            CreateMouseDragEvent(d, t);
                            hit = true;
                        }
                    }
                }
            }
            // hit stays set for the rest of the pass, so only elements tested before the first hit
            // get an out event.
            if (!hit) CreateMouseOutEvent(d, e);
        }
    }
    // The caption width recalculation runs on a single pass only.
    CaptionRelayout = 0;
    // The pointer counts as over the GUI when it hit an element or lies over a disabled one.
    OverGui = hit || covered ? 1 : 0;
    return hit;
}

// The event code packs dialog and element, for example dialog 3, element 12 gives 312. The element
// is revalidated after it because the handler may remove it.
void TPVLApplication::CreateMouseOverEvent(int d, int e) {
    event(peElementOver, d * 100 + e);
    if (!validElement(d, e)) return;
    TPVLElement& el = dlg(d).el(e);
    // The focus follows the pointer only where the keys may take it: the pointer on its way over
    // the window's icons, or over a panel beside a waiting box, must not carry Enter there.
    if (KbdNavigation && oneOf(el.Kind, kFocusKinds) && el.SubKind != skNoFocus && dlg(d).LastClicked == 0 &&
        canFocusDialog(d)) {
        KbdFocusElement = e;
        KbdFocusDialog = d;
    }
    // A plain list is active only while hovered. CreateMouseOutEvent clears it again.
    if (el.Kind == ekPlainList) el.Active = 1;
    // Records the hovered caption button as the dialog's Focused element, which enterTarget falls
    // back on.
    if (el.Kind == ekImage && el.SubKind == skCaptionButton) dlg(d).Focused = i16(e);
    if (HintsOn) {
        std::string h = GetHint(d, e, false);
        // An empty hint or "0" means no hint. The hint label must exist for anything to be shown.
        if (!h.empty() && h != "0" && validElement(HintDialog, HintLabel)) {
            SetCaption(HintDialog, HintLabel, h);
            VsbDialog(HintDialog, 1);
            HintedDialog = d;
            HintedElement = e;
            HintShown = 1;
        }
    }
    if (OverCall) OverCall(d, e);
}

// The hint box is hidden when the pointer leaves the element it describes, or when that element
// has become invisible or invalid.
void TPVLApplication::CreateMouseOutEvent(int d, int e) {
    event(peElementOut, -14);
    if (!validElement(d, e)) return;
    if (dlg(d).el(e).Kind == ekPlainList) dlg(d).el(e).Active = 0;
    if (HintShown && validDialog(HintDialog)) {
        if (d == HintedDialog && e == HintedElement) {
            VsbDialog(HintDialog, 0);
            HintShown = 0;
        }
        bool still = validElement(HintedDialog, HintedElement) && dlg(HintedDialog).Visible &&
                     isVisible(HintedDialog, HintedElement);
        if (!still) {
            VsbDialog(HintDialog, 0);
            HintShown = 0;
        }
    }
    if (OutCall) OutCall(d, e);
}

// Makes the element the key dialog's Pressed one. It also prepares a drag, places the cursor in a
// text field, and finishes the previously pressed field.
void TPVLApplication::CreateMouseDownEvent(int d, int e) {
    if (!validElement(d, e)) return;
    {
        TPVLElement& el = dlg(d).el(e);
        // Only the listed kinds post the peElementDown event. The handler may invalidate the
        // element, hence the check after it.
        if (oneOf(el.Kind, {0, 4, 7, 8, 9, 10, 12, 13})) event(peElementDown, e);
    }
    if (!validElement(d, e)) return;
    TPVLElement& el = dlg(d).el(e);
    // A handle drag records three origins: the pointer in virtual units (for resizing), the host
    // cursor in screen pixels, and the window corner (for moving).
    if (el.Kind == ekImage && (el.SubKind == skMoveHandle || el.SubKind == skResizeHandle)) {
        DragStart = {MouseX, MouseY};
        const pvlhost::Rect w = Host.window();
        DragCursor = Host.cursor();
        DragWindow = {w.left, w.top};
    } else if (el.Kind == ekVBar || el.Kind == ekHBar) {
        // A press on the thumb (strictly inside TopIndex to TopIndex+AnimValue) records where it
        // was taken. The drag then moves the thumb by the pointer's travel from there.
        if (el.TopIndex < el.PointerPos && el.PointerPos < el.TopIndex + el.AnimValue)
            el.TextView = el.PointerPos;
    } else if (el.Kind == ekPlainList) {
        el.TextView = el.PointerPos;
    } else if (el.Kind == ekEdit) {
        std::string c = GetCaption(d, e, false);
        const int len = static_cast<int>(c.size());
        // Measuring starts at character TopIndex-1, or at 0 when TopIndex is 0 or 1.
        const size_t from = static_cast<size_t>(std::max(1, static_cast<int>(el.TopIndex)) - 1);
        // Converts the pointer offset into charwidth units. For example, PointerPos 120 at aspect
        // 4/3 gives 10 × 1.065 - 0.8 = 9.85. n then grows until that many characters reach this
        // width.
        const double target = el.PointerPos / 12.0 * ViewAspect / 4.0 * 3.0 * 1.065 - 0.8;
        int n = 0;
        while (n <= len &&
               charwidth(from < c.size() ? std::string_view(c).substr(from, static_cast<size_t>(n))
                                         : std::string_view()) < target)
            ++n;
        // The cursor lands n characters after the scroll position, kept within the text.
        dlg(d).el(e).SelIndex = i16(num::clamp(el.TopIndex + n, 0, len));
        // A press puts the cursor down and drops any selection.
        SelDialog = d;
        SelElement = e;
        SelAnchor = dlg(d).el(e).SelIndex;
    }
    // The previously pressed element loses Active. A numeric field (Ti 1) left empty or holding
    // only up to three zeros becomes "1".
    const int kd = DialogList.KeyDialog;
    if (kd > 0 && validDialog(kd) && validElement(kd, dlg(kd).Pressed)) {
        dlg(d).LastClicked = 0;
        int pe = dlg(kd).Pressed;
        TPVLElement& p = dlg(kd).el(pe);
        p.Active = 0;
        if (p.Kind == ekEdit && p.Ti == 1) {
            std::string c = GetCaption(kd, pe, false);
            // A numeric field is never left below 1.
            if (c.empty() || c == "0" || c == "00" || c == "000") SetCaption(kd, pe, "1");
        }
    }
    const int kind = dlg(d).el(e).Kind;
    // With keyboard focus on, buttons and images call DownCall here, before the check below can
    // return early.
    if (KbdFocusOn && (kind == ekButton || kind == ekImage) && DownCall) DownCall(d, e);
    if (!validElement(d, e)) return;
    // Keyboard focus without navigation lets only text fields become the pressed element.
    if (KbdFocusOn && !KbdNavigation && kind != ekEdit) return;
    DialogList.KeyDialog = d;
    dlg(d).Pressed = i16(e);
    // A text field becomes active, remembered as the dialog's last click, and takes the keyboard
    // focus element.
    if (kind == ekEdit) {
        dlg(d).el(e).Active = 1;
        dlg(d).LastClicked = i16(e);
        KbdFocusElement = e;
    }
    if (DownCall) DownCall(d, e);
}

// Element numbers may arrive negative; their absolute value is used, and DragCall gets the same
// value.
void TPVLApplication::CreateMouseDragEvent(int d, int e) {
    e = std::abs(e);
    if (!validElement(d, e)) return;
    TPVLElement& el = dlg(d).el(e);
    if (el.Kind == ekImage && el.SubKind == skMoveHandle) {
        // Where the press found the window, moved as far as the pointer has moved since: adding
        // each frame's offset again sent the window off the screen.
        pvlhost::Rect w = Host.window();
        const pvlhost::Point c = Host.cursor();
        // For example, window left 100 and press cursor 500 with the cursor now at 530 gives left
        // 130, however many frames the drag took.
        w.left = DragWindow.x + c.x - DragCursor.x;
        w.top = DragWindow.y + c.y - DragCursor.y;
        Host.setWindow(w);
    } else if (el.Kind == ekImage && el.SubKind == skResizeHandle) {
        pvlhost::Rect w = Host.window();
        // Resizing is incremental with a floor of 400×300. Resetting DragStart makes each call add
        // only the movement since the last call.
        w.width = std::max(400, w.width + MouseX - DragStart.x);
        w.height = std::max(300, w.height + MouseY - DragStart.y);
        DragStart = {MouseX, MouseY};
        Host.setWindow(w);
    } else if (el.Kind == ekHBar) {
        // AnimValue is the thumb width. For example, Width 200 with thumb 40 gives travel 160, and
        // PointerPos 120 puts TopIndex at 80.
        const int thumb = el.AnimValue;
        const int travel = el.Width - thumb;
        el.TopIndex = i16(num::clamp(el.PointerPos - thumb, 0, std::max(0, travel)));
        int p = el.ParentElement;
        // A bar with no travel has no position to map onto the chooser's lines.
        if (travel > 0 && validElement(d, p) && dlg(d).el(p).LineCount >= 1) {
            TPVLElement& c = dlg(d).el(p);
            // Continuing the example with 10 chooser lines: 80/160 × 10 + 0.5 = 5.5 is rounded by
            // rnd and kept in 1..10. The caption shows that line, cut to 24 characters.
            int top = rnd(static_cast<double>(el.TopIndex) / travel * c.LineCount + 0.5);
            c.TopIndex = i16(num::clamp(top, 1, static_cast<int>(c.LineCount)));
            c.Caption = ReadLine(d, p, c.TopIndex).substr(0, 24);
        }
    } else if (el.Kind == ekPlainList) {
        // A plain list turns: its Angle drops by the pointer's movement since the last step.
        if (el.TextView != el.PointerPos) {
            el.Angle -= static_cast<float>(el.PointerPos - el.TextView);
            el.TextView = el.PointerPos;
        }
    } else if (el.Kind == ekVBar) {
        // The thumb moves by the pointer's change since the last step and is clamped to Height -
        // thumb, which is also stored as VisibleLines. For example, Height 300, thumb 60, TopIndex
        // 120 is halfway, so a list with ScrollLimit 50 and 10 visible lines gets TopIndex 20.
        if (el.TextView != el.PointerPos) {
            const int thumb = el.AnimValue;
            el.TopIndex = i16(el.TopIndex + el.PointerPos - el.TextView);
            el.TextView = el.PointerPos;
            el.TopIndex = i16(num::clamp(static_cast<int>(el.TopIndex), 0, std::max(0, el.Height - thumb)));
            el.VisibleLines = i16(el.Height - thumb);
            int p = el.ParentElement;
            if (validElement(d, p) && el.VisibleLines > 0) {
                TPVLElement& l = dlg(d).el(p);
                if (l.ScrollLimit - l.VisibleLines > 0)
                    l.TopIndex = i16(rnd(static_cast<double>(el.TopIndex) / el.VisibleLines *
                                         (l.ScrollLimit - l.VisibleLines)));
            }
        }
    }
    if (DragCall) DragCall(d, e);
}

// The arrow child of chooser `c` that steps it forward (or back); 0 when it has none.
int TPVLApplication::chooserArrow(int d, int c, bool forward) {
    // Scans the chooser's children for an arrow whose parent is c and whose Checked flag matches
    // the direction. The first match wins.
    if (!validElement(d, c)) return 0;
    const TPVLElement& p = dlg(d).el(c);
    for (int i = 1; i <= p.ChildCount && i <= MaxChildren; ++i) {
        const int a = p.child(i);
        if (validElement(d, a) && dlg(d).el(a).Kind == ekArrow && dlg(d).el(a).ParentElement == c &&
            (dlg(d).el(a).Checked != 0) == forward)
            return a;
    }
    return 0;
}

// A list's bar follows the list's first shown line.
void TPVLApplication::listBarFollow(int d, int list) {
    // The bar is the list's third child. Its thumb offset is (Height - AnimValue) × TopIndex /
    // (ScrollLimit - VisibleLines), computed with the old thumb length.
    TPVLElement& p = dlg(d).el(list);
    int b = p.ChildCount >= 3 ? p.child(3) : 0;
    if (validElement(d, b)) {
        TPVLElement& bar = dlg(d).el(b);
        const int span = p.ScrollLimit - p.VisibleLines;
        int top = span > 0 ? rnd(static_cast<double>(bar.Height - bar.AnimValue) * p.TopIndex / span) : 0;
        top = std::max(0, top);
        if (p.ScrollLimit != 0)
            bar.AnimValue = rnd(static_cast<double>(bar.Height - 58) * p.VisibleLines / p.ScrollLimit);
        bar.TopIndex = i16(std::min(top, bar.Height - bar.AnimValue));
    }
    // The list's own TopIndex is clamped last. A list with fewer lines than fit gets 0.
    p.TopIndex = i16(std::max(0, std::min<int>(p.TopIndex, p.ScrollLimit - p.VisibleLines)));
}

// Applies the library's own reaction to a click, then calls libraryClick, the program's ClickCall,
// and finally posts the click event.
void TPVLApplication::CreateClickEvent(int d, int e) {
    if (!validElement(d, e)) return;
    TPVLElement& el = dlg(d).el(e);
    if (el.Kind == ekImage && el.SubKind == skMoveHandle) {
        pvlhost::Rect w = Host.window();
        pvlhost::Point s = Host.screen();
        // Releasing a move handle within 12 pixels of a screen edge snaps to it. For example, left
        // 475 with width 800 on a 1280 screen ends at 1275, so left becomes 480.
        if (w.left >= -12 && w.left <= 12) w.left = 0;
        if (w.top >= -12 && w.top <= 12) w.top = 0;
        if (std::abs(w.left + w.width - s.x) <= 12) w.left = s.x - w.width;
        if (std::abs(w.top + w.height - s.y) <= 12) w.top = s.y - w.height;
        Host.setWindow(w);
        if (validElement(SettingsDialog, Lib.winLeft))
            SetCaption(SettingsDialog, Lib.winLeft, text::fromInt(w.left));
        if (validElement(SettingsDialog, Lib.winTop))
            SetCaption(SettingsDialog, Lib.winTop, text::fromInt(w.top));
    }
    // Minimizing also freezes the scene unless in developer mode.
    if (el.Kind == ekImage && el.SubKind == skMinimize && !Minimized) {
        Minimized = 1;
        if (!DevMode) Freeze = 1;
        Host.minimize();
    }
    if (el.Kind == ekImage && el.SubKind == skCloseIcon) event(peCloseButton, -33);
    // The close event's handler may remove the element.
    if (!validElement(d, e)) return;
    TPVLElement& c = dlg(d).el(e);
    if (c.Kind == ekImage && c.SubKind == skHintSwitch) HintsOn = HintsOn ? 0 : 1;
    if (c.Kind == ekEdit) {
        c.Active = 1;
        dlg(d).LastClicked = i16(e);
    }
    const int parent = c.ParentElement;
    const bool parentValid = validElement(d, parent);
    // Clicking an image inside a chooser steps to the next line, wrapping to 1 after LineCount.
    if (c.Kind == ekImage && parentValid && dlg(d).el(parent).Kind == ekChooser) {
        TPVLElement& p = dlg(d).el(parent);
        p.TopIndex = i16(p.TopIndex >= p.LineCount ? 1 : p.TopIndex + 1);
        p.Caption = ReadLine(d, parent, p.TopIndex).substr(0, 24);
    }
    if (c.Kind == ekCheckBox) {
        c.Checked = c.Checked ? 0 : 1;
        // Grouped check boxes (valid parent, Ti other than -1) act as radio buttons. Only the
        // clicked one ends checked, even if it was checked already, and only its children stay
        // enabled.
        if (parentValid && c.Ti != -1) {
            const TPVLElement& p = dlg(d).el(parent);
            for (int i = 1; i <= p.ChildCount; ++i) {
                int ch = p.child(i);
                if (validElement(d, ch) && dlg(d).el(ch).Kind == ekCheckBox)
                    dlg(d).el(ch).Checked = ch == e ? 1 : 0;
            }
            for (int i = 1; i <= dlg(d).el(parent).ChildCount; ++i) {
                int ch = dlg(d).el(parent).child(i);
                AbleChilds(d, ch, ch == e);
            }
        } else {
            // A lone check box enables its children exactly while it is checked.
            AbleChilds(d, e, c.Checked != 0);
        }
    }
    if (dlg(d).el(e).Kind == ekArrow && parentValid) {
        // A checked arrow steps forward, an unchecked one back. For lists, listBarFollow clamps
        // the new top line.
        const int dir = dlg(d).el(e).Checked ? 1 : -1;
        TPVLElement& p = dlg(d).el(parent);
        if (p.Kind == ekList || p.Kind == ekScrollText || p.Kind == ekPlainList) {
            p.TopIndex = i16(p.TopIndex + dir);
            listBarFollow(d, parent);
        } else if (p.Kind == ekChooser) {
            chooseLine(d, parent, p.TopIndex + dir);
        }
    }
    if (dlg(d).el(e).Kind == ekList) {
        TPVLElement& l = dlg(d).el(e);
        if (KbdFocusOn) {
            // The keyboard steps the selection to the next line, wrapping to 1, and moves TopIndex
            // when the selection passes VisibleLines or falls above TopIndex.
            l.SelIndex = i16(l.SelIndex >= l.LineCount ? 1 : l.SelIndex + 1);
            if (l.SelIndex > l.VisibleLines) l.TopIndex = i16(l.SelIndex - l.VisibleLines);
            if (l.SelIndex < l.TopIndex) l.TopIndex = i16(l.SelIndex - 1);
            listBarFollow(d, e);
        } else if (l.LineHeight > 0) {
            int line = (l.PointerPos - 5) / l.LineHeight + l.TopIndex + 1;
            if (line <= l.LineCount) l.SelIndex = i16(line);
            l.Caption = ReadLine(d, e, l.SelIndex).substr(0, 24);
        }
    }
    libraryClick(d, e);
    if (ClickCall) ClickCall(d, e);
    event(d, e);
}

// Leaves text field mode: the element is inactive and the dialog forgets its last click.
void TPVLApplication::CreateExitEvent(int d, int e) {
    if (!validElement(d, e)) return;
    dlg(d).el(e).Active = 0;
    dlg(d).LastClicked = 0;
}

// Sets the enabled state of every child. Below a check box, grandchildren stay disabled while that
// box is unchecked.
void TPVLApplication::AbleChilds(int d, int e, bool enabled) {
    // Children lists come from the program and raw files: a cycle must not recurse forever.
    static int depth = 0;
    if (!validElement(d, e) || depth > MaxElements) return;
    ++depth;
    const int n = dlg(d).el(e).ChildCount;
    for (int i = 1; i <= n && i <= MaxChildren; ++i) {
        int c = dlg(d).el(e).child(i);
        if (!validElement(d, c)) continue;
        TPVLElement& ch = dlg(d).el(c);
        ch.Enabled = enabled ? 1 : 0;
        if (ch.ChildCount > 0) AbleChilds(d, c, enabled && (ch.Kind != ekCheckBox || ch.Checked));
    }
    --depth;
}

// Shows or hides all descendants, with its own depth counter bounding cycles.
void TPVLApplication::VsbChilds(int d, int e, bool visible) {
    static int depth = 0;
    if (!validElement(d, e) || depth > MaxElements) return;
    ++depth;
    const int n = dlg(d).el(e).ChildCount;
    for (int i = 1; i <= n && i <= MaxChildren; ++i) {
        int c = dlg(d).el(e).child(i);
        if (!validElement(d, c)) continue;
        SetVisible(d, c, visible);
        VsbChilds(d, c, visible);
    }
    --depth;
}

// Returns the pressed element of the key dialog to state 0.
void TPVLApplication::buttonup() {
    int kd = DialogList.KeyDialog;
    if (validDialog(kd) && validElement(kd, dlg(kd).Pressed)) dlg(kd).el(dlg(kd).Pressed).MouseState = 0;
}

// ---------------------------------------------------------------- keyboard focus

int TPVLApplication::focusBox() const {
    // The message box is checked before the error box. Each counts when visible and current, and
    // the message box also while InMsgBox is set.
    for (int box : {MsgDialog, ErrorDialog})
        if (box != 0 && validDialog(box) && DialogList.Dialogs[box].Visible &&
            (box == CurrentDialog || (box == MsgDialog && InMsgBox)))
            return box;
    return 0;
}

bool TPVLApplication::canFocusDialog(int d) const {
    // The window's icons answer the mouse only: Enter on a focused close icon ended the program
    // from a menu without a question.
    if (!validDialog(d) || d == TopPanel) return false;
    // A message box in front keeps the focus to itself, so that its Enter answers it.
    if (const int box = focusBox()) return d == box;
    // Otherwise a visible dialog takes focus unless it is exclusive and not current.
    const TPVLDialog& g = DialogList.Dialogs[d];
    return g.Visible && (d == CurrentDialog || !g.Exclusive);
}

bool TPVLApplication::canFocusElement(int d, int e) const {
    if (!validElement(d, e)) return false;
    const TPVLElement& el = DialogList.Dialogs[d].el(e);
    if (!el.Visible || !el.Enabled) return false;
    // These kinds never take keyboard focus, and neither do handles or no-focus buttons and
    // images.
    if (oneOf(el.Kind, {1, 2, 3, 5, 6, 7, 8, 9, 15, 16, 17, 18})) return false;
    if ((el.Kind == ekButton || el.Kind == ekImage) && el.SubKind == skNoFocus) return false;
    return el.SubKind != skMoveHandle && el.SubKind != skResizeHandle;
}

namespace {
// Orders elements by reading order: top to bottom, then left to right. The element number breaks
// ties, so no two keys are equal.
std::tuple<int, int, int> posKey(const TPVLDialog& g, int e) { return {g.el(e).Y, g.el(e).X, e}; }
}  // namespace

// Returns the element with the nearest larger key (forward) or nearest smaller one (back). Returns
// 0 at the dialog's end. An invalid e starts from the first or last element.
int TPVLApplication::neighbour(int d, int e, bool forward) const {
    const TPVLDialog& g = DialogList.Dialogs[d];
    if (!validElement(d, e)) return firstLast(d, !forward);
    auto key = posKey(g, e);
    int best = 0;
    for (int i = 1; i <= g.ElementCount && i <= MaxElements; ++i) {
        auto k = posKey(g, i);
        if (forward ? !(key < k) : !(k < key)) continue;
        if (best == 0 || (forward ? k < posKey(g, best) : posKey(g, best) < k)) best = i;
    }
    return best;
}

// Returns the element with the smallest key, or the largest when last is set; 0 for an empty
// dialog.
int TPVLApplication::firstLast(int d, bool last) const {
    const TPVLDialog& g = DialogList.Dialogs[d];
    int best = 0;
    for (int i = 1; i <= g.ElementCount && i <= MaxElements; ++i)
        if (best == 0 || (last ? posKey(g, best) < posKey(g, i) : posKey(g, i) < posKey(g, best))) best = i;
    return best;
}

// Moves the keyboard focus. Tab goes forward and Up goes back; any other direction only repeats
// the hover on the current focus. It first leaves any active text field.
void TPVLApplication::kbcActivateNext(TkbcNext direction) {
    if (validDialog(CurrentDialog)) {
        TPVLDialog& g = dlg(CurrentDialog);
        if (validElement(CurrentDialog, g.LastClicked)) g.el(g.LastClicked).Active = 0;
        g.LastClicked = 0;
    }
    KbdDirection = direction;
    if (direction == kbcUp || direction == kbcTab) {
        const bool fwd = direction == kbcTab;
        int d = KbdFocusDialog, e = KbdFocusElement;
        // Bounds the search to one visit of every element and dialog, so a screen with nothing
        // focusable ends the loop.
        int total = DialogList.Count + 2;
        for (int i = 1; i <= DialogList.Count; ++i) total += dlg(i).ElementCount;
        bool found = false;
        // One full round over every element of every dialog at most.
        for (int step = 0; step < total && !found; ++step) {
            int n = validDialog(d) ? neighbour(d, e, fwd) : 0;
            if (n == 0) {
                int tries = 0;
                do {
                    // Wraps cyclically. With 5 dialogs, forward from 5 goes to 1 and back from 1
                    // goes to 5.
                    d = fwd ? (d >= DialogList.Count ? 1 : d + 1) : (d <= 1 ? DialogList.Count : d - 1);
                } while (!canFocusDialog(d) && ++tries <= DialogList.Count);
                if (!canFocusDialog(d)) break;
                n = firstLast(d, !fwd);
            }
            e = n;
            found = canFocusDialog(d) && canFocusElement(d, e);
        }
        // Nothing focusable: keyboard mode is switched off.
        if (!found) {
            KbdFocusOn = 0;
            return;
        }
        KbdFocusDialog = d;
        KbdFocusElement = e;
    }
    // The hover event shows the hint and runs OverCall, as if the pointer had arrived there.
    if (validElement(KbdFocusDialog, KbdFocusElement)) CreateMouseOverEvent(KbdFocusDialog, KbdFocusElement);
}

// Puts the focus on the given element, or steps back from it to the nearest focusable one.
void TPVLApplication::kbcJumpTo(int d, int e) {
    if (validDialog(CurrentDialog)) {
        TPVLDialog& g = dlg(CurrentDialog);
        if (validElement(CurrentDialog, g.LastClicked)) g.el(g.LastClicked).Active = 0;
        g.LastClicked = 0;
    }
    KbdFocusDialog = d;
    KbdFocusElement = e;
    if (canFocusDialog(d) && canFocusElement(d, e)) return;
    kbcActivateNext(kbcUp);
}

// ---------------------------------------------------------------- keys

void TPVLApplication::KeyDown(int key) { KeyDown(key, Host.keyDown(vk::Shift), Host.keyDown(vk::Control)); }

// Navigation is handled first, then typing into fields and typed codes.
void TPVLApplication::KeyDown(int key, bool shift, bool ctrl) {
    MessageKeyDown(key, shift);
    FormKeyDown(key, shift, ctrl);
}

void TPVLApplication::KeyUp(int key) {
    // Enter may close the dialog that had the focus; its release must still end the hold, or the
    // next Enter would be swallowed.
    if (KbdFocusOn || key == vk::Return) EnterHeld = 0;
}

// Any key turns keyboard mode on when navigation is enabled. An active text field keeps Return,
// Space, Left and Right, while Tab, Up and Down leave it.
void TPVLApplication::MessageKeyDown(int key, bool) {
    event(peKey, key);
    if (!KbdFocusOn) KbdFocusOn = KbdNavigation;
    const int kd = DialogList.KeyDialog;
    if (validDialog(kd) && validElement(kd, dlg(kd).Pressed) && dlg(kd).el(dlg(kd).Pressed).Active) {
        if (oneOf(key, {vk::Return, vk::Space, vk::Left, vk::Right})) return;  // the text field keeps them
        if (oneOf(key, {vk::Tab, vk::Up, vk::Down})) {
            dlg(kd).el(dlg(kd).Pressed).Active = 0;
            dlg(kd).LastClicked = 0;
        }
    }
    if (!oneOf(key, {vk::Tab, vk::Return, vk::Space, vk::Left, vk::Up, vk::Right, vk::Down})) return;
    // Tab, Right and Down step forward; Up and Left step back.
    if (KbdFocusOn) {
        if (key == vk::Tab || key == vk::Right || key == vk::Down) {
            kbcActivateNext(kbcTab);
        } else if (key == vk::Up || key == vk::Left) {
            kbcActivateNext(kbcUp);
        } else if (key == vk::Return) {
            // Return presses and clicks the target once until KeyUp clears EnterHeld.
            if (enterTarget() && !EnterHeld) {
                int d = KbdFocusDialog, e = KbdFocusElement;
                CreateMouseDownEvent(d, e);
                CreateClickEvent(d, e);
            }
            EnterHeld = 1;  // a held Enter repeats the key but clicks once
        }
        return;
    }
    // Reached only when keyboard mode is still off after the key: focus starts at the current
    // dialog's first element, or its last for Left and Up.
    KbdFocusOn = 1;
    KbdFocusDialog = CurrentDialog;
    if (!validDialog(CurrentDialog)) return;
    const bool back = key == vk::Left || key == vk::Up;
    KbdFocusElement = firstLast(CurrentDialog, back);
    if (canFocusElement(CurrentDialog, KbdFocusElement)) return;
    kbcActivateNext(back ? kbcUp : kbcTab);
}

// Checks the focused element first. Otherwise it retargets to the front message box's Focused
// element, or else to its first focusable element.
bool TPVLApplication::enterTarget() {
    auto shown = [&](int d, int e) {
        return canFocusDialog(d) && validElement(d, e) && dlg(d).el(e).Visible && dlg(d).el(e).Enabled;
    };
    if (shown(KbdFocusDialog, KbdFocusElement)) return true;
    // The focus was carried off a waiting box (the program handed it to a panel): Enter still
    // answers the box, with the button it showed focused or else its first one.
    const int box = focusBox();
    if (box == 0) return false;
    int e = dlg(box).Focused;
    for (int i = 1; !shown(box, e) && i <= dlg(box).ElementCount; ++i)
        if (canFocusElement(box, i)) e = i;
    if (!shown(box, e)) return false;
    KbdFocusDialog = box;
    KbdFocusElement = e;
    return true;
}

// Returns the key dialog's pressed element when it is a text field in a visible dialog; otherwise
// 0.
int TPVLApplication::typingField() const {
    const int kd = DialogList.KeyDialog;
    if (!validDialog(kd)) return 0;
    const TPVLDialog& g = DialogList.Dialogs[kd];
    return g.Visible && validElement(kd, g.Pressed) && g.el(g.Pressed).Kind == ekEdit ? g.Pressed : 0;
}

void TPVLApplication::FormKeyDown(int key, bool shift, bool ctrl) {
    const int field = typingField();
    if (field != 0) {
        // What goes into a field is text: "fps" in a name is no key code, nor is a capital a
        // developer switch; a code is typed in one run outside the fields.
        TypedKeys.clear();
    } else {
        // For example, F, P, S typed outside a field leave "FPS" and toggle the frame rate
        // display. A fourth key pushes out the oldest.
        TypedKeys.push_back(static_cast<char>(key & 0xFF));
        if (TypedKeys.size() > 3) TypedKeys.erase(0, TypedKeys.size() - 3);  // only the last three matter
        if (text::upper(TypedKeys) == "FPS") Options.ShowFps = Options.ShowFps ? 0 : 1;
        developerKey(key, shift);
    }
    // The frame rate label follows ShowFps after every key.
    if (validElement(TopPanel, FpsLabel)) SetVisible(TopPanel, FpsLabel, Options.ShowFps != 0);
    if (field == 0) return;
    int ch = key & 0xFF;
    // The number pad's codes are those of lower-case letters: map them before lower-casing.
    if (ch >= vk::Numpad0 && ch <= vk::Numpad9)
        ch = '0' + ch - vk::Numpad0;
    else if (ch >= 106 && ch <= 111)
        ch = -1;  // its operators type nothing
    else if (!shift && ch >= 'A' && ch <= 'Z')
        ch += 32;
    CreateKeyDownEvent(DialogList.KeyDialog, field, ch, shift, ctrl);
}

void TPVLApplication::developerKey(int key, bool shift) {
    // flag(1) is ShowFps and flag(f) for f of 2 or more is RenderFlags[f-2]; flag(6), for example,
    // is RenderFlags[4].
    auto flag = [&](int f) -> uint8_t& { return f == 1 ? Options.ShowFps : Options.RenderFlags[f - 2]; };
    auto toggle = [&](int f) { flag(f) = flag(f) ? 0 : 1; };
    if (DevMode && shift) {
        const int k = key & 0xFF;
        if (k == vk::Oem5 && validDialog(SettingsDialog)) {
            if (!dlg(SettingsDialog).Visible) {
                SetPageIndex(SettingsDialog, Lib.pages, 1);
                CallDialog(SettingsDialog);
            } else {
                HideDialog(SettingsDialog);
            }
        } else if (k >= '1' && k <= '5') {
            // Shift+1 to Shift+5 toggle flags 1 to 5. Shift+3 also copies flag 3 into flag 2.
            toggle(k - '0');
            if (k == '3') flag(2) = flag(3);
        } else if (k == '6') {
            // Cycles through the values 0 to 3.
            DebugRotation = (DebugRotation + 1) % 4;
        } else if (k == '7') {
            toggle(6);
        } else if (k == '8' || k == '9') {
            toggle(k - '8' + 7);
        } else if (k == '0') {
            toggle(9);
        } else if (k == 'Q') {
            toggle(10);
        } else if (k == 'W') {
            toggle(11);
            flag(10) = flag(11);
        } else if (k == 'Y') {
            // The statistics panel belongs to the program; the library only passes the key on.
            if (Hooks.toggleStatistics) Hooks.toggleStatistics();
        } else if (k == 'S') {
            toggle(12);
            flag(10) = flag(12);
        } else if (k == 'D') {
            toggle(12);
            // Shift+D toggles flag 12, copies it into flags 10 and 6, and sets the debug rotation
            // to 3 or 0 with it.
            flag(10) = flag(6) = flag(12);
            DebugRotation = flag(12) ? 3 : 0;
        }
    }
    // In developer mode Space freezes or unfreezes whether Shift is held or not.
    if (DevMode && key == vk::Space) Freeze = Freeze ? 0 : 1;
}

namespace {

// The character that key code `ch` types in input mode `mode` (`Ti`), -1 when it types none.
int typedChar(int mode, int ch, bool shift) {
    // Modes 1 and 2 take digits only. Modes other than 0 to 3 type nothing. Mode 3 accepts more
    // key codes than mode 0.
    if (mode == 1 || mode == 2) return ch >= '0' && ch <= '9' ? ch : -1;
    if (mode != 0 && mode != 3) return -1;
    const bool allowed = mode == 0
                             ? (ch == 32 || (ch >= 48 && ch <= 122) || oneOf(ch, {186, 188, 189, 192, 222}))
                             : (ch == 32 || (ch >= 48 && ch <= 122) ||
                                oneOf(ch, {186, 187, 188, 189, 190, 192, 219, 222, 226}));
    if (!allowed) return -1;
    int c = ch;
    if (mode == 3) {
        if (shift) {
            switch (ch) {
                case 226:
                    c = '>';
                    break;
                case '1':
                    c = '!';
                    break;
                case '2':
                    c = '"';
                    break;
                case '3':
                    c = 0xA7;
                    break;  // §
                case '4':
                    c = '$';
                    break;
                case '5':
                    c = '%';
                    break;
                case '6':
                    c = '&';
                    break;
                case '7':
                    c = '/';
                    break;
                case '8':
                    c = '(';
                    break;
                case '9':
                    c = ')';
                    break;
                case '0':
                    c = '=';
                    break;
                case 219:
                    c = '?';
                    break;
                case 190:
                    c = ':';
                    break;
                case 188:
                    c = ';';
                    break;
                case 187:
                    c = '*';
                    break;
                default:
                    break;
            }
        } else {
            switch (ch) {
                case 190:
                    c = '.';
                    break;
                case 219:
                    c = 0xDF;
                    break;  // ß
                case 187:
                    c = '+';
                    break;
                case 226:
                    c = '<';
                    break;
                default:
                    break;
            }
        }
    }
    // Outside the mode 3 mapping, Shift on a digit subtracts 16. For example, '1' becomes '!' and
    // '2' becomes '"'.
    if (shift && c >= '0' && c <= '9') c -= 16;
    if (c == 222)
        c = shift ? 0xC4 : 0xE4;  // Ä ä
    else if (c == 192)
        c = shift ? 0xD6 : 0xF6;  // Ö ö
    else if (c == 186)
        c = shift ? 0xDC : 0xFC;  // Ü ü
    else if (c == 188)
        c = ',';
    else if (c == 189)
        c = shift ? '_' : '-';
    // Returned values may exceed 127; the caller stores them as a single char.
    return c;
}

}  // namespace

// Returns the ordered range from..to. Only the element recorded in SelDialog/SelElement, while
// active, has a non-empty range. Any other field gets an empty range at its cursor, clamped to the
// caption length.
std::pair<int, int> TPVLApplication::selection(int d, int e) {
    if (!validElement(d, e) || dlg(d).el(e).Kind != ekEdit) return {0, 0};
    const int len = static_cast<int>(GetCaption(d, e, false).size());
    const TPVLElement& el = dlg(d).el(e);
    const int cursor = num::clamp(static_cast<int>(el.SelIndex), 0, len);
    if (d != SelDialog || e != SelElement || !el.Active) return {cursor, cursor};
    const int anchor = num::clamp(SelAnchor, 0, len);
    return {std::min(anchor, cursor), std::max(anchor, cursor)};
}

void TPVLApplication::CreateKeyDownEvent(int d, int e, int ch, bool shift, bool ctrl) {
    if (!validElement(d, e) || dlg(d).el(e).Kind != ekEdit) return;
    std::string t = GetCaption(d, e, false);
    // named plainly: the lambda below captures them, and clang 14 cannot capture a structured binding
    const auto sel = selection(d, e);
    const int from = sel.first, to = sel.second;
    const TPVLElement& el = dlg(d).el(e);
    const int len = static_cast<int>(t.size());
    int cursor = num::clamp(static_cast<int>(el.SelIndex), 0, len);
    int scroll = std::max(0, static_cast<int>(el.TopIndex));
    // The anchor is the end of the selection away from the cursor, so Shift+arrow grows or shrinks
    // from the right side.
    int anchor = cursor == from ? to : from;
    const bool selected = from < to;
    const bool selectAll = ctrl && (ch == 'a' || ch == 'A');
    // Deletes the selection; what is typed or deleted next replaces it.
    auto cut = [&] {
        t.erase(static_cast<size_t>(from), static_cast<size_t>(to - from));
        cursor = from;
    };
    if (selectAll) {
        anchor = 0;
        cursor = len;
    } else if (ch == vk::Home) {
        // Home also scrolls back to the start.
        cursor = scroll = 0;
    } else if (ch == vk::End) {
        cursor = len;
    } else if (ch == vk::Delete) {
        if (selected)
            cut();
        else if (cursor < len)
            t.erase(static_cast<size_t>(cursor), 1);
    } else if (ch == vk::Back) {
        if (selected) {
            cut();
        } else if (cursor > 0) {
            t.erase(static_cast<size_t>(cursor - 1), 1);
            --cursor;
            // Backspace also scrolls one character back so the text slides in from the left.
            if (scroll > 0) --scroll;
        }
    } else if (ch == vk::Left) {
        // Without Shift an arrow drops the selection at the side it points to.
        if (selected && !shift)
            cursor = from;
        else if (cursor > 0)
            --cursor;
    } else if (ch == vk::Right) {
        if (selected && !shift)
            cursor = to;
        else if (cursor < len)
            ++cursor;
    } else {
        // Modifier keys and chords type nothing and leave the selection as it is.
        const int c = ctrl ? -1 : typedChar(el.Ti, ch, shift);
        if (c < 0) return;
        // VisibleLines serves as the field's character limit, counted after the selection is
        // removed. For example, limit 8 with 8 characters, 2 of them selected, leaves 6, so typing
        // is allowed.
        if (len - (to - from) >= el.VisibleLines) return;  // full
        if (selected) cut();
        t.insert(t.begin() + cursor, static_cast<char>(c));
        ++cursor;
    }
    const bool extends = shift && oneOf(ch, {vk::Home, vk::End, vk::Left, vk::Right});
    // Any other key collapses the selection onto the cursor.
    if (!extends && !selectAll) anchor = cursor;
    SetCaption(d, e, t);
    // The view is recomputed before the selection is stored, since editView writes the clamped
    // cursor into SelIndex.
    editView(d, e, t, cursor, scroll);
    SelDialog = d;
    SelElement = e;
    SelAnchor = anchor;
}

// Chooses the scroll start so the cursor is shown within TextView. It stores the cursor in
// SelIndex, the start in TopIndex, and the count of characters that fit in TextLimit.
void TPVLApplication::editView(int d, int e, std::string_view t, int cursor, int scroll) {
    TPVLElement& el = dlg(d).el(e);
    cursor = num::clamp(cursor, 0, static_cast<int>(t.size()));
    // A cursor left of the view scrolls back one step and then clamps. For example, cursor 3 with
    // scroll 5 gives 4, then 3.
    if (cursor < scroll) --scroll;
    scroll = num::clamp(scroll, 0, cursor);
    const double room = el.TextView - 0.2;
    auto width = [&](int from, int count) {
        return charwidth(t.substr(static_cast<size_t>(from), static_cast<size_t>(count)));
    };
    // When the text up to the cursor is too wide, scroll restarts at 0 and moves right until it
    // fits.
    if (width(scroll, cursor - scroll) > room) {
        scroll = 0;
        while (scroll < cursor && width(scroll, cursor - scroll) > room) ++scroll;
    }
    // A selection deleted or a shorter text put in leaves room: what is hidden on the left comes
    // back into it instead of the field showing less than it could.
    const int len = static_cast<int>(t.size());
    while (scroll > 0 && width(scroll - 1, len - scroll + 1) <= room) --scroll;
    // Counts how many characters from scroll fit in room; that count is stored as TextLimit.
    int fit = 0;
    while (scroll + fit < len && width(scroll, fit + 1) <= room) ++fit;
    el.SelIndex = i16(cursor);
    el.TopIndex = i16(scroll);
    el.TextLimit = i16(fit);
}

}  // namespace pvl
