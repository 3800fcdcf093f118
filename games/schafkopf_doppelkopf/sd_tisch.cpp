/*
 * Provides table mechanics shared by Schafkopf and Doppelkopf on top of the glu stacks and the
 * global cg: dealing from a shuffled talon, playing and collecting tricks, sorting hands by a
 * schafkopf::Ordnung, spoken remarks, match limits, and checks that the table stayed consistent. A
 * deal starts with dealBeginnen, which empties every stack, lays and shuffles the deck on the
 * talon and picks the dealer; geben then hands out one packet per call until it reports done.
 * Questions go out through fragen, which records their kind in phase.fluss3, and come back through
 * nehmen, which consumes the answer once. Party knowledge lives in TParteiSicht, read by
 * parteiCode and extended by folgern, and Legalitaet follows the trick to check that each played
 * card was allowed when its seat came on turn.
 */
#include "games/schafkopf_doppelkopf/sd_tisch.h"

#include <algorithm>

#include "core/central.h"
#include "core/gtool.h"
#include "core/highscore.h"
#include "core/kommentar.h"
#include "platform/msgsink.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischcg.h"

namespace sd {

namespace felder {
using namespace blockpruefung;

// Party codes 0 (himself), 4 (silent soloist), 9 (unknown), 10 (Re), 11 (Kontra); the computer
// players compare them only.
constexpr Feld kParteiSichtFelder[] = {
    BP_FELD(TParteiSicht, code, zahl(0, 11, "Partei")),
    BP_FELD(TParteiSicht, code2, zahl(0, 11, "Partei")),
    BP_FELD(TParteiSicht, frei1, frei()),
    BP_FELD(TParteiSicht, spielTyp, beliebig()),
    BP_FELD(TParteiSicht, frei2, frei()),
};

// A card is there once in Schafkopf, twice in Doppelkopf; a seat holds at most 12.
constexpr Feld kKartenZahlFelder[] = {
    BP_FELD(TKartenZahl, anz, zahl(0, 2, "Kartenzahl")),
    BP_FELD(TKartenZahl, n, zahl(0, 64, "Karten")),
};
constexpr Tabelle kKartenZahl = tabelle("TKartenZahl", sizeof(TKartenZahl), kKartenZahlFelder);
// Each of the three card sets of a TKartenWissen is checked with the TKartenZahl rules above.
constexpr Feld kKartenWissenFelder[] = {
    BP_FELD(TKartenWissen, frei, schalter()),
    BP_FELD(TKartenWissen, freiWkt, beliebig()),
    BP_FELD(TKartenWissen, moeglich, satz(kKartenZahl, "mögliche Karten")),
    BP_FELD(TKartenWissen, ungewiss, satz(kKartenZahl, "ungewisse Karten")),
    BP_FELD(TKartenWissen, bekannt, satz(kKartenZahl, "bekannte Karten")),
};
}  // namespace felder

// extern gives these namespace-scope const tables external linkage, which a const would otherwise
// lack.
extern const blockpruefung::Tabelle kParteiSicht =
    blockpruefung::tabelle("TParteiSicht", sizeof(TParteiSicht), felder::kParteiSichtFelder);
extern const blockpruefung::Tabelle kKartenWissen =
    blockpruefung::tabelle("TKartenWissen", sizeof(TKartenWissen), felder::kKartenWissenFelder);

// Stacks are numbered from 1, glu::spieler from 0.
TSpieler& st(int stack) { return glu::spieler[stack - 1]; }
int anz(int stack) { return st(stack).anz; }

// Steps n seats around 1..4 in either direction; the +4 keeps a negative remainder in range. So
// naechster(1, -1) gives 4 and naechster(4, 1) gives 1.
int naechster(int seat, int n) { return ((seat - 1 + n) % 4 + 4) % 4 + 1; }

// The old answer is cleared first, so nehmen cannot pick up a reply to an earlier question. The
// kind is kept in fluss3 for frageWiederholen and nehmen.
void fragen(TCG& g, int art) {
    g.antwort.art = kNichts;
    g.phase.fluss3 = art;
    central::entscheidungAbfragen(g, art);
}

// Asks again only while an answer is outstanding, a question was recorded and the deal has not
// reached kPhaseEnde.
void frageWiederholen(TCG& g) {
    if (g.antwort.offen != 0 && g.phase.fluss3 != 0 && g.phase.nr != kPhaseEnde) fragen(g, g.phase.fluss3);
}

// Clears the answer after copying it, so each reply is acted on once; the answer's wert2 becomes
// the action's value.
Aktion nehmen(TCG& g) {
    Aktion a;
    a.art = g.antwort.art;
    a.wert = g.antwort.wert2;
    a.frage = g.phase.fluss3;
    g.antwort.art = kNichts;
    return a;
}

// Only shown buttons count, and at most eight of them.
bool angeboten(const TCG& g, int code) {
    const int n = g.entscheidung.mitKnoepfen ? std::clamp<int>(g.entscheidung.knopfAnzahl, 0, 8) : 0;
    for (int i = 1; i <= n; ++i)
        if (g.entscheidung.code(i) == code) return true;
    return false;
}

// Empty slots (rank 0) are skipped, so the vector can be shorter than anz.
std::vector<karte> karten(int stack) {
    std::vector<karte> r;
    const TSpieler& s = st(stack);
    r.reserve(static_cast<size_t>(std::max<int>(s.anz, 0)));  // one allocation, not one per doubling
    for (int i = 1; i <= s.anz; ++i)
        if (s.at(i).c.t != 0) r.push_back(karte{s.at(i).c.t, s.at(i).c.f, 0});
    return r;
}

// The deck is laid in its given order and then shuffled on the stack.
void talonFuellen(const std::vector<karte>& deck) {
    TSpieler& talon = st(kTalon);
    int n = 0;
    for (const karte& k : deck) glu::karteEinlegen(talon.at(++n), k);
    talon.anz = n;
    gtool::stapelMischen(kTalon);
}

// Does nothing unless the talon holds at least n cards. It then waits on talon position m+1-n, for
// example 30 for 32 cards and n = 3.
void austeilen(int seat, int n, float verzoegerung) {
    const int m = anz(kTalon);
    if (n < 1 || m < n) return;
    glu::dealcards(seat, n, 0, 0, kTalon, verzoegerung);
    central::bewegungAbwarten(cg, kTalon, m + 1 - n);
}

// Step numbers past three wrap, so step 4 is the same seat as step 0.
int paketSitz(int geber, int schritt, bool rueckwaerts) {
    int folge[6] = {};
    gtool::gebeFolge(4, geber, false, rueckwaerts, folge);
    return folge[schritt % 4];
}

// Each seat in dealing order gets n cards at once. The i-th seat's cards are taken at offset n*i
// and start 0.25 later than the previous seat's. The talon needs 4*n cards.
void austeilenAlle(int n, bool rueckwaerts) {
    const int m = anz(kTalon);
    if (n < 1 || m < 4 * n) return;
    int folge[6] = {};
    gtool::gebeFolge(4, 1, true, rueckwaerts, folge);
    for (int i = 0; i < 4; ++i)
        glu::dealcards(folge[i], n, n * i, 0, kTalon, 0.25f * static_cast<float>(i));
    central::bewegungAbwarten(cg, kTalon, m + 1 - 4 * n);
}

// Returns true when the deal is done and must be called again at each step. Fast dealing gives
// everything on the first call and marks step 100, so the next call reports done. Otherwise each
// call gives one packet to the next seat in order: with n = 8 and packets of 4 there are 4*8/4 = 8
// steps, and each seat is served twice.
bool geben(TCG& g, int n, int paket) {
    const bool rueckwaerts = central::gegenUhr(g);
    if (central::schnellGeben(g)) {
        if (g.phase.schritt != 0) return true;
        g.phase.schritt = 100;
        austeilenAlle(n, rueckwaerts);
        return false;
    }
    if (g.phase.schritt >= 4 * n / paket) return true;
    g.aktSpieler = paketSitz(g.geber, g.phase.schritt, rueckwaerts);
    ++g.phase.schritt;
    austeilen(g.aktSpieler, paket);
    return false;
}

// Copies at most n cards, fewer if the hand is shorter; ziel must hold n.
void gegebenMerken(int seat, karte* ziel, int n) {
    const auto h = karten(seat);
    for (int i = 0; i < n && i < static_cast<int>(h.size()); ++i) ziel[i] = h[static_cast<size_t>(i)];
}

void ausspielen(int seat, int slot, int imStich) {
    tischcg::tz.stichAnz = imStich;  // the table lays the card above the ones before it
    const int gespielt = glu::playcard(seat, slot, kStich, 0);
    if (gespielt >= 1) central::bewegungAbwarten(cg, seat, gespielt);
}

// Cards are moved from the top slot down. Each is placed after what nach already holds and starts
// 0.1 later than the previous one. The step waits only if some move is under way.
void stichEinsammeln(int nach) {
    const int n = anz(kStich);
    bool unterwegs = false;
    for (int i = 0; i < n; ++i) {
        const int slot = n - i;
        // the last call names the move the step waits for: the last to start
        unterwegs = glu::movecardrecord(kStich, slot, nach, anz(nach) + 1 + i, 1, 2, 14,
                                        0.1f * static_cast<float>(i), 0) ||
                    unterwegs;
    }
    if (unterwegs) cg.bewegungWarten.aktiv = 1;
}

// Trumps sort first by key 1000+rank. The non-trumps follow, grouped by suit with suit 1 highest
// ((5-f)*100), each ordered by rank. Ranks stay below 100, so the groups never overlap: the top
// trump (32) keys 1032, and a suit-2 card of rank 10 keys 310. stable_sort keeps equal keys in
// place, and the sorted hand is written back to the stack.
void sortieren(int seat, const schafkopf::Ordnung& o) {
    const auto schluessel = [&o](const karte& k) {
        return schafkopf::istTrumpf(o, k) ? 1000 + schafkopf::rang(o, k) : (5 - k.f) * 100 + schafkopf::rang(o, k);
    };
    TSpieler& s = st(seat);
    glu::stapelZuHand(s);
    hand& h = s.hand;
    std::stable_sort(h.k, h.k + std::clamp<int>(h.anz, 0, kHandMax),
                     [&](const karte& a, const karte& b) { return schluessel(a) > schluessel(b); });
    glu::handZuStapel(s);
}

// The global table has 14 rank columns per suit; the 8 used columns take the Ordnung ranks and the
// rest are set to 0.
void kartenwerteSetzen(const int rang[4][8]) {
    for (int f = 0; f < 4; ++f)
        for (int t = 0; t < 14; ++t) ::Kartenwerte[f][t] = t < 8 ? rang[f][t] : 0;
}

void sagen(const std::string& utf8, int seat, int code) { gtool::sagen(text::w(utf8), seat, code, false); }

std::string name(int seat) { return highscore::spielerName(cg, seat, false); }

// Chooses a remark's excitement and its two values from the event and wert; when no remark fits, r
// is returned as constructed. Events 5 and 6 give a remark only for seats other than 1 and for
// wert from 1. Their excitement is 60, 80, 90 or 95 for wert 1, 2, 3 or more.
Bemerkung bemerkung(bool doppelkopf, int ereignis, int seat, int wert) {
    Bemerkung r;
    const auto setzen = [&r](int erregung, int a, int b) {
        r.art = 0;
        r.erregung = erregung;
        r.a = a;
        r.b = b;
    };
    if (ereignis == 5 || ereignis == 6) {
        if (seat == 1 || wert < 1) return r;
        setzen(wert == 1 ? 60 : wert == 2 ? 80 : wert == 3 ? 90 : 95, ereignis == 5 ? 1 : 2, 0);
        r.art = 2;
        return r;
    }
    // Events with the trick's card points: Schafkopf 1 and 2, Doppelkopf 3 and 4.
    const bool mitAugen = doppelkopf ? (ereignis == 3 || ereignis == 4) : (ereignis == 1 || ereignis == 2);
    // Events 1..4 without points: odd ones get the good pair (2, 3), even ones (-3, -2), both at
    // 90.
    if (!mitAugen) {
        if (ereignis < 1 || ereignis > 4) return r;
        const bool gut = (ereignis % 2) == 1;
        setzen(90, gut ? 2 : -3, gut ? 3 : -2);
        return r;
    }
    // Point events need at least 30 points. Schafkopf example: with 34 the winner's remark gets 80
    // and (2, 3), while the loser's gets 80 but the milder (-2, -1). The loser's stronger pair
    // starts at 36.
    if (wert < 30) return r;
    const bool gut = doppelkopf ? ereignis == 3 : ereignis == 1;
    const int stark = doppelkopf ? (wert >= 36 ? 90 : wert >= 33 ? 80 : 0)
                                 : (wert >= 40 ? 95 : wert >= 36 ? 90 : wert >= 33 ? 80 : 0);
    if (gut) {
        if (stark > 0)
            setzen(stark, 2, 3);
        else
            setzen(60, 1, 2);
        return r;
    }
    if (doppelkopf) {
        if (stark > 0)
            setzen(stark, -3, -2);
        else
            setzen(60, -2, -1);
    } else {
        // The losing side's remark grows milder one step earlier than the winner's.
        if (wert >= 36)
            setzen(wert >= 40 ? 95 : 90, -3, -2);
        else
            setzen(wert >= 33 ? 80 : 60, -2, -1);
    }
    return r;
}

// Invalid seats and remarks with a negative art are dropped.
void kommentar(bool doppelkopf, int ereignis, int seat, int wert) {
    if (seat < 1 || seat > 4) return;
    const Bemerkung b = bemerkung(doppelkopf, ereignis, seat, wert);
    if (b.art < 0) return;
    // The sound manager orders the two remark values itself; a second value 0 means the first alone.
    central::kommentar(seat, b.art, b.a, b.b, b.erregung);
}

// Checks the next seat, the previous one, then the seat two away, and returns the first whose code
// in v differs from the trick winner's; 0 when all agree.
int gegenueber(const TParteiSicht& v, int sieger) {
    for (int d : {1, -1, 2, -2}) {
        const int s = naechster(sieger, d);
        if (v.code[s - 1] != v.code[sieger - 1]) return s;
    }
    return 0;
}

// Reads the number before the last space, for example 12 from "12 Runden". Without a space it
// gives 99999, and text that is not a number gives 0 through atoi.
int zahlAusText(const std::string& t) {
    const auto p = t.rfind(' ');
    if (p == std::string::npos) return 99999;
    return std::atoi(t.substr(0, p).c_str());
}

namespace {
int bestesKonto() {
    int best = cg.konto[1];
    for (int s = 2; s <= 4; ++s) best = std::max(best, static_cast<int>(cg.konto[s]));
    return best;
}
}  // namespace

// The match ends when the rounds played reach rundenLimit, or when the best account reaches a
// positive punkteLimit.
bool partieEnde(int rundenLimit, int punkteLimit) {
    if (rundenLimit <= cg.spielliste.runden) return true;
    return punkteLimit > 0 && bestesKonto() >= punkteLimit;
}

// A round limit of 200 or more, and a points limit of 0 or less, read as "unbegrenzt".
std::string limitText(int rundenLimit, int punkteLimit) {
    const auto z = [](int v) { return text::fromInt(v); };
    return z(cg.spielliste.runden) + " von " +
           (rundenLimit >= 200 ? std::string("unbegrenzt") : z(rundenLimit)) + " Runden gespielt, " +
           z(bestesKonto()) + " von " + (punkteLimit <= 0 ? std::string("unbegrenzt") : z(punkteLimit)) +
           " max. Punkten erreicht";
}

std::string highscoreText(int spielId) {
    const int runden = cg.spielliste.runden;
    // The highscore list depends on match length: up to 10 rounds list 1, up to 25 list 2, longer
    // list 3.
    const int liste = runden <= 10 ? 1 : (runden <= 25 ? 2 : 3);
    return highscore::eintragenText(cg.highscore, spielId, liste, cg.konto[1],
                                    highscore::spielerName(cg, 1, false));
}

// Counts the copies of k in the deck, matching rank and suit only.
int imSatz(const std::vector<karte>& deck, const karte& k) {
    return static_cast<int>(
        std::count_if(deck.begin(), deck.end(), [&k](const karte& d) { return d.t == k.t && d.f == k.f; }));
}

// Seats 1..4 may hold up to handKarten cards once dealt, stacks 7..10 up to karten after the deal,
// the talon up to karten and the trick up to four. Stack 14 is a copy, and every other stack is
// unused.
blockpruefung::Stapelregel stapelRegel(const TCG& g, int s, int handKarten, int karten) {
    using blockpruefung::bis;
    // The start lays every card on the talon and the deal gives from there: before its first step
    // no hand holds a card, and until the bidding no card lies on a trick or a trick pile.
    if (s >= 1 && s <= 4) return blockpruefung::gegeben(g, bis(handKarten));
    if (s >= 7 && s <= 10) return blockpruefung::nachDemGeben(g, bis(karten));
    if (s == kTalon) return bis(karten);
    if (s == kStich) return blockpruefung::nachDemGeben(g, bis(4));
    if (s == 14) return blockpruefung::kopie();
    return blockpruefung::unbenutzt(g, s, true);
}

// The trick count must be exactly 4 only in phase 4 at steps 4 and 555.
void stichPruefen(blockpruefung::Befund& b, const TCG& g, int stichAnz) {
    const int32_t st = g.phase.schritt;
    if (g.phase.nr == 4 && (st == 4 || st == 555)) b.zahlInPhase(stichAnz, 4, 4, "Stichkarten", g);
}

// Compares how often each rank and suit lies on the hands, stacks 7..10, the talon and the trick
// with how often it is in the deck; any card outside ranks 1..8 or suits 1..4 fails. The tables
// are indexed by rank and suit directly, hence 9*5 = 45 entries with row and column 0 unused.
bool kartenErhalten(const std::vector<karte>& deck, std::string& warum) {
    if (glu::zugliste.anz > 0) return true;  // a card in flight is counted where it lands
    int soll[9][5] = {}, ist[9][5] = {};
    auto gueltig = [](const karte& k) { return k.t >= 1 && k.t <= 8 && k.f >= 1 && k.f <= 4; };
    for (const karte& k : deck) soll[k.t][k.f] += 1;
    int n = 0;
    bool fremd = false;
    for (int s : {1, 2, 3, 4, 7, 8, 9, 10, kTalon, kStich}) {
        const TSpieler& x = st(s);
        for (int i = 1; i <= x.anz; ++i) {
            const karte k = x.at(i).c;
            if (k.t == 0) continue;
            ++n;
            if (gueltig(k))
                ist[k.t][k.f] += 1;
            else
                fremd = true;
        }
    }
    if (!fremd && std::equal(&soll[0][0], &soll[0][0] + 45, &ist[0][0])) return true;
    warum = std::to_string(n) + " Karten auf dem Tisch, nicht der Kartensatz";
    return false;
}

// Empties all 20 stacks and their twins before the talon is filled. A fresh match takes dealer
// option 2..5 as seat 1..4 and any other option as a seat drawn by rnd::random; a following deal
// passes the deal to the next seat. The dealer is first on turn, and all flow counters start at 0.
void dealBeginnen(bool frisch, int geberOption, const std::vector<karte>& deck) {
    central::neuesSpielAllgemein(cg);
    for (int s = 1; s <= 20; ++s) glu::spieler[s - 1].anz = 0;
    for (int s = 1; s <= 20; ++s) glu::spielerZwilling[s - 1].anz = 0;
    cg.ablauf.anzSpieler = 4;
    talonFuellen(deck);
    if (frisch)
        cg.geber = geberOption >= 2 && geberOption <= 5 ? geberOption - 1 : 1 + rnd::random(4);
    else
        cg.geber = naechster(std::clamp<int>(cg.geber, 1, 4));
    cg.aktSpieler = cg.geber;
    cg.phase.schritt = 0;
    cg.phase.fluss1 = cg.phase.fluss2 = cg.phase.fluss3 = 0;
    cg.antwort.art = kNichts;
}

// Restores the table, then lays each trick card not kept by glu::keptthrow at the seat that played
// it. The seat comes from nr clamped to 1..4, and z rises by 0.5 per card.
void tischLaden(const karte* stich, int stichAnz) {
    glu::bewegungenVerwerfen();
    central::tischWiederherstellen(cg);
    cg.ablauf.anzSpieler = 4;
    for (int i = 1; i <= stichAnz && i <= anz(kStich); ++i) {
        if (glu::keptthrow(i)) continue;
        const int seat = std::clamp<int>(stich[i - 1].nr, 1, 4);
        glu::throwposition(seat, 1, st(kStich).at(i));
        st(kStich).at(i).z = -97.0f + static_cast<float>(i) * 0.5f;
    }
}

bool enthalten(const std::vector<karte>& h, const karte& k) {
    return std::any_of(h.begin(), h.end(), [&](const karte& x) { return gleich(x, k); });
}

// Gives the chosen slot only for a card answer within the hand whose card is in erlaubt; otherwise
// 0.
int gespielterSlot(const Aktion& a, int seat, const std::vector<karte>& erlaubt) {
    if (a.art != central::kKarte || a.wert < 1 || a.wert > anz(seat)) return 0;
    return enthalten(erlaubt, st(seat).at(a.wert).c) ? a.wert : 0;
}

// True only when a strength service is registered and rates the seat 0.
bool zufallsStufe(int seat) {
    return central::dienste.staerke && central::dienste.staerke(cg.spielIdMenue, seat) == 0;
}

// For a card question, takes a random allowed card at random level or otherwise the first, and
// answers with its slot. For a button question, picks among the offered buttons.
void antworten(bool zufall, bool kartenFrage, const std::vector<karte>& erlaubt) {
    const int seat = cg.aktSpieler;
    if (seat < 1 || seat > 4) return;
    if (kartenFrage) {
        if (erlaubt.empty()) return;
        const karte k =
            erlaubt[zufall ? static_cast<size_t>(rnd::random(static_cast<int>(erlaubt.size()))) : 0];
        const TSpieler& s = st(seat);
        for (int i = 1; i <= s.anz; ++i)
            if (gleich(s.at(i).c, k)) {
                central::antwort(cg, central::kKarte, 0, i);
                return;
            }
        return;
    }
    const int n = cg.entscheidung.mitKnoepfen ? std::clamp<int>(cg.entscheidung.knopfAnzahl, 0, 8) : 0;
    if (n == 0) return;
    central::antwort(cg, central::kKnopf, 0, cg.entscheidung.code(1 + rnd::random(n)));
}

// Runs three checks in order, each giving its reason in warum: the points add up to augenSoll,
// each seat's account moved by exactly its settled amount, and the amounts sum to zero.
bool dealPruefen(const TGameResult& r, int augen, int augenSoll, const int32_t kontoVorher[5],
                 std::string& warum) {
    if (augen != augenSoll) {
        warum = "Augen zusammen " + std::to_string(augen);
        return false;
    }
    int summe = 0;
    for (int s = 1; s <= 4; ++s) {
        summe += r.at(s);
        if (cg.konto[s] - kontoVorher[s] != r.at(s)) {
            warum = "Sitz " + std::to_string(s) + " anders gebucht als abgerechnet";
            return false;
        }
    }
    if (summe != 0) {
        warum = "Abrechnung nicht null: " + std::to_string(summe);
        return false;
    }
    return true;
}

namespace {
// With two seats known as Re the unknown ones (9) become Kontra, and with two Kontra they become
// Re; Re is checked first. Example: codes 10, 0, 10, 9 turn the 9 into 11, and the 0 stays.
void folgern(int32_t c[4]) {
    int re = 0, kontra = 0;
    for (int s = 0; s < 4; ++s) {
        re += c[s] == 10;
        kontra += c[s] == 11;
    }
    const int neu = re >= 2 ? 11 : (kontra >= 2 ? 10 : 0);
    if (neu)
        for (int s = 0; s < 4; ++s)
            if (c[s] == 9) c[s] = neu;
}
}  // namespace

// code and code2 are inferred separately.
void folgern(TParteiSicht& v) {
    folgern(v.code);
    folgern(v.code2);
}

// A seat or view out of range shows a warning and answers unknown (9). Otherwise code2 is used
// wherever code is unknown.
int parteiCode(const TParteiSicht* sichten, int seat, int sicht, const char* routine) {
    if (seat < 1 || seat > 4 || sicht < 0 || sicht > 4) {
        msgsink::show(text::w("ACHTUNG! ") + routine +
                      ": Bereichsfehler spinr,viewnr: " + text::fromInt(seat) + "," + text::fromInt(sicht));
        return 9;
    }
    const TParteiSicht& v = sichten[sicht];
    return v.code[seat - 1] != 9 ? v.code[seat - 1] : v.code2[seat - 1];
}

// Each call sees the trick so far. When the trick grew since the last call, its newest card must
// come from the seat that was on turn and be among the cards allowed then. After that the allowed
// set is refreshed, and amZug 0 empties it.
bool Legalitaet::pruefen(const karte* stich, int anz, int amZug, std::vector<karte> (*spielbar)(),
                         std::string& warum) {
    if (anz > stichAnz && anz >= 1 && seat >= 1) {
        const karte k = stich[anz - 1];
        if (k.nr != seat || !enthalten(erlaubt, k)) {
            warum = "Sitz " + std::to_string(k.nr) + " spielt eine Karte, die nicht erlaubt war";
            return false;
        }
    }
    // the legal cards change only with the seat on turn or the trick
    if (amZug != seat || anz != stichAnz) erlaubt = amZug ? spielbar() : std::vector<karte>{};
    stichAnz = anz;
    seat = amZug;
    return true;
}

}  // namespace sd
