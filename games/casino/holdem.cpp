/*
 * Runs a Texas Hold'em hand as a tick-driven state machine over the central record cg. pokerStep
 * dispatches on cg.phase.nr: 0 sets up a new hand, 2 hands out start money, 1 places markers,
 * posts blinds and deals, and 4 plays. Within phase 4 it dispatches on the sub-state in
 * cg.antwort.warten: 8 between rounds, 4 next seat, 3 answer, 6 result. cg.phase.schritt counts
 * the steps of each phase, and zwischenRunden reuses it for the street sequence. Each call does
 * one step and returns, so waiting for chips or cards means returning unchanged until the next
 * tick.
 */
#include "games/casino/holdem.h"

#include <algorithm>
#include <cstring>

#include "core/central.h"
#include "core/gtool.h"
#include "core/spielliste.h"
#include "games/casino/chipanim.h"
#include "games/casino/holdem_ki.h"
#include "games/casino/pokerchips.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "table/glu.h"

namespace holdem {

Optionen optionen;
void (*optionenLesen)(Optionen& o) = nullptr;
void (*situationNeu)(int seat) = nullptr;
bool automatik = false;
// Counts refused answers over the whole run and is never reset here; antwortVerarbeiten adds one
// per refusal.
int abgelehnt = 0;

namespace {

// Seats and stacks count from 1, the glu arrays from 0, so stack s is element s - 1.
TSpieler& stapel(int s) { return glu::spieler[s - 1]; }
TSpieler& zwilling(int s) { return glu::spielerZwilling[s - 1]; }
uint8_t& unterZustand() { return cg.antwort.warten; }
int32_t& schritt() { return cg.phase.schritt; }
// Set once the preflop set-up in zwischenRunden has run; cleared by pokerStep at each new hand and
// by zwischenRunden on every later step.
int32_t& rundeBegonnen() { return cg.phase.fluss1; }
int32_t haende() { return cg.spielliste.runden; }

void melden(const std::string& utf8) { msgsink::show(text::w(utf8)); }

// Zero or negative amounts queue nothing, so a blind of 0 chips moves no chip.
void geld(int von, int nach, int32_t betrag) {
    if (betrag <= 0) return;
    chipanim::queueChipMove(von, nach, betrag, false, von == pokerchips::kBank ? 0 : 4, 0);
}

// The bubble text is always stored; the spoken line only when automatik is off.
void sagen(int s, const std::string& t) {
    sitz(s).blase.assign(text::w(t));
    if (!automatik) gtool::sagen(text::w(t), s, 0, false);
}

// Only warns and corrects nothing. It reports a seat in the game that has set more than the bet (d
// < 0) or lags it by more than kEinsatzAbstandMax, and a minimum raise of 0 or less. Folded seats
// stay in the game and are checked too.
void pruefen() {
    for (int s = 1; s <= anzahl(); ++s) {
        if (!PokerSeatInGame(s)) continue;
        const int32_t d = pk().einsatz - sitz(s).gesetzt;
        if (d < 0 || d > kEinsatzAbstandMax)
            melden("ACHTUNG! Inkonsistenz Spieler" + std::to_string(s) +
                   ": poteinsatz-setsum = " + std::to_string(d));
    }
    if (pk().minErhoehung <= 0)
        melden("ACHTUNG! Inkonsistenz Spieler" + std::to_string(cg.aktSpieler) +
               ":  rminimum = " + std::to_string(pk().minErhoehung));
}

// Next seat in dealing direction with wrap-around: with 6 seats, clockwise 6 gives 1 and
// counterclockwise 1 gives 6.
int weiterGeben(int s) {
    const int n = anzahl();
    return central::gegenUhr(cg) ? (s <= 1 ? n : s - 1) : (s >= n ? 1 : s + 1);
}

// A round that is not open counts as finished. Otherwise every seat in the hand that is not all in
// must have matched the bet and acted. Aktion 11 marks a seat not yet asked this round; 0 marks a
// blind seat that still has its option. Bet and set amounts run over the whole hand, not per
// street.
bool rundeFertig() {
    if (pk().rundeOffen != 1) return true;
    for (int s = 1; s <= anzahl(); ++s) {
        const TPokerSitz& z = sitz(s);
        if (z.zustand != 1 || z.allIn) continue;
        if (z.gesetzt < pk().einsatz || z.aktion == 0 || z.aktion == 11) return false;
    }
    return true;
}

int nichtAllIn() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s)
        if (PokerSeatInHand(s) && !sitz(s).allIn) ++n;
    return n;
}

// Nobody has bet yet (gesetztFlag 0), and the search starts at the dealer, so the seat after the
// dealer acts first. Turn and river use the late limit step. All-in seats (aktion 2) keep their
// mark; every other seat in the hand goes back to not yet asked.
void wettrundeBeginnen(uint8_t strasse, bool spaet) {
    pk().strasse = strasse;
    pk().rundeOffen = 1;
    pk().gesetztFlag = 0;
    pk().erhoehungenRunde = 0;
    cg.aktSpieler = pk().dealer;
    pk().limitStufe = spaet ? pk().spaeteStufe : pk().preflopStufe;
    pk().minErhoehung = spaet ? pk().spaeteStufe : pk().bigBlind;
    for (int s = 1; s <= anzahl(); ++s)
        if (PokerSeatInHand(s) && sitz(s).aktion != 2) sitz(s).aktion = 11;
    unterZustand() = 4;
}

void boardKarten(int anzahlKarten, int position) {
    const int m = stapel(kTalon).anz;
    // With fewer cards on the talon than asked, nothing is dealt.
    if (m < anzahlKarten) return;
    glu::executemove(kTalon, m, kBoard, position, anzahlKarten, 0, 0);
}

// Seat on turn decides: the seat's situation, its flags and the question.
void naechsterSitz() {
    // Sub-state 3 waits for the answer; it becomes 8 below when the round is already over.
    unterZustand() = 3;
    cg.entscheidung.art = 0;
    if (rundeFertig()) {
        unterZustand() = 8;
        return;
    }
    // In phase 4 this is the next seat in the hand, skipping all-in seats unless every seat is all
    // in.
    cg.aktSpieler = nextSeat(1, true, false);
    const int s = cg.aktSpieler;
    TPokerSitz& z = sitz(s);
    pk().maxErhoehung = maxErhoehung(variante(), pk().limitStufe, pk().pot);
    pk().erhoehung = pk().minErhoehung;
    const Freiheit f = freiheit(lage(s));
    // The freedoms are copied onto the seat for the question; anwenden checks the answer again
    // against a fresh freiheit.
    z.chipsPlusGesetzt = chips(s) + z.gesetzt;
    z.kannMitgehen = f.kannMitgehen;
    z.kannErhoehen = f.kannErhoehen;
    z.allInErlaubt = f.allInErlaubt;
    // With one seat left in the hand, no question is asked and a call is answered for it, shown as
    // a button.
    if (PokerCountSeatsInHand() < 2) {
        central::antwort(cg, central::kWeiter, 0, kCall);
        cg.antwort.art = central::kKnopf;
        return;
    }
    central::entscheidungAbfragen(cg, 98);
}

// A strong "Profi" seat may answer the human's raise with a remark: the first seat in seat order
// whose dice, hand and level all agree.
void antwortAufErhoehung(int32_t betrag) {
    const int32_t bb = pk().bigBlind;
    for (int t = 2; t <= anzahl(); ++t) {
        if (!PokerSeatInHand(t)) continue;
        // A draw is taken for every seat in the hand before its other checks, so earlier seats
        // change the values later seats get. The tiers overlap: with bb 2, a raise of 12 passes
        // when u is below 0.3.
        const double u = rnd::optik::uniform();
        if (!((betrag >= 2 * bb && u < 0.1) || (betrag >= 5 * bb && u < 0.2) ||
              (betrag >= 10 * bb && u < 0.3)))
            continue;
        if (situationNeu) situationNeu(t);
        // gewinnChance lies on a 0..255 scale, and dividing by 2.55 gives percent (255 gives 100).
        // A seat needs 68 preflop and 60 later.
        const float p = sitz(t).gewinnChance / 2.55f;
        if (p < (pk().strasse <= 1 ? 68.0f : 60.0f)) continue;
        if (cg.sitzEinstellungen.at(t).staerke != 3) continue;
        // For example, p 86 gives bonus 5 and excitement 90. The -8 tier is reached only after the
        // flop, for p between 60 and 68.
        const int bonus = p >= 90 ? 10 : p >= 84 ? 5 : p >= 76 ? 0 : p >= 68 ? -4 : -8;
        PokerTableTalk(36, t, std::min(100, 85 + bonus));
        return;
    }
}

// Applies the answer of the seat on turn; false when the seat could not give it.
bool anwenden() {
    const int s = cg.aktSpieler;
    TPokerSitz& z = sitz(s);
    const int code = cg.antwort.wert2;
    const int32_t w1 = cg.antwort.wert1;
    const Lage l = lage(s);
    const Freiheit f = freiheit(l);
    const int32_t zuZahlen = std::max(0, pk().einsatz - z.gesetzt);
    const int32_t c = chips(s);
    // What a seat may not do at all is refused and asked again; a call or raise that costs more
    // than the seat has is paid with what it has, as an all-in.
    const bool ok = code == kFold || (code == kCheck && zuZahlen == 0) || code == kCall ||
                    (code == kRaise && f.kannErhoehen && w1 > 0) ||
                    (code == kAllIn && f.allInErlaubt && c > 0);
    if (!ok) return false;
    // The computer player's memory records each accepted answer before it changes the table.
    ki::aktionMerken(s, code, w1);
    int32_t zahlen = 0;
    auto allIn = [&] {
        z.aktion = 2;
        z.allIn = 1;
        pk().allInGeschehen = 1;
        sagen(s, "All In");
    };
    switch (code) {
        case kFold:
            z.aktion = 7;
            z.zustand = 2;
            sagen(s, "Ich passe");
            break;
        case kCheck:
            z.aktion = 3;
            sagen(s, "Ich halte");
            break;
        case kRaise: {
            z.letzterBetrag = w1;
            // 4 when someone already bet this round, 5 for the first bet; preflop the blinds have
            // set the flag.
            z.aktion = pk().gesetztFlag ? 4 : 5;
            pk().gesetztFlag = 1;
            // The raise is cut to the seat's maximum; one below the minimum is only reported, not
            // refused.
            int32_t betrag = std::min(w1, f.maxErhoehung);
            if (betrag < pk().minErhoehung)
                melden("ACHTUNG! Regelverstoss Raise(" + std::to_string(betrag) + ") unter Minimum(" +
                       std::to_string(pk().minErhoehung) + ")");
            pk().erhoehung = betrag;
            // The next raise must be at least this large; max keeps the minimum positive, as
            // pruefen expects.
            pk().minErhoehung = std::max(1, betrag);
            // Example: bet 10, seat has set 4, raise 8, 50 chips. It pays 14, so its total and the
            // bet become 18. With 14 chips or fewer, it pays them all and is all in.
            zahlen = zuZahlen + betrag;
            if (zahlen < c) {
                sagen(s, "Ich erhöhe");
                ++pk().erhoehungenHand;
                ++pk().erhoehungenRunde;
                ++z.erhoehungen;
            } else {
                zahlen = c;
                allIn();
            }
            pk().einsatz = std::max(pk().einsatz, z.gesetzt + zahlen);
            // This runs before the payment below adds to gesetzt, so the seat may still lag the
            // new bet here.
            pruefen();
            break;
        }
        case kAllIn:
            z.letzterBetrag = w1;
            pk().erhoehung = c;
            zahlen = c;
            pk().einsatz = std::max(pk().einsatz, z.gesetzt + c);
            pruefen();
            allIn();
            break;
        case kCall:
            z.letzterBetrag = w1;
            // Example: owing 6 with 5 chips, the seat pays 5 and is all in. Owing nothing, it pays
            // 0, and the call reads as a plain call.
            zahlen = std::min(zuZahlen, c);
            if (zahlen == c && c > 0) {
                allIn();
            } else {
                z.aktion = 1;
                sagen(s, "Ich gehe mit");
            }
            break;
        default:
            break;
    }
    // Only an amount actually paid moves chips and changes the pot and the seat's total.
    if (zahlen > 0) {
        geld(s, pokerchips::kPot, zahlen);
        pk().pot += zahlen;
        z.gesetzt += zahlen;
        pruefen();
    }
    // Only the human's raise invites a remark, with the amount asked for before any cut.
    if (s == 1 && code == kRaise) antwortAufErhoehung(w1);
    return true;
}

void antwortVerarbeiten() {
    // A refused answer asks the same seat again, and the sub-state stays 3.
    if (!anwenden()) {
        ++abgelehnt;
        central::entscheidungAbfragen(cg, 98);
        return;
    }
    unterZustand() = rundeFertig() ? 8 : 4;
}

void handUebergeben() {
    TGameResult r;
    // Each seat's result is its winnings less everything it set in the hand.
    for (int s = 1; s <= anzahl(); ++s) r.at(s) = sitz(s).gewinn - sitz(s).gesetzt;
    int sieger = 0;
    // The named winner is the lowest-numbered winning seat, or 0 when none wins.
    for (int s = 1; s <= anzahl(); ++s)
        if (sitz(s).gewinnt && sieger == 0) sieger = s;
    r.spieler = sieger;
    std::string t;
    announcePotWinners(t);
    r.text1 = t;
    spielliste::punkteTabelle(cg, r, false);
}

// Sub-state 8: set-up of the rounds, the board, the showdown and the payout.
void zwischenRunden() {
    int32_t& st = schritt();
    // Steps below 9 advance one per call. From 0, the first call reaches 1, sets up preflop, marks
    // it begun and returns to 0. The next call reaches 1 again and, coming from 0, keeps the mark,
    // so it resets the seats and opens the round. Every later step clears the mark.
    if (st < 9) {
        const int32_t vorher = st;
        ++st;
        if (vorher != 0) rundeBegonnen() = 0;
        // The betting steps 3, 5 and 7 are skipped when fewer than two seats can still bet. For
        // example, 2 goes to 3, but with one seat not all in it goes on to 4, the turn card.
        if ((st == 3 || st == 5 || st == 7) && nichtAllIn() < 2) ++st;
        // One seat left in the hand jumps straight to the settlement.
        if (PokerCountSeatsInHand() < 2) {
            st = 9;
            cg.ablauf.leerlauf = 0;
        }
    }
    switch (st) {
        case 1:
            if (!rundeBegonnen()) {
                pk().strasse = 1;
                pk().rundeOffen = 1;
                // The blinds count as the first bet, so a preflop raise is marked 4.
                pk().gesetztFlag = 1;
                pk().erhoehungenRunde = 0;
                pk().limitStufe = pk().preflopStufe;
                pk().maxErhoehung = 1000000;
                pk().minErhoehung = pk().bigBlind;
                rundeBegonnen() = 1;
                st = 0;
                return;
            }
            for (int s = 1; s <= anzahl(); ++s) {
                TPokerSitz& z = sitz(s);
                // Blind seats keep their posted amount; all others start at 0.
                if (!z.smallBlind && !z.bigBlind) z.gesetzt = 0;
                // A blind seat whose blind took its last chip is all in from the start.
                z.allIn = (s == pk().bbSitz || s == pk().sbSitz) && z.zustand == 1 && chips(s) == 0 ? 1 : 0;
                z.aktion = 11;
                z.blase.assign("");
                z.gewinnt = 0;
                z.gewinn = 0;
                z.erhoehungen = 0;
            }
            for (int s = 1; s <= anzahl(); ++s) {
                TPokerSitz& z = sitz(s);
                // This runs after the loop, so blind seats get aktion 0 and still have their
                // option.
                if (z.smallBlind || z.bigBlind) z.aktion = 0;
            }
            unterZustand() = 4;
            return;
        case 2:
            pk().strasse = 2;
            pk().rundeOffen = 0;
            boardKarten(3, 1);
            return;
        case 3:
            wettrundeBeginnen(3, false);
            return;
        case 4:
            pk().strasse = 4;
            pk().rundeOffen = 0;
            boardKarten(1, 4);
            return;
        case 5:
            wettrundeBeginnen(5, true);
            return;
        case 6:
            pk().strasse = 6;
            pk().rundeOffen = 0;
            boardKarten(1, 5);
            return;
        case 7:
            wettrundeBeginnen(7, true);
            return;
        case 8:
            // Seat 1 is left out. Other seats in the hand are marked shown, and their cards slide
            // open only with more than one seat in the hand and outside automatic play.
            for (int s = 2; s <= anzahl(); ++s) {
                if (!PokerSeatInHand(s)) continue;
                sitz(s).aktion = 10;
                // the cards are laid open where the table shows them
                if (PokerCountSeatsInHand() > 1 && !automatik) {
                    Pos6 p;
                    glu::openhandposition(s, p);
                    glu::movestack(p, s, 200.0f);
                }
            }
            st = 9;
            cg.ablauf.leerlauf = 0;
            return;
        case 9: {
            // Returns each tick until no seat's card stack still slides.
            for (int s = 1; s <= anzahl(); ++s)
                if (stapel(s).gleiten.active) return;
            markBestHands();
            for (int s = 1; s <= anzahl(); ++s)
                if (PokerSeatInHand(s)) sitz(s).aktion = 8;
            pk().tischZaehler = 0;
            st = 10;
            splitPot();
            ki::potVerteilt();
            pk().showdownKommentar = PokerShowdownComment() ? 1 : 0;
            return;
        }
        // Steps 10 to 12 take one tick each before the payout. Without a showdown remark, the
        // human's bubble reads "leer".
        case 10:
        case 11:
            if (PokerCountSeatsInHand() > 1 && !pk().showdownKommentar) sitz(1).blase.assign("leer");
            ++st;
            return;
        case 12:
            ++st;
            return;
        case 13: {
            // If the pot's chips cannot be split into the shares, one chip is broken and the step
            // repeats next tick.
            if (!pokerchips::potCanPayShares()) {
                pokerchips::breakPotChip();
                return;
            }
            updateAggression();
            for (int s = 1; s <= anzahl(); ++s)
                if (PokerSeatInHand(s) && sitz(s).gewinnt && sitz(s).gewinn > 0)
                    geld(pokerchips::kPot, s, sitz(s).gewinn);
            // 99 with sub-state 6 lets pokerStep hand the result over once.
            st = 99;
            unterZustand() = 6;
            return;
        }
        default:
            return;
    }
}

// Moves the positions on by one among seats in the game. Example, 4 seats with the last small
// blind at 2: small blind 3, dealer 2, big blind 4, first after it 1. A small blind of 0 or beyond
// the table starts the search at the last seat, so the first seat in the game from 1 gets the
// small blind.
void positionen() {
    pk().einsatz = pk().bigBlind;
    pruefen();
    const int alt[3] = {pk().sbSitz, pk().dealer, pk().bbSitz};
    cg.aktSpieler = pk().sbSitz >= 1 && pk().sbSitz <= anzahl() ? pk().sbSitz : anzahl();
    pk().sbSitz = nextSeat(1, false, true);
    cg.aktSpieler = pk().sbSitz;
    pk().dealer = previousSeat(1, false, true);
    pk().bbSitz = nextSeat(1, false, true);
    cg.aktSpieler = pk().bbSitz;
    pk().ersterNachBB = nextSeat(1, false, true);
    // The markers: 0 small blind, 1 dealer button, 2 big blind. A move takes the top marker of
    // its stack, and the bank stacks them as 0, 2, 1 from the bottom: queued in the order small
    // blind, big blind, button they leave it top first (the queue runs last in, first out).
    const int neu[3] = {pk().sbSitz, pk().dealer, pk().bbSitz};
    // All three markers still at the bank means they come from there; otherwise each comes from
    // its old seat. A marker with no old seat, or already at its new one, does not move.
    const bool vonBank = pokerchips::seat(pokerchips::kBank).stacks[pokerchips::kMarke].count >= 3;
    for (int code : {0, 2, 1}) {
        const int von = vonBank ? pokerchips::kBank : alt[code];
        if (von >= 1 && von != neu[code])
            chipanim::queueChipMove(von, neu[code], pokerchips::kMarkenWert, true, 0, 0);
    }
    schritt() = -2;
}

void blinds() {
    pk().pot = 0;
    const int bb = pk().bbSitz, sb = pk().sbSitz;
    // Each blind is capped at the seat's chips; the small blind is half the big, rounded down (5
    // gives 2). Step 0 makes the deal next.
    const int32_t b = std::min(pk().bigBlind, chips(bb));
    sitz(bb).gesetzt = b;
    geld(bb, pokerchips::kPot, b);
    pk().pot += b;
    const int32_t k = std::min(pk().bigBlind / 2, chips(sb));
    sitz(sb).gesetzt = k;
    geld(sb, pokerchips::kPot, k);
    pk().pot += k;
    sitz(sb).smallBlind = 1;
    sitz(bb).bigBlind = 1;
    schritt() = 0;
}

void karten() {
    // With the fast deal every seat gets its cards in one tick; the talon gives up its cards only
    // as they land, so each seat's deal skips the cards already on their way.
    const bool schnell = cg.ablaufEinstellung == 1;
    // unterwegs counts the cards dealt in this call that are still on the talon; k staggers the
    // fast deal by a quarter per seat.
    int unterwegs = 0, k = 0;
    do {
        cg.aktSpieler = weiterGeben(cg.aktSpieler);
        ++schritt();
        const int s = cg.aktSpieler;
        if (PokerSeatInGame(s)) {
            const int m = stapel(kTalon).anz;
            glu::dealcards(s, 2, unterwegs, 0, kTalon, schnell ? 0.25f * static_cast<float>(k++) : 0.0f);
            central::bewegungAbwarten(cg, kTalon, m - unterwegs - 1);
            unterwegs += 2;
        }
    } while (schnell && schritt() < anzahl());
    // Steps count every seat visited, in the game or not. After anzahl seats the hand enters phase
    // 4 at sub-state 8, step 0, where zwischenRunden takes over.
    if (schritt() >= anzahl()) {
        cg.phase.nr = 4;
        unterZustand() = 8;
        schritt() = 0;
    }
}

}  // namespace

// Seat numbers outside 1..kSitze are clamped, so sitz(0) is seat 1.
TPokerSitz& sitz(int s) { return pk().sitz.at(num::clamp(s, 1, kSitze)); }
int anzahl() { return num::clamp<int>(cg.ablauf.anzSpieler, 1, kSitze); }
// Split Limit wins over Pot Limit when both flags are set.
int variante() { return pk().splitLimit ? kSplitLimit : pk().potLimit ? kPotLimit : kNoLimit; }
int32_t chips(int s) { return pokerchips::seatChipTotal(s); }

// zustand 0 is out of the game, 1 in the hand, 2 folded: a folded seat is in the game but not in
// the hand.
bool PokerSeatInGame(int s) { return s >= 1 && s <= anzahl() && sitz(s).zustand != 0; }
bool PokerSeatInHand(int s) { return s >= 1 && s <= anzahl() && sitz(s).zustand == 1; }
int PokerCountSeatsInGame() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s) n += PokerSeatInGame(s);
    return n;
}
int PokerCountSeatsInHand() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s) n += PokerSeatInHand(s);
    return n;
}
int PokerCountAllInSeats() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s) n += PokerSeatInHand(s) && sitz(s).allIn;
    return n;
}
int PokerCountOthersWithRaises(int s) {
    int n = 0;
    for (int t = 1; t <= anzahl(); ++t) n += t != s && PokerSeatInHand(t) && sitz(t).erhoehungen > 0;
    return n;
}
// True also when no other seat is in the hand.
bool PokerOthersAllIn(int s) {
    for (int t = 1; t <= anzahl(); ++t)
        if (t != s && PokerSeatInHand(t) && !sitz(t).allIn) return false;
    return true;
}
int PokerDealerSeat() { return pk().dealer; }
int32_t PokerStartCash() { return pk().startGeld; }

int64_t PokerSeatMoney(int s) {
    // Until the first hand has handed out the start money, a seat still waiting for its share
    // holds nothing at the table, yet nobody has played.
    const bool startGeldAus = cg.phase.nr == 2 || (cg.phase.nr == 0 && haende() == 0);
    if (startGeldAus && PokerSeatInGame(s)) return pk().startGeld;
    return pokerchips::seatChipTotalSettled(s);
}

namespace {
// Walks steps seats in direction richtung with wrap-around, trying up to n seats per step. Outside
// phase 4, a non-strict walk accepts any seat. Otherwise a seat must be in the game, or in the
// hand with inHandOnly. A forward walk also skips all-in seats unless every seat in the hand is
// all in. If no seat fits, the n tries end back at the start seat.
int schreiten(int steps, bool inHandOnly, bool strict, int richtung, bool naechster) {
    const int n = anzahl();
    bool alleAllIn = true;
    for (int t = 1; t <= n; ++t)
        if (PokerSeatInHand(t) && !sitz(t).allIn) alleAllIn = false;
    auto angenommen = [&](int t) {
        if (!strict && cg.phase.nr != 4) return true;
        if (!inHandOnly) return sitz(t).zustand != 0;
        if (sitz(t).zustand != 1) return false;
        return !naechster || !sitz(t).allIn || alleAllIn;
    };
    int s = num::clamp<int>(cg.aktSpieler, 1, n);
    for (int k = 0; k < steps; ++k) {
        int t = s;
        for (int versuch = 0; versuch < n; ++versuch) {
            t += richtung;
            if (t > n) t = 1;
            if (t < 1) t = n;
            if (angenommen(t)) break;
        }
        s = t;
    }
    return s;
}
}  // namespace

int nextSeat(int steps, bool inHandOnly, bool strict) {
    return schreiten(steps, inHandOnly, strict, 1, true);
}
int previousSeat(int steps, bool inHandOnly, bool strict) {
    return schreiten(steps, inHandOnly, strict, -1, false);
}

Lage lage(int s) {
    Lage l;
    l.variante = variante();
    l.chips = chips(s);
    l.gesetzt = sitz(s).gesetzt;
    l.einsatz = pk().einsatz;
    l.minErhoehung = pk().minErhoehung;
    l.limitStufe = pk().limitStufe;
    l.pot = pk().pot;
    l.erhoehungenRunde = pk().erhoehungenRunde;
    l.preflop = pk().strasse <= 1;
    l.allIn = sitz(s).allIn != 0;
    return l;
}

void pokerStep(TCG&) {
    PokerTrace("abc[" + std::to_string(cg.ablauf.schrittZaehler) + "]");
    switch (cg.phase.nr) {
        // Before the first hand, phase 2 hands out start money; later hands start phase 1 at step
        // -1, the positions.
        case 0:
            cg.phase.nr = 1;
            schritt() = -1;
            if (haende() == 0) {
                cg.phase.nr = 2;
                schritt() = 0;
            }
            cg.ablauf.leerlauf = 0;
            // A hand left during its preflop round (the player ended the game there) leaves the
            // flag set; the next hand would then skip its preflop set-up and deal the flop first.
            rundeBegonnen() = 0;
            pk().erhoehungenHand = 0;
            pk().erhoehungenRunde = 0;
            pk().allInGeschehen = 0;
            ki::neueHand();
            // All kSitze seats are reset, including those beyond the table.
            for (int s = 1; s <= kSitze; ++s) {
                TPokerSitz& z = sitz(s);
                z.gesetzt = 0;
                z.allIn = 0;
                z.aktion = 11;
                z.blase.assign("");
                z.gewinnt = 0;
                z.gewinn = 0;
                z.smallBlind = z.bigBlind = 0;
                z.erhoehungen = 0;
                std::memset(z.besteHand, 0, sizeof z.besteHand);
            }
            break;
        case 2: {
            // The bank pays one seat per tick, or all seats at once with the fast setting.
            const bool schnell = cg.ablaufEinstellung == 1;
            do {
                cg.aktSpieler = weiterGeben(cg.aktSpieler);
                ++schritt();
                if (PokerSeatInGame(cg.aktSpieler)) geld(pokerchips::kBank, cg.aktSpieler, pk().startGeld);
            } while (schnell && schritt() < anzahl());
            if (schritt() >= anzahl()) {
                // rundeOffen 2 leaves no round open, so rundeFertig counts it as done.
                pk().rundeOffen = 2;
                cg.phase.nr = 1;
                schritt() = -1;
            }
            break;
        }
        case 1:
            // Phase 1 runs the positions (-1), then the blinds (-2), then the deal from 0.
            if (schritt() == -1)
                positionen();
            else if (schritt() == -2)
                blinds();
            else
                karten();
            break;
        case 4:
            // chips that have left a stack are taken out before anything counts them
            pokerchips::abgangEntfernen();
            if (cg.aktSpieler >= 1 && sitz(cg.aktSpieler).gesetzt < 0)
                melden("ACHTUNG! Fehler: Negative SetSum.a bei Spieler " + std::to_string(cg.aktSpieler));
            // While chips need change, the sub-state is left untouched until a later tick.
            if (pokerchips::needsChange()) {
                pokerchips::LowTerminateNew();
                PokerTrace(",low");
                break;
            }
            PokerTrace(",no");
            switch (unterZustand()) {
                case 8:
                    zwischenRunden();
                    break;
                case 4:
                    naechsterSitz();
                    break;
                case 3:
                    antwortVerarbeiten();
                    break;
                case 6:
                    // Moving to 100 keeps later ticks in sub-state 6 from handing the result over
                    // again.
                    if (schritt() == 99) {
                        schritt() = 100;
                        handUebergeben();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    PokerSeatCaptions();
}

void positionenEinpassen(TPoker& p, int n) {
    // Example for a 4-seat table: seat 6 becomes 0; seats 1..4, 0 and numbers above kSitze stay.
    const auto einpassen = [n](int32_t s) { return s > n && s <= kSitze ? 0 : s; };
    p.ersterNachBB = einpassen(p.ersterNachBB);
    p.sbSitz = einpassen(p.sbSitz);
    p.bbSitz = einpassen(p.bbSitz);
    p.dealer = einpassen(p.dealer);
}

// full starts a whole match; otherwise only the next hand's table is prepared and broke seats
// leave.
void newPokerGame(bool full) {
    chipanim::AnimationHandler.Clear();
    PokerTrace("pknewgame" + std::to_string(PokerCountSeatsInGame()));
    if (full) {
        pk().aggression = 100;
        PokerReadOptions();
    }
    central::neuesSpielAllgemein(cg);
    PokerCardOrder();
    TSpieler& t = stapel(kTalon);
    t.anz = gtool::deck52Fuellen(t, 1);
    // Every stack but the fresh deck starts empty: a trick game played before leaves its won
    // tricks on stacks 7..10, which a poker save would otherwise carry along.
    for (int s = 1; s <= ::kStapel; ++s)
        if (s != kTalon) {
            stapel(s).anz = 0;
            zwilling(s).anz = 0;
        }
    gtool::talonMischen();
    if (full) {
        // The bank's chip seat is initialised with false, every other seat with true.
        for (int s = 1; s <= 16; ++s) pokerchips::initChipSeat(s, s != pokerchips::kBank);
        // A save made before the first hand's positions are set must not name a seat of the
        // last match's larger table.
        positionenEinpassen(pk(), anzahl());
    }
    pk().geredet = 0;
    pk().richtung = 1;
    // A full start puts the turn on seat 2 or higher; with a single seat it is seat 1.
    if (full) cg.aktSpieler = anzahl() >= 2 ? static_cast<int>(rnd::random(anzahl() - 1)) + 2 : 1;
    for (int s = 1; s <= kSitze; ++s) {
        TPokerSitz& z = sitz(s);
        if (full) {
            z.zustand = s <= anzahl() ? 1 : 0;
            z.platz = 0;
        }
        // Folded seats (zustand 2) come back into the hand; seats out of the game stay out, except
        // on a full start.
        if (PokerSeatInGame(s) || (full && s <= anzahl())) {
            z.aktion = 11;
            z.zustand = 1;
            z.blase.assign("");
            z.gewinnt = 0;
            z.gewinn = 0;
            z.smallBlind = z.bigBlind = 0;
            z.erwartung = 0;
            z.gewinnChance = 0;
            z.ausgeschiedenIn = 0;
        }
    }
    if (!full) {
        // Broke seats are removed only after the loop has put every seat in the game back in the
        // hand.
        PokerRemoveBrokeSeats(false);
        PokerTrace("pokraus" + std::to_string(PokerCountSeatsInGame()));
    }
    // The last hand's pot was paid out: the panel would show it while the markers and the start
    // chips move, until the blinds are posted.
    pk().pot = 0;
    if (panelTexte) panelTexte(PokerPotText(), PokerBetText());
}

}  // namespace holdem
