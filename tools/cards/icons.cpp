/*
 * Draws the 64×64 game icons, the two logos and the backdrop in code, picking each picture by its
 * file name. names() lists every file in the set, and draw() turns one name into its picture. Suit
 * tiles, logos, backdrop and fox each have their own builder. Every other name starts from the
 * dark framed tile and adds shapes or a label. The private helpers share the size constants, the
 * colours and two per-thread fonts, and label() centres text and squeezes it sideways so longer
 * words still fit inside the frame.
 */
#include "tools/cards/icons.h"

#include <cmath>

#include "tools/cards/suits.h"

namespace icons {

using namespace canvas;

namespace {

// Every icon is this many pixels square and kC is its centre; most shape coordinates below are
// fixed numbers picked for a 64-pixel grid, so changing kSize moves frame and centre but not those
// points.
constexpr int kSize = 64;
constexpr float kC = kSize / 2.0f;
const Color kGold = rgb(0xE8C060);
const Color kWhite = rgb(0xF8F6F0);

// Each thread builds its font once, on first use, and later calls hand back the same object by
// reference.
const canvas::Font& bold() {
    thread_local canvas::Font f(canvas::fonts::sansBold);
    return f;
}
const canvas::Font& serif() {
    thread_local canvas::Font f(canvas::fonts::serifBold);
    return f;
}

// The 0x101010 base shows only in the corners outside the gradient's rounded rectangle (inset 1
// px, radius 10); the gold frame sits 3 px in with radius 8 and width 2, so content belongs
// roughly within 5..59.
Canvas tile(Color top, Color bottom) {
    Canvas c(kSize, kSize, rgb(0x101010));
    c.roundRect(1, 1, kSize - 1, kSize - 1, 10, Paint::linear({0, 0}, top, {0, kSize}, bottom));
    c.roundRectOutline(3, 3, kSize - 3, kSize - 3, 8, 2, kGold);
    return c;
}

Canvas darkTile() { return tile(rgb(0x34487A), rgb(0x141C34)); }

// Text centred in the tile, squeezed to fit.
void label(Canvas& c, const std::string& s, float size, Color col, float cy = kC,
           const canvas::Font* f = nullptr) {
    const canvas::Font& font = f ? *f : bold();
    // a word may reach closer to the frame than a letter: squeezed less, it stays readable
    // where the icon is drawn small
    const float w = font.measure(size, s), maxW = kSize - (s.size() > 2 ? 8 : 14);
    // Only the width is squeezed, since sx scales x alone, and the left edge kC - w·sx/2 centres
    // the squeezed width. Example: a 70 px word of more than two characters gets maxW 56, sx 0.8
    // and starts at x 4; a two-letter 60 px label gets maxW 50 and sx ≈ 0.83. The baseline lies
    // 0.36·size below cy, e.g. 42.8 for size 30 at cy 32.
    const float sx = w > maxW ? maxW / w : 1.0f;
    c.fill(font.textPath(size, 0, 0, s)
               .transformed(Affine::translate(kC - w * sx / 2, cy + 0.36f * size) * Affine::scale(sx, 1)),
           col);
}

// Draws a shaft and a filled triangular head with its tip at (x1, y1); the head is 2.2 × width
// long and 0.75 × head wide on each side, measured across the unit direction (ux, uy).
void arrow(Canvas& c, float x0, float y0, float x1, float y1, float width, Color col) {
    const float dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
    const float ux = dx / len, uy = dy / len, head = width * 2.2f;
    // The shaft stops 0.8 head lengths before the tip so its end is covered by the head; for width
    // 6 the head is 13.2 long and the shaft ends 10.56 short.
    c.line(x0, y0, x1 - ux * head * 0.8f, y1 - uy * head * 0.8f, width, col);
    c.fill(Path().addPolygon({{x1, y1},
                              {x1 - ux * head - uy * head * 0.75f, y1 - uy * head + ux * head * 0.75f},
                              {x1 - ux * head + uy * head * 0.75f, y1 - uy * head - ux * head * 0.75f}}),
           col);
}

// Light tile with a suit symbol of size 40 at the centre; style and suit come straight from the
// digits of the file name in draw.
Canvas suitTile(int style, int suit) {
    Canvas c = tile(rgb(0xFFFFFF), rgb(0xE6E2D8));
    suits::draw(c, style, suit, kC, kC, 40);
    return c;
}

// An orange polygon head with ears at the two upper corners and the chin at (32, 52), a white
// muzzle bounded below by a quadratic curve, then eyes and nose drawn last so they lie on top.
Canvas fox() {
    Canvas c = darkTile();
    Path head;
    head.moveTo(14, 16)
        .lineTo(24, 24)
        .lineTo(40, 24)
        .lineTo(50, 16)
        .lineTo(48, 34)
        .lineTo(kC, 52)
        .lineTo(16, 34)
        .close();
    c.fill(head, rgb(0xE07A20));
    c.fill(Path().moveTo(22, 36).lineTo(kC, 52).lineTo(42, 36).quadTo(kC, 42, 22, 36).close(), kWhite);
    c.circle(26, 31, 2.2f, rgb(0x101010));
    c.circle(38, 31, 2.2f, rgb(0x101010));
    c.circle(kC, 50, 2.6f, rgb(0x101010));
    return c;
}

// Variant 0 is the wide logo: text at 0.32 h on the middle line and a row of four suit shapes
// below it. Any other variant has larger text (0.5 h) with its baseline at 0.68 h and no suits.
// For logo2.jpg, 256×128: size ≈ 41, baseline 64, suits at y ≈ 100 and x ≈ 51, 102, 154, 205.
Canvas logo(int w, int h, int variant) {
    Canvas c(w, h);
    c.fillRect(0, 0, w, h, Paint::linear({0, 0}, rgb(0x1E2E58), {0, static_cast<float>(h)}, rgb(0x0A1024)));
    const float size = h * (variant ? 0.5f : 0.32f);
    const std::string text = "Kartenspiele";
    const float tw = serif().measure(size, text);
    // Text wider than 90 % of the canvas is squeezed horizontally to that width, as in label.
    const float sx = tw > w * 0.9f ? w * 0.9f / tw : 1.0f;
    const float base = variant ? h * 0.68f : h * 0.5f;
    // The gradient runs from base - size to base, so it spans the glyphs' height in either
    // variant.
    c.fill(serif()
               .textPath(size, 0, 0, text)
               .transformed(Affine::translate((w - tw * sx) / 2, base) * Affine::scale(sx, 1)),
           Paint::linear({0, base - size}, rgb(0xFFE8A0), {0, base}, rgb(0xC8901A)));
    if (!variant)
        for (int s = 1; s <= 4; ++s) {
            const Affine m =
                Affine::translate(w * (0.2f + 0.2f * (s - 1)), h * 0.78f) * Affine::scale(h * 0.2f, h * 0.2f);
            // Suits 1 and 2 are filled white, 3 and 4 red; each shape is scaled by 0.2 h.
            c.fill(suits::shape(suits::French, s, m), s >= 3 ? rgb(0xE0303A) : kWhite);
        }
    return c;
}

// A 256-pixel square with a radial gradient around (128, 110) and sixteen suit shapes on a 4×4
// grid 64 px apart, every second row shifted right by half a cell.
Canvas backdrop() {
    Canvas c(256, 256);
    c.fillRect(0, 0, 256, 256, Paint::radial({128, 110}, 200, rgb(0x2A3C6A), rgb(0x080C1A)));
    for (int k = 0; k < 16; ++k) {
        // Example: k = 5 lies in row 1, so x = 32 + 64 + 32 = 128, y = 96, and its suit is 5 % 4 +
        // 1 = 2.
        const float x = 32 + (k % 4) * 64.0f + (k / 4 % 2) * 32, y = 32 + (k / 4) * 64.0f;
        c.fill(suits::shape(suits::French, k % 4 + 1, Affine::translate(x, y) * Affine::scale(30, 30)),
               rgb(0xFFFFFF, 24));
    }
    return c;
}

}  // namespace

// Eight suit tiles f11..f24 (style 1 or 2, suit 1..4) come first, then 37 fixed names, 45 in all;
// draw has a branch giving a picture for each of them.
std::vector<std::string> names() {
    std::vector<std::string> n;
    for (int style = 1; style <= 2; ++style)
        for (int suit = 1; suit <= 4; ++suit)
            n.push_back("f" + std::to_string(style) + std::to_string(suit) + ".jpg");
    for (const char* s :
         {"aussetz.jpg",   "dran.jpg",      "ziehen.jpg", "schieb.jpg", "klopf.jpg",     "r1.jpg",
          "r2.jpg",        "f110.jpg",      "f111.jpg",   "f112.jpg",   "f_obenabe.jpg", "f_undenufe.jpg",
          "f_slalomo.jpg", "f_slalomu.jpg", "f_fox.jpg",  "f_karl.jpg", "f_dk.jpg",      "f_b.jpg",
          "f_d.jpg",       "f_f.jpg",       "f_bd.jpg",   "f_x.jpg",    "f_k.jpg",       "f_w.jpg",
          "f_sie.jpg",     "f_tout.jpg",    "f_u0.jpg",   "f_u1.jpg",   "f_u2.jpg",      "f_u3.jpg",
          "f_u4.jpg",      "f_u5.jpg",      "f_re.jpg",   "f_kontra.jpg", "logo2.jpg",  "logo3.bmp",  "back.bmp"})
        n.push_back(s);
    return n;
}

Canvas draw(const std::string& name) {
    // Matches only the seven-character names f<style><suit>.jpg; longer names such as f110.jpg
    // fail the size test and reach their own branch below.
    if (name.size() == 7 && name[0] == 'f' && name.substr(3) == ".jpg" &&
        (name[1] == '1' || name[1] == '2') && name[2] >= '1' && name[2] <= '4')
        return suitTile(name[1] - '0', name[2] - '0');
    if (name == "logo2.jpg") return logo(256, 128, 0);
    if (name == "logo3.bmp") return logo(256, 64, 1);
    if (name == "back.bmp") return backdrop();
    if (name == "f_fox.jpg") return fox();

    Canvas c = darkTile();
    if (name == "aussetz.jpg") {
        c.circle(kC, kC, 20, rgb(0xC8202A));
        c.roundRect(kC - 13, kC - 4, kC + 13, kC + 4, 2, kWhite);
    } else if (name == "dran.jpg") {
        c.circle(kC, kC, 20, rgb(0x2A9A44));
        c.fill(Path().addPolygon({{kC - 7, kC - 12}, {kC + 12, kC}, {kC - 7, kC + 12}}), kWhite);
    } else if (name == "ziehen.jpg") {
        c.roundRect(18, 14, 40, 46, 3, kWhite);
        c.roundRect(24, 18, 46, 50, 3, rgb(0x2A4A9A));
        c.roundRectOutline(24, 18, 46, 50, 3, 1.5f, kWhite);
        label(c, "+", 24, kGold, 34);
    } else if (name == "schieb.jpg") {
        arrow(c, 14, kC, 50, kC, 6, kWhite);
    } else if (name == "klopf.jpg") {
        // A knuckle and the sound waves of the knock.
        c.circle(22, kC, 9, kWhite);
        // Three arcs of radius 15, 22 and 29 around the knuckle, each spanning -0.8..0.8 rad in 13
        // points, so they open to the right; each outer arc passes a smaller second argument to
        // rgb: 240, 180, 120.
        for (int k = 0; k < 3; ++k) {
            std::vector<canvas::Pt> arc;
            const float r = 15.0f + 7 * k;
            for (int i = 0; i <= 12; ++i) {
                const float a = -0.8f + 1.6f * i / 12;
                arc.push_back({22 + r * std::cos(a), kC + r * std::sin(a)});
            }
            c.fill(Path().addStroke(arc, 2.4f), rgb(0xE8C060, static_cast<uint8_t>(240 - 60 * k)));
        }
    } else if (name == "r1.jpg" || name == "r2.jpg") {
        // Mau Mau's direction of play: r1 the seat numbers upwards, round the table clockwise as
        // the player sees it from below; r2 the other way round. One picture mirrors the other.
        const float dir = name == "r1.jpg" ? 1.0f : -1.0f;
        // The arc covers 4.6 rad starting at -1.9 rad, about three quarters of a turn; dir = -1
        // negates only x, which gives the mirror image.
        const float r = 19, a0 = -1.9f, a1 = a0 + 4.6f;
        auto punkt = [&](float a) { return canvas::Pt{kC + dir * r * std::cos(a), kC + r * std::sin(a)}; };
        std::vector<canvas::Pt> bogen;
        for (int i = 0; i <= 24; ++i) bogen.push_back(punkt(a0 + (a1 - a0) * i / 24));
        c.fill(Path().addStroke(bogen, 5.0f), kWhite);
        // The arrowhead points from the arc's last point to a point 0.35 rad further along the
        // same circle, so it carries on in the arc's direction.
        const canvas::Pt ende = punkt(a1 + 0.35f);
        arrow(c, bogen.back().x, bogen.back().y, ende.x, ende.y, 5.0f, kGold);
    } else if (name == "f110.jpg") {
        label(c, "Null", 20, kWhite);
    } else if (name == "f111.jpg") {
        label(c, "Grand", 18, kGold);
    } else if (name == "f112.jpg") {
        label(c, "Ramsch", 16, kWhite);
    } else if (name == "f_obenabe.jpg" || name == "f_undenufe.jpg") {
        // The highest card on top and the arrow down for Obenabe, the lowest at the bottom and
        // the arrow up for Undenufe; the direction's name below, as no trump suit tells it.
        const bool down = name == "f_obenabe.jpg";
        // Obenabe puts the letter at cy 13 and the arrow from y 20 down to 42; Undenufe puts the
        // digit at cy 37 and the arrow from y 28 up to 6; both keep the name on the line at 53.
        label(c, down ? "A" : "6", 15, kGold, down ? 13 : 37);
        arrow(c, kC, down ? 20 : 28, kC, down ? 42 : 6, 4.5f, kWhite);
        label(c, down ? "Obenabe" : "Undenufe", 11, kWhite, 53);
    } else if (name == "f_slalomo.jpg" || name == "f_slalomu.jpg") {
        const bool down = name == "f_slalomo.jpg";
        std::vector<canvas::Pt> z = {{20, 8}, {44, 17}, {20, 28}, {40, 40}};
        // The upward variant mirrors the zigzag about y = 24: (20, 28) becomes (20, 20) and (40,
        // 40) becomes (40, 8), so the arrow then points up.
        if (!down)
            for (auto& p : z) p.y = 48 - p.y;
        // The stroke covers the first three points; the last segment is drawn by arrow so the
        // zigzag ends in a head.
        c.fill(Path().addStroke({z.begin(), z.end() - 1}, 4.0f), kWhite);
        arrow(c, z[2].x, z[2].y, z[3].x, z[3].y, 4.0f, kWhite);
        label(c, "Slalom", 11, kWhite, 53);
    } else if (name == "f_karl.jpg") {  // the Karlchen: the Kreuz-Bube
        suits::draw(c, suits::French, 1, 21, kC, 24);
        c.fill(bold().textPath(28, 33, kC + 10, "B"), kWhite);
    } else {
        static const struct {
            const char* file;
            const char* text;
        } texts[] = {{"f_dk.jpg", "DK"},   {"f_b.jpg", "B"},       {"f_d.jpg", "D"},  {"f_f.jpg", "F"},
                     {"f_bd.jpg", "BD"},   {"f_x.jpg", "X"},       {"f_k.jpg", "Geier"},  {"f_w.jpg", "W"},
                     {"f_sie.jpg", "Sie"}, {"f_tout.jpg", "Tout"}, {"f_u0.jpg", "?"}, {"f_u1.jpg", "1"},
                     {"f_u2.jpg", "2"},    {"f_u3.jpg", "3"},      {"f_u4.jpg", "4"}, {"f_u5.jpg", "5"},
                     {"f_re.jpg", "Re"},   {"f_kontra.jpg", "Kontra"}};
        for (const auto& t : texts)
            if (name == t.file) {
                // Labels longer than two characters start at size 25, shorter ones at 30; label
                // then squeezes any that still exceed the frame.
                label(c, t.text, std::string(t.text).size() > 2 ? 25.0f : 30.0f, kWhite);
                return c;
            }
        // An unknown name gives a default-constructed Canvas instead of a tile.
        return Canvas();
    }
    return c;
}

}  // namespace icons
