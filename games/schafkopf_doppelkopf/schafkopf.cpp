// The Schafkopf phase machine: one step per frame while nothing is pending. Every choice, the
// human's click and the computer seat's alike, arrives as the stored action of central::antwort
// and is checked against what the open question offered.
#include "games/schafkopf_doppelkopf/schafkopf.h"

#include <algorithm>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/entscheidung.h"
#include "core/panel.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "games/schafkopf_doppelkopf/schafkopf_ki.h"
#include "games/schafkopf_doppelkopf/sd_anzeige.h"
#include "games/schafkopf_doppelkopf/sd_tisch.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"
#include "table/tischhooks.h"

namespace schafkopf {

namespace {

using sd::naechster;

// The phase numbers of g.phase.nr that spielSchritt dispatches; a booked deal ends in
// sd::kPhaseEnde instead.
enum Phase : uint8_t { kStart = 0, kGeben = 1, kBieten = 3, kStiche = 4, kWahl = 7, kKontra = 8 };

// Result of the last booked deal, written by spielEnde and read by letztesErgebnis and
// dealPruefen.
TGameResult g_ergebnis;

TSchafkopfZustand& Z() { return cg.schafkopf.z; }
TSchafkopfOptionen& O() { return cg.schafkopf.optionen; }
TSchafkopfSpiel& spiel() { return cg.schafkopf.spiel; }
// Seats run 1..4 and index their arrays at seat - 1.
TSchafkopfSitz& sitz(int seat) { return Z().sitz[seat - 1]; }

// The eight cards the seat was dealt, stored apart from its hand, so callers still see the deal
// after cards have been played.
std::vector<karte> gegeben(int seat) {
    return std::vector<karte>(Z().gegeben[seat - 1], Z().gegeben[seat - 1] + 8);
}

// Games that ask the chooser for a suit after the type.
bool braucheFarbe(int typ) {
    return typ == kSolo || typ == kFarbwenz || typ == kFarbgeier || typ == kRufspiel;
}


// Passes the ranks of the current order to the shared table code. Whenever the game changes or is
// loaded, this has to run again.
void trumpfSetzen() { sd::kartenwerteSetzen(ordnung().rang); }

// The seat holding the called ace, from the hands as dealt.
int asHalter() {
    // 0 outside a Rufspiel or when nobody holds the called As. The result may be the declarer
    // himself, which spielEnde treats as playing alone.
    if (spiel().typ != kRufspiel) return 0;
    for (int s = 1; s <= 4; ++s)
        for (const karte& k : gegeben(s))
            if (k.t == kAs && k.f == spiel().farbe) return s;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Party views

void sichtSetzen(int seat, int code) {
    // Sets the seat's code in the public view and all four seat views alike. Code 10 marks the
    // declarer's side and 11 the other, as oeffentlichBauen and kontraErlaubt use them.
    for (TParteiSicht& v : Z().sichten) {
        v.code[seat - 1] = code;
        v.code2[seat - 1] = code;
    }
    // Once the parties are open, every seat other than the rated declarer shows 11 in every view,
    // overriding the code just set.
    if (parteienOffen())
        for (TParteiSicht& v : Z().sichten)
            for (int s = 1; s <= 4; ++s)
                if (s != Z().gewerteterSpieler && Z().gewerteterSpieler != 0)
                    v.code[s - 1] = v.code2[s - 1] = 11;
}

// Rebuilds the public view sichten[0]. Every seat is 9 while parties are hidden (no game yet, or a
// Rufspiel), 0 in a Ramsch, and in any other game the declarer is 10 and the rest 11.
void oeffentlichBauen() {
    TParteiSicht& v = Z().sichten[0];
    v = TParteiSicht{};
    const int typ = spiel().typ;
    for (int s = 1; s <= 4; ++s) {
        int c = 9;
        if (typ != kKeinSpiel && typ != kRufspiel && typ != kRamsch) c = s == Z().spieler ? 10 : 11;
        if (typ == kRamsch) c = 0;
        v.code[s - 1] = v.code2[s - 1] = c;
    }
    v.spielTyp = typ;
}

// ---------------------------------------------------------------------------------------------
// Deal

void nachDemGeben(TCG& g) {
    // The hands are remembered before seat 1's hand is sorted. The bidding then starts at its
    // first seat with all views rebuilt and their conclusions drawn.
    for (int s = 1; s <= 4; ++s) sd::gegebenMerken(s, Z().gegeben[s - 1], 8);
    sd::sortieren(1, ordnung());
    g.phase.nr = kBieten;
    g.phase.schritt = 0;
    g.phase.fluss1 = 0;
    parteiEreignis(1, 0);
}

void geben(TCG& g) {
    // The flow moves on to the bidding only once sd::geben returns true.
    if (sd::geben(g, 8, 4)) nachDemGeben(g);
}

// ---------------------------------------------------------------------------------------------
// Bidding

// Sub-states of the bidding (cg.phase.fluss1); the lap position is cg.phase.schritt.
enum Bieten : int32_t {
    kFragen = 0,
    kAntwort = 1,
    kAnsagenOderPassen = 2,
    kErsterHatGewaehlt = 3,
    kZweiterHatGewaehlt = 4,
    kEinzigerHatGewaehlt = 6,
};

void spielFestlegen(TCG& g);
void keinSpiel(TCG& g);

// The seat chooses its game in phase 7; the bidding goes on at sub-state `zurueck`.
void wahlBeginnen(TCG& g, int seat, int zurueck) {
    // The seat's old bid is cleared, so a choice left from an earlier lap is not read.
    g.aktSpieler = seat;
    sitz(seat).gebot = TSchafkopfSpiel{};
    g.phase.nr = kWahl;
    g.phase.fluss1 = 0;
    g.phase.fluss2 = zurueck;
}

void wahlGesagt(int seat) {
    const TSchafkopfSpiel& b = sitz(seat).gebot;
    // A pass leaves the highest game and the count of named games alone.
    if (b.typ == kKeinSpiel) return;
    // The first named game is the highest by default. Later ones replace it only with a strictly
    // higher value, so an equal game stays with the seat that named it first.
    if (Z().angesagt == 0 || spielWert(b) > spielWert(Z().hoechstes)) {
        Z().hoechstes = b;
        Z().bieter = seat;
    }
    Z().angesagt += 1;
    sd::sagen(text::toUtf8(spielName(b)), seat, 101);
}

void lapWeiter(TCG& g) {
    g.phase.fluss1 = kFragen;
    // Once some game is named and no allowed game could top it, the lap ends. Every seat then
    // counts as answered, and schritt 4 makes kFragen finish the bidding on the next frame.
    if (Z().angesagt >= 1 && bietenBeendet()) {
        for (auto& s : Z().sitz) s.beantwortet = 1;
        g.phase.schritt = 4;
        return;
    }
    ++g.phase.schritt;
}

void bieten(TCG& g) {
    const sd::Aktion a = sd::nehmen(g);
    const int seat = g.aktSpieler;
    switch (g.phase.fluss1) {
        case kFragen: {
            // After all four seats have been asked: no bid gives no game, a bid without a named
            // game lets the single bidder choose, and a named game is fixed at once.
            if (g.phase.schritt >= 4) {
                if (Z().gebote == 0) {
                    keinSpiel(g);
                } else if (Z().angesagt == 0) {
                    wahlBeginnen(g, Z().erster, kEinzigerHatGewaehlt);
                } else {
                    spielFestlegen(g);
                }
                return;
            }
            // The seat asked is schritt + 1 places on from the dealer, so the lap starts with the
            // seat after the dealer.
            g.aktSpieler = naechster(g.geber, g.phase.schritt + 1);
            g.phase.fluss1 = kAntwort;
            sd::fragen(g, 93);
            return;
        }
        case kAntwort: {
            // An action that isn't a button offered by the open question re-asks it and keeps the
            // sub-state; the same check guards every answer below.
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
                sd::fragen(g, 93);
                return;
            }
            sitz(seat).beantwortet = 1;
            if (a.wert == 37) {
                sd::sagen("Weiter", seat, 1);
                lapWeiter(g);
                return;
            }
            // The first bid makes this seat the first bidder, and the lap goes on.
            if (Z().gebote == 0) {
                sd::sagen("Ich spiele", seat, 24);
                Z().erster = seat;
                Z().gebote = 1;
                lapWeiter(g);
                return;
            }
            sd::sagen("Ich spiele auch", seat, 25);
            Z().zweiter = seat;
            Z().gebote += 1;
            // With no game named yet, the first bidder must name one or pass. Once a game is
            // named, the new bidder chooses at once and the flow comes back at
            // kZweiterHatGewaehlt.
            if (Z().angesagt == 0) {
                // the first bidder names his game now, or leaves the game to the second
                g.aktSpieler = Z().erster;
                g.phase.fluss1 = kAnsagenOderPassen;
                sd::fragen(g, 97);
                return;
            }
            wahlBeginnen(g, seat, kZweiterHatGewaehlt);
            return;
        }
        case kAnsagenOderPassen: {
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
                sd::fragen(g, 97);
                return;
            }
            // A first bidder who passes hands that place to the second, who is then the only
            // bidder.
            if (a.wert == 43) {
                sd::sagen("Passe", seat, 1);
                Z().erster = Z().zweiter;
                Z().zweiter = 0;
                Z().gebote -= 1;
                lapWeiter(g);
                return;
            }
            // The first bidder chooses; kErsterHatGewaehlt then records the choice and lets the
            // second bidder choose.
            wahlBeginnen(g, Z().erster, kErsterHatGewaehlt);
            return;
        }
        case kErsterHatGewaehlt:
            wahlGesagt(Z().erster);
            wahlBeginnen(g, Z().zweiter, kZweiterHatGewaehlt);
            return;
        case kZweiterHatGewaehlt:
            // The second choice is recorded and the lap resumes with the next seat.
            wahlGesagt(Z().zweiter);
            lapWeiter(g);
            return;
        case kEinzigerHatGewaehlt:
            // A lone bidder's choice is recorded and fixed without asking the remaining seats.
            wahlGesagt(Z().erster);
            spielFestlegen(g);
            return;
        // An unknown sub-state restarts at asking.
        default:
            g.phase.fluss1 = kFragen;
            return;
    }
}

// Phase 7: the seat on turn names its game type, its suit and Tout.
void wahl(TCG& g) {
    // Sub-steps: 0 asks the type and 1 reads it, 2 and 3 ask and read the suit, 4 decides whether
    // to ask for Tout, and 5 reads that answer. Every way back to the bidding goes through
    // zurueck, which resumes at the sub-state saved in fluss2.
    const sd::Aktion a = sd::nehmen(g);
    const int seat = g.aktSpieler;
    TSchafkopfSpiel& b = sitz(seat).gebot;
    auto zurueck = [&] {
        g.phase.nr = kBieten;
        g.phase.fluss1 = g.phase.fluss2;
    };
    switch (g.phase.fluss1) {
        case 0:
            g.phase.fluss1 = 1;
            sd::fragen(g, 92);
            return;
        case 1: {
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
                sd::fragen(g, 92);
                return;
            }
            // Passing clears the bid, so wahlGesagt ignores it.
            if (a.wert == 43) {
                sd::sagen("Passe", seat, 1);
                b = TSchafkopfSpiel{};
                zurueck();
                return;
            }
            b.typ = static_cast<uint8_t>(a.wert);
            // a type offered only above the highest bid as its Tout variant is played Tout
            b.tout = Z().angesagt >= 1 && spielWert(b.typ, false) <= spielWert(Z().hoechstes) ? 1 : 0;
            // the caption of the pressed button names the game as chosen ("...-Tout")
            for (int i = 1; i <= std::min<int>(g.entscheidung.knopfAnzahl, 8); ++i)
                if (g.entscheidung.code(i) == a.wert) b.titel = g.entscheidung.texte[i].str();
            // Only games that need a suit go through steps 2 and 3.
            g.phase.fluss1 = braucheFarbe(b.typ) ? 2 : 4;
            return;
        }
        case 2:
            g.phase.fluss1 = 3;
            sd::fragen(g, 91);
            return;
        case 3:
            // Besides being offered, the suit must also be 1..4.
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert) || a.wert < 1 || a.wert > 4) {
                sd::fragen(g, 91);
                return;
            }
            b.farbe = static_cast<uint8_t>(a.wert);
            g.phase.fluss1 = 4;
            return;
        case 4:
            // Tout is asked only for types kSolo through kFarbgeier that are not already Tout, and
            // only with the Tout option on.
            if (b.typ >= kSolo && b.typ <= kFarbgeier && !b.tout && O().tout) {
                g.phase.fluss1 = 5;
                sd::fragen(g, 94);
                return;
            }
            zurueck();
            return;
        case 5:
            if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
                sd::fragen(g, 94);
                return;
            }
            // Answer 94 plays the game Tout; any other offered answer plays it plain.
            b.tout = a.wert == 94 ? 1 : 0;
            zurueck();
            return;
        default:
            zurueck();
            return;
    }
}

void spielStarten(TCG& g) {
    // stichKarte is the position the next card takes in the trick, counted from 1.
    Z().stichKarte = 1;
    Z().stichNr = 1;
    Z().stichAnz = 0;
    // The seat after the dealer leads, as it was the first asked in the bidding.
    Z().anspieler = naechster(g.geber);
    g.aktSpieler = Z().anspieler;
    g.phase.nr = kStiche;
    g.phase.schritt = 1;
}

// Fixes the highest bid as the game, with its bidder as declarer and rated player. The trump order
// is set before ordnung() is read.
void spielFestlegen(TCG& g) {
    spiel() = Z().hoechstes;
    Z().spieler = Z().bieter;
    Z().gewerteterSpieler = Z().bieter;
    trumpfSetzen();
    const Ordnung& o = ordnung();
    const int partner = asHalter();
    // Laufende are counted per seat. The declarer with a partner counts both hands against the
    // other two; every other seat counts its own hand against the other three.
    for (int s = 1; s <= 4; ++s) {
        std::vector<karte> seite = gegeben(s), gegner;
        const bool mitPartner = s == Z().spieler && partner != 0 && partner != s;
        if (mitPartner) {
            const auto p = gegeben(partner);
            seite.insert(seite.end(), p.begin(), p.end());
        }
        for (int x = 1; x <= 4; ++x)
            if (x != s && !(mitPartner && x == partner)) {
                const auto h = gegeben(x);
                gegner.insert(gegner.end(), h.begin(), h.end());
            }
        sitz(s).laufende = laufende(o, seite, gegner);
    }
    sd::sortieren(1, ordnung());
    parteiEreignis(0, 0);
    // Party codes: a Ramsch marks every seat 0. In a Rufspiel the declarer is 10 and each other
    // seat stays hidden except in its own view, where its own cards tell it its side. In any other
    // game the declarer is 10 and the rest 11.
    if (spiel().typ == kRamsch) {
        for (int s = 1; s <= 4; ++s) parteiEreignis(10, s);
    } else if (spiel().typ == kRufspiel) {
        parteiEreignis(5, Z().spieler);
        for (int s = 1; s <= 4; ++s)
            if (s != Z().spieler) parteiEreignis(9, s);
    } else {
        parteiEreignis(5, Z().spieler);
        for (int s = 1; s <= 4; ++s)
            if (s != Z().spieler) parteiEreignis(4, s);
    }
    // The trick counters are set even when the Kontra laps come first; those laps end by calling
    // spielStarten again.
    spielStarten(g);
    if (O().kontra && spiel().typ != kRamsch) {
        g.phase.nr = kKontra;
        g.phase.schritt = 0;
        g.phase.fluss1 = 0;
        g.phase.fluss2 = 0;
    }
}

void spielEnde(TCG& g);

void keinSpiel(TCG& g) {
    // With Ramsch allowed, the seat after the dealer is recorded as bidder so that spielFestlegen
    // can run. The declarer and the rated player are cleared afterwards, since a Ramsch has none.
    if (O().ramsch) {
        Z().hoechstes = TSchafkopfSpiel{};
        Z().hoechstes.typ = kRamsch;
        Z().bieter = naechster(g.geber);
        sd::sagen("Ramsch", g.aktSpieler, 1);
        Z().gebote = 3;
        spielFestlegen(g);
        Z().spieler = 0;
        Z().gewerteterSpieler = 0;
        return;
    }
    // Without Ramsch the deal is booked with no game played.
    sd::sagen("Kein Spiel", g.aktSpieler, 1);
    spielEnde(g);
}

// ---------------------------------------------------------------------------------------------
// Kontra and Re: a lap offering Kontra to the seats that know themselves against the declarer,
// then, after a Kontra, a lap offering Re to the declarer's side.

void kontraPhase(TCG& g) {
    const sd::Aktion a = sd::nehmen(g);
    const int seat = g.aktSpieler;
    if (g.phase.fluss2 == 1) {
        // Question 44 offers Kontra and 63 offers Re, depending on whether a Kontra has been said.
        const int art = Z().kontra == 0 ? 44 : 63;
        if (a.art != central::kKnopf || !sd::angeboten(g, a.wert)) {
            sd::fragen(g, art);
            return;
        }
        g.phase.fluss2 = 0;
        // A Kontra puts the seat on the other side and a Re on the declarer's side. Either call
        // ends the current lap and starts the next one from its first seat.
        if (a.wert > 0) {
            Z().kontra += 1;
            parteiEreignis(Z().kontra == 1 ? 4 : 5, seat);
            if (parteienOffen()) {
                const bool spielerSeite = seat == Z().spieler;
                sd::kommentar(false, spielerSeite ? 6 : 5, seat, spielerSeite ? 2 : 1);
            }
            sd::sagen(Z().kontra == 1 ? "Kontra" : "Re", seat, 1);
            g.phase.fluss1 += 1;  // the next lap
            g.phase.schritt = 0;
            return;
        }
        // Declining passes the question to the next seat.
        ++g.phase.schritt;
        return;
    }
    // After four seats without a call, the next lap begins.
    if (g.phase.schritt >= 4) {
        g.phase.fluss1 += 1;
        g.phase.schritt = 0;
    }
    // Tricks start after the Re lap, or after the Kontra lap when nobody said Kontra, since Re
    // only answers a Kontra.
    if (g.phase.fluss1 >= 2 || (g.phase.fluss1 == 1 && Z().kontra == 0)) {
        spielStarten(g);
        return;
    }
    const int s = naechster(Z().spieler, g.phase.schritt + 1);
    // Seats the rules don't allow to call are skipped without a question.
    if (!kontraErlaubt(s)) {
        ++g.phase.schritt;
        return;
    }
    g.aktSpieler = s;
    g.phase.fluss2 = 1;
    sd::fragen(g, Z().kontra == 0 ? 44 : 63);
}

// ---------------------------------------------------------------------------------------------
// Tricks

std::vector<karte> stichListe() { return std::vector<karte>(Z().stich, Z().stich + Z().stichAnz); }

void stiche(TCG& g) {
    switch (g.phase.schritt) {
        // Step 1: a deal whose four hands are empty is over; otherwise the seat on turn is asked
        // for a card.
        case 1: {
            bool leer = true;
            for (int s = 1; s <= 4; ++s) leer = leer && sd::anz(s) == 0;
            if (leer) {
                spielEnde(g);
                return;
            }
            g.phase.schritt = 2;
            sd::fragen(g, 47);
            return;
        }
        case 2: {
            const sd::Aktion a = sd::nehmen(g);
            const int seat = g.aktSpieler;
            // Only a card action naming a slot of the seat's hand counts; slot 0 means no valid
            // card was given.
            const int slot = a.art == central::kKarte && a.wert >= 1 && a.wert <= sd::anz(seat) ? a.wert : 0;
            const auto erlaubt = spielbareKarten();
            const karte k = slot ? sd::st(seat).at(slot).c : karte{};
            // A card that isn't playable is refused and asked for again.
            if (!slot ||
                std::none_of(erlaubt.begin(), erlaubt.end(), [&](const karte& x) { return gleich(x, k); })) {
                g.phase.schritt = 2;
                sd::fragen(g, 47);
                return;
            }
            // Playing the called As reveals it; played by the declarer, it shows he called his own
            // As.
            if (spiel().typ == kRufspiel && k.t == kAs && k.f == spiel().farbe) {
                Z().asGespielt = 1;
                if (seat == Z().spieler) Z().eigenesAs = 1;
            }
            // The played card carries its seat in nr, which step 4 reads to find the winner's
            // seat.
            karte mitSitz{k.t, k.f, static_cast<uint16_t>(seat)};
            // The first card of a trick records who led it.
            if (Z().stichAnz == 0) Z().anspieler = seat;
            Z().stich[Z().stichAnz++] = mitSitz;
            Z().stichKarte += 1;
            sd::ausspielen(seat, slot, Z().stichAnz);
            parteiEreignis(2, seat);
            // Four cards close the trick; step 555 then clears the last seat's panel before the
            // trick is judged.
            if (Z().stichAnz < 4) {
                g.aktSpieler = naechster(seat);
                g.phase.schritt = 1;
            } else {
                g.phase.schritt = 555;
            }
            return;
        }
        case 555:
            panel::text(g.aktSpieler, "");
            g.phase.schritt = 4;
            return;
        case 4: {
            const auto st = stichListe();
            // The winner is the seat stored in the winning card, not its position in the trick.
            const int sieger = st[static_cast<size_t>(stichSieger(ordnung(), st))].nr;
            g.aktSpieler = sieger;
            // Bettel and Ramsch get no comment. In other games, either the winner or the seat
            // opposite him in the public view comments on the trick's points, chosen at random.
            if (spiel().typ != kBettel && spiel().typ != kRamsch) {
                if (rnd::optik::uniform() >= 0.5)
                    sd::kommentar(false, 1, sieger, augenSumme(st));
                else
                    sd::kommentar(false, 2, sd::gegenueber(Z().sichten[0], sieger), augenSumme(st));
            }
            parteiEreignis(8, 0);
            // Trick piles are numbered seat + 6, so 7..10 belong to seats 1..4.
            sd::stichEinsammeln(sieger + 6);
            g.phase.schritt = 5;
            return;
        }
        case 5: {
            const int sieger = g.aktSpieler;
            // cards still on the trick pile (a game loaded while they flew) follow now
            if (sd::anz(sd::kStich) > 0) {
                sd::stichEinsammeln(sieger + 6);
                return;
            }
            Z().stichAnz = 0;
            Z().stichKarte = 1;
            Z().stichNr += 1;
            g.phase.schritt = 1;
            // A Bettel ends with the declarer's first trick, a Tout with the first he loses: the
            // declarer of the Bettel groans, the seat that broke the Tout cheers.
            if (spiel().typ == kBettel && sd::anz(Z().spieler + 6) > 0) {
                sd::kommentar(false, 4, Z().spieler, 0);
                spielEnde(g);
            }
            bool andere = false;
            for (int s = 1; s <= 4; ++s) andere = andere || (s != Z().spieler && sd::anz(s + 6) > 0);
            // The phase test keeps a deal that the Bettel check above already booked from being
            // booked a second time.
            if (spiel().tout && andere && g.phase.nr == kStiche) {
                sd::kommentar(false, 3, sieger, 0);
                spielEnde(g);
            }
            return;
        }
        default:
            g.phase.schritt = 1;
            return;
    }
}

// ---------------------------------------------------------------------------------------------
// End of a deal

Statistik g_statistik;

// Collects the deal into an Abrechnung, books it and opens the score table; every way a deal ends
// passes through here.
void spielEnde(TCG& g) {
    Abrechnung a;
    a.spiel = spiel();
    a.niemandSpielt = spiel().typ == kKeinSpiel;
    a.spieler = Z().spieler;
    a.gewerteterSpieler = Z().gewerteterSpieler;
    const int partner = asHalter();
    // the declarer who called an ace he holds himself plays alone, shown or not
    a.eigenesAs = spiel().typ == kRufspiel && partner == Z().spieler;
    a.kontra = Z().kontra;
    a.laufendeZaehlen = O().laufende != 0;
    // Laufende count only when there is a declarer; without one they are 0.
    a.laufende = Z().spieler >= 1 ? sitz(Z().spieler).laufende : 0;
    // A solo value of 0 or less in the options counts as 2.
    a.soloWert = O().soloWert > 0 ? O().soloWert : 2;
    for (int s = 1; s <= 4; ++s) {
        a.stiche[static_cast<size_t>(s)] = sd::karten(s + 6);
        a.namen[static_cast<size_t>(s)] = sd::name(s);
        // In a Ramsch no seat is on the declarer's side.
        a.spielerPartei[static_cast<size_t>(s)] =
            spiel().typ != kRamsch && (s == Z().spieler || s == partner);
    }
    g_ergebnis = abrechnen(a);
    // Statistics count deals without a declarer, then Tout or plain games won or lost. A Rufspiel
    // is counted again in its own pair.
    if (a.niemandSpielt || spiel().typ == kRamsch)
        ++g_statistik.ohneSpieler;
    else if (spiel().tout)
        ++(g_ergebnis.gewonnen ? g_statistik.toutGewonnen : g_statistik.toutVerloren);
    else
        ++(g_ergebnis.gewonnen ? g_statistik.gewonnen : g_statistik.verloren);
    if (!a.niemandSpielt && spiel().typ == kRufspiel)
        ++(g_ergebnis.gewonnen ? g_statistik.rufGewonnen : g_statistik.rufVerloren);
    Z().ende = 1;
    g.antwort.art = sd::kNichts;
    // booked first: an unattended developer run starts the next deal inside the score table
    g.phase.nr = sd::kPhaseEnde;
    spielliste::punkteTabelle(g, g_ergebnis, false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

const Ordnung& ordnung() {
    // built once per game: the flow and the table ask for it many times a frame
    static Ordnung o = trumpfOrdnung(kKeinSpiel, 0);
    static int typ = kKeinSpiel, farbe = 0;
    // Rebuilt only when the type or suit differs from the cached pair.
    if (spiel().typ != typ || spiel().farbe != farbe) {
        typ = spiel().typ;
        farbe = spiel().farbe;
        o = trumpfOrdnung(typ, farbe);
    }
    return o;
}

std::vector<karte> spielbareKarten() {
    const int seat = cg.aktSpieler;
    // No seat on turn means no playable cards.
    if (seat < 1 || seat > 4) return {};
    return schafkopf::spielbareKarten(ordnung(), spiel(), sd::karten(seat), stichListe());
}

// True when no allowed game, plain or Tout, is worth more than the highest bid, so no later seat
// could outbid it. Sie counts only if some dealt hand can play it, and Tout only with its option
// on.
bool bietenBeendet() {
    const int v = spielWert(Z().hoechstes);
    bool sieMoeglich = false;
    for (int s = 1; s <= 4; ++s) sieMoeglich = sieMoeglich || sieHand(gegeben(s));
    for (int tout = 0; tout <= 1; ++tout)
        for (int typ = 1; typ <= 8; ++typ) {
            if (tout && !O().tout) continue;
            if (typ == kSie && (!O().sie || !sieMoeglich)) continue;
            if (typ == kBettel && !O().bettel) continue;
            if (typ == kFarbwenz && !O().farbwenz) continue;
            if (typ == kFarbgeier && !O().farbgeier) continue;
            if (spielWert(typ, tout != 0) > v) return false;
        }
    return true;
}

bool kontraErlaubt(int seat) {
    if (seat < 1 || seat > 4 || spiel().typ == kRamsch || spiel().typ == kKeinSpiel) return false;
    // The seat's own view, sichten[seat], decides. Kontra goes to a seat that sees itself on 11,
    // Re afterwards to one that sees itself on 10, and no call is allowed after both.
    const int selbst = Z().sichten[seat].code[seat - 1];
    if (Z().kontra == 0) return O().kontra && selbst == 11;
    if (Z().kontra == 1) return O().re && selbst == 10;
    return false;
}

// Keeps the party views in step with the game: the event code picks what happened, and wert is the
// seat where one is needed.
void parteiEreignis(int ereignis, int wert) {
    switch (ereignis) {
        // Event 0 rebuilds the public view and copies it to the four seat views; event 1 also
        // draws conclusions in each view.
        case 0:
            oeffentlichBauen();
            for (int v = 1; v <= 4; ++v) Z().sichten[v] = Z().sichten[0];
            break;
        case 1:
            oeffentlichBauen();
            for (int v = 1; v <= 4; ++v) Z().sichten[v] = Z().sichten[0];
            for (TParteiSicht& v : Z().sichten) sd::folgern(v);
            break;
        case 2:
            // Event 2, a card played: the card read is the last one in the trick, since the event
            // is raised after stichAnz grows. The called As played by the declarer puts everyone
            // else on 11; played by another seat, it marks that seat as his partner.
            if (spiel().typ == kRufspiel && wert >= 1 && wert <= 4) {
                const karte k = Z().stich[Z().stichAnz - 1];
                if (k.t == kAs && k.f == spiel().farbe) {
                    if (wert == Z().spieler) {
                        Z().eigenesAs = 1;
                        for (int s = 1; s <= 4; ++s)
                            if (s != wert) sichtSetzen(s, 11);
                    } else {
                        sichtSetzen(wert, 10);
                    }
                }
            }
            break;
        // Events 4 and 5 put the seat on the other side or on the declarer's side.
        case 4:
            if (wert >= 1 && wert <= 4) sichtSetzen(wert, 11);
            break;
        case 5:
            if (wert >= 1 && wert <= 4) sichtSetzen(wert, 10);
            break;
        // Event 8, a trick taken: each view draws its conclusions.
        case 8:
            for (TParteiSicht& v : Z().sichten) sd::folgern(v);
            break;
        case 9:
            // Event 9 hides the seat's party from everyone; then its own view sets it by whether
            // its dealt hand holds the called As.
            if (wert >= 1 && wert <= 4) {
                sichtSetzen(wert, 9);
                bool hatAs = false;
                for (const karte& k : gegeben(wert)) hatAs = hatAs || (k.t == kAs && k.f == spiel().farbe);
                Z().sichten[wert].code[wert - 1] = Z().sichten[wert].code2[wert - 1] = hatAs ? 10 : 11;
            }
            break;
        // Event 10 marks the seat 0, the Ramsch code.
        case 10:
            if (wert >= 1 && wert <= 4) sichtSetzen(wert, 0);
            break;
        default:
            break;
    }
}

int parteiCode(int seat, int sicht) {
    return sd::parteiCode(Z().sichten, seat, sicht, "schafkopf.parteievt");
}

// Parties are known in every game except the Rufspiel, Ramsch and no game, and in a Rufspiel once
// the declarer's own As has shown.
bool parteienOffen() {
    const int typ = spiel().typ;
    return (typ != kKeinSpiel && typ != kRufspiel && typ != kRamsch) || Z().eigenesAs;
}

// True while a deal of this game has been booked and the next has not begun.
bool dealVorbei(const TCG& g) { return g.spielId == spiele::kSchafkopf && g.phase.nr == sd::kPhaseEnde; }
const Statistik& statistik() { return g_statistik; }

const TGameResult& letztesErgebnis() { return g_ergebnis; }
void abrechnungText(const TGameResult& r, std::string& text) { text = r.text2; }
bool partieEnde() { return sd::partieEnde(O().runden, O().punkte); }
void limitText(std::string& text) { text = sd::limitText(O().runden, O().punkte); }
void highscoreText(std::string& text) { text = sd::highscoreText(spiele::kSchafkopf); }

// Optional hook, empty by default, that neuesSpiel calls on a fresh start to load the options.
void (*optionenLesen)() = nullptr;

// Defaults: ten rounds, no point limit, dealer 1, the first money step, Tout, Sie, Kontra, Re and
// Laufende on, and solo value 5.
void optionenStandard() {
    TSchafkopfOptionen& o = O();
    o = TSchafkopfOptionen{};
    o.runden = 10;
    o.punkte = 0;
    o.geber = 1;
    o.geldIndex = 1;
    o.tout = o.sie = o.kontra = o.re = o.laufende = 1;
    o.soloWert = 5;
}

// Steps 1..7 map to 0, 1, 2, 5, 10, 20 and 50 cents a point; any other step gives 0.
int centProPunkt(int geldIndex) {
    static constexpr int kCent[] = {0, 1, 2, 5, 10, 20, 50};
    return geldIndex >= 1 && geldIndex <= 7 ? kCent[geldIndex - 1] : 0;
}

bool optionSetzen(const std::string& name, int wert) {
    // Zero rounds marks options that were never set, so the defaults are loaded before one is
    // changed.
    if (O().runden == 0) optionenStandard();
    TSchafkopfOptionen& o = O();
    // Check boxes store 1 for any nonzero value.
    const uint8_t an = wert != 0;
    struct Schalter {
        const char* name;
        uint8_t* feld;
    };
    const Schalter schalter[] = {{"Tout", &o.tout},
                                 {"Farbgeier", &o.farbgeier},
                                 {"Farbwenz", &o.farbwenz},
                                 {"Bettel", &o.bettel},
                                 {"Sie", &o.sie},
                                 {"Kontra", &o.kontra},
                                 {"Re", &o.re},
                                 {"Ramsch", &o.ramsch},
                                 {"Laufende", &o.laufende},
                                 {"StillesSolo", &o.stillesSolo}};
    for (const auto& s : schalter)
        if (name == s.name) {
            *s.feld = an;
            return true;
        }
    // Numbers are clamped: rounds to 1..200, points to at least 0, money to 1..7 with its cents
    // recomputed. A solo value other than 4 or 5 becomes 2, and an unknown name returns false.
    if (name == "Runden") {
        o.runden = std::clamp(wert, 1, 200);
    } else if (name == "Punkte") {
        o.punkte = std::max(wert, 0);
    } else if (name == "Geld") {
        o.geldIndex = std::clamp(wert, 1, 7);
        o.centProPunkt = centProPunkt(o.geldIndex);
    } else if (name == "Spielwert") {
        o.soloWert = wert == 4 || wert == 5 ? wert : 2;
    } else {
        return false;
    }
    return true;
}

// A fresh start reads the options and clears the statistics. Every deal resets the game and its
// state, sets the order of no game, and starts the deal with the dealer option and the deck.
void neuesSpiel(bool frisch) {
    if (O().runden == 0) optionenStandard();
    if (frisch && optionenLesen) optionenLesen();
    if (frisch) g_statistik = Statistik{};
    spiel() = TSchafkopfSpiel{};
    Z() = TSchafkopfZustand{};
    Z().stichKarte = 1;
    trumpfSetzen();
    sd::dealBeginnen(frisch, O().geber, kartenSatz());
    parteiEreignis(0, 0);
    anzeigeAktualisieren();
}

void spielSchritt(TCG& g) {
    switch (g.phase.nr) {
        // The start only moves the flow to the deal with cleared counters. Other phases, the
        // booked end among them, do nothing here, and the display is refreshed every frame.
        case kStart:
            g.phase.nr = kGeben;
            g.phase.schritt = 0;
            g.phase.fluss1 = 0;
            g.phase.fluss2 = 0;
            break;
        case kGeben:
            geben(g);
            break;
        case kBieten:
            bieten(g);
            break;
        case kWahl:
            wahl(g);
            break;
        case kKontra:
            kontraPhase(g);
            break;
        case kStiche:
            stiche(g);
            break;
        default:
            break;
    }
    anzeigeAktualisieren();
}

namespace felder {

// The steps each phase of the flow sets. Phase 0 never reads its step; the deal counts its packets
// (100: all at once); the bidding, the choice of game and Kontra go round the table (0..4); the
// tricks run in sub-steps 1..5 (555: the deal is decided), and the booking keeps that step.
constexpr blockpruefung::Schritte kSchritte[] = {
    {kStart, INT32_MIN, INT32_MAX},
    {kGeben, 0, 32},
    {kGeben, 100, 100},
    {kBieten, 0, 4},
    {kWahl, 0, 4},
    {kKontra, 0, 4},
    {kStiche, 0, 5},
    {kStiche, 555, 555},
    {sd::kPhaseEnde, 0, 5},
    {sd::kPhaseEnde, 555, 555},
};

using namespace blockpruefung;
using blockpruefung::sitz;

// The game record: type 0..9 and suit 0..4 as checked ranges, Tout as a switch.
constexpr Feld kSpielFelder[] = {
    BP_FELD(TSchafkopfSpiel, typ, zahl(0, 9, "")),  BP_FELD(TSchafkopfSpiel, farbe, zahl(0, 4, "Farbe")),
    BP_FELD(TSchafkopfSpiel, frei, frei()),         BP_FELD(TSchafkopfSpiel, tout, schalter()),
    BP_FELD(TSchafkopfSpiel, titel, kurztext("Titel")),
};
constexpr Tabelle kSpielTabelle = tabelle("TSchafkopfSpiel", sizeof(TSchafkopfSpiel), kSpielFelder);

constexpr Feld kSitzFelder[] = {
    BP_FELD(TSchafkopfSitz, gebot, satz(kSpielTabelle, "Gebot")),
    BP_FELD(TSchafkopfSitz, beantwortet, schalter()),
    BP_FELD(TSchafkopfSitz, frei, frei()),
    // The side's trumps above the other side's highest: a game has 14 trumps at most.
    BP_FELD(TSchafkopfSitz, laufende, zahl(0, 14, "Laufende")),
};
constexpr Tabelle kSitzTabelle = tabelle("TSchafkopfSitz", sizeof(TSchafkopfSitz), kSitzFelder);

// The computer seat's rating of its hand. The wished game is pressed as a button only when the
// dialog offers it; the rest it compares.
constexpr Feld kKiGebotFelder[] = {
    BP_FELD(TSchafkopfKiGebot, asse, beliebig()),
    BP_FELD(TSchafkopfKiGebot, frei, beliebig()),
    BP_FELD(TSchafkopfKiGebot, blank, beliebig()),
    BP_FELD(TSchafkopfKiGebot, truempfe, beliebig()),
    BP_FELD(TSchafkopfKiGebot, rufSumme, beliebig()),
    BP_FELD(TSchafkopfKiGebot, trumpfStaerke, beliebig()),
    BP_FELD(TSchafkopfKiGebot, seitenStaerke, beliebig()),
    BP_FELD(TSchafkopfKiGebot, fehlstufen, beliebig()),
    BP_FELD(TSchafkopfKiGebot, rufKlasse, beliebig()),
    BP_FELD(TSchafkopfKiGebot, typ, beliebig()),
    BP_FELD(TSchafkopfKiGebot, farbe, beliebig()),
    BP_FELD(TSchafkopfKiGebot, tout, beliebig()),
    BP_FELD(TSchafkopfKiGebot, frei1, frei()),
    BP_FELD(TSchafkopfKiGebot, eigeneStufe, beliebig()),
    BP_FELD(TSchafkopfKiGebot, gegenStufe, beliebig()),
};
constexpr Tabelle kKiGebotTabelle = tabelle("TSchafkopfKiGebot", sizeof(TSchafkopfKiGebot), kKiGebotFelder);

#define F(m, regel) BP_FELD(TSchafkopfZustand, m, regel)
// The deal's state: seat fields allow 0 where no seat is set, and stichNr allows 9, which it
// reaches after the eighth trick.
constexpr Feld kZustandFelder[] = {
    F(hoechstes, satz(kSpielTabelle, "Gebot")),
    F(frei1, frei()),
    F(sitz, satz(kSitzTabelle, "Spieler")),
    F(bieter, sitz(0, "Bieter")),
    F(erster, sitz(0, "erster Bieter")),
    F(zweiter, sitz(0, "zweiter Bieter")),
    F(gebote, zahl(0, 4, "Gebote")),
    F(spieler, sitz(0, "Spieler")),
    F(gewerteterSpieler, sitz(0, "Spieler")),
    F(eigenesAs, schalter()),
    F(asGespielt, schalter()),
    F(frei2, frei()),
    F(angesagt, zahl(0, 4, "Ansagen")),
    F(stichKarte, zahl(0, 5, "Stichkarte")),
    F(kontra, zahl(0, 2, "Kontra")),
    F(stichNr, zahl(0, 9, "Stich")),
    F(anspieler, sitz(0, "Anspieler")),
    F(stich, karten(8, "Stich")),
    F(stichAnz, zahl(0, 4, "Stichkarten")),
    F(gegeben, karten(8, "Blatt")),
    F(sichten, satz(sd::kParteiSicht, "Sicht")),
    F(ende, schalter()),
    F(frei3, frei()),
    F(wissen, satz(sd::kKartenWissen, "Wissen")),
    F(kiGebot, satz(kKiGebotTabelle, "Wahl")),
};
#undef F
constexpr Tabelle kZustandTabelle = tabelle("TSchafkopfZustand", sizeof(TSchafkopfZustand), kZustandFelder);

// Options: limits the flow compares, list positions it clamps, check boxes.
#define F(m, regel) BP_FELD(TSchafkopfOptionen, m, regel)
constexpr Feld kOptionenFelder[] = {
    // limits, the dealer choice and the money per point, all read through clamps or as numbers
    F(runden, beliebig()),
    F(punkte, beliebig()),
    F(geber, beliebig()),
    F(centProPunkt, beliebig()),
    F(geldIndex, beliebig()),
    // the games and rules allowed
    F(tout, schalter()),
    F(farbgeier, schalter()),
    F(farbwenz, schalter()),
    F(bettel, schalter()),
    F(sie, schalter()),
    F(kontra, schalter()),
    F(re, schalter()),
    F(ramsch, schalter()),
    F(laufende, schalter()),
    F(stillesSolo, schalter()),
    F(frei, frei()),
    F(soloWert, beliebig()),
};
#undef F
constexpr Tabelle kOptionenTabelle =
    tabelle("TSchafkopfOptionen", sizeof(TSchafkopfOptionen), kOptionenFelder);

constexpr Feld kFelder[] = {
    BP_FELD(TSchafkopf, spiegel, einmal(karten(8, "Karten"))),
    BP_FELD(TSchafkopf, z, satz(kZustandTabelle)),
    BP_FELD(TSchafkopf, bereich1, frei()),
    BP_FELD(TSchafkopf, optionen, satz(kOptionenTabelle)),
    BP_FELD(TSchafkopf, bereichOptionen, frei()),
    BP_FELD(TSchafkopf, spiel, satz(kSpielTabelle, "Spiel")),
    BP_FELD(TSchafkopf, frei, frei()),
};
constexpr Tabelle kTabelle = tabelle("TSchafkopf", sizeof(TSchafkopf), kFelder);

// Finds the card in the deck, which is built once and kept.
int deck(const TCG&, const karte& k) {
    static const std::vector<karte> satz = kartenSatz();
    return sd::imSatz(satz, k);
}
// Eight cards a hand of the 32.
Stapelregel stapel(const TCG& g, int s) { return sd::stapelRegel(g, s, 8, 32); }
// Four cards to a seat a step.
int ausgeteilt(const TCG& g) { return proSchritt(g, 4, 8); }
constexpr Tisch kTischregel = {deck, stapel, ausgeteilt};

// The bidding ends with a game chosen, its trumps and its player (a Ramsch has none), which the
// Kontra and the tricks play.
void beziehungen(Befund& b, const TCG& g) {
    // The trick is checked in every phase. The game type and the declarer are checked only in the
    // Kontra laps and the tricks, when both are fixed.
    sd::stichPruefen(b, g, g.schafkopf.z.stichAnz);
    if (g.phase.nr != kStiche && g.phase.nr != kKontra) return;
    const int typ = g.schafkopf.spiel.typ;
    b.zahlInPhase(typ, kSie, kRamsch, "Spiel", g);
    if (typ != kRamsch) b.zahlInPhase(g.schafkopf.z.spieler, 1, 4, "Spieler", g);
}

// Four players, dealer from 1, at most four seats on turn, phases up to kKontra. Both flow fields
// hold bidding sub-states up to kEinzigerHatGewaehlt.
const Block kBlock = {{.spielerMin = 4,
                       .spielerMax = 4,
                       .phaseMax = kKontra,
                       .amZugMax = 4,
                       .geberMin = 1,
                       .schritte = kSchritte,
                       .anzSchritte = std::size(kSchritte),
                       // The bidding's sub-state or the Kontra lap; the sub-state to go back to or
                       // an open question; the question.
                       .fluss = {{0, kEinzigerHatGewaehlt}, {0, kEinzigerHatGewaehlt}, {}},
                       .tisch = &kTischregel},
                      offsetof(TCG, schafkopf),
                      &kTabelle,
                      beziehungen};

}  // namespace felder

// After loading, the cards of the open trick go back on the table, the trump order is set again
// and the open question is asked anew.
void spielLaden() {
    sd::tischLaden(Z().stich, Z().stichAnz);
    trumpfSetzen();
    sd::frageWiederholen(cg);
    anzeigeAktualisieren();
}

void vorschau(int art, int code) {
    // Only seat 1, while choosing a game, sees its hand re-sorted for the game under the pointer.
    if (cg.aktSpieler != 1 || cg.phase.nr != kWahl) return;
    int typ = 0, farbe = 0;
    // 92 is the type question, where passing sorts as a Rufspiel. 91 is the suit question, which
    // keeps a Rufspiel's order because the called suit doesn't change its trumps.
    if (art == 92) {
        typ = code == 43 ? kRufspiel : code;  // passing keeps the order of the plain game
    } else if (art == 91) {
        typ = sitz(1).gebot.typ;
        if (typ == kRufspiel) return;  // the called suit leaves the order as it is
        farbe = code;
    }
    if (typ < kSie || typ > kRufspiel || farbe < 0 || farbe > 4) return;
    sd::sortieren(1, trumpfOrdnung(typ, farbe));
}

bool spielbar(const TKartenSlot& slot) {
    if (cg.phase.nr != kStiche) return false;
    return sd::enthalten(spielbareKarten(), slot.c);
}

// Following suit is checked only during the tricks; the third argument is ignored.
bool passtAuf(const karte& card, const karte& lead, int) {
    return cg.phase.nr == kStiche && bedient(ordnung(), card, lead);
}

// ---------------------------------------------------------------------------------------------
// Computer seats and whole-game runs

namespace {

void antworten(bool zufall) {
    // The playable cards are used only while the card question (47) is open during the tricks.
    sd::antworten(zufall, cg.phase.fluss3 == 47 && cg.phase.nr == kStiche, spielbareKarten());
}

}  // namespace

// A seat of level 0 (the yardstick of whole-game runs) picks uniformly among its legal answers;
// the others are the computer player's.
void kiTick() {
    if (sd::zufallsStufe(cg.aktSpieler))
        antworten(true);
    else
        schafkopfki::kiTick();
}
void zufallsAntwort() { antworten(true); }
void schlichteAntwort() { antworten(false); }

// The check runs after every frame of a whole-game run: the deck is built once.
bool kartenErhalten(std::string& warum) {
    static const std::vector<karte> satz = kartenSatz();
    return sd::kartenErhalten(satz, warum);
}

bool dealPruefen(const int32_t kontoVorher[5], std::string& warum) {
    int alle = 0;
    // All points of the deal, summed over the four hands, the four trick piles, the talon and the
    // open trick, must come to 120.
    for (int s : {1, 2, 3, 4, 7, 8, 9, 10, sd::kTalon, sd::kStich}) alle += augenSumme(sd::karten(s));
    return sd::dealPruefen(g_ergebnis, alle, 120, kontoVorher, warum);
}

namespace {

bool spielbarHook(const TKartenSlot& s) { return spielbar(s); }
bool istTrumpfHook(const karte& k) { return istTrumpf(ordnung(), k); }

// Builds what the question dialogs show: the allowed games, the bidding level (2 after a named
// game, otherwise the number of bids), and the highest game with its bidder.
entscheidung::SchafkopfLage lage(int seat) {
    entscheidung::SchafkopfLage l;
    const TSchafkopfOptionen& o = O();
    l.tout = o.tout;
    l.farbgeier = o.farbgeier;
    l.farbwenz = o.farbwenz;
    l.bettel = o.bettel;
    l.sie = o.sie;
    l.eigenesAs = o.stillesSolo;
    l.fuehrt = Z().stichAnz == 0;
    l.rufspiel = spiel().typ == kRufspiel;
    l.stufe = Z().angesagt >= 1 ? 2 : Z().gebote;
    // a seat choosing after a game was named may always pass
    l.wahlen = Z().angesagt >= 1 ? 1 : 0;
    l.eigenerTyp = seat >= 1 && seat <= 4 ? sitz(seat).gebot.typ : 0;
    l.hoechsterWert = spielWert(Z().hoechstes);
    if (Z().bieter >= 1) l.hoechsterSpieler = sd::name(Z().bieter);
    l.hoechstesSpiel = spielName(Z().hoechstes);
    if (Z().erster >= 1) l.ersterSpieler = sd::name(Z().erster);
    // Values go by type and Tout; the middle argument is ignored.
    l.spielWert = [](int typ, int, bool tout) { return spielWert(typ, tout); };
    return l;
}

}  // namespace

// Registers the flow, the computer seat, the check table and the texts with the game list, along
// with the table and question hooks for Schafkopf.
void anmelden() {
    spiele::Eintrag e;
    e.spielSchritt = spielSchritt;
    e.kiTick = kiTick;
    e.nachZug = schafkopfki::nachZug;
    e.neuesSpiel = neuesSpiel;
    e.block = &felder::kBlock;
    e.spielLaden = spielLaden;
    e.highscoreText = highscoreText;
    e.partieEnde = partieEnde;
    e.limitText = limitText;
    e.abrechnungText = abrechnungText;
    spiele::anmelden(spiele::kSchafkopf, e);
    tischhooks::Tabelle& t = tischhooks::tab();
    t.spielbar[spiele::kSchafkopf] = spielbarHook;
    t.passtAuf[spiele::kSchafkopf] = passtAuf;
    seams::spiele.schafkopfIstTrumpf = istTrumpfHook;
    entscheidung::fragen.schafkopf = lage;
    spielliste::anbindung.schafkopfCent = [] { return static_cast<int>(O().centProPunkt); };
    entscheidung::fragen.handVon = glu::handVonSitz;
    sd::markenAnmelden();
}

}  // namespace schafkopf
