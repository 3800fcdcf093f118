// The Rommé phase machine: one step per frame while nothing is pending. Every choice, the
// human's click and the computer seat's alike, arrives as the stored action of central::antwort.
#include "games/rummy_shedding/romme.h"

#include <algorithm>
#include <cstring>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/entscheidung.h"
#include "core/gtool.h"
#include "core/highscore.h"
#include "core/kommentar.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "gui/pvl.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/k12.h"
#include "table/tischhooks.h"

namespace romme {

namespace {

enum Phase : uint8_t { kStart = 0, kGeben = 1, kTalon = 3 };
constexpr uint8_t kNichts = 7;  // stored-action kind: nothing stored

TGameResult g_ergebnis;
Statistik g_statistik;

// Maps a 1-based stack number to its `glu::spieler` entry; the flow uses 1 to 6 for seats, 11 for
// the talon, 12 for the melds on the table and 13 for the discard pile.
TSpieler& st(int stack) { return glu::spieler[stack - 1]; }
int anz(int stack) { return st(stack).anz; }
std::string w(std::string_view s) { return text::w(s); }
// Clamped to 1..6 so the seat arithmetic in `naechsterSitz` and `vorigerSitz` never takes a
// modulus by zero.
int seats() { return std::clamp<int>(cg.ablauf.anzSpieler, 1, 6); }
std::string name(int seat) { return highscore::spielerName(cg, seat, false); }

// The stored action is cleared before asking, so the action `nehmen` reads later answers this
// question and not an earlier one.
void fragen(TCG& g, int art) {
    g.antwort.art = kNichts;
    central::entscheidungAbfragen(g, art);
}

struct Aktion {
    int art = kNichts;
    int wert1 = 0;
    int wert2 = 0;
};
// Takes the stored action and clears it, so each answer is acted on once; a second call in the
// same step sees `kNichts`.
Aktion nehmen(TCG& g) {
    Aktion a{g.antwort.art, g.antwort.wert1, g.antwort.wert2};
    g.antwort.art = kNichts;
    return a;
}

// The range check comes first because `stapelListen` is only indexed for seats 1 to 20.
bool istComputer(int seat) { return seat >= 1 && seat <= 20 && cg.stapelListen[seat].computer == 1; }

bool mitJoker(const hand& h) {
    for (int i = 1; i <= h.anz; ++i)
        if (istJoker(h.at(i))) return true;
    return false;
}

// A selection handed over with a kind-1 action as the cards it names in the seat's stack, in
// the order given; false when a slot is out of range or named twice.
bool auswahlKarten(int seat, const hand& sel, hand& meld) {
    std::memset(static_cast<void*>(&meld), 0, sizeof(meld));
    // An empty selection, or one with more cards than the stack holds, is refused before any slot
    // is read.
    if (sel.anz < 1 || sel.anz > anz(seat)) return false;
    // Indexed by 1-based slot number to catch a slot named twice.
    bool gesehen[kSlots + 1] = {};
    for (int i = 1; i <= sel.anz; ++i) {
        const int slot = sel.at(i).nr;
        if (slot < 1 || slot > anz(seat) || gesehen[slot]) return false;
        gesehen[slot] = true;
        meld.at(i) = st(seat).at(slot).c;
        // `nr` keeps the stack slot, so later moves can find the card in the seat's stack.
        meld.at(i).nr = static_cast<uint16_t>(slot);
    }
    meld.anz = sel.anz;
    return true;
}

// May the seat lay onto pile p: its own piles always, another seat's with the option.
bool pileErlaubt(int seat, int p) {
    if (!k12.inUse(p)) return false;
    // Piles numbered up to `kSide1Piles` count as seat 1's; any other pile has its owner stored.
    // Example: with `fremdAnlegen` off, seat 3 may lay only onto piles whose owner is 3.
    const int besitzer = p <= kSide1Piles ? 1 : k12.pile(p).besitzer;
    return besitzer == seat || cg.romme.fremdAnlegen;
}

void talonAufbauen() {
    // Fills the talon with `saetze` sets of 52 cards plus Jokers of faces 1 to 3, shuffles it and
    // empties the meld container. Example: 2 sets give 110 cards.
    TSpieler& talon = st(11);
    int n = 0;
    const int saetze = std::clamp<int>(cg.romme.saetze, 1, 3);
    // the table layout has already laid the talon's slots face down beside the discard pile:
    // only the card and its motion are new, or the talon would lie nowhere to be seen
    auto legen = [&](uint8_t t, uint8_t f) {
        TKartenSlot& slot = talon.at(++n);
        slot.c = karte{t, f, 0};
        slot.bewegung = TBewegung{};
    };
    for (int s = 0; s < saetze; ++s) {
        for (uint8_t f = 1; f <= 4; ++f)
            for (uint8_t t = 1; t <= 13; ++t) legen(t, f);
        for (uint8_t f = 1; f <= 3; ++f) legen(kJoker, f);
    }
    talon.anz = n;
    // The cards are shuffled only after `anz` is set, so the shuffle covers every laid card.
    gtool::stapelMischen(11);
    k12.leeren();
}

int ersterGeber() {
    // Option values 2 to n+1 name seat value-1; any other value picks at random. Example: 6 seats
    // and option 4 give seat 3; option 9 is out of range and picks at random.
    const int n = seats();
    const int g = cg.romme.ersterGeber;
    // "Zufall" never makes the human the dealer
    if (g >= 2 && g - 1 <= n) return g - 1;
    // The offset of 2 keeps the random choice past seat 1, and a single seat gets seat 1.
    return n >= 2 ? rnd::random(n - 1) + 2 : 1;
}

int naechsterGeber() {
    const int n = seats();
    const int runde = cg.spielliste.runden;
    auto eintrag = [&](int s) {
        // The guard returns 0 for a round number outside 1..`kRundenMax`, so the score table is
        // never read out of range.
        return runde >= 1 && runde <= kRundenMax ? cg.spielliste.punkte[s][runde] : 0;
    };
    switch (cg.romme.naechsterGeber) {
        // Option 2: the seat that discarded last, or the current seat when nobody has; the result
        // is clamped to a valid seat.
        case 2:
            return std::clamp<int>(cg.romme.letzterAbwurf >= 1 ? cg.romme.letzterAbwurf : cg.aktSpieler, 1,
                                   n);
        case 3:
        case 4: {
            // Options 3 and 4 pick the highest or lowest entry of the current round; the
            // comparison is strict, so on a tie the lower seat keeps the deal.
            int best = 1;
            for (int s = 2; s <= n; ++s)
                if (cg.romme.naechsterGeber == 3 ? eintrag(s) > eintrag(best) : eintrag(s) < eintrag(best))
                    best = s;
            return best;
        }
        case 5:
            return naechsterSitz(cg.geber);
        case 6:
            return vorigerSitz(cg.geber);
        case 7:
            return ersterGeber();
        default:
            return n >= 2 ? rnd::random(n - 1) + 2 : 1;
    }
}

// ---------------------------------------------------------------------------------------------

// The seat that gets its cards after `seat`: dealing follows the direction of play.
int gebeWeiter(int seat) { return central::gegenUhr(cg) ? vorigerSitz(seat) : naechsterSitz(seat); }

void geben(TCG& g) {
    const int n = seats();
    // Fast deal: the first step sets `schritt` to n and deals all seats at once, each taking 13
    // cards at talon offset 13*i and starting 0.3 later per seat; the next step finds `schritt`
    // nonzero and falls through to the end.
    if (central::schnellGeben(g)) {
        if (g.phase.schritt == 0) {
            g.phase.schritt = n;
            const int m = anz(11);
            int seat = g.aktSpieler;
            for (int i = 0; i < n; ++i) {
                seat = gebeWeiter(seat);
                // Dealing starts with the seat after `aktSpieler`, which `neuesSpiel` set to the
                // dealer.
                glu::dealcards(seat, 13, 13 * i, 0, 11, 0.3f * static_cast<float>(i));
            }
            // Waits on the lowest talon slot dealt. Example: 110 cards and 4 seats give slot 111 -
            // 52 = 59.
            central::bewegungAbwarten(cg, 11, m + 1 - 13 * n);
            return;
        }
    } else if (g.phase.schritt < n) {
        // Slow deal: one seat per step, with `aktSpieler` moving along in the dealing direction
        // and `schritt` counting the seats served.
        g.phase.schritt += 1;
        g.aktSpieler = gebeWeiter(g.aktSpieler);
        const int m = anz(11);
        glu::dealcards(g.aktSpieler, 13, 0, 0, 11, 0);
        central::bewegungAbwarten(cg, 11, m + 1 - 13);
        return;
    }
    // Play opens with `naechsterSitz` of the dealer, whatever direction the deal went.
    g.aktSpieler = naechsterSitz(g.geber);
    g.phase.nr = kTalon;
    g.phase.schritt = 0;
}

void talonPhase(TCG& g) {
    // A renewed talon first runs its two shown shuffle passes, one per step. Reaching zero
    // shuffles the stack itself and resets `schritt` to 0, so the discard pile is opened again.
    if (g.romme.talonPaesse > 0) {
        // the re-used talon is shuffled in two passes shown on the table; its cards lie face
        // down, so they are mixed as the second pass starts
        const int n = glu::mischPass(11, g.romme.talonPaesse == 2 ? -0.1f : 1.47f);
        if (n > 0) central::bewegungAbwarten(cg, 11, anz(11));
        g.romme.talonPaesse -= 1;
        if (g.romme.talonPaesse == 0) {
            gtool::stapelMischen(11);
            g.phase.schritt = 0;
        }
        return;
    }
    if (g.phase.schritt == 0) {
        g.phase.schritt = 1;
        const int slot = anz(11);
        // Step 0 moves the talon's top card onto the discard pile; the flow waits only when the
        // move was recorded.
        if (slot >= 1 && glu::movecardrecord(11, slot, 13, anz(13) + 1, 1, 2, 14, 0, 0))
            cg.bewegungWarten.aktiv = 1;
        return;
    }
    // Step 1: the opening card lies, so play begins with the draw question and the turn count at
    // zero.
    g.phase.nr = kSpielPhase;
    g.phase.schritt = kZiehFrage;
    g.romme.zugNummer = 0;
}

void rundeEnde(TCG& g, bool heraus) {
    // Going out credits the last discarder; `letzterAbwurf` becomes 0 otherwise, which
    // `abrechnung` reads as a round ended with nobody out.
    const int seat = heraus ? g.romme.letzterAbwurf : 0;
    // Holding 13 or more cards at the start of the turn means the seat laid its whole hand in that
    // one turn, announced as "Rommé Hand".
    if (heraus) gtool::sagen(w(g.romme.kartenBeiZugbeginn >= 13 ? "Rommé Hand" : "Rommé"), seat, 1, false);
    g.romme.letzterAbwurf = seat;
    // Seat 1's hand stays where it is; seats 2 and up have their hands moved to their open
    // positions.
    for (int s = 2; s <= seats(); ++s) {
        Pos6 p{};
        glu::openhandposition(s, p);
        glu::movestack(p, s, 200.0f);
    }
    if (!g.romme.positiv)
        for (int s = 1; s <= seats(); ++s)
            if (s != seat) gtool::sagen(std::to_string(stapelPunkte(s, true)) + " Punkte", s, 0, false);
    g.phase.schritt = kRundeVorbei;
}

// A meld or lay-off the rules refuse: the human is asked again; a computer seat's search has
// gone wrong, which is reported, and the seat goes on to discard.
void abgelehnt(TCG& g, int seat) {
    if (istComputer(seat)) {
        msgsink::show("ki-Fehler anlegen");
        g.phase.schritt = kAbwurfFrage;
    } else {
        g.phase.schritt = kAuslegeFrage;
    }
}

void auslegeAntwort(TCG& g) {
    const int seat = g.aktSpieler;
    // Counts answers since the last lay-out question, which resets it to 0.
    g.romme.warteSchritte += 1;
    const Aktion a = nehmen(g);
    const hand sel = g.gespielteHand;
    hand meld;
    const bool karten = auswahlKarten(seat, sel, meld);
    // A button action with value 79 lays the selection as a new meld; it needs a full meld check,
    // with the first-meld minimum.
    if (a.art == central::kKnopf && a.wert2 == 79) {
        // a meld must keep one card in the hand for the discard
        if (karten && meld.anz < anz(seat) && isset(meld, seat, false, false)) {
            // A meld containing a Joker adds the game's progress (0..10) to the statistics: index
            // 0 for seats 1 and 2, index 1 for the others.
            if (mitJoker(meld)) g_statistik.auslegen[seat <= 2 ? 0 : 1] += spielFortschritt();
            glu::executemove(seat, 0, 12, 0, meld.anz, 3, 0);
            g.phase.schritt = kMeldAuffrischen;
        } else {
            abgelehnt(g, seat);
        }
        return;
    }
    // A click on a card of the table stack lays the selection onto the pile that card belongs to
    // (`hi`); a slot outside the stack gives pile 0.
    if (a.art == central::kStapel && a.wert1 == 12) {
        const int slot = a.wert2;
        const int p = slot >= 1 && slot <= anz(12) ? st(12).at(slot).hi : 0;
        // A lay-off needs a meld of the seat's own on the table, keeps a card for the discard and
        // must target an allowed pile.
        bool gut = karten && meld.anz < anz(seat) && hatMeldung(seat) && pileErlaubt(seat, p);
        if (gut) {
            // The pile is rebuilt with the cards inserted at the clicked position and checked
            // without the minimum, which applies only to a first meld.
            const hand neu = k12.legenanhand(meld, p, st(12).at(slot).pilePos);
            gut = isset(neu, seat, false, true);
        }
        if (gut) {
            if (mitJoker(meld)) g_statistik.anlegen[seat <= 2 ? 0 : 1] += spielFortschritt();
            glu::executemove(seat, 0, 12, slot, meld.anz, 4, 0);
            g.phase.schritt = kMeldAuffrischen;
        } else {
            abgelehnt(g, seat);
        }
        return;
    }
    // another button: one raised card is the discard, otherwise lower them and go on
    if (!istComputer(seat)) {
        hand gehoben;
        auswahlHand(gehoben);
        // Exactly one raised card is discarded at once, its slot carried in `fluss1`.
        if (gehoben.anz == 1) {
            g.phase.fluss1 = gehoben.at(1).nr;
            g.phase.schritt = kAbwerfen;
            return;
        }
        // Any other number of raised cards is lowered; with several, the lay-out question is asked
        // again.
        TSpieler& s = st(seat);
        for (int i = 1; i <= s.anz; ++i)
            if (s.at(i).bewegung.active && s.at(i).bewegung.kind == 1)
                glu::liftcard(s.at(i).bewegung, 0, seat, i);
        if (gehoben.anz > 1) {
            g.phase.schritt = kAuslegeFrage;
            return;
        }
    }
    g.phase.fluss1 = 0;
    g.phase.schritt = kAbwurfFrage;
}

void spielen(TCG& g) {
    const int seat = g.aktSpieler;
    if (g.phase.schritt == kZiehFrage) {
        const int letzter = g.romme.letzterAbwurf;
        // Checked before drawing: the seat that discarded last and now holds no cards has gone
        // out.
        if (letzter >= 1 && letzter <= seats() && anz(letzter) == 0) {
            rundeEnde(g, true);
            return;
        }
        if (anz(11) == 0) {
            // Two whole passes through the talon with no card laid: every card still in play
            // fits nowhere, and the round could never end. It ends with nobody out.
            g.romme.leerePaesse = anz(12) == g.romme.tischKarten ? g.romme.leerePaesse + 1 : 0;
            g.romme.tischKarten = anz(12);
            if (g.romme.leerePaesse >= 2) {
                rundeEnde(g, false);
                return;
            }
            const int n = anz(13);
            // The whole discard pile goes back onto the talon; the talon phase then shows two
            // shuffle passes and opens a new discard card.
            glu::executemove(13, n, 11, 1, n, 6, 0);
            g.romme.talonPaesse = 2;
            g.phase.nr = kTalon;
            g.phase.schritt = 0;
            return;
        }
    }
    switch (g.phase.schritt) {
        case kZiehFrage:
            fragen(g, 78);
            g.phase.schritt = kZiehen;
            return;
        case kZiehen: {
            const Aktion a = nehmen(g);
            // Recorded before the draw, for the "Rommé Hand" check at the round's end.
            g.romme.kartenBeiZugbeginn = anz(seat);
            // The discard pile is drawn from only when the action chose it and it holds a card;
            // every other answer draws from the talon.
            if (a.art == central::kStapel && a.wert1 == 13 && anz(13) >= 1)
                glu::executemove(13, anz(13), seat, anz(seat) + 1, 1, 5, 0);
            else
                glu::executemove(11, anz(11), seat, anz(seat) + 1, 1, 0, 0);
            g.romme.zugNummer += 1;
            g.romme.auslegeRunde = 0;
            g.phase.schritt = kAuslegeFrage;
            return;
        }
        case kAuslegeFrage:
            g.romme.warteSchritte = 0;
            // Asked with the question, so the human's button state matches the current selection.
            fragen(g, 79);
            auswahlPruefen();
            g.romme.auslegeRunde += 1;
            g.phase.schritt = kAuslegeAntwort;
            return;
        case kAuslegeAntwort:
            auslegeAntwort(g);
            return;
        case kMeldAuffrischen:
            // After a meld or lay-off the container's cells are rebuilt from the cards before the
            // next question.
            k12.zellenAusKarten();
            g.phase.schritt = kAuslegeFrage;
            return;
        case kAbwurfFrage:
            fragen(g, 80);
            // Cleared so a discard comes only from an explicit card action.
            g.phase.fluss1 = 0;
            g.phase.schritt = kAbwerfen;
            return;
        case kAbwerfen: {
            const Aktion a = nehmen(g);
            // A card action names the slot in `wert2`; otherwise the slot set by the
            // one-raised-card shortcut is used. An invalid slot asks the question again.
            const int slot = a.art == central::kKarte ? a.wert2 : g.phase.fluss1;
            if (slot < 1 || slot > anz(seat)) {
                g.phase.schritt = kAbwurfFrage;
                return;
            }
            glu::executemove(seat, slot, 13, anz(13) + 1, 1, 0, 0);
            g.phase.schritt = kWeiter;
            return;
        }
        case kWeiter:
            // Recorded for the going-out check at the next draw question.
            g.romme.letzterAbwurf = seat;
            g.aktSpieler = naechsterSitz(seat);
            g.phase.schritt = kZiehFrage;
            return;
        case kRundeVorbei: {
            // The stored action is cleared after the result is computed, so no leftover answer
            // reaches the next round.
            g_ergebnis = abrechnung();
            g.antwort.art = kNichts;
            // The table may start the next round itself (the developer's unattended run): the
            // end phase is set before, never over the new round's start.
            g.phase.nr = kGebucht;
            spielliste::punkteTabelle(g, g_ergebnis, false);
            return;
        }
        default:
            return;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------

Regeln regeln() {
    // Copies the option page's rule switches into the form that the meld check and point counting
    // take.
    Regeln r;
    r.ecke = cg.romme.ecke != 0;
    r.doppelteFarben = cg.romme.doppelteFarben != 0;
    r.mindestpunkte = cg.romme.mindestpunkte;
    r.jokerWert = cg.romme.jokerWert;
    return r;
}

int fortschritt(int kartenInHaenden) {
    // Maps the cards still held to 10..0 from the first bound not above the count. Example: 40
    // cards pass 52, 49 and 44 and stop at 39 (i = 3), giving 7; fewer than 12 give 0.
    static const int grenzen[10] = {52, 49, 44, 39, 34, 29, 24, 20, 16, 12};
    for (int i = 0; i < 10; ++i)
        if (kartenInHaenden >= grenzen[i]) return 10 - i;
    return 0;
}

int spielFortschritt() {
    int karten = 0;
    for (int s = 1; s <= seats(); ++s) karten += anz(s);
    return fortschritt(karten);
}

const Statistik& statistik() { return g_statistik; }

bool hatMeldung(int seat) {
    hand h;
    k12.sitzMeldungen(seat, h);
    return h.anz > 0;
}

bool isset(const hand& m, int seat, bool vorAuslageAblehnen, bool ohneMinimum) {
    // Seat 0 stands for the seat whose turn it is.
    const int s = seat == 0 ? cg.aktSpieler : seat;
    return romme::isset(m, hatMeldung(s), vorAuslageAblehnen, ohneMinimum, regeln());
}

// The table's hook checks the current seat and ignores the first-meld minimum.
bool issetHook(const hand& m) { return isset(m, 0, false, true); }

hand stapelHand(int stack) {
    hand h;
    std::memset(static_cast<void*>(&h), 0, sizeof(h));
    const TSpieler& s = st(stack);
    // At most `kHandMax` cards are copied, each with its stack slot in `nr`; the zeroed hand
    // leaves the rest empty.
    for (int i = 1; i <= s.anz && i <= kHandMax; ++i) {
        h.at(i) = s.at(i).c;
        h.at(i).nr = static_cast<uint16_t>(i);
    }
    h.anz = static_cast<int16_t>(std::min<int>(s.anz, kHandMax));
    return h;
}

int stapelPunkte(int stack, bool amPlatz) {
    return meldungPunkte(stapelHand(stack), amPlatz, false, regeln());
}

// Seats wrap 1-based. Example with 6 seats: next of 6 is 1, and previous of 1 is (1+6-2)%6+1 = 6.
int naechsterSitz(int seat) { return seat % seats() + 1; }
int vorigerSitz(int seat) { return (seat + seats() - 2) % seats() + 1; }

namespace {

// The meld container's bytes 4 .. 18,827 travel with a saved game in the record's copy; the
// two bytes behind its flags stay as they are.
constexpr size_t kLuecke = offsetof(Tk12Daten, aktiv) + 2;

void k12Sichern(TCG& g) {
    // The record's copy is exactly 4 bytes longer than the container's data, and the data goes in
    // after those 4.
    static_assert(sizeof(Tk12Daten) + 4 == sizeof(g.k12Kopie));
    const auto* q = reinterpret_cast<const uint8_t*>(&k12.d);
    // The stacks are saved into the copy first; the copies below then overwrite everything from
    // `reserved0` on with the live bytes, except the two at `kLuecke`.
    k12.stapelSichern(g.k12Kopie + 4);
    constexpr size_t rest = offsetof(Tk12Daten, reserved0);
    std::memcpy(g.k12Kopie + 4 + rest, q + rest, kLuecke - rest);
    std::memcpy(g.k12Kopie + 4 + kLuecke + 2, q + kLuecke + 2, sizeof(Tk12Daten) - kLuecke - 2);
}

void k12Laden(const TCG& g) {
    auto* z = reinterpret_cast<uint8_t*>(&k12.d);
    // The load skips the same two bytes, so they keep their live values, and the container is then
    // told its content is unknown.
    std::memcpy(z, g.k12Kopie + 4, kLuecke);
    std::memcpy(z + kLuecke + 2, g.k12Kopie + 4 + kLuecke + 2, sizeof(Tk12Daten) - kLuecke - 2);
    k12.inhaltUnbekannt();
}

void schritt(TCG& g) {
    switch (g.phase.nr) {
        // Only the phases listed here move; any other, such as the booked end of a round, waits
        // for outside code to change `phase.nr`.
        case kStart:
            g.phase.nr = kGeben;
            g.phase.schritt = 0;
            break;
        case kGeben:
            geben(g);
            break;
        case kTalon:
            talonPhase(g);
            break;
        case kSpielPhase:
            spielen(g);
            break;
        default:
            break;
    }
}

}  // namespace

void spielSchritt(TCG& g) {
    schritt(g);
    // Saving after every step keeps the record's copy of the melds current whenever a game is
    // saved.
    k12Sichern(g);
    panelZuruecksetzen(g);
}

void panelZuruecksetzen(const TCG& g) {
    // Rommé shows no status beside the seats, only whose turn it is
    const bool amZug = g.phase.nr == kSpielPhase && g.phase.schritt < kRundeVorbei;
    // Any icon other than the turn marker is cleared, and the turn is shown only while the round
    // is still being played.
    for (int s = 1; s < panel::kSitze; ++s)
        if (panel::sitz[s].icon != panel::bilder.dran) panel::icon(s, 0);
    panel::amZug(amZug ? g.aktSpieler : 0);
}

void neuesSpiel(bool frisch) {
    central::neuesSpielAllgemein(cg);
    // Every stack and its twin is emptied before the talon is rebuilt.
    for (int s = 1; s <= 20; ++s) glu::spieler[s - 1].anz = 0;
    for (int s = 1; s <= 20; ++s) glu::spielerZwilling[s - 1].anz = 0;
    if (frisch) {
        g_statistik = Statistik{};
        // Only a fresh game rereads the options and clears the statistics; the options are checked
        // every time.
        optionenLesen();
    }
    optionenPruefen();
    cg.ablauf.meldModus = 1;
    cg.ablauf.meldStapelHover = 1;
    schluesselTabellen(cg.romme.nachWert != 0);
    talonAufbauen();
    for (int s = 1; s <= 6; ++s) {
        std::memset(static_cast<void*>(&cg.bekannteKarten.at(s)), 0, sizeof(hand));
        cg.romme.marken.at(s) = TRommeMarken{};
    }
    // A fresh game, or option 7, uses the first-dealer rule. Otherwise `naechsterGeber` reads
    // `letzterAbwurf`, the old dealer and the score table, which is why they are reset only after
    // it.
    if (frisch || cg.romme.naechsterGeber == 7) {
        cg.geber = ersterGeber();
        cg.romme.letzterAbwurf = 1;
    } else {
        cg.geber = naechsterGeber();
    }
    // The deal starts with the seat after `aktSpieler`, so it begins with the dealer.
    cg.aktSpieler = cg.geber;
    cg.romme.kartenBeiZugbeginn = 0;
    cg.romme.zugNummer = 0;
    cg.romme.auslegeRunde = 0;
    cg.romme.warteSchritte = 0;
    cg.romme.talonPaesse = 0;
    cg.romme.tischKarten = 0;
    cg.romme.leerePaesse = 0;
    std::memset(static_cast<void*>(&cg.romme.auswahl), 0, sizeof(hand));
    cg.phase.schritt = 0;
    cg.phase.fluss1 = cg.phase.fluss2 = cg.phase.fluss3 = 0;
    cg.antwort.art = kNichts;
    cg.antwort.warten = 0;
}

namespace {

// A game saved while cards flew comes back with them where they flew from: the seats the deal had
// reached get their missing cards from the talon again, and a discard pile that was being opened
// is opened again.
void fluegeNachholen(TCG& g) {
    // The talon phase saved in step 1 with an empty discard pile had not yet laid its opening
    // card, so that step is run again.
    if (g.phase.nr == kTalon && g.romme.talonPaesse == 0 && g.phase.schritt == 1 && anz(13) == 0)
        g.phase.schritt = 0;
    if (g.phase.nr != kGeben) return;
    const int n = seats();
    // The fast deal has either served every seat or none; the slow deal has served `schritt`
    // seats.
    const int erreicht =
        central::schnellGeben(g) ? (g.phase.schritt >= n ? n : 0) : std::min(g.phase.schritt, n);
    const int talon = anz(11);
    int seat = g.geber, genommen = 0;
    for (int i = 0; i < erreicht; ++i) {
        seat = gebeWeiter(seat);
        // Each reached seat is topped up to 13 from the talon, taking cards at offset `genommen`.
        // Example: slow deal at step 2, seat 2 holds 13 and seat 3 holds 9, so 4 cards are dealt.
        const int fehlt = std::min(13 - anz(seat), talon - genommen);
        if (fehlt <= 0) continue;
        glu::dealcards(seat, fehlt, genommen, 0, 11, 0);
        genommen += fehlt;
    }
    // The flow waits on the lowest talon slot dealt, as in the deal itself.
    if (genommen > 0) central::bewegungAbwarten(cg, 11, talon + 1 - genommen);
}

}  // namespace

namespace felder {

// The steps each phase of the flow sets. Phase 0 never reads its step; the deal counts the seats
// served, the talon phase opens the discard pile in one step.
constexpr blockpruefung::Schritte kSchritte[] = {
    {kStart, INT32_MIN, INT32_MAX},
    {kGeben, 0, 6},
    {kTalon, 0, 1},
    {kSpielPhase, kZiehFrage, kWeiter},
    {kSpielPhase, kRundeVorbei, kRundeVorbei},
    {kGebucht, kRundeVorbei, kRundeVorbei},
};

using namespace blockpruefung;
// The marks hold a single switch field.
constexpr Feld kMarken[] = {BP_FELD(TRommeMarken, m, schalter("Marke"))};
constexpr Tabelle kMarkenTabelle = tabelle("TRommeMarken", sizeof(TRommeMarken), kMarken);

#define F(m, regel) BP_FELD(TRomme, m, regel)
constexpr Feld kFelder[] = {
    // Dealer choices: the flow clamps them and takes anything else for chance.
    F(ersterGeber, beliebig()),
    F(naechsterGeber, beliebig()),
    F(positiv, schalter()),
    F(ecke, schalter()),
    F(doppelteFarben, schalter()),
    F(fremdAnlegen, schalter()),
    F(nachWert, schalter()),
    F(frei1, frei()),
    // The page's limits and points: numbers of its lists, "Keine" 0 or 200 rounds.
    F(rundenGrenze, zahl(1, kRundenMax, "Rundengrenze")),
    F(punkteGrenze, zahl(0, 99999, "Punktegrenze")),
    F(mindestpunkte, zahl(0, 99999, "Mindestpunkte")),
    F(saetze, zahl(1, 3, "Kartenspiele")),
    F(jokerWert, zahl(0, 99999, "Jokerwert")),
    F(letzterAbwurf, sitz(0, "letzter Abwurf")),
    F(kartenBeiZugbeginn, zahl(0, kHandMax, "Karten bei Zugbeginn")),
    F(zugNummer, zahl(0, kZaehlerMax, "Zugnummer")),
    F(auslegeRunde, zahl(0, kZaehlerMax, "Auslegerunde")),
    F(warteSchritte, zahl(0, kZaehlerMax, "Warteschritte")),
    // The re-used talon is shown shuffled in two passes.
    F(talonPaesse, zahl(0, 2, "Mischdurchgänge")),
    F(auswahl, karten(14, "Auswahl")),
    F(marken, satz(kMarkenTabelle, "Marken")),
    F(frei2, frei()),
    F(tischKarten, zahl(0, kZaehlerMax, "Tischkarten")),
    // Two renewals of the talon with nothing laid end the round.
    F(leerePaesse, zahl(0, 2, "leere Durchgänge")),
    F(bereich, frei()),
};
#undef F
constexpr Tabelle kTabelle = tabelle("TRomme", sizeof(TRomme), kFelder);

// The melds on the table come back from the container's copy.
void beziehungen(Befund& b, const TCG& g) { b.fehler(k12Pruefen(g)); }

// Per set the 52 cards and three Jokers (neuesSpiel lays them on the talon).
int deck(const TCG& g, const karte& k) {
    // Each Joker face from 1 to 3 occurs once per set; any other Joker face is not in the deck.
    const int saetze = std::clamp<int>(g.romme.saetze, 1, 3);
    return k.t == kJoker ? (k.f >= 1 && k.f <= 3 ? saetze : 0) : deckKarte(k, 1, 13, saetze);
}
Stapelregel stapel(const TCG& g, int s);
// The deal serves one seat a step, or every seat in its one step.
int ausgeteilt(const TCG& g) { return proSchritt(g, 13, g.ablauf.anzSpieler); }
constexpr Tisch kTischregel = {deck, stapel, ausgeteilt};
// The deal gives a seat its 13 cards and lays no meld.
Stapelregel stapel(const TCG& g, int s) {
    // While dealing, each seat may hold up to 13 cards and the table pile 12 none; in every other
    // phase the meld rules apply.
    if (g.phase.nr == kGeben && s >= 1 && s <= g.ablauf.anzSpieler) return gegeben(g, inPhase(bis(13)));
    if (g.phase.nr == kGeben && s == 12) return inPhase(bis(0));
    return meldStapel(g, s, kTischregel);
}

// Two to six players, phases up to the booked round end, and a dealer of at least seat 1.
const Block kBlock = {{.spielerMin = 2,
                       .spielerMax = 6,
                       .phaseMax = kGebucht,
                       .amZugMax = 20,
                       .geberMin = 1,
                       .schritte = kSchritte,
                       .anzSchritte = std::size(kSchritte),
                       .tisch = &kTischregel},
                      offsetof(TCG, romme),
                      &kTabelle,
                      beziehungen};

}  // namespace felder

void spielLaden() {
    // Motions are discarded before the table is restored, and the melds are loaded before their
    // cells are rebuilt from the cards.
    glu::bewegungenVerwerfen();
    central::tischWiederherstellen(cg);
    k12Laden(cg);
    k12.d.aktiv = 0;
    k12.jokerFrei = 0;
    k12.zellenInKarten();
    cg.ablauf.meldModus = 1;
    cg.ablauf.meldStapelHover = 1;
    schluesselTabellen(cg.romme.nachWert != 0);
    // Replayed after the keys are set, and before the panel and selection, so these read the
    // completed hands.
    fluegeNachholen(cg);
    panelZuruecksetzen(cg);
    auswahlPruefen();
}

bool handOffen(int seat) {
    // Seat 1's hand is never marked open; the others are shown once the round is over.
    return seat != 1 && cg.phase.schritt == kRundeVorbei && cg.phase.nr >= kSpielPhase;
}

bool rundeVorbei(const TCG& g) { return g.spielId == spiele::kRomme && g.phase.nr == kGebucht; }
const TGameResult& letztesErgebnis() { return g_ergebnis; }

void auswahlHand(hand& out) {
    std::memset(static_cast<void*>(&out), 0, sizeof(out));
    const TSpieler& s = st(1);
    for (int i = 1; i <= s.anz; ++i) {
        const TBewegung& b = s.at(i).bewegung;
        // A card counts as raised when its motion is active and of kind 1, in state 0 or 2.
        if (!b.active || (b.state != 0 && b.state != 2) || b.kind != 1) continue;
        out.anz = static_cast<int16_t>(out.anz + 1);
        out.at(out.anz) = s.at(i).c;
        out.at(out.anz).nr = static_cast<uint16_t>(i);
    }
    auswahlOrdnen(out, regeln());
}

MindestZeile mindestZeile(bool hatMeldung, int mindest, int punkte) {
    MindestZeile z;
    // The line is hidden once the seat has a meld or when no minimum is set.
    if (hatMeldung || mindest <= 0) return z;
    z.sichtbar = true;
    if (punkte > 0) {
        // Example: a selection worth 25 toward a minimum of 40 shows "!25 von 40 Mindestpunktzahl"
        // as active.
        z.text = "!" + std::to_string(punkte) + " von " + std::to_string(mindest) + " Mindestpunktzahl";
        z.aktiv = true;
    } else {
        z.text = "!Mindestpunktzahl " + std::to_string(mindest);
    }
    return z;
}

void auswahlPruefen() {
    // Runs only on the human's own turn and only while no computer plays seat 1; the selection is
    // stored as a selection answer.
    if (cg.aktSpieler != 1 || istComputer(1)) return;
    auswahlHand(cg.romme.auswahl);
    central::antwort(cg, central::kAuswahl, 0, 0, &cg.romme.auswahl);
    // "Auslegen" only for a valid meld that keeps a card in the hand for the discard
    pvl::TPVLApplication* a = central::dienste.app;
    const int d = central::ids.ingame, auslegen = central::ids.reihe[2][1], fertig = central::ids.reihe[2][2];
    // Nothing is enabled unless the app exists, the lay-out question is open and its button
    // exists.
    if (!a || cg.entscheidung.art != 79 || !a->validElement(d, auslegen)) return;
    hand meld;
    const bool karten = auswahlKarten(1, cg.romme.auswahl, meld) && meld.anz < anz(1);
    const bool gut = karten && isset(meld, 1, false, false);
    a->SetEnabled(d, auslegen, gut);
    if (a->validElement(d, fertig)) a->SetEnabled(d, fertig, true);
    // the first meld's minimum beside the buttons: the selection's points while it is a meld
    const int zeile = central::ids.textZeile;
    if (!a->validElement(d, zeile)) return;
    // The selection's points are shown only while it forms a meld when the minimum is ignored;
    // otherwise 0 shows just the minimum.
    const int punkte =
        karten && isset(meld, 1, false, true) ? meldungPunkte(meld, false, false, regeln()) : 0;
    const MindestZeile z = mindestZeile(hatMeldung(1), cg.romme.mindestpunkte, punkte);
    a->SetVisible(d, zeile, z.sichtbar);
    if (!z.sichtbar) return;
    a->SetCaption(d, zeile, text::w(z.text));
    a->SetEnabled(d, zeile, z.aktiv);
    central::textZeileLegen(cg);
}

void sortierungSetzen(bool nachWert) {
    // Does nothing when the order is unchanged; otherwise the human's hand is sorted again through
    // its hand form.
    if ((cg.romme.nachWert != 0) == nachWert) return;
    cg.romme.nachWert = nachWert ? 1 : 0;
    schluesselTabellen(nachWert);
    TSpieler& s = st(1);
    glu::stapelZuHand(s);
    gtool::handSortieren(s.hand, 1, 0, true);
    glu::handZuStapel(s);
}

TGameResult abrechnung() {
    TGameResult r;
    const int n = seats();
    const bool heraus = cg.romme.letzterAbwurf >= 1;  // 0: the round ended with nobody out
    // A "Rommé Hand" doubles every score. Example: melds worth 45 score 90.
    const int faktor = heraus && cg.romme.kartenBeiZugbeginn >= 13 ? 2 : 1;
    const Regeln re = regeln();
    int sieger = 0;
    // Positive scoring: each seat scores the points of its own melds, and the highest positive
    // score wins, a tie keeping the lower seat.
    if (cg.romme.positiv) {
        for (int s = 1; s <= n; ++s) {
            hand piles;
            k12.sitzMeldungen(s, piles);
            int p = 0;
            for (int i = 1; i <= piles.anz; ++i) {
                hand m;
                k12.stapelZuHand(piles.at(i).nr, m);
                p += meldungPunkte(m, false, false, re);
            }
            r.at(s) = p * faktor;
            if (r.at(s) > 0 && (sieger == 0 || r.at(s) > r.at(sieger))) sieger = s;
        }
    } else {
        // Negative scoring: the seat that went out wins and every seat loses its hand points; with
        // nobody out there is no winner.
        sieger = heraus ? std::clamp<int>(cg.romme.letzterAbwurf, 1, n) : 0;
        for (int s = 1; s <= n; ++s) r.at(s) = -stapelPunkte(s, true) * faktor;
    }
    r.spieler = sieger;
    r.gewonnen = sieger >= 1 ? 1 : 0;
    r.spielWerte[0] = faktor == 2 ? 1 : 0;
    std::string t;
    if (sieger >= 1)
        t = name(sieger) +
            (faktor == 2 ? w(" gewinnt mit Rommé Hand (Punkte zählen doppelt).") : w(" gewinnt."));
    r.text1 = t;
    // A winner line is set off from the per-seat lines by an empty line.
    if (!t.empty()) t += "\r";
    for (int s = 1; s <= n; ++s)
        t += "\r" + name(s) + ": " + spielliste::punkteText(spiele::kRomme, r.at(s), true);
    r.text2 = t;
    return r;
}

void abrechnungText(const TGameResult& r, std::string& text) { text = r.text2; }

bool partieEnde() {
    // The round limit is met once the rounds played reach it; a points limit of 0 or less never
    // ends the match.
    if (cg.romme.rundenGrenze <= cg.spielliste.runden) return true;
    if (cg.romme.punkteGrenze <= 0) return false;
    for (int s = 1; s <= seats(); ++s) {
        const int32_t t = cg.romme.positiv ? cg.konto[s] : -cg.konto[s];
        if (t >= cg.romme.punkteGrenze) return true;
    }
    return false;
}

void limitText(std::string& text) {
    // Starts at 0, so negative standings show as 0 points reached.
    int best = 0;
    for (int s = 1; s <= seats(); ++s)
        best = std::max<int>(best, cg.romme.positiv ? cg.konto[s] : -cg.konto[s]);
    const std::string runden =
        cg.romme.rundenGrenze >= kRundenMax ? "unbegrenzt" : std::to_string(cg.romme.rundenGrenze);
    const std::string punkte =
        cg.romme.punkteGrenze <= 0 ? "unbegrenzt" : std::to_string(cg.romme.punkteGrenze);
    text = std::to_string(cg.spielliste.runden) + " von " + runden + " Runden gespielt, " +
           std::to_string(best) + " von " + punkte + " max. Punkten erreicht";
}

void highscoreText(std::string& text) {
    text.clear();
    // Only positive scoring enters a highscore, in category 2 after more than 10 rounds, with seat
    // 1's account and name.
    if (!cg.romme.positiv) return;
    const int kategorie = cg.spielliste.runden > 10 ? 2 : 1;
    text = highscore::eintragenText(cg.highscore, spiele::kRomme, kategorie, cg.konto[1], name(1));
}

}  // namespace romme

namespace romme {

namespace {
bool handOffenHook(int seat) { return handOffen(seat); }
}  // namespace

void anmelden() {
    spiele::Eintrag e;
    e.spielSchritt = spielSchritt;
    e.kiTick = rommeki::kiTick;
    e.nachZug = rommeki::nachZug;
    e.neuesSpiel = neuesSpiel;
    e.block = &felder::kBlock;
    e.spielLaden = spielLaden;
    e.highscoreText = highscoreText;
    e.partieEnde = partieEnde;
    e.limitText = limitText;
    e.abrechnungText = abrechnungText;
    e.auswahlPruefen = auswahlPruefen;
    spiele::anmelden(spiele::kRomme, e);
    tischhooks::Tabelle& t = tischhooks::tab();
    t.handOffen[spiele::kRomme] = handOffenHook;
    // Unlike the hooks indexed by game, the meld check and the hand source are set for the whole
    // table, whichever game is running.
    t.isset = issetHook;
    t.auswahlHand[spiele::kRomme] = auswahlHand;
    entscheidung::fragen.handVon = glu::handVonSitz;
}

}  // namespace romme
