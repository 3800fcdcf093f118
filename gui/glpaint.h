// The dialog painter: every shown dialog and element drawn over the scene once per frame, and
// the scene-pass start of the frame. The form's hooks call these.
#pragma once
#include <string>
#include <vector>

#include "gui/pvl.h"

namespace glpaint {

// Copies the form's options and view values into the GL units' record (glstate::gl()).
void syncState(pvl::TPVLApplication& app);
// Start of the frame: fill mode, texturing, lighting, colour material, both buffers cleared.
void beginFrame(pvl::TPVLApplication& app);
// The dialog turn transform (drehen).
void drehen(const pvl::TPVLApplication& app);
// Draws every shown dialog: non-exclusive ones, then exclusive ones, then dialog 3 on top.
void DialogPaint(pvl::TPVLApplication& app);

// The debug wire-frame pass: every shown dialog again as outlines, untextured and unlit; fill
// mode and the enables are as before afterwards.
void wireFrame(pvl::TPVLApplication& app);

// A grid text's cell as drawn: line n, its row (0 the title row) and its text y from the
// element's top.
struct GridCell {
    int n = 0;
    int row = 0;
    float y = 0;
    bool operator==(const GridCell&) const = default;
};
std::vector<GridCell> gridCells(const pvl::TPVLElement& el);

// The text-cursor phase: on 500 ms, off 300 ms, by the painter's own clock.
struct Blink {
    uint8_t CursorBlink = 1;
    int32_t sum = 0;
    uint32_t last = 0;
    bool started = false;
    void step(uint32_t now);
};
Blink& blink();

// The wrapped lines of a label: at most width characters, broken at the last blank before the
// limit (cut at the limit when there is none) or at a carriage return.
std::vector<std::string> wrapLines(const std::string& text, int width);
// The lines a label draws at `scale` when each may take `room` units: the wrapped lines, each
// too wide one broken where the text painter would cut it and the rest carried into the next.
// The first `kurz` lines take `kurzRoom` at most (an icon stands at their end).
std::vector<std::string> fitLines(const std::string& text, int width, float scale, float room, int kurz = 0,
                                  float kurzRoom = 0);
// How many of a label's first lines, drawn `scale` large from `y` of their dialog, share their row
// with something from `top` to `bottom` of it.
int linesBeside(float y, float scale, float top, float bottom);

// The factor of the glyphs' widths the painter draws dialog text with at the window's shape.
float textFactor(const pvl::TPVLApplication& app);
// The lines label e of dialog d draws of `caption` (a leading "!" left out): fitLines with the
// label's width and scale, each line taking the room to the dialog's right edge, those beside an
// icon at its right end the room to the icon.
std::vector<std::string> labelLines(const pvl::TPVLApplication& app, int d, int e,
                                    const std::string& caption);

// A label's message line stands on a plate from 12 units right of the label's x; its width in
// the dialog screen's units for one line of text.
float linePlateWidth(const pvl::TPVLApplication& app, const std::string& line);
// The plate is painted this high, from 11 units above the label's y.
constexpr float kLinePlateHeight = 27.0f * 639 / 497;

// The message lines drawn on plates in this frame, in the dialog screen's units, and whether the
// line had to be cut short at the dialog's edge: tests hold them against what lies beside them.
struct LinePlate {
    int dialog = 0, element = 0;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool cut = false;
};
struct LinePlates {
    static constexpr int kMax = 16;
    LinePlate p[kMax];
    int n = 0;
};
extern LinePlates linePlates;

// The grid cells drawn cut short in this frame (element and line number): tests look for them.
struct GridCut {
    int dialog = 0, element = 0, n = 0;
};
struct GridCuts {
    static constexpr int kMax = 64;
    GridCut c[kMax];
    int n = 0;
};
extern GridCuts gridCuts;

// The room a grid text's column k leaves its cells up to the element's right edge, in the
// dialog screen's units, on the narrowest screen shape (where the columns stand widest apart).
float gridRoom(const pvl::TPVLElement& el, int k);

// The order in which dialogs are drawn (ids), as DialogPaint walks them.
std::vector<int> paintOrder(const pvl::TPVLApplication& app);

// The height of a dialog's painted body: its own, or more so that it reaches under its lowest
// shown button.
int bodyHeight(const pvl::TPVLDialog& g);

}  // namespace glpaint
