// What the game core reads from the shell's dialogs: the player's name, difficulty and seat
// count of the chosen game's rule page, and the in-game hints; and those of a loaded match
// written back onto its page.
#include "app/dialoge.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/hilfe.h"
#include "core/spiele.h"

namespace dialoge {

namespace {

// Gives 0 when there is no app or the element is not valid on that dialog, so callers treat 0 as
// an unreadable chooser and fall back to their defaults.
int chooser(int dialog, int element) {
    glapp::Tglapp* a = glapp::glapp;
    if (!a || !a->validElement(dialog, element)) return 0;
    int v = 0;
    a->ReadTopIndex(dialog, element, v);
    return v;
}

// Ids 0 to 12 pass through unchanged. Any other id, such as -1, falls back to the menu's current
// game, taken modulo 13.
int menueSpiel(int id) { return id >= 0 && id <= 12 ? id : ::cg.spielIdMenue % 13; }

}  // namespace

// The chooser's index 1 to 5 maps to 2 to 6 seats, so index 3 gives 4 players. Any other index,
// including the 0 of an unreadable chooser, gives 4.
int spielerZahl(int spielIdMenue) {
    const int g = menueSpiel(spielIdMenue);
    const Ids& d = ids();
    if (d.spielerzahlWahl[g]) {
        const int v = chooser(d.regeln[g], d.spielerzahlWahl[g]);
        return v >= 1 && v <= 5 ? v + 1 : 4;
    }
    // The games without a seat chooser have their fixed table.
    switch (g) {
        case spiele::kSkat:
            return 3;
        case spiele::kSchnapsen:
        case spiele::kSechsundsechzig:
            return 2;
        default:
            return 4;
    }
}

// No check that the page has a difficulty chooser: a missing element reads as 0 through chooser
// and so yields the middle level 2.
int schwierigkeit(int spielIdMenue) {
    const int g = menueSpiel(spielIdMenue);
    const int v = chooser(ids().regeln[g], ids().schwierigkeitsWahl[g]);
    return v >= 1 && v <= 3 ? v : 2;
}

void spielerSchreiben(int g) {
    glapp::Tglapp* a = glapp::glapp;
    if (!a || g < 0 || g > 12) return;
    const Ids& d = ids();
    const int seite = d.regeln[g];
    const int n = ::cg.ablauf.anzSpieler, stufe = ::cg.optionenWahl;
    if (n >= 2 && n <= 6 && a->validElement(seite, d.spielerzahlWahl[g]))
        a->chooseLine(seite, d.spielerzahlWahl[g], n - 1);
    if (stufe >= 1 && stufe <= 3 && a->validElement(seite, d.schwierigkeitsWahl[g]))
        a->chooseLine(seite, d.schwierigkeitsWahl[g], stufe);
    // A record without a name has taken the page's (central::nachLaden).
    const std::string name = ::cg.spieler.at(1).name.str();
    // An empty name leaves the caption on the page untouched.
    if (!name.empty() && a->validElement(seite, d.nameFeld[g])) a->SetCaption(seite, d.nameFeld[g], name);
}

// Each service is installed only while it is still empty, so a hook set earlier by other code is
// kept and a second call changes nothing.
void anbinden() {
    central::Dienste& s = central::dienste;
    if (!s.spielerAnzahl) s.spielerAnzahl = [] { return spielerZahl(::cg.spielIdMenue); };
    if (!s.menschName)
        s.menschName = [](int id) -> std::string {
            glapp::Tglapp* a = glapp::glapp;
            const int g = menueSpiel(id);
            // No app or no name field on the page yields an empty name.
            if (!a || !a->validElement(ids().regeln[g], ids().nameFeld[g])) return "";
            return a->GetCaption(ids().regeln[g], ids().nameFeld[g], false);
        };
    // The second argument is ignored, so every call for the same game gets the same level.
    if (!s.staerke) s.staerke = [](int id, int) { return schwierigkeit(id); };
    if (!s.optionenWahl)
        s.optionenWahl = [] { return static_cast<int16_t>(schwierigkeit(::cg.spielIdMenue)); };
    if (!s.hinweisThema)
        s.hinweisThema = [](int nr) {
            if (!glapp::ihc) return false;
            THelpChapter c;
            glapp::ihc->themaHolen(nr, c);
            // A chapter counts only if the one fetched carries the number asked for, the help has
            // any chapters, and its text is neither empty nor "0".
            return c.number == nr && glapp::ihc->count > 0 && !c.text.empty() && c.text != "0";
        };
    if (!s.hinweisZeigen)
        s.hinweisZeigen = [] {
            if (glapp::glapp) showinnerhelp(*glapp::glapp);
        };
    if (!s.hinweiseLaden)
        s.hinweiseLaden = [](bool laden) {
            // Uses the running game's cg.spielId, not the menu's id.
            if (glapp::ihc) hilfe::hinweiseLaden(*glapp::ihc, ::cg.spielId, laden);
        };
}

}  // namespace dialoge
