// Registration of Texas Hold'em with the game core, the decision dialogs, the table engine, the
// chips, the result tables, the high scores and the saved games. Where Black Jack fills the same
// shared entry, the entry answers for poker while poker runs and hands on otherwise.
#include <algorithm>

#include "core/central.h"
#include "core/entscheidung.h"
#include "core/seams.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/geldtext.h"
#include "games/casino/holdem.h"
#include "games/casino/holdem_zaehler.h"
#include "games/casino/pokerchips.h"
#include "games/casino/sitzwahl.h"
#include "gui/pvl.h"
#include "table/overlays.h"
#include "table/render.h"
#include "table/szenenbild.h"
#include "table/tischhooks.h"

namespace holdem {

namespace {

// True only while the game core's current game id is poker; the pot payout hook below refuses
// every payout otherwise.
bool laeuft() { return cg.spielId == spiele::kPoker; }

// The amount to call is the table bet less what seat s has already set. For example, with a bet of
// 40 and 10 set, 30 is to pay. When the seat has matched or passed the bet, the shown amount is
// clamped to 0 and nichtsZuZahlen is set.
entscheidung::PokerLage pokerLage(int s) {
    entscheidung::PokerLage p;
    const bool de = PokerGermanTerms();
    const int32_t zuZahlen = cg.poker.einsatz - sitz(s).gesetzt;
    const bool gesetzt = cg.poker.gesetztFlag != 0;
    // Each of the five action labels is chosen by language, by whether a bet is already placed and
    // by whether anything is still to pay.
    for (int k = 0; k <= 4; ++k) geldtext::actionLabel(k, p.label[k], de, gesetzt, zuZahlen > 0);
    p.nichtsZuZahlen = zuZahlen <= 0;
    p.zuZahlen = geldtext::formatMoney(std::max(0, zuZahlen));
    p.erhoehung = geldtext::formatMoney(cg.poker.erhoehung);
    announcePotWinners(p.potGewinner);
    return p;
}

// Button 2 is allowed when the seat may call, or when it has already matched the bet so nothing is
// owed. Buttons 3 and 4 follow the seat's raise and all-in flags. Any other button number is
// always allowed.
bool erlaubtKnopf(int s, int knopf) {
    const TPokerSitz& z = sitz(s);
    if (knopf == 2) return z.kannMitgehen || cg.poker.einsatz <= z.gesetzt;
    if (knopf == 3) return z.kannErhoehen;
    if (knopf == 4) return z.allInErlaubt;
    return true;
}

// The four raise arrows of the poker row: all off first; for the human on turn with chips left
// beyond its set, up while the amount may still grow, down while it is above the minimum.
void UpdatePokerRaiseButtons() {
    pvl::TPVLApplication* a = central::dienste.app;
    const int d = central::ids.ingame;
    // Without an application or a valid in-game dialog, nothing is touched.
    if (!a || !a->validDialog(d)) return;
    const int s = cg.aktSpieler;
    const TPoker& pk = cg.poker;
    bool hoch = false, runter = false;
    if (s >= 1 && s <= 6 && chips(s) > 0) {
        const int32_t zuZahlen = std::max(0, pk.einsatz - sitz(s).gesetzt);
        const int32_t limit = maxErhoehung(variante(), pk.limitStufe, pk.pot);
        // For example, take a bet of 50, 20 set, a raise of 30, a limit of 100 and 80 chips. That
        // leaves 30 to call; 30 < 100 and 30 + 30 < 80, so the up arrows stay on.
        hoch = pk.erhoehung < limit && pk.erhoehung + zuZahlen < chips(s);
        runter = pk.erhoehung > pk.minErhoehung;
    }
    // Arrows 0 and 2 follow hoch and arrows 1 and 3 follow runter. Each arrow that exists is made
    // visible even when it ends up disabled.
    for (int k = 0; k < 4; ++k) {
        const int e = central::ids.chip[k];
        if (!a->validElement(d, e)) continue;
        a->SetVisible(d, e, true);
        a->SetEnabled(d, e, k % 2 == 0 ? hoch : runter);
    }
}

}  // namespace

// The core's poker entry is filled first, then poker's functions go into the hooks of the dialogs,
// table, chips, result lists and saved games. The counter is only initialised when it has no
// matches yet, so a later call keeps a running series.
void anmelden() {
    spiele::Eintrag e;
    e.spielSchritt = pokerStep;
    e.kiTick = kiTick;
    e.neuesSpiel = newPokerGame;
    e.block = &block;
    e.geladenAngleichen = geladenAngleichen;
    e.spielLaden = PokerRestoreView;
    e.highscoreText = PokerEnterHighscore;
    e.partieEnde = partieEnde;
    e.partieVorbei = PokerMatchOver;
    e.limitText = PokerLimitText;
    // The game result passed in is ignored; the text comes from poker's own pot result.
    e.abrechnungText = [](const TGameResult&, std::string& t) { PokerPotResultText(t); };
    spiele::anmelden(spiele::kPoker, e);

    entscheidung::fragen.poker = pokerLage;

    auto& t = tischhooks::tab();
    t.pokerZeigen = PokerRevealAtShowdown;
    t.kartenHub = sitzwahl::PokerCardLift;
    t.chipSchritt = chipanim::tischSchritt;
    glu::pokerRevealSeatCards = PokerRevealSeatCards;
    glu::chipDraw = chipdraw::DrawChips;
    szenenbild::chipStand = chipdraw::stand;
    szenenbild::chipRest = chipdraw::rest;

    auto& d = central::dienste;
    d.chipsFertig = chipanim::animationStep;
    d.chipsLeeren = chipanim::leeren;
    d.pokerTempo = [](float& f) {
        f = PokerSpeedFactor();
        return PokerSpeedUpActive();
    };
    d.pokerDeutsch = PokerGermanTerms;
    d.pokerErlaubt = erlaubtKnopf;
    // A seat counts as sitting out when its action code is 7.
    d.pokerSitzAus = [](int s) { return sitz(s).aktion == 7; };
    d.pokerKnoepfe = UpdatePokerRaiseButtons;

    // For poker, a straight with a low ace is always allowed.
    seams::spiele.pokerAceLowStraight = [] { return true; };
    seams::spiele.pokerSpeedUpActive = PokerSpeedUpActive;
    seams::spiele.pokerSpeedFactor = PokerSpeedFactor;

    pokerchips::sitzImSpiel[spiele::kPoker] = PokerSeatInGame;
    pokerchips::startGeld[spiele::kPoker] = []() -> int32_t {
        // When PokerStartCash gives zero or less, every seat starts with 100.
        return PokerStartCash() > 0 ? PokerStartCash() : 100;
    };
    pokerchips::pokerWaehrung = [] { return static_cast<int32_t>(cg.poker.waehrung); };
    pokerchips::markenSitz[spiele::kPoker] = [](int art) -> int {
        // Art 0 gives the small blind seat, 1 the dealer, and any other value the big blind seat.
        return art == 0 ? cg.poker.sbSitz : (art == 1 ? cg.poker.dealer : cg.poker.bbSitz);
    };
    pokerchips::potAuszahlung = [](int s, int& betrag) {
        // A payout happens only while poker runs, the seat is in the hand, it is flagged as
        // winning and its winnings are positive. Otherwise the hook returns false and betrag is
        // left unchanged.
        if (!laeuft() || !PokerSeatInHand(s) || !sitz(s).gewinnt || sitz(s).gewinn <= 0) return false;
        betrag = sitz(s).gewinn;
        return true;
    };

    spielliste::formatMoney = [](int64_t betrag, bool plus) { return geldtext::formatMoney(betrag, plus); };
    auto& k = spielliste::anbindung.sitze[spiele::kPoker];
    k.chips = PokerSeatMoney;
    k.imSpiel = PokerSeatInGame;
    k.platz = [](int s) { return static_cast<int>(sitz(s).platz); };
    k.pot = [](int s) -> int64_t { return sitz(s).gesetzt; };
    k.mindestEinsatz = []() -> int64_t { return cg.poker.bigBlind; };
    // Broke seats are removed before the playable seats are counted, so the count given to the
    // core already excludes them.
    k.pleiteSitze = [] {
        PokerRemoveBrokeSeats(true);
        cg.setzeSpielbareSitze(PokerCountPlayableSeats());
    };
    k.minStaerke = PokerMinOpponentLevel;
    k.blindInterval = []() -> int32_t { return cg.poker.intervall; };
    auto& l = spielliste::anbindung;
    l.pokerTrace = [](const std::string& tag) { PokerTrace(tag); };
    l.pokerSerieVorbei = [] { return PokerCounter.SeriesOver(); };
    l.pokerNaechstePartie = [] { PokerCounter.NextMatch(); };
    l.pokerSerieAbschliessen = [] { PokerCounter.Init(); };
    l.pokerNaechsteRunde = [] { PokerCounter.NextRound(); };

    spielstand::anbindung.chipsSichern = chipanim::sichern;
    spielstand::anbindung.chipsLaden = [](const ChipSaveRecord& r) { pokerchips::geladen = r; };
    if (PokerCounter.matches == 0) PokerCounter.Init();
}

}  // namespace holdem
