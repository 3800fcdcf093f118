// The program's card words and the text filter, the game-list helpers around the main menu,
// the display options and the credits.
#include <algorithm>
#include <cctype>

#include "app/diag_intern.h"
#include "app/dialoge.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "core/gtool.h"
#include "core/spiele.h"

namespace dialoge {

// Indexed as [style][entry]: entries 1..4 hold the suit words of styles 1..3, and entries 0 and
// 10..19 (13 excepted) hold the game-type words in every style. Row 0 is never filled.
std::string farbNamen[4][31];
// Indexed as [style][value] for styles 1..5: values 1..8 are the card words, 9..13 the numbers
// 2..6, and 14 "Joker". The rest stay empty.
std::string wertNamen[6][21];

namespace bau {

// Builds both word tables and then copies them into the game core's copy. mauMauListen reads
// wertNamen, so that list holds words only after this has run.
void wortTabellen() {
    // Every entry is cleared first, so entries the loops below never write, such as 13 or 20..30,
    // are empty rather than left over.
    for (auto& s : farbNamen)
        for (auto& t : s) t.clear();
    const char* farben[4][5] = {{},
                                {"", "Kreuz", "Pik", "Herz", "Karo"},
                                {"", "Eichel", "Grün", "Herz", "Schellen"},
                                {"", "Kreuz", "Pik", "Herz", "Karo"}};
    // Each pair is a table index and its word. The gaps (1..9, 13) keep the suit entries free.
    const std::pair<int, const char*> typen[] = {
        {0, "Überreizt"}, {10, "Null"},     {11, "Grand"},  {12, "Ramsch"},         {14, "Kein Spiel"},
        {15, "Obenabe"},  {16, "Undenufe"}, {17, "Slalom"}, {18, "Slalom Obenabe"}, {19, "Slalom Undenufe"}};
    for (int s = 1; s <= 3; ++s) {
        for (int f = 1; f <= 4; ++f) farbNamen[s][f] = text::w(farben[s][f]);
        for (const auto& [i, t] : typen) farbNamen[s][i] = text::w(t);
    }
    // Style 4 holds plural words and style 5 English ones. Style 2 uses the same words that
    // filtertext swaps in for picture 2.
    const char* werte[6][9] = {{},
                               {"", "7", "8", "9", "Bube", "Dame", "König", "10", "As"},
                               {"", "7", "8", "9", "Unter", "Ober", "König", "10", "As"},
                               {"", "7", "8", "9", "Bube", "Dame", "König", "10", "As"},
                               {"", "7er", "8er", "9er", "Buben", "Damen", "Könige", "10er", "Asse"},
                               {"", "7", "8", "9", "Jack", "Queen", "King", "10", "Ace"}};
    for (int s = 1; s <= 5; ++s) {
        for (auto& t : wertNamen[s]) t.clear();
        for (int v = 1; v <= 8; ++v) wertNamen[s][v] = text::w(werte[s][v]);
        // Worked example: v = 9 gives "2" and v = 13 gives "6". In style 4 these become "2er" and
        // "6er".
        for (int v = 9; v <= 13; ++v) wertNamen[s][v] = std::to_string(v - 7) + (s == 4 ? "er" : "");
        wertNamen[s][14] = "Joker";
    }
    // The game core names cards from its own copy (styles counted from 0 there).
    for (int s = 1; s <= gtool::kStile; ++s)
        for (int v = 0; v <= 20; ++v) gtool::umgebung.wertNamen[s - 1][v] = wertNamen[s][v];
    // The core's rows start at 0, so style s here is row s - 1 there.
    for (int s = 1; s <= gtool::kFarbStile; ++s)
        for (int f = 0; f <= 30; ++f) gtool::umgebung.farbNamen[s - 1][f] = farbNamen[s][f];
}

}  // namespace bau

namespace bau {

// Builds one credits line. An empty name with role " " is a blank line; any other empty name gives
// "!" and five spaces before the role. With a name, the role (or 11 spaces when it is empty) is
// followed by two spaces and then padded.
std::string creditsZeile(const glapp::Tglapp& a, const std::string& rolle, const std::string& name) {
    if (name.empty()) return rolle == " " ? " " : "!     " + rolle;
    std::string z = (rolle.empty() ? std::string(11, ' ') : rolle) + "  ";
    // the dots fill to one width, so that the names stand in a column
    while (a.charwidth(z) < 13.5f) z += '.';
    return z + name;
}

// AddString names no dialog, so the list is filled while `dialog` is the creation dialog. The
// previous creation dialog is restored afterwards.
void creditsFuellen(glapp::Tglapp& a, int dialog, int liste) {
    struct Zeile {
        const char* rolle;
        const char* name;
    };
    const Zeile zeilen[] = {{"CREDITS", ""},
                            {" ", ""},
                            {"- Produktion -", ""},
                            {"Leitung", "Team Kartentisch"},
                            {" ", ""},
                            {"- Programmierung -", ""},
                            {"Spielkern", "Team Kern"},
                            {"3D-Tisch", "Team Tisch"},
                            {"Oberfläche", "Team Schale"},
                            {"Gegner", "Team Taktik"},
                            {"Casino", "Team Casino"},
                            {"Tempo", "Team Tempo"},
                            {" ", ""},
                            {"- Kartenbilder -", ""},
                            {"Zeichnung", "Team Tisch"},
                            {"Alle Karten entstehen", ""},
                            {"beim Bauen des Programms", ""},
                            {"und sind frei nutzbar", ""},
                            {" ", ""},
                            {"- Musik -", ""},
                            {"Stücke", "Team Klang"},
                            {" ", ""},
                            {"- Sound -", ""},
                            {"Klangbild", "Team Klang"},
                            {" ", ""},
                            {"- Sounds -", ""},
                            {"Geräusche", "Team Klang"},
                            {" ", ""},
                            {"- Sprecher -", ""},
                            {"Stimmen", "Team Klang"},
                            {" ", ""},
                            {"- Grafik -", ""},
                            {"Tisch, Räume", "Team Tisch"},
                            {"Schrift", "Team Schale"},
                            {" ", ""},
                            {"- Betatest -", ""},
                            {"Testspieler", "Team Kartentisch"},
                            {" ", ""},
                            {" ", ""},
                            {"Danke fürs Spielen!", ""}};
    const int alt = a.CreateInDialog;
    a.SetCreateIn(dialog);
    a.DelStrings(dialog, liste, true);
    // Both role and name pass through text::w before the line is laid out.
    for (const Zeile& z : zeilen) a.AddString(liste, creditsZeile(a, text::w(z.rolle), text::w(z.name)), 0);
    // blank lines let the last text scroll out of the window
    for (int i = 0; i < 26; ++i) a.AddString(liste, " ", 0);
    a.SetCreateIn(alt);
}

}  // namespace bau

// ---------------------------------------------------------------------------------------------
// The text filter

namespace {

// Replaces every occurrence of `such`; a following "n" goes with it (the plural of "Bube" and
// "Dame"), but only when the search word ends in a letter, so "Herz neun" keeps its "neun".
// The search goes on after the inserted text, so a replacement that contains the search word
// cannot loop.
bool ersetzen(std::string& t, std::string_view such, std::string_view durch) {
    bool ersetzt = false;
    // Decides from the search word's last byte whether a trailing "n" may be swallowed. Bytes from
    // 0xC0 up count as letters as well.
    const unsigned char letztes = static_cast<unsigned char>(such.back());
    const bool buchstabe = std::isalpha(letztes) || letztes >= 0xC0;
    size_t von = 0;
    for (size_t p; (p = t.find(such, von)) != std::string::npos;) {
        size_t n = such.size();
        // Example with "Bube" → "Unter": "Buben" becomes "Unter", because the "n" is replaced too.
        if (buchstabe && p + n < t.size() && t[p + n] == 'n') ++n;
        t.replace(p, n, durch);
        // Resumes after the inserted text, not after the match.
        von = p + durch.size();
        ersetzt = true;
    }
    return ersetzt;
}

// Applies the pairs in list order, each to the result of the ones before. A longer token must
// therefore come first: if "@call" ran before "@call2", it would turn "@call2" into "Mitgehen2".
void paare(std::string& t, std::initializer_list<std::pair<const char*, const char*>> liste) {
    for (const auto& [s, r] : liste) ersetzen(t, text::w(s), text::w(r));
}

}  // namespace

// Poker only swaps suit words for one-byte symbols and swaps the action and hand words, then
// returns early. The card-picture words of `bild` never apply to Poker.
std::string filtertext(std::string_view text_, int spielId, int bild, bool pokerDeutsch) {
    std::string t(text_);
    if (spielId == spiele::kPoker) {
        const std::pair<const char*, char> symbole[] = {
            {"Kreuz", '\x98'}, {"Pik", '\x99'}, {"Herz", '\x9A'}, {"Karo", '\x9B'}};
        // A suit word counts only when a space follows it; a comma is tried for the first three,
        // and "Karo" also before a period. Since the search word ends in a space, a following "n"
        // is never swallowed here.
        for (const auto& [w, c] : symbole) ersetzen(t, std::string(w) + " ", std::string(1, c) + " ");
        for (int i = 0; i < 3; ++i)
            ersetzen(t, std::string(symbole[i].first) + ",", std::string(1, symbole[i].second) + ",");
        ersetzen(t, "Karo.", "\x9B.");
        // In German wording, "@x2" tokens become English and "@x" tokens German. Hand names become
        // German, and the rows after "High Card" turn bracketed names back: "(Two Pairs)" → "(Zwei
        // Paare)" → "(Two Pairs)". "Two Pairs" runs before "Pair", so "Pair" never splits it.
        if (pokerDeutsch) {
            paare(t, {{"@call2", "Call"},
                      {"@fold2", "Fold"},
                      {"@raise2", "Raise"},
                      {"@bet2", "Bet"},
                      {"@check2", "Check"},
                      {"@allin2", "All-In"},
                      {"@call", "Mitgehen"},
                      {"@fold", "Passen"},
                      {"@raise", "Erhöhen"},
                      {"@bet", "Setzen"},
                      {"@check", "Weiter"},
                      {"@allin", "Alles setzen"},
                      {"@straight2", "Straight"},
                      {"@straight", "Straße"},
                      {"Two Pairs", "Zwei Paare"},
                      {"Pair", "Paar"},
                      {"Four Of A Kind", "Poker"},
                      {"Three Of A Kind", "Drilling"},
                      {"High Card", "Höchste Karte"},
                      {"(Zwei Paare)", "(Two Pairs)"},
                      {"(Paar)", "(Pair)"},
                      {"(Poker)", "(Four Of A Kind)"},
                      {"(Drilling)", "(Three Of A Kind)"},
                      {"(Höchste Karte)", "(High Card)"}});
        } else {
            // In English wording the roles swap: "@x2" tokens are German and "@x" tokens English.
            // Hand names are left as they stand.
            paare(t, {{"@straight2", "Straße"},
                      {"@straight", "Straight"},
                      {"@call2", "Mitgehen"},
                      {"@fold2", "Passen"},
                      {"@raise2", "Erhöhen"},
                      {"@bet2", "Setzen"},
                      {"@check2", "Weiter"},
                      {"@allin2", "Alles setzen"},
                      {"@call", "Call"},
                      {"@fold", "Fold"},
                      {"@raise", "Raise"},
                      {"@bet", "Bet"},
                      {"@check", "Check"},
                      {"@allin", "All-In"}});
        }
        return t;
    }
    // Picture 2 renames the suits and court cards. "Herz" and "König" are the same in both
    // pictures, and "Buben"/"Damen" lose their "n" as well.
    if (bild == 2)
        paare(t, {{"Kreuz", "Eichel"},
                  {"Pik", "Grün"},
                  {"Karo", "Schellen"},
                  {"Bube", "Unter"},
                  {"Dame", "Ober"}});
    return t;
}

// Any top index other than 2, or a missing element, counts as picture 1.
int kartenbild(glapp::Tglapp& a) {
    const Ids& d = ids();
    if (!a.validElement(d.anzeige, d.kartenbild)) return 1;
    int v = 0;
    a.ReadTopIndex(d.anzeige, d.kartenbild, v);
    return v == 2 ? 2 : 1;
}

namespace {
// A registered service overrides the check box. Otherwise German wording means the box is
// unchecked, and with no application or box the answer is German.
bool pokerDeutsch(glapp::Tglapp* a) {
    if (central::dienste.pokerDeutsch) return central::dienste.pokerDeutsch();
    const Ids& d = ids();
    if (!a || !a->validElement(d.regeln[8], d.pokerBegriffe)) return true;
    return !a->isChecked(d.regeln[8], d.pokerBegriffe);
}
}  // namespace

// Fills in the running game, the card picture (1 without an application) and the poker wording.
std::string filtertext(std::string_view t) {
    glapp::Tglapp* a = glapp::glapp;
    return filtertext(t, ::cg.spielId, a ? kartenbild(*a) : 1, pokerDeutsch(a));
}

// envParam is set first, so the Mau-Mau lists are rebuilt for the new picture.
void bildrebuild(glapp::Tglapp& a) {
    envParam.Kartenstil = kartenbild(a);
    mauMauListen(a);
}

// Refills each special-card list in the chosen picture's words and keeps its selected row: the top
// index is read before the lines are deleted, and the caption is reset from the new line at that
// index, cut to 24 characters. Example: row 4 after switching to picture 2 shows "Unter".
void mauMauListen(glapp::Tglapp& a) {
    const Ids& d = ids();
    const int dlg = d.regeln[0];
    if (!a.validDialog(dlg)) return;
    const int stil = kartenbild(a);
    // Values 7, 8, 9, Bube, Dame, König, 10, As in the words of the chosen picture.
    const int alt = a.CreateInDialog;
    a.SetCreateIn(dlg);
    for (int e : d.maumauSonder) {
        if (!a.validElement(dlg, e)) continue;
        int top = 0;
        a.ReadTopIndex(dlg, e, top);
        a.DelStrings(dlg, e, false);
        // positions 1..8 are the value codes, "Keine" the ninth
        for (int v = 1; v <= 8; ++v) a.AddString(e, wertNamen[stil][v], 0);
        a.AddString(e, text::w("Keine"), 0);
        const int n = a.dlg(dlg).el(e).LineCount;
        if (top >= 1 && top <= n) a.SetCaption(dlg, e, a.ReadLine(dlg, e, top).substr(0, 24));
    }
    a.SetCreateIn(alt);
}

// ---------------------------------------------------------------------------------------------
// Game-list helpers

bool isinga(int id, const int (&liste)[14]) {
    // Any nonzero entry equal to `id` matches. The two ids right after entry 8 also match, as the
    // poker variant buttons in spielWaehlen are spielKnoepfe[8] + 1 and + 2. Example: with entry 8
    // = 40, ids 41 and 42 match.
    for (int v : liste)
        if (v != 0 && v == id) return true;
    return liste[8] != 0 && (id == liste[8] + 1 || id == liste[8] + 2);
}

// Returns the index of the matching entry among 0..12, the last one winning, or 13 when none
// matches. The ids after entry 8 map to 8, as in isinga.
int getga(int id, const int (&liste)[14]) {
    int g = 13;
    for (int i = 0; i <= 12; ++i)
        if (liste[i] != 0 && liste[i] == id) g = i;
    if (liste[8] != 0 && (id == liste[8] + 1 || id == liste[8] + 2)) g = 8;
    return g;
}

// 13 when `dialog` is no game's rule page, and also for any dialog id of 0 or below.
int regelSpiel(int dialog) {
    for (int g = 0; g <= 12; ++g)
        if (dialog > 0 && ids().regeln[g] == dialog) return g;
    return 13;
}

// Variant 1 is split limit, 2 is pot limit, and any other value clears both. The poker names are
// then refreshed and the page's element 1 is captioned with the result.
void pokerVariante(glapp::Tglapp& a, int variante) {
    const Ids& d = ids();
    ::cg.poker.splitLimit = variante == 1 ? 1 : 0;
    ::cg.poker.potLimit = variante == 2 ? 1 : 0;
    central::pokerNamenEintragen(::cg);
    if (a.validElement(d.regeln[8], 1)) a.SetCaption(d.regeln[8], 1, central::spielNamen.anzeige[8]);
}

// The menu id keeps the chosen entry, and spielId gets its base game, clamped to 0. Outside Poker,
// all five card-picture labels show but only the first is enabled. In Poker the element chooses
// the variant: +2 gives 1, +1 gives 2, any other gives 3.
void spielWaehlen(glapp::Tglapp& a, int spiel, int element) {
    Ids& d = ids();
    ::cg.spielIdMenue = static_cast<uint8_t>(spiel);
    ::cg.spielId = static_cast<uint8_t>(std::max(0, spiele::basisId(spiel)));
    central::SpielNamen& n = central::spielNamen;
    if (spiel != spiele::kPoker) {
        for (int i = 0; i < 5; ++i) {
            const int e = d.kartenbildLabel + i;
            if (!a.validElement(d.anzeige, e)) continue;
            a.SetEnabled(d.anzeige, e, i == 0);
            a.SetVisible(d.anzeige, e, true);
        }
    } else {
        pokerVariante(a, element == d.spielKnoepfe[8] + 2 ? 1 : element == d.spielKnoepfe[8] + 1 ? 2 : 3);
    }
    if (a.validDialog(d.gameMenue)) {
        a.SetCaption(d.gameMenue, d.gmTitel[0], "");
        a.SetCaption(d.gameMenue, 1, n.anzeige[spiel]);
        a.SetCaption(d.gameMenue, d.gmTitel[1], spiel == spiele::kPoker ? "Texas Hold`em Poker" : "");
        a.CallDialog(d.gameMenue);
    }
}

// The record is not touched.
void resetGameNames(glapp::Tglapp&) {
    // Only the rows of the variants go back; the record keeps the id the game core set (7 or 9
    // with its flag), and the menu id still names the variant.
    central::SpielNamen& n = central::spielNamen;
    n.anzeige[7] = "Schnapsen", n.ordner[7] = "schnapsen", n.code[7] = "snp";
    n.anzeige[9] = "Black Jack", n.ordner[9] = "blackjack", n.code[9] = "bjk";
}

// Enables or locks a rule page's elements.
void endis(glapp::Tglapp& a, int dialog) {
    const Ids& d = ids();
    if (!a.validDialog(dialog)) return;
    // While the page's own game runs its rules are only shown: the tabs and "Zurück" still work,
    // and what may change during a game (Rommé's sort order, the poker wording) is left alone.
    const int g = regelSpiel(dialog);
    // Menu ids above 12 fall back to the base id.
    const int laufend = ::cg.spielIdMenue <= 12 ? ::cg.spielIdMenue : ::cg.spielId;
    const bool gesperrt = glapp::spielAktiv != 0 && g < 13 && g == laufend;
    auto blaettern = [&](int i) {
        return g < 13 && (i == d.allgemeinKnoepfe[g] || i == d.regelnKnoepfe[g] || i == d.regelContainer[g] ||
                          i == d.zurueckKnoepfe[g]);
    };
    // Element 1 is enabled in every case.
    a.SetEnabled(dialog, 1, true);
    const std::string zurueck = text::w("Zurück");
    for (int i = 2; i <= a.dlg(dialog).ElementCount; ++i) {
        const pvl::TPVLElement& el = a.dlg(dialog).el(i);
        // Elements of width 777 are hidden and skipped.
        if (el.Width == 777) {
            a.SetVisible(dialog, i, false);
            continue;
        }
        if (el.Caption.str() == zurueck) continue;
        // In Rommé, everything from the element before rommeSortieren onward keeps its state.
        if (dialog == d.regeln[3] && d.rommeSortieren > 0 && i >= d.rommeSortieren - 1) continue;
        // The poker wording starts at its check box: what lies before it (the presets) is a rule.
        if (dialog == d.regeln[8] && d.pokerBegriffe > 0 && i >= d.pokerBegriffe) continue;
        a.SetEnabled(dialog, i, !gesperrt || blaettern(i));
    }
}

// Card size reacts to its four elements, and the card picture to its four. The back side is taken
// only in 1..10 and otherwise kept; the fade setting is taken as read.
void anzactualize(glapp::Tglapp& a, int element) {
    const Ids& d = ids();
    if (element >= d.kartengroesse && element <= d.kartengroesse + 3) a.setksize();
    int v = 0;
    a.ReadTopIndex(d.anzeige, d.rueckseite, v);
    if (v >= 1 && v <= 10) envParam.rueckseite = v;
    a.ReadTopIndex(d.anzeige, d.ausblenden, v);
    envParam.ausblenden = v;
    if (element >= d.kartenbild && element <= d.kartenbild + 3) bildrebuild(a);
}

// Estimates the line count. Each piece ending in '\r' counts (p + 1) / width + 1 lines, and the
// rest divides by width - 3 with nothing added. Example with width 10: "abc\r" followed by 20
// characters gives 1 + 20 / 7 = 3.
int zeilenZahl(std::string_view t, int width) {
    int zeilen = 0;
    std::string rest(t);
    for (size_t p; (p = rest.find('\r')) != std::string::npos;) {
        zeilen += static_cast<int>((p + 1) / std::max(width, 1)) + 1;
        rest.erase(0, p + 1);
    }
    const int breite = std::max(width - 3, 1);
    return zeilen + static_cast<int>(rest.size()) / breite;
}

}  // namespace dialoge
