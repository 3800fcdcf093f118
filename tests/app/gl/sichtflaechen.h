// Rectangles on the view as fractions of its size (y from the top), for tests that check what
// covers what on the real table.
#pragma once
#include <string>

#include "app/glapp.h"
#include "gui/glpaint.h"
#include "table/flaechen.h"
#include "table/overlays.h"

namespace programm_gl {

// A rectangle of the 800 x 600 dialog screen on the view: the library draws that screen at 0.988
// of the view, 4 and 3 units in from its left and top edges.
inline glu::ViewRect sicht(double x0, double y0, double x1, double y1) {
    const auto x = [](double v) { return static_cast<float>((v * 0.988 + 4) / 800); };
    const auto y = [](double v) { return static_cast<float>((v * 0.988 + 3) / 600); };
    return {x(x0), y(y0), x(x1), y(y1)};
}

// The painted body of dialog `d`.
inline glu::ViewRect flaeche(glapp::Tglapp& app, int d) {
    const pvl::TPVLDialog& g = app.dlg(d);
    return sicht(g.X, g.Y, g.X + g.Width, g.Y + glpaint::bodyHeight(g));
}

inline bool schneiden(const glu::ViewRect& a, const glu::ViewRect& b) {
    return !a.empty() && !b.empty() && a.left < b.right && b.left < a.right && a.top < b.bottom &&
           b.top < a.bottom;
}

inline std::string zeigen(const glu::ViewRect& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) +
           ", " + std::to_string(r.bottom) + ")";
}

// What an area of the table is, for a test's message.
inline const char* art(glu::AreaKind k) {
    switch (k) {
        case glu::AreaKind::hand:
            return "the hand";
        case glu::AreaKind::tableCards:
            return "the table's cards";
        case glu::AreaKind::seatCards:
            return "a seat's cards";
        case glu::AreaKind::plate:
            return "a plate";
        case glu::AreaKind::bubble:
            return "a bubble";
        case glu::AreaKind::marker:
            return "a marker";
        case glu::AreaKind::money:
            return "money";
    }
    return "?";
}

}  // namespace programm_gl
