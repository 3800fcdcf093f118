#include "games/casino/blackjack.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/gtool.h"
#include "core/highscore.h"
#include "core/panel.h"
#include "core/spielliste.h"
#include "games/casino/bjregeln.h"
#include "games/casino/blackjackki.h"
#include "games/casino/chipanim.h"
#include "games/casino/geldtext.h"
#include "games/casino/pokerchips.h"
#include "gui/pvl.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "platform/text.h"
#include "platform/ticks.h"
#include "table/glu.h"

namespace blackjack {

Optionen optionen[2];
void (*optionenLesen)(Optionen& o, bool kurz) = nullptr;
void (*spielAktivSetzen)(uint8_t zustand) = nullptr;

namespace {

using pokerchips::kBank;
using pokerchips::seatChipTotal;

constexpr int kTalon = 11;
constexpr int kAblage = 13;
// Counter values of phase 4: the dealer's showdown starts at 10, the dealer is done at 20, the
// round is over at 99 and settled at 100.
constexpr int kShowdown = 10, kDealerFertig = 20, kRundeAus = 99, kAbgerechnet = 100;

bool imSchritt = false;
TBlackjack& bj() { return cg.blackjack; }
const TBlackjackRegeln& regeln() { return cg.blackjack.regeln; }

TSpieler& stapel(int s) { return glu::spieler[s - 1]; }
TSpieler& zwilling(int s) { return glu::spielerZwilling[s - 1]; }

int karten(int s, karte* k) {
    if (s < 1 || s > 6) return 0;
    const TSpieler& st = stapel(s);
    const int n = num::clamp<int>(st.anz, 0, 20);
    for (int i = 1; i <= n; ++i) k[i - 1] = st.at(i).c;
    return n;
}

uint8_t& unterZustand() { return cg.antwort.warten; }
int32_t& zaehler() { return cg.phase.schritt; }
int dealer() { return bj().dealer; }

void sagen(const std::string& t, int s) { gtool::sagen(text::w(t), s, 0, false); }

// Moves money between chip seats; amounts out of a seat are taken greedily from its chips.
void geld(int von, int nach, int32_t betrag) {
    if (betrag <= 0) return;
    chipanim::queueChipMove(von, nach, betrag, false, von == kBank ? 0 : 4, 0);
}

// The next seat in table order; in phases 1, 4 and 10 seats out of the game are passed over,
// and after the showdown also the settled ones other than the dealer.
int naechster(int von, bool erledigteAuslassen) {
    const int n = anzahl();
    const int richtung = central::gegenUhr(cg) ? -1 : 1;
    const bool aktive = cg.phase.nr == 1 || cg.phase.nr == 4 || cg.phase.nr == 10;
    int s = num::clamp(von, 1, n);
    for (int k = 0; k < n; ++k) {
        s += richtung;
        if (s > n) s = 1;
        if (s < 1) s = n;
        if (aktive && sitz(s).zustand == 0) continue;
        if (erledigteAuslassen && sitz(s).zustand == 2 && s != dealer()) continue;
        return s;
    }
    return von;
}

void weiter(bool erledigteAuslassen = false) { cg.aktSpieler = naechster(cg.aktSpieler, erledigteAuslassen); }

void fragen(int art) {
    bj().entscheidungFlag = 1;
    central::entscheidungAbfragen(cg, art);
}

void karteGeben(int s) {
    const int m = stapel(kTalon).anz;
    if (m < 1) return;
    glu::dealcards(s, 1, 0, 0, kTalon, 0.0f);
    central::bewegungAbwarten(cg, kTalon, m);
}

bool karteVerdeckt(int s, int nr) { return !BlackJackCardFaceUp(s, nr); }

bool BlackJackTurnCards() {
    const int s = cg.aktSpieler;
    const int n = stapel(s).anz;
    int start = BlackJackLastHiddenCard(s);
    if (start == 0) return false;
    if (kurz() && karteVerdeckt(s, 1)) start = 1;
    for (int i = start; i <= n; ++i) {
        const bool offen = BlackJackCardFaceUp(s, i);
        const uint8_t art = offen ? 17 : ((kurz() && s != dealer()) ? 19 : 18);
        glu::movecard(s, i, s, i, 0, 6, art, 0.0f, 0, 0.0f);
        if (i <= 20) bj().offen[s - 1][i - 1] = 1;
    }
    central::bewegungAbwarten(cg, s, n);
    return true;
}

bool BlackJackAllSeatsDone() {
    for (int s = 1; s <= anzahl(); ++s)
        if (s != dealer() && sitz(s).zustand == 1) return false;
    return true;
}

void BlackJackShowTable() {
    // The human's hint belongs to its own turn: it goes once another seat, the dealer or the
    // showdown is on.
    if (cg.aktSpieler != 1 || zaehler() >= kShowdown) central::hinweisVerbergen();
    if (zaehler() >= kDealerFertig) {
        bj().entscheidungFlag = 0;
        if (central::dienste.app && central::dienste.app->validDialog(central::ids.ingame))
            central::dienste.app->InvsbDialog(central::ids.ingame);
    }
}

// The turn marker beside the seat on turn while the seats play; every other seat loses its own,
// whichever way the round goes and whatever seats it passed over, and outside the play the seat
// on turn shows none. From the showdown on nobody is to move: a marker left there would stand
// alone through the settlement and the score sheet.
void markenSetzen() {
    auto zeigen = [](int s, bool v) {
        if (s < 1 || s > 6) return;
        if (v)
            panel::icon(s, panel::bilder.dran);
        else if (panel::sitz[s].icon == panel::bilder.dran)
            panel::icon(s, 0);
    };
    const int akt = cg.aktSpieler;
    if (cg.phase.nr == 4 && zaehler() < kShowdown) {
        for (int s = 1; s <= anzahl(); ++s) zeigen(s, s == akt);
    } else if (cg.phase.nr == 4) {
        panel::amZug(0);
    } else {
        zeigen(akt, false);
    }
}

// The settlement text of one seat against the dealer and its result.
void vergleichen(int s) {
    TBlackjackSitz& z = sitz(s);
    // a natural beats any other 21; a bust counts nothing
    int eigen = handWert(s, -1);
    if (eigen > 21) eigen = 0;
    if (BlackJackIsNatural(s)) eigen += 1;
    int gegen = bj().dealerWert;
    if (gegen > 21) gegen = 0;
    if (BlackJackIsNatural(dealer())) gegen += 1;
    std::string t;
    if (gegen == 0 || eigen > gegen) {
        t = "Gewinnt mit " + BlackJackHandTextDative(s);
        z.ergebnis = 1;
        z.betrag = z.einsatz;
    } else if (eigen == gegen && !kurz()) {
        t = "Unentschieden mit " + BlackJackHandTextDative(s);
        z.ergebnis = 0;
        z.betrag = 0;
    } else {
        t = "Verliert mit " + BlackJackHandTextDative(s);
        z.ergebnis = -1;
        z.betrag = -z.einsatz;
    }
    bj().blasenSitz = s;
    bj().blasenText = text::w(t);
    blackjackki::kommentar(s);
    if (BlackJackIsNatural(s) && regeln().naturalDealer) bj().neuerDealer = s;
    unterZustand() = 6;
}

// While a seat's cards are collected the discard pile lies beside the talon.
void ablageNebenTalon() {
    for (TSpieler* a : {&stapel(kAblage), &zwilling(kAblage)}) {
        a->pos = stapel(kTalon).pos;
        a->pos.v[1] -= 380;
        a->aktPos = a->pos;
    }
}

// The cards of a seat fly onto the discard pile, laid face down like the talon's, the last card
// first; a player's cards lie a little higher than the dealer's. The next step puts them on the
// talon.
void einsammeln(int s) {
    const int n = stapel(s).anz;
    if (n < 1) return;
    if (kurz() && s != dealer() && s != 1 && zaehler() >= kDealerFertig) {
        for (TSpieler* st : {&stapel(s), &zwilling(s)})
            for (int i = 1, j = n; i < j; ++i, --j) std::swap(st->at(i).c, st->at(j).c);
    }
    ablageNebenTalon();
    const float hoehe = s == dealer() ? 0.0f : 2.0f;
    const int basis = stapel(kAblage).anz;
    for (int i = 0; i < n; ++i) {
        glu::talonPlatz(stapel(kAblage).at(basis + i + 1), 0.35f * static_cast<float>(i) + 0.3f + hoehe);
        glu::movecard(s, n - i, kAblage, basis + i + 1, 0, 3, 16, 0.0f, 0, 0.0f);
    }
    bj().gesammelt += n;
    central::bewegungAbwarten(cg, s, 1);
    bj().einsammeln = 1;
}

// The discard pile flies onto the talon, card i to the talon's slot count + i.
void ablageAufTalon() {
    const int t = stapel(kTalon).anz;
    const int k = num::clamp<int>(stapel(kAblage).anz, 0, kSlots - t);
    for (int i = 1; i <= k; ++i) glu::movecard(kAblage, i, kTalon, t + i, 0, 3, 15, 0.0f, 0, 0.0f);
    if (k > 0) central::bewegungAbwarten(cg, kAblage, k);
    bj().unterTalon = static_cast<uint8_t>(k);
    bj().einsammeln = 0;
}

// Cards of `quelle` (1..anz) go under the talon at once, in their order, and leave `quelle`.
void unterDenTalon(TSpieler& quelle, TSpieler& zwillingQuelle) {
    TSpieler& t = stapel(kTalon);
    const int k = num::clamp<int>(quelle.anz, 0, kSlots - t.anz);
    for (int i = t.anz; i >= 1; --i) {
        t.at(i + k).c = t.at(i).c;
        t.at(i + k).dealNr = t.at(i).dealNr;
    }
    for (int i = 1; i <= k; ++i) {
        t.at(i).c = quelle.at(i).c;
        t.at(i).dealNr = 0;
    }
    t.anz += k;
    quelle.anz = 0;
    zwillingQuelle.anz = 0;
}

// The collected cards that landed on the talon go under it: the deal takes from the top, and the
// next rounds must not be dealt the cards of the last one. On the table nothing changes, since
// every talon card lies face down in its slot's place.
void talonUnterlegen() {
    TSpieler& t = stapel(kTalon);
    const int k = std::min<int>(bj().unterTalon, t.anz);
    bj().unterTalon = 0;
    if (k < 1) return;
    static TSpieler oben;
    oben.anz = k;
    for (int i = 1; i <= k; ++i) oben.at(i).c = t.at(t.anz - k + i).c;
    t.anz -= k;
    unterDenTalon(oben, oben);
}

// A load drops the moves under way, so cards of a collect may still lie at a seat or on the
// discard pile when the round ends; they go under the talon before the next deal.
void restUnterTalon() {
    talonUnterlegen();
    for (int s = 1; s <= 6; ++s)
        if (stapel(s).anz > 0) unterDenTalon(stapel(s), zwilling(s));
    if (stapel(kAblage).anz > 0) unterDenTalon(stapel(kAblage), zwilling(kAblage));
    bj().einsammeln = 0;
}

void bezahlen() {
    const int s = cg.aktSpieler;
    TBlackjackSitz& z = sitz(s);
    if (s != dealer() && zaehler() >= kShowdown) {
        if (z.ergebnis < 0) {
            geld(8 + s, dealer(), z.einsatz);
        } else if (z.ergebnis == 0) {
            geld(8 + s, s, z.einsatz);
        } else {
            int32_t gewinn =
                bjregeln::gewinn(z.einsatz, BlackJackIsNatural(s), regeln().zweiAsseDoppelt, zweiAsse(s));
            const int32_t kasse = pokerchips::chipsAvailable(dealer(), pokerchips::kKeinTyp);
            if (gewinn > kasse) {
                sagen("Dealer ist pleite", dealer());
                gewinn = std::max<int32_t>(0, kasse);
            }
            // what was paid is what is booked
            z.betrag = gewinn;
            geld(dealer(), s, gewinn);
            geld(8 + s, s, z.einsatz);
        }
        z.zustand = 2;
    } else if (s != dealer()) {
        z.betrag = -z.einsatz;
        z.ergebnis = -1;
        z.zustand = 2;
        geld(8 + s, dealer(), z.einsatz);
    }
    einsammeln(s);
    weiter(zaehler() >= kShowdown);
    unterZustand() = 4;
}

void dealerWechsel() {
    const int n = anzahl();
    const bool pleite = seatChipTotal(dealer()) < regeln().minEinsatz;
    const bool turnus = kurz() && regeln().dealerWechsel == bj().rundenMitDealer + 1;
    if ((pleite || turnus) && bj().neuerDealer == 0) {
        int s = naechster(dealer(), false);
        for (int versuch = 1; seatChipTotal(s) < regeln().minEinsatz && versuch < n; ++versuch)
            s = naechster(s, false);
        bj().neuerDealer = s;
    }
    const int neu = bj().neuerDealer;
    if (neu != 0 && neu != dealer()) {
        sagen("Neuer Dealer", neu);
        chipanim::queueChipMove(8 + dealer(), 8 + neu, pokerchips::kMarkenWert, true, 0, 0);
    }
    unterZustand() = 6;
    zaehler() = kRundeAus;
}

void BlackJackSettleRound() {
    TGameResult r;
    int32_t dealerBetrag = 0;
    for (int s = 1; s <= anzahl(); ++s)
        if (s != dealer()) dealerBetrag -= sitz(s).betrag;
    sitz(dealer()).betrag = dealerBetrag;
    for (int s = 1; s <= anzahl(); ++s) r.at(s) = sitz(s).betrag;
    r.spieler = dealer();
    // the view goes back before the table reads the records
    for (int s = 1; s <= 6; ++s) bj().sitz.at(s) = bj().sicht.at(s);
    spielliste::punkteTabelle(cg, r, false);
}

void spielen() {
    const int akt = cg.aktSpieler;
    TBlackjackSitz& z = sitz(akt);
    uint8_t& u = unterZustand();
    int32_t& c = zaehler();

    if (c == kAbgerechnet) return;
    if (u == 6 && bj().blasenSitz != 0) {
        gtool::sagen(bj().blasenText.str(), bj().blasenSitz, 0, false);
        bj().blasenSitz = 0;
        return;
    }
    if (u == 0) {
        karteGeben(akt);
        u = 4;
        return;
    }
    if (c == kRundeAus && u != 6) {
        if (spielAktivSetzen) spielAktivSetzen(2);
        BlackJackSettleRound();
        c = kAbgerechnet;
        return;
    }
    if (c >= kDealerFertig && akt == dealer() && u != 6) {
        dealerWechsel();
        return;
    }
    if (u != 6 && BlackJackAllSeatsDone()) {
        u = 6;
        c = kRundeAus;
        return;
    }
    if (c >= kShowdown && u != 6) {
        if (akt != dealer()) {
            if (!BlackJackTurnCards()) vergleichen(akt);
            c += 1;
        } else if (c == kShowdown) {
            BlackJackTurnCards();
            c += 1;
        } else {
            bj().dealerWert = handWert(dealer(), -1);
            if (bj().dealerWert < 22)
                sagen("Dealer hat " + text::toUtf8(text::w(BlackJackHandText(dealer()))), dealer());
            else
                sagen("Dealer überzieht mit " + BlackJackHandTextDative(dealer()), dealer());
            c = kDealerFertig;
            weiter(true);
        }
        return;
    }
    if (u == 3 && cg.antwort.art == central::kKnopf) {
        switch (cg.antwort.wert2) {
            case 109:
                geld(akt, 8 + akt, z.einsatz);
                z.einsatz *= 2;
                z.verdoppelt = 1;
                sagen("Verdoppelt", akt);
                u = 0;
                return;
            case 75:
                sagen("Karte", akt);
                karteGeben(akt);
                u = 4;
                return;
            case 37:
                sagen("Keine Karte", akt);
                if (kurz() && akt == dealer()) {
                    c = kShowdown;
                } else {
                    weiter();
                }
                u = 4;
                return;
            default:
                break;
        }
    }
    // A click on the chips closes the question without answering it: it is asked again. The
    // Black Jack dealer is never asked: it draws by the rule, which is taken again.
    if (u == 3) {
        if (akt == dealer() && !kurz())
            u = 4;
        else
            fragen(107);
        return;
    }
    if (u == 4) {
        const int wert = handWert(akt, -1);
        if (akt == dealer()) {
            if (kurz() && wert <= 21) {
                if (!BlackJackTurnCards()) fragen(107);
                return;
            }
            karte k[20];
            const int n = karten(akt, k);
            if (!kurz() && bjregeln::dealerZieht(k, n, regeln().dealerSoft17)) {
                cg.antwort.art = central::kKnopf;
                cg.antwort.wert2 = 75;
                u = 3;
            } else {
                c = kShowdown;
            }
            return;
        }
        if (wert < 22) {
            if (z.verdoppelt && stapel(akt).anz >= 3)
                weiter();
            else
                fragen(107);
        } else {
            sagen("Verliert mit " + BlackJackHandTextDative(akt), akt);
            u = 6;
        }
        return;
    }
    if (u == 6) bezahlen();
}

int aktiveSitze() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s) n += sitz(s).zustand == 1 ? 1 : 0;
    return n;
}

void geben() {
    int32_t& c = zaehler();
    const int aktive = aktiveSitze();
    if (c < 0) {
        // the shuffle show: the talon's cards shuffle in place, once per pass
        const int n = stapel(kTalon).anz;
        // the direction the halves fly apart, one per pass, leaning the other way every pass
        const float richtung = static_cast<float>(rnd::optik::uniform()) * 0.4f + (c % 2 != 0 ? 1.27f : 1.57f);
        for (int i = 1; i <= n; ++i)
            if (glu::movecard(kTalon, i, kTalon, i, 0, 5, 0, 0.0f, 0, 0.0f))
                stapel(kTalon).at(i).bewegung.flightRandom = richtung;
        if (n > 0) central::bewegungAbwarten(cg, kTalon, n);
        c += 1;
        return;
    }
    if (c < 2 * aktive) {
        if (cg.ablaufEinstellung == 1) {
            // every card at once, with rising start delays
            int genommen = 0;
            float verzoegerung = 0;
            int s = cg.aktSpieler;
            glu::bjEroeffnung = true;
            for (int k = 0; k < aktive; ++k) {
                s = naechster(s, false);
                const int n = (kurz() && s == dealer()) ? 1 : 2;
                const int oben = stapel(kTalon).anz - genommen;
                if (oben < n) break;
                glu::dealcards(s, n, 0, oben, kTalon, verzoegerung);
                genommen += n;
                verzoegerung += 0.1f;
            }
            glu::bjEroeffnung = false;
            cg.aktSpieler = s;
            if (genommen > 0) central::bewegungAbwarten(cg, kTalon, stapel(kTalon).anz - genommen + 1);
            c += 2 * aktive;
            return;
        }
        weiter();
        c += 1;
        if (kurz() && cg.aktSpieler == dealer() && stapel(dealer()).anz >= 1) return;
        karteGeben(cg.aktSpieler);
        return;
    }
    cg.phase.nr = 4;
    c = 1;
    unterZustand() = 4;
    cg.aktSpieler = dealer();
    weiter();
}

void setzen() {
    uint8_t& u = unterZustand();
    const int akt = cg.aktSpieler;
    if (u == 4 && akt != dealer()) {
        const int32_t b = BlackJackClampBet(bj().letzterVorschlag);
        if (b < 0) {
            // A seat that cannot pay the minimum sits this round out and leaves at the next.
            sitz(akt).zustand = 0;
            weiter();
            zaehler() += 1;
            return;
        }
        bj().einsatzVorschlag = b;
        fragen(106);
        return;
    }
    // A click on the chips closes the question without answering it: it is asked again, with the
    // bet as the player had set it.
    if (u == 3 && cg.antwort.art != central::kKnopf) {
        fragen(106);
        return;
    }
    if (u == 3) {
        int32_t b = BlackJackClampBet(bj().einsatzVorschlag);
        if (b < 0) b = 0;
        sagen("Setzt " + text::toUtf8(geldtext::formatMoney(b)), akt);
        geld(akt, 8 + akt, b);
        sitz(akt).einsatz = b;
        weiter();
        zaehler() += 1;
        u = 4;
        return;
    }
    if (u == 4 && akt == dealer()) {
        cg.phase.nr = 1;
        zaehler() = cg.ablaufEinstellung == 1 ? -1 : -3;
        if (bj().mischenAusgelassen) zaehler() = 0;
        cg.aktSpieler = dealer();
    }
}

void startGeldVerteilen() {
    const int n = anzahl();
    int32_t& c = zaehler();
    if (c < n) {
        if (cg.ablaufEinstellung == 1) {
            for (int k = c; k < n; ++k) {
                weiter();
                geld(kBank, cg.aktSpieler, regeln().startGeld);
            }
            c = n;
            return;
        }
        weiter();
        c += 1;
        geld(kBank, cg.aktSpieler, regeln().startGeld);
        return;
    }
    if (c == n) {
        chipanim::queueChipMove(kBank, 8 + dealer(), pokerchips::kMarkenWert, true, 0, 0);
        c += 1;
        return;
    }
    cg.phase.nr = 10;
    unterZustand() = 4;
    cg.aktSpieler = dealer();
    weiter();
    c = 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

TBlackjackSitz& sitz(int s) {
    s = num::clamp(s, 1, 6);
    return imSchritt ? cg.blackjack.sicht.at(s) : cg.blackjack.sitz.at(s);
}

int anzahl() { return num::clamp<int>(cg.ablauf.anzSpieler, 1, 6); }
bool kurz() { return cg.blackjack.siebzehnUndVier != 0; }

int handWert(int s, int mode) {
    karte k[20];
    const int n = karten(s, k);
    return bjregeln::handWert(k, n, mode, kurz());
}

bool BlackJackIsNatural(int s) {
    karte k[20];
    const int n = karten(s, k);
    return bjregeln::istNatural(k, n, kurz());
}

bool zweiAsse(int s) {
    karte k[20];
    const int n = karten(s, k);
    return bjregeln::zweiAsse(k, n, kurz());
}

bool weicheSiebzehn(int s) {
    karte k[20];
    const int n = karten(s, k);
    return bjregeln::weicheSiebzehn(k, n, kurz());
}

bool BlackJackCardFaceUp(int s, int nr) {
    if (s < 0) s = -s;
    if (s < 1 || s > anzahl() || nr < 1 || nr > 20) return false;
    const bool flag = cg.blackjack.offen[s - 1][nr - 1] != 0;
    const bool istDealer = s == cg.blackjack.dealer;
    if (!kurz()) {
        if (nr != 2) return true;
        if (istDealer) return regeln().dealerZweiteOffen || flag;
        return regeln().spielerZweiteOffen || flag;
    }
    if (istDealer && nr >= 2) return true;
    return flag;
}

int BlackJackLastHiddenCard(int s) {
    const int n = num::clamp<int>(stapel(num::clamp(s, 1, 6)).anz, 0, 20);
    for (int i = n; i >= 1; --i)
        if (!BlackJackCardFaceUp(s, i)) return i;
    return 0;
}

bool BlackJackCanDouble() {
    const int s = cg.aktSpieler;
    if (s < 1 || s > 6 || kurz() || !regeln().verdoppeln) return false;
    return seatChipTotal(s) >= sitz(s).einsatz && stapel(s).anz < 3;
}

int32_t BlackJackClampBet(int32_t bet) {
    return bjregeln::clampBet(bet, regeln().minEinsatz, regeln().maxEinsatz, seatChipTotal(cg.aktSpieler));
}

std::string BlackJackHandText(int s) {
    if (BlackJackIsNatural(s)) return "Black Jack";
    return std::to_string(handWert(s, -1)) + " Punkte";
}

std::string BlackJackHandTextDative(int s) {
    if (BlackJackIsNatural(s)) return "Black Jack";
    return std::to_string(handWert(s, -1)) + " Punkten";
}

bool BlackJackSeatActive(int s) { return s >= 1 && s <= anzahl() && sitz(s).imSpiel != 0; }

int BlackJackCountActiveSeats() {
    int n = 0;
    for (int s = 1; s <= anzahl(); ++s) n += BlackJackSeatActive(s) ? 1 : 0;
    return n;
}

int BlackJackCountPlayableSeats() {
    int n = BlackJackCountActiveSeats();
    for (int s = 2; s <= anzahl(); ++s)
        if (BlackJackSeatActive(s) && seatChipTotal(s) < regeln().minEinsatz) --n;
    return n;
}

int BlackJackMinOpponentLevel() {
    if (anzahl() < 2) return 3;
    int m = 3;
    for (int s = 2; s <= anzahl(); ++s) m = std::min<int>(m, cg.sitzEinstellungen.at(s).staerke);
    return num::clamp(m, 1, 3);
}

void BlackJackRemoveBrokeSeats(bool dryRun) {
    int platz = BlackJackCountActiveSeats() + 1;
    for (int s = 1; s <= anzahl(); ++s)
        if (BlackJackSeatActive(s) && seatChipTotal(s) < regeln().minEinsatz) --platz;
    for (int s = 1; s <= anzahl(); ++s) {
        TBlackjackSitz& z = sitz(s);
        if (!BlackJackSeatActive(s) || seatChipTotal(s) >= regeln().minEinsatz) continue;
        z.platz = platz;
        if (!dryRun) {
            z.ausgeschieden = cg.spielliste.runden;
            z.zustand = 0;
            z.imSpiel = 0;
        }
    }
}

bool automatik = false;

bool BlackJackCheckGameEnd() {
    for (int s = 1; s <= anzahl(); ++s) sitz(s).startChips = seatChipTotal(s);
    if (regeln().rundenLimit <= cg.spielliste.runden) return true;
    if (!automatik && seatChipTotal(1) < regeln().minEinsatz) return true;
    int zahlen = 0;
    for (int s = 1; s <= anzahl(); ++s)
        if (BlackJackSeatActive(s) && seatChipTotal(s) >= regeln().minEinsatz) ++zahlen;
    if (zahlen < 2) {
        if (automatik) BlackJackRemoveBrokeSeats(false);
        return true;
    }
    return false;
}

void BlackJackEnterHighscore(std::string& text) {
    text.clear();
    const int tabelle = kurz() ? 11 : 9;
    const int stufe = BlackJackMinOpponentLevel();
    const int64_t punkte = std::max<int64_t>(0, sitz(1).startChips - regeln().startGeld) * 10;
    if (punkte < 1) return;
    int platz = 0;
    for (int p = 1; p <= 10; ++p)
        if (cg.highscore.at(tabelle, stufe, p).punkte <= punkte) {
            platz = p;
            break;
        }
    if (platz == 0) return;
    for (int p = 9; p >= platz; --p)
        cg.highscore.at(tabelle, stufe, p + 1) = cg.highscore.at(tabelle, stufe, p);
    THighscoreEintrag& e = cg.highscore.at(tabelle, stufe, platz);
    e.platz = static_cast<uint8_t>(platz);
    e.punkte = static_cast<int32_t>(punkte);
    e.name = cg.spieler.at(1).name.str().substr(0, 100);
    e.leer = 0;
    for (int p = platz + 1; p <= 10; ++p) cg.highscore.at(tabelle, stufe, p).platz = static_cast<uint8_t>(p);
    highscore::highscoreSpeichern(cg);
    text =
        text::w("Sie haben den ") + text::fromInt(platz) + text::w(". Platz in der Highscoreliste erreicht.");
}

// The result line of a round says nothing beyond the table.
void BlackJackStatText(std::string& text) { text.clear(); }

void BlackJackPlaceSeatPile(TSpieler& st) {
    const int i = st.id < 0 ? -st.id : st.id;
    const int n = anzahl();
    float r;
    if (i == 1) {
        r = 2.0f;
    } else {
        float x = static_cast<float>(i - 1);
        if (n >= 2 && n <= 5) x -= 0.1f * static_cast<float>(6 - n);
        r = n > 1 ? -((x / static_cast<float>(n - 1)) - 0.5f - 0.1f) * 100.0f : 0.0f;
    }
    const float a = (r + 97.0f) / 180.0f * 3.14159265f;
    st.pos.v[0] = 950.0f * std::cos(a) + 620.0f;
    st.pos.v[1] = 273.0f;
    st.pos.v[2] = -1000.0f * std::sin(a) - 60.0f;
    st.pos.v[3] = -80.0f;
    st.pos.v[4] = -6.0f;
    st.pos.v[5] = r;
    if (i == 1) {
        st.pos.v[0] = 750.0f;
        st.pos.v[2] = -160.0f;
    }
}

void BlackJackReadOptions(bool neueSerie) {
    Optionen& o = optionen[kurz() ? 1 : 0];
    if (optionenLesen) optionenLesen(o, kurz());
    TBlackjackRegeln& r = cg.blackjack.regeln;
    // A series that goes on keeps its seats and their money, whatever count the page shows.
    if (neueSerie) {
        const int n = num::clamp(o.spieler, 2, 6);
        cg.ablauf.anzSpieler = n;
        if (central::dienste.spielerAnzahlSetzen) central::dienste.spielerAnzahlSetzen(n);
    }
    r.rundenLimit = bjregeln::rundenLimit(o.runden);
    cg.blackjack.waehrung = o.waehrung;
    r.startGeld = o.startGeld == 1 ? 100 : (o.startGeld == 2 ? 200 : 500);
    r.minEinsatz = bjregeln::minBetStep(o.minEinsatz, kurz(), kurz() ? 1 : 2);
    r.maxEinsatz = bjregeln::maxBetStep(o.maxEinsatz, kurz(), kurz() ? 10 : 10);
    if (r.maxEinsatz < r.minEinsatz) r.maxEinsatz = r.minEinsatz;
    r.dealerZweiteOffen = (!kurz() && o.zweiteKarte == 1) ? 1 : 0;
    r.spielerZweiteOffen = (!kurz() && o.zweiteKarte <= 2) ? 1 : 0;
    r.naturalDealer = o.naturalDealer ? 1 : 0;
    r.dealerSoft17 = o.keinSoft17 ? 0 : 1;
    r.verdoppeln = (!kurz() && o.verdoppeln) ? 1 : 0;
    constexpr int32_t wechsel[5] = {-1, -1, 3, 5, 10};
    r.dealerWechsel = kurz() ? wechsel[num::clamp(o.dealerWechsel, 1, 4)] : -1;
    r.zweiAsseDoppelt = (kurz() && o.zweiAsseDoppelt) ? 1 : 0;
    r.mischen = o.mischen ? 1 : 0;
    cg.blackjack.deckAnzahl = num::clamp(o.decks, 1, 3);
}

void rundeStarten(bool neueSerie) {
    TBlackjack& b = cg.blackjack;
    if (neueSerie) {
        b.rundenMitDealer = 0;
        b.gesammelt = 0;
    } else {
        restUnterTalon();
    }
    BlackJackReadOptions(neueSerie);
    central::neuesSpielAllgemein(cg);
    const int n = anzahl();
    b.mischenAusgelassen = (!b.regeln.mischen && b.gesammelt < 39) ? 1 : 0;
    if (neueSerie || !b.mischenAusgelassen) {
        TSpieler& t = stapel(kTalon);
        const int k = kurz() ? gtool::deck32Fuellen(t, b.deckAnzahl) : gtool::deck52Fuellen(t, b.deckAnzahl);
        t.anz = k;
        stapel(kAblage).anz = 0;
        gtool::talonMischen();
        b.gesammelt = 0;
        blackjackki::bjKIInitDeck(k);
        b.mischenAusgelassen = 0;
    }
    if (neueSerie) {
        b.letzterVorschlag = b.regeln.minEinsatz;
        b.dealer = n >= 2 ? rnd::random(n - 1) + 2 : 1;
        b.einsammeln = 0;
        b.unterTalon = 0;
        b.blasenSitz = 0;
        b.neuerDealer = 0;
        chipanim::AnimationHandler.Clear();
        pokerchips::initChipSeat(kBank, false);
        pokerchips::initChipSeat(pokerchips::kPot, true);
        for (int s = 1; s <= 6; ++s) {
            pokerchips::initChipSeat(s, true);
            pokerchips::initChipSeat(8 + s, true);
            TBlackjackSitz& z = b.sitz.at(s);
            z = TBlackjackSitz{};
            z.imSpiel = s <= n ? 1 : 0;
            b.sicht.at(s) = z;
        }
        for (int s = 1; s <= 16; ++s)
            if (s != kTalon) {
                stapel(s).anz = 0;
                zwilling(s).anz = 0;
            }
    }
    for (int s = 1; s <= 6; ++s) {
        TBlackjackSitz& z = b.sitz.at(s);
        if (z.imSpiel) {
            z.zustand = 1;
            z.verdoppelt = 0;
            z.einsatz = 0;
            z.betrag = 0;
            z.ergebnis = 0;
        }
        stapel(s).anz = 0;
        zwilling(s).anz = 0;
    }
    std::memset(b.offen, 0, sizeof(b.offen));
    if (!neueSerie) {
        if (b.neuerDealer != 0) {
            b.dealer = b.neuerDealer;
            b.rundenMitDealer = 0;
        } else {
            b.rundenMitDealer += 1;
        }
        b.neuerDealer = 0;
        BlackJackRemoveBrokeSeats(false);
        // A broke dealer has left: the marker goes to the next seat still playing.
        if (!BlackJackSeatActive(b.dealer)) {
            const int alt = b.dealer;
            for (int k = 1; k <= n; ++k) {
                const int s = (alt - 1 + k) % n + 1;
                if (BlackJackSeatActive(s)) {
                    b.dealer = s;
                    break;
                }
            }
            // the game core empties the chip queue after this: the marker is put over at once
            if (b.dealer != alt) pokerchips::markeVersetzen(8 + alt, 8 + b.dealer);
        }
    }
    for (int s = 1; s <= 6; ++s) b.sicht.at(s) = b.sitz.at(s);
    chipanim::bankMovesAudible = 0;
    cg.phase.schritt = 0;
    cg.antwort.warten = 0;
    b.entscheidungFlag = 0;
}

void spielSchritt(TCG&) {
    TBlackjack& b = cg.blackjack;
    for (int s = 1; s <= 6; ++s) b.sicht.at(s) = b.sitz.at(s);
    imSchritt = true;
    cg.ablauf.schrittZaehler += 1;

    if (pokerchips::needsChange()) {
        pokerchips::LowTerminateNew();
    } else if (b.einsammeln) {
        if (glu::zugliste.anz == 0) ablageAufTalon();
    } else if (b.unterTalon) {
        if (glu::zugliste.anz == 0) talonUnterlegen();
    } else {
        switch (cg.phase.nr) {
            case 0:
                cg.aktSpieler = b.dealer;
                cg.schrittZeit.tick = ticks::now();
                cg.phase.nr = 2;
                zaehler() = cg.spielliste.runden == 0 ? 0 : anzahl() + 1;
                break;
            case 2:
                startGeldVerteilen();
                break;
            case 10:
                setzen();
                break;
            case 1:
                geben();
                break;
            case 4:
                spielen();
                BlackJackShowTable();
                break;
            default:
                break;
        }
    }
    markenSetzen();
    for (int s = 1; s <= 6; ++s) b.sitz.at(s) = b.sicht.at(s);
    imSchritt = false;
}

namespace felder {

// The steps each phase of the flow sets. Phase 0 never reads its step; the start money counts the
// seats served, the bets the seats asked; the deal counts from -3 (shuffle and burn) through two
// cards a seat; play numbers its sub-steps up to the showdown (10), the dealer (20), the round's
// end (99) and its settlement (100), which the booking keeps.
constexpr blockpruefung::Schritte kSchritte[] = {
    {0, INT32_MIN, INT32_MAX}, {2, 0, 7}, {10, 0, 7}, {1, -3, 30}, {4, 0, kAbgerechnet}, {5, 0, kAbgerechnet},
};

using namespace blockpruefung;
using blockpruefung::sitz;
// Chips: the table's few thousand, far from overflow when two amounts are added.
constexpr int32_t kGeld = 1000000000;

#define F(m, regel) BP_FELD(TBlackjackRegeln, m, regel)
constexpr Feld kRegelFelder[] = {
    F(rundenLimit, beliebig()),
    F(startGeld, zahl(0, kGeld, "Startgeld")),
    F(minEinsatz, zahl(0, kGeld, "Mindesteinsatz")),
    F(maxEinsatz, zahl(0, kGeld, "Höchsteinsatz")),
    F(naturalDealer, schalter()),
    F(dealerZweiteOffen, schalter()),
    F(spielerZweiteOffen, schalter()),
    F(dealerSoft17, schalter()),
    F(dealerWechsel, beliebig()),
    F(zweiAsseDoppelt, schalter()),
    F(verdoppeln, schalter()),
    F(mischen, schalter()),
    F(frei, frei()),
};
#undef F
constexpr Tabelle kRegelTabelle = tabelle("TBlackjackRegeln", sizeof(TBlackjackRegeln), kRegelFelder);

#define F(m, regel) BP_FELD(TBlackjackSitz, m, regel)
constexpr Feld kSitzFelder[] = {
    F(zustand, zahl(0, 2, "Zustand")),
    F(imSpiel, schalter()),
    F(verdoppelt, schalter()),
    F(frei1, frei()),
    F(einsatz, zahl(0, kGeld, "Einsatz")),
    F(startChips, zahl(0, kGeld, "Startchips")),
    F(ergebnis, zahl(-1, 1, "Ergebnis")),
    F(betrag, zahl(-kGeld, kGeld, "Betrag")),
    F(platz, zahl(0, 6, "Platz")),
    F(ausgeschieden, beliebig()),
    F(text, kurztext("Text")),
    F(frei2, frei()),
    F(textWert, beliebig()),
};
#undef F
constexpr Tabelle kSitzTabelle = tabelle("TBlackjackSitz", sizeof(TBlackjackSitz), kSitzFelder);

#define F(m, regel) BP_FELD(TBlackjackKI, m, regel)
constexpr Feld kKiFelder[] = {
    F(laufend, zahl(-kZaehlerMax, kZaehlerMax, "Zählung")),
    F(gesehenAnz, zahl(0, kZaehlerMax, "gesehene Karten")),
    F(talonBeimMischen, zahl(0, kZaehlerMax, "Talon beim Mischen")),
    F(index, zahl(0, kBjGesehenMax, "gesehene Karten")),
    F(stil, zahl(0, 2, "Setzstil")),
    F(frei, frei()),
    F(gesehenT, zahl(0, 13, "gesehene Karte")),
    F(gesehenF, zahl(0, 4, "gesehene Karte")),
};
#undef F
constexpr Tabelle kKiTabelle = tabelle("TBlackjackKI", sizeof(TBlackjackKI), kKiFelder);

#define F(m, regel) BP_FELD(TBlackjack, m, regel)
constexpr Feld kFelder[] = {
    F(deckAnzahl, zahl(1, 3, "Kartenspiele")),
    F(regeln, satz(kRegelTabelle)),
    F(waehrung, beliebig()),
    F(einsatzVorschlag, zahl(0, kGeld, "Einsatzvorschlag")),
    F(dealer, sitz(0, "Dealer")),
    F(neuerDealer, sitz(0, "nächster Dealer")),
    F(rundenMitDealer, zahl(0, kZaehlerMax, "Runden mit Dealer")),
    F(dealerWert, zahl(0, kZaehlerMax, "Dealerwert")),
    F(blasenSitz, sitz(0, "Sprechblase")),
    F(blasenText, kurztext("Sprechblase")),
    F(einsammeln, schalter()),
    F(mischenAusgelassen, schalter()),
    F(entscheidungFlag, schalter()),
    F(unterTalon, zahl(0, kSlots, "Karten unter den Talon")),
    F(gesammelt, zahl(0, kZaehlerMax, "gesammelte Karten")),
    F(letzterVorschlag, zahl(0, kGeld, "letzter Einsatz")),
    F(offen, schalter()),
    F(sitz, satz(kSitzTabelle, "Spieler")),
    F(sicht, satz(kSitzTabelle, "Spieler")),
    F(ki, satz(kKiTabelle)),
    F(bereich1, frei()),
    F(siebzehnUndVier, schalter()),
    F(bereich2, frei()),
};
#undef F
constexpr Tabelle kTabelle = tabelle("TBlackjack", sizeof(TBlackjack), kFelder);

// The 52 cards, or for 17 und 4 the 32, once per deck (deck52Fuellen, deck32Fuellen).
int deck(const TCG& g, const karte& k) {
    return deckKarte(k, 1, g.blackjack.siebzehnUndVier ? 8 : 13,
                     std::clamp<int>(g.blackjack.deckAnzahl, 1, 3));
}
// Every card counts at least one, so a hand that may still draw holds at most 21 cards, and the
// card that breaks it makes 22; the deal gives two. A card dealt raises the hand's count before
// it arrives, which leaves the top slot empty or showing a card of an earlier round: only while
// the round waits on the talon for a card of the deal or a seat's draw.
Stapelregel stapel(const TCG& g, int s);
// One card a step, the steps before 0 shuffle. All at once, step 0 gives two cards to every seat
// in the round and sets the step past them: below that it gives them all again.
int ausgeteilt(const TCG& g) {
    int aktive = 0;
    for (int s = 1; s <= g.ablauf.anzSpieler; ++s) aktive += g.blackjack.sitz.at(s).zustand == 1 ? 1 : 0;
    if (g.ablaufEinstellung == 1 && g.phase.schritt < 2 * aktive) return 0;
    return std::max(0, g.phase.schritt);
}
constexpr Tisch kTischregel = {deck, stapel, ausgeteilt};
// A round starts with the seats' cards gone; the start money (2), the bets (10) and the deal's
// first steps (the shuffle up to step 0) come before a seat's first card.
Stapelregel stapel(const TCG& g, int s) {
    const int p = g.phase.nr;
    const bool geben = p == 1;
    const bool vorKarten = p == 0 || p == 2 || p == 10 || (geben && g.phase.schritt <= 0);
    // the deal all at once gives every seat its cards together; a draw goes to the seat on turn
    const bool zieht = g.bewegungWarten.aktiv != 0 && g.bewegungWarten.halter == kTalon &&
                       (geben || s == g.aktSpieler);
    if (s >= 1 && s <= g.ablauf.anzSpieler)
        return vorKarten ? inPhase(bis(0)) : Stapelregel{.max = geben ? 2 : 22, .unterwegs = zieht ? 1 : 0};
    if (s == kTalon) return bis(deckGroesse(g, kTischregel), geben);
    if (s == kAblage) return bis(deckGroesse(g, kTischregel));
    return unbenutzt(g, s, false);
}

// A round starts with every seat that plays it unsettled; a seat is settled (state 2) only in the
// play, once it is paid. From the deal on, a seat still in the round other than the dealer has set
// its bet, which its pay-out and the collect take from the area before it.
void beziehungen(Befund& b, const TCG& g) {
    const int p = g.phase.nr;
    const bool gesetzt = p == 1 || p == 4;
    for (int s = 1; s <= g.ablauf.anzSpieler && b.ok(); ++s) {
        const TBlackjackSitz& z = g.blackjack.sitz.at(s);
        const std::string sitz = "Spieler " + text::fromInt(s) + ": ";
        if (p != 4 && p != 5) b.zahlInPhase(z.zustand, 0, 1, sitz + "Zustand", g);
        if (gesetzt && z.zustand == 1 && s != g.blackjack.dealer)
            b.zahlInPhase(z.einsatz, 1, kGeld, sitz + "Einsatz", g);
    }
}

// The chips against the seats: a seat's bet lies in the area before it while it plays the round
// (a settled seat's has gone), and once the start money is out the money at the table is every
// seat's start money, which the rounds only pass between the seats.
void chips(Befund& b, const TCG& g, const ChipSaveRecord& r) {
    pokerchips::pruefen(b, g, r, 1);
    const int n = g.ablauf.anzSpieler;
    int64_t summe = 0;
    for (int s = 1; s <= n && b.ok(); ++s) {
        const TBlackjackSitz& z = g.blackjack.sitz.at(s);
        const int64_t feld = pokerchips::geld(r.at(8 + s)), soll = z.zustand == 1 ? z.einsatz : 0;
        if (feld != soll)
            b.fehler("Spieler " + text::fromInt(s) + ": Einsatz " + text::fromInt(soll) +
                     ", Chips im Einsatzfeld " + text::fromInt(feld));
        summe += pokerchips::geld(r.at(s)) + feld;
    }
    // The start money goes out one seat a step, all at once at the fast pace; a new series
    // starts at phase 0 from whatever the last one left.
    const int32_t c = g.phase.schritt;
    const int64_t bedient = g.phase.nr == 2 ? std::clamp(c, 0, n) : g.phase.nr == 0 ? -1 : n;
    if (b.ok() && bedient >= 0 && summe != bedient * g.blackjack.regeln.startGeld)
        b.fehler("Geld am Tisch " + text::fromInt(summe) + " statt " +
                 text::fromInt(bedient * g.blackjack.regeln.startGeld));
}

}  // namespace felder

const blockpruefung::Block block = {{.spielerMin = 1,
                                     .spielerMax = 6,
                                     .phaseMax = 10,
                                     .amZugMax = 6,
                                     .schritte = felder::kSchritte,
                                     .anzSchritte = std::size(felder::kSchritte),
                                     .tisch = &felder::kTischregel},
                                    offsetof(TCG, blackjack),
                                    &felder::kTabelle,
                                    felder::beziehungen,
                                    felder::chips};

void BlackJackRestoreView() {
    // Cards still flying belong to the game the load replaced, and so do chips queued or in the
    // air: landing, they would take the slots of the loaded stacks.
    glu::bewegungenVerwerfen();
    chipanim::AnimationHandler.Clear();
    central::tischWiederherstellen(cg);
    pokerchips::RestoreChipCounts(pokerchips::geladen);
    for (int s = 1; s <= kStapel; ++s) {
        zwilling(s).pos = stapel(s).pos;
    }
    ablageNebenTalon();
    for (int i = 1; i <= stapel(kAblage).anz; ++i) glu::talonPlatz(stapel(kAblage).at(i), 2.0f * static_cast<float>(i));
    // Each card lies as its deal laid it: in its own slot's place, face up or down by the
    // face-up rule (the saved stacks hold no places).
    for (int s = 1; s <= anzahl(); ++s)
        for (int i = 1; i <= stapel(s).anz && i <= 20; ++i)
            glu::LayoutCardPositions(s, i, 1, BlackJackCardFaceUp(s, i) ? 3 : 2, 2, 0);
    markenSetzen();
    geldtext::UpdateBlackJackBetButtons();
}

bool partieEnde() { return BlackJackCheckGameEnd(); }

void limitText(std::string& text) {
    text = text::w("Runde ") + text::fromInt(cg.spielliste.runden) + text::w(" von ") +
           text::fromInt(regeln().rundenLimit);
}

bool rundeVorbei(const TCG& g) {
    return g.spielId == 9 && (g.phase.nr == 4 || g.phase.nr == 5) && g.phase.schritt == kAbgerechnet;
}

int64_t tischGeld() {
    int64_t summe = 0;
    for (int s = 1; s <= anzahl(); ++s) summe += seatChipTotal(s) + seatChipTotal(8 + s);
    return summe;
}

bool BlackJackEventHook(int) { return true; }

std::vector<std::string> BlackJackBetTexts(bool hoechst, bool kurz, int waehrungListe) {
    std::vector<std::string> t;
    for (int i = 1; i <= 5; ++i)
        t.push_back(geldtext::formatMoneyIn(hoechst ? bjregeln::maxBetStep(i, kurz, 0) : bjregeln::minBetStep(i, kurz, 0),
                                            waehrungListe));
    return t;
}

void einsatzKnopf(int knopf) {
    static constexpr int lang[4] = {2, -2, 8, -8}, kurzSchritt[4] = {1, -1, 5, -5};
    if (knopf < 0 || knopf > 3) return;
    TBlackjack& b = cg.blackjack;
    const int32_t neu = BlackJackClampBet(b.einsatzVorschlag + (kurz() ? kurzSchritt[knopf] : lang[knopf]));
    if (neu < 0) return;
    b.einsatzVorschlag = neu;
    b.letzterVorschlag = neu;
    pvl::TPVLApplication* a = central::dienste.app;
    const int d = central::ids.ingame, e = central::ids.reihe[1][1];
    if (a && a->validElement(d, e))
        a->SetCaption(d, e, "!" + geldtext::formatMoney(neu) + text::w(" setzen"));
    geldtext::UpdateBlackJackBetButtons();
}

}  // namespace blackjack
