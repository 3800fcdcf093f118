// The shell's connection to Mau Mau and Schwimmen: registration, the rule pages read into the
// games' records at a fresh start and written back from a loaded match, and the pages kept
// consistent while the user edits them.
#include <algorithm>
#include <vector>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/klick.h"
#include "app/spielanbindung.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/rummy_shedding/maumau.h"
#include "games/rummy_shedding/schwimmen.h"
#include "platform/text.h"

namespace glapp {

namespace {

// The option elements of the Mau Mau page, in the order the page was built.
enum MauMauElement : size_t {
    kGeber = 0,
    kBlatt = 1,
    kStart = 2,
    kWertung = 3,
    kRunden = 4,
    kPunkte = 5,
    kRolle1 = 6,  // "2 Ziehen", "Aussetzen", "Richtungswechsel", "Nochmal ablegen", "Farbe wählen"
    kZiehen = 11,
    kAussetzen = 12,
    kWunschBox = 13,
    kMauMauAnzahl = 14,
};
// Maps the role list at kRolle1 + i to the game's role index, so list i sets
// sonderWert[kRollen[i]].
constexpr int kRollen[5] = {maumau::kZiehen, maumau::kAussetzen, maumau::kRichtung, maumau::kNochmal,
                            maumau::kWunsch};
// The Schwimmen page.
enum SchwimmenElement : size_t { kSGeber = 0, kSWertung = 1, kSRunden = 2, kSPunkte = 3, kSPasch = 4, kSAlle = 5 };

// Gives 0 when the element is missing, so the readers raise or clamp that to a valid choice.
int wahl(Tglapp& a, int d, int e) {
    int v = 0;
    if (a.validElement(d, e)) a.ReadTopIndex(d, e, v);
    return v;
}
// Selects line v and shows its text as the caption, cut to 24 characters.
void wahlSetzen(Tglapp& a, int d, int e, int v) {
    if (!a.validElement(d, e)) return;
    a.SetTopIndex(d, e, v);
    a.SetCaption(d, e, a.GetLine(d, e, v).substr(0, 24));
}
// "Keine Grenze" gives `ohne`, any other text the number before its last blank.
int grenzeAus(const std::string& t, int ohne) {
    // A text whose number is not positive also gives `ohne`; callers pass 200 for rounds and 0 for
    // points.
    const int n = schwimmen::zahlAusText(t);
    return n > 0 ? n : ohne;
}
int grenze(Tglapp& a, int d, int e, int ohne) { return grenzeAus(a.GetLine(d, e, wahl(a, d, e)), ohne); }
// Role list positions 1..8 are the values 1..8, position 9 "Keine".
int rollenWert(int pos) { return pos < 1 || pos > 9 ? 9 : pos; }
// Inverse of rollenWert: values 1..8 keep their position, any other value goes to position 9. A
// read of 0 becomes 9 through rollenWert.
int rollenPos(int wert) { return wert < 1 || wert >= 9 ? 9 : wert; }

// List position n means n + 1 players, for example position 3 gives 4. Position 0, an unreadable
// list, falls back to the current match's count.
int spielerzahl(Tglapp& a, int g) {
    const dialoge::Ids& d = dialoge::ids();
    const int n = wahl(a, d.regeln[g], d.spielerzahlWahl[g]);
    return n >= 1 ? n + 1 : cg.ablauf.anzSpieler;
}

// Fills the app, page id and element list, and fails without an app, on an unbuilt page, or when
// the list does not have 14 elements.
bool mauMauSeite(Tglapp*& a, int& d, const std::vector<int>*& e) {
    a = glapp;
    if (!a) return false;
    d = dialoge::ids().regeln[spiele::kMauMau];
    e = &dialoge::ids().regelOptionen[spiele::kMauMau];
    return a->validDialog(d) && e->size() == kMauMauAnzahl;
}

// Turns list positions into rules with clamps. Start position 1 gives 3 cards, 4 gives 6. Decks
// stay 1 or 2, the dealer choice at least 1. Wertung position 1 means positive, and position 2 in
// the two draw lists means collecting.
void mauMauLesen() {
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!mauMauSeite(a, d, e)) return;
    const std::vector<int>& el = *e;
    TMaumau& m = cg.maumau;
    m.geberWahl = std::max(1, wahl(*a, d, el[kGeber]));
    m.decks = std::clamp(wahl(*a, d, el[kBlatt]), 1, 2);
    m.startKarten = std::clamp(wahl(*a, d, el[kStart]) + 2, 3, 6);
    m.positiv = wahl(*a, d, el[kWertung]) == 1;
    m.rundenLimit = grenze(*a, d, el[kRunden], 200);
    m.punkteLimit = grenze(*a, d, el[kPunkte], 0);
    for (int i = 0; i < 5; ++i) m.sonderWert[kRollen[i]] = rollenWert(wahl(*a, d, el[kRolle1 + static_cast<size_t>(i)]));
    m.ziehenSammeln = wahl(*a, d, el[kZiehen]) == 2;
    m.aussetzenSammeln = wahl(*a, d, el[kAussetzen]) == 2;
    // The box counts only when it exists and is checked.
    m.wunschAufWunsch = a->validElement(d, el[kWunschBox]) && a->isChecked(d, el[kWunschBox]);
}

// Called with the id of the changed element and the direction of the change. sitze is the
// player-count list's element id, so a seat change also moves the dealer.
void mauMauAbgleichen(int element, bool abwaerts) {
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!mauMauSeite(a, d, e)) return;
    const std::vector<int>& el = *e;
    const int spieler = spielerzahl(*a, spiele::kMauMau);
    const int sitze = dialoge::ids().spielerzahlWahl[spiele::kMauMau];
    // A dealer beyond the seats in play moves on in the direction of the change.
    if (element == el[kGeber] || element == sitze)
        wahlSetzen(*a, d, el[kGeber], maumau::geberPosition(wahl(*a, d, el[kGeber]), spieler, abwaerts));
    // Five or six seats need the second pack.
    if ((element == el[kBlatt] || element == sitze || element == el[kStart]) && spieler >= 5)
        wahlSetzen(*a, d, el[kBlatt], 2);
    // No card value may have two roles.
    TMaumau m{};
    // A fresh record holds the roles as the page now shows them; only sonderWert is used.
    for (int i = 0; i < 5; ++i) m.sonderWert[kRollen[i]] = rollenWert(wahl(*a, d, el[kRolle1 + static_cast<size_t>(i)]));
    for (int i = 0; i < 5; ++i) {
        const int e1 = el[kRolle1 + static_cast<size_t>(i)];
        if (element != e1) continue;
        // Only the list the user changed is moved, by rollenPosition, in the direction of the
        // change; the other roles stay as they are.
        const int neu = maumau::rollenPosition(m, kRollen[i], m.sonderWert[kRollen[i]], abwaerts);
        m.sonderWert[kRollen[i]] = neu;
        wahlSetzen(*a, d, e1, rollenPos(neu));
    }
    // The wish-on-wish box names the wish card and is off without one.
    const int box = el[kWunschBox];
    if (!a->validElement(d, box)) return;
    const int wunsch = m.sonderWert[maumau::kWunsch];
    // A value of 9 or more is "Keine": there is no wish card, so the box is disabled under a
    // generic caption.
    if (wunsch >= 9) {
        a->SetCaption(d, box, text::w("Bube darf auf Bube gelegt werden"));
        a->SetEnabled(d, box, false);
    } else {
        // The wish card's name is the text of the wish role list at the wish value's position.
        const std::string name = a->GetLine(d, el[kRolle1 + 4], rollenPos(wunsch));
        a->SetCaption(d, box, name + text::w(" darf auf ") + name + text::w(" gelegt werden"));
        // The box can be edited only while no game is running.
        a->SetEnabled(d, box, spielAktiv == 0);
    }
}

// The loaded match's rules back onto the page.
void mauMauSchreiben() {
    // The seats are written even when the rules page cannot be used.
    dialoge::spielerSchreiben(spiele::kMauMau);
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!mauMauSeite(a, d, e)) return;
    const std::vector<int>& el = *e;
    const TMaumau& m = cg.maumau;
    a->chooseLine(d, el[kGeber], m.geberWahl);
    a->chooseLine(d, el[kBlatt], m.decks);
    // The inverse of the reader's +2: 5 start cards select position 3.
    a->chooseLine(d, el[kStart], m.startKarten - 2);
    a->chooseLine(d, el[kWertung], m.positiv ? 1 : 2);
    a->chooseLimitLine(d, el[kRunden], m.rundenLimit, 200, grenzeAus);
    a->chooseLimitLine(d, el[kPunkte], m.punkteLimit, 0, grenzeAus);
    for (int i = 0; i < 5; ++i)
        a->chooseLine(d, el[kRolle1 + static_cast<size_t>(i)], rollenPos(m.sonderWert[kRollen[i]]));
    a->chooseLine(d, el[kZiehen], m.ziehenSammeln ? 2 : 1);
    a->chooseLine(d, el[kAussetzen], m.aussetzenSammeln ? 2 : 1);
    a->SetBoolean(d, el[kWunschBox], m.wunschAufWunsch);
    // the wish box's caption names the wish card
    mauMauAbgleichen(0, false);
}

// Like mauMauSeite, but the Schwimmen page needs six elements.
bool schwimmenSeite(Tglapp*& a, int& d, const std::vector<int>*& e) {
    a = glapp;
    if (!a) return false;
    d = dialoge::ids().regeln[spiele::kSchwimmen];
    e = &dialoge::ids().regelOptionen[spiele::kSchwimmen];
    return a->validDialog(d) && e->size() == kSAlle + 1;
}

void schwimmenLesen() {
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!schwimmenSeite(a, d, e)) return;
    const std::vector<int>& el = *e;
    TSchwimmen& s = cg.schwimmen;
    // Same mapping as the Mau Mau reader: Wertung position 1 is positive, limits through grenze,
    // and boxes count only when present and checked.
    s.geberWahl = std::max(1, wahl(*a, d, el[kSGeber]));
    s.positiv = wahl(*a, d, el[kSWertung]) == 1;
    s.rundenLimit = grenze(*a, d, el[kSRunden], 200);
    s.punkteLimit = grenze(*a, d, el[kSPunkte], 0);
    s.mitPasch = a->validElement(d, el[kSPasch]) && a->isChecked(d, el[kSPasch]);
    s.alleTauschen = a->validElement(d, el[kSAlle]) && a->isChecked(d, el[kSAlle]);
}

// Only the dealer needs adjusting here. It uses the Mau Mau dealer rule with the Schwimmen player
// count.
void schwimmenAbgleichen(int element, bool abwaerts) {
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!schwimmenSeite(a, d, e)) return;
    const int sitze = dialoge::ids().spielerzahlWahl[spiele::kSchwimmen];
    const int geber = (*e)[kSGeber];
    if (element == geber || element == sitze)
        wahlSetzen(*a, d, geber,
                   maumau::geberPosition(wahl(*a, d, geber), spielerzahl(*a, spiele::kSchwimmen), abwaerts));
}

// The loaded match's rules back onto the page.
void schwimmenSchreiben() {
    dialoge::spielerSchreiben(spiele::kSchwimmen);
    Tglapp* a = nullptr;
    int d = 0;
    const std::vector<int>* e = nullptr;
    if (!schwimmenSeite(a, d, e)) return;
    const std::vector<int>& el = *e;
    const TSchwimmen& s = cg.schwimmen;
    a->chooseLine(d, el[kSGeber], s.geberWahl);
    a->chooseLine(d, el[kSWertung], s.positiv ? 1 : 2);
    a->chooseLimitLine(d, el[kSRunden], s.rundenLimit, 200, grenzeAus);
    a->chooseLimitLine(d, el[kSPunkte], s.punkteLimit, 0, grenzeAus);
    a->SetBoolean(d, el[kSPasch], s.mitPasch);
    a->SetBoolean(d, el[kSAlle], s.alleTauschen);
}

}  // namespace

// Registers both games, then gives them the page readers, the edit hooks and the write-back for
// loaded matches.
void maumauSchwimmenVerbinden(Tglapp&) {
    maumau::anmelden();
    schwimmen::anmelden();
    maumau::optionenLesen = mauMauLesen;
    schwimmen::optionenLesen = schwimmenLesen;
    dialoge::haken.optionenJe[spiele::kMauMau] = mauMauAbgleichen;
    dialoge::haken.optionenJe[spiele::kSchwimmen] = schwimmenAbgleichen;
    dialoge::haken.maumauDialogeSchliessen = maumau::dialogeSchliessen;
    central::dienste.seiteSchreiben[spiele::kMauMau] = mauMauSchreiben;
    central::dienste.seiteSchreiben[spiele::kSchwimmen] = schwimmenSchreiben;
}

// The pages need nothing after the connection.
void maumauSchwimmenSeiten(Tglapp&) {}

}  // namespace glapp
