// Where this frame put the things a player must see: every card stack, the seats' name plates,
// bubbles and markers, the chips' money labels. The renderer notes each as a rectangle of the
// view while it draws it, so the shell can keep its panels off them.
#pragma once
#include <cstdint>

#include "table/overlays.h"

namespace glu {

enum class AreaKind : uint8_t {
    hand,        // the human's cards
    tableCards,  // talon, discard pile, melds, the trick
    seatCards,   // another seat's cards
    plate,
    bubble,
    marker,
    money,  // a chip seat's money label
};

struct ScreenArea {
    ViewRect r;
    AreaKind kind = AreaKind::hand;
    int16_t key = 0;  // areas of one kind and key are one rectangle (a stack's cards, a pile)
    // Where the cards lie at rest (a raised card counted at its place), and the height of the
    // shortest rectangle among them there (one card, however it is turned); for what is not a
    // card, `r` and its height.
    ViewRect rest;
    float piece = 0;
};

// This frame's areas; fixed storage, a frame never notes more than a few dozen.
struct ScreenAreas {
    static constexpr int kMax = 256;
    ScreenArea a[kMax];
    int n = 0;
};
extern ScreenAreas screenAreas;

// Forgets the last frame's areas; called once before a frame's passes.
void clearscreenareas();
// The rectangle (x0, y0)-(x1, y1) of the current model plane as it lands in the view, as
// fractions of the view (y from the top); empty when any corner lies behind the eye.
ViewRect projectplane(float x0, float y0, float x1, float y1);
// The same under the given model-view and projection matrices (column-major).
ViewRect projectplane(const double mv[16], const double pr[16], float x0, float y0, float x1, float y1);
// Adds a projected plane to the area of its kind and key (grown to hold both).
void notearea(AreaKind kind, int key, float x0, float y0, float x1, float y1);
void notearea(AreaKind kind, int key, const ViewRect& r);
// A card just placed for drawing, (0, 0)-(w, h) of the current plane; only cards at rest in
// the normal pass count (a card in flight lands on a stack that counts). `mvRest` places a raised
// card where it lies at rest.
void notecard(int stack, int slot, float w, float h, const double* mv = nullptr,
              const double* mvRest = nullptr);
// The frame's projection, read once as a frame begins (nullptr when it ends): a card placed
// with its model-view matrix at hand is projected without reading GL back.
void frameprojection(const double* pr);

// Text on the table must read at least as large as the dialogs' text, whatever the window: a
// glyph cell that fills this share of the view's height (the dialog font's cell at scale 1;
// tilted and filtered on the table, the smaller dialog sizes no longer read).
constexpr float kLesbarAnteil = 0.02764f;
// How much a text printed at `glyphScale` at the current matrix must grow to be readable (1
// when it already is); the height its glyphs then have in pixels goes to `pixel`.
float readablefactor(float glyphScale, float& pixel);
// The drawn height in pixels of this frame's table texts that a player must read, by kind
// (plate: a seat's name plate, money: a chip seat's label; tableCards: a pile's label).
struct TextHeight {
    AreaKind kind = AreaKind::plate;
    int16_t key = 0;
    float pixel = 0;
};
struct TextHeights {
    static constexpr int kMax = 64;
    TextHeight t[kMax];
    int n = 0;
};
extern TextHeights textHeights;
void notetextheight(AreaKind kind, int key, float pixel);

}  // namespace glu
