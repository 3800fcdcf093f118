// The seat under the mouse. Every game shows the hover panel of the pointed seat; the chip games
// also show the money panel of the seat whose chips are pointed at (its name and cash beside
// them), and in Poker the pointed seat's best cards rise by its hover panel's fade. The panels
// are invisible elements of "#ipanel": only their fade is read. The computer seats' name plates
// do not wait for the hover: they stand at every seat all game long, where the hint panel keeps
// clear of them.
#include "app/sitzhover.h"

#include <algorithm>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/gtool.h"
#include "core/spiele.h"
#include "games/casino/chipdraw.h"
#include "games/casino/holdem.h"
#include "games/casino/sitzwahl.h"

namespace glapp {

namespace {

bool chipSpiel() { return ::cg.spielId == spiele::kPoker || ::cg.spielId == spiele::kBlackJack; }

int sitze() { return std::min<int>(std::max<int>(::cg.ablauf.anzSpieler, 0), 6); }

// The poker table's entries in the panel table: seat + 8 the money panel, seat + 14 the hover
// panel. Outside Poker the hover panel is the seat's own element: there entry 20 is the talon's
// zone, which must not follow the mouse.
int geldPanel(int seat) { return seat >= 1 && seat <= 6 ? central::ids.tab[seat + 8] : 0; }
int hoverPanel(int seat) {
    if (seat < 1 || seat > 6) return 0;
    return ::cg.spielId == spiele::kPoker ? central::ids.tab[seat + 14] : central::ids.sitzPanel[seat];
}

void zeigen(Tglapp& a, int element, bool sichtbar) {
    if (element != 0 && a.validElement(central::ids.ipanel, element))
        a.SetVisible(central::ids.ipanel, element, sichtbar);
}

// The seats' money and the score sheet's names hang on the poker table's panels in every frame.
float geldBlende(int seat) {
    return glapp ? elementBlende(*glapp, central::ids.ipanel, geldPanel(seat)) : 0.0f;
}
float listenBlende() {
    if (!glapp || !glapp->validDialog(dialoge::ids().spielliste)) return 0.0f;
    const pvl::TPVLDialog& d = glapp->dlg(dialoge::ids().spielliste);
    return d.Visible || d.Fade.Shown || d.Fade.State == 2 ? static_cast<float>(d.Fade.Alpha) : 0.0f;
}
float hoverBlendeSitz(int seat) {
    return glapp ? elementBlende(*glapp, central::ids.ipanel, hoverPanel(seat)) : 0.0f;
}
// The score sheet over the table: nothing rises under it.
bool listeOffen() { return listenBlende() > 0; }

void sitzPanelNachMaus() {
    if (glapp) sitzPanelZeigen(*glapp, mausGitter(*glapp));
}

}  // namespace

sitzwahl::Gitter mausGitter(Tglapp& a) {
    const pvlhost::Point c = a.Host.cursor();
    const pvlhost::Rect w = a.Host.window();
    return sitzwahl::cursorGitter(c.x - w.left, c.y - w.top, 0, 0, w.width, w.height,
                                  static_cast<float>(a.ViewAspect));
}

float elementBlende(Tglapp& a, int dialog, int element) {
    if (element == 0 || !a.validElement(dialog, element)) return 0.0f;
    const pvl::TPVLElement& e = a.dlg(dialog).el(element);
    return e.Visible || e.Fade.Shown || e.Fade.State == 2 ? static_cast<float>(e.Fade.Alpha) : 0.0f;
}

void sitzPanelZeigen(Tglapp& a, const sitzwahl::Gitter& g) {
    if (::cg.spielId == spiele::kPoker) return;
    const int unter = sitzwahl::PokerSeatUnderCursor(g, false);
    for (int s = 1; s <= sitze(); ++s) zeigen(a, central::ids.sitzPanel[s], s == unter);
}

void chipPanelsZeigen(Tglapp& a, const sitzwahl::Gitter& g) {
    if (!chipSpiel()) return;
    const int geld = sitzwahl::SeatMoneySpotUnderCursor(g);
    // a seat that has left the hand is never pointed at in Poker
    const auto imSpiel = ::cg.spielId == spiele::kPoker ? holdem::PokerSeatInHand : nullptr;
    const int hover = sitzwahl::PokerSeatUnderCursor(g, false, imSpiel);
    for (int s = 1; s <= sitze(); ++s) {
        zeigen(a, geldPanel(s), s == geld);
        zeigen(a, hoverPanel(s), s == hover);
    }
}

void sitzHoverAnbinden() {
    gtool::sitze.panelZeigen = sitzPanelNachMaus;
    chipdraw::panelBlende = geldBlende;
    chipdraw::listeBlende = listenBlende;
    sitzwahl::hoverBlende = hoverBlendeSitz;
    sitzwahl::hubGesperrt = listeOffen;
}

}  // namespace glapp
