// Registration of Black Jack with the game core, the decision dialogs, the table engine, the
// result tables, the high scores and the saved games.
#include "core/central.h"
#include "core/entscheidung.h"
#include "core/highscore.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "core/spielstand.h"
#include "games/casino/blackjack.h"
#include "games/casino/blackjackki.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/geldtext.h"
#include "games/casino/pokerchips.h"
#include "table/render.h"
#include "table/szenenbild.h"
#include "table/tischhooks.h"

namespace blackjack {

// Fills shared callback tables with Black Jack's functions: the game core's entry, the decision
// dialogs' questions, the table engine's card and chip hooks, the central chip services, the
// result list's per-seat queries, the high score values and the save-game chip record. The lambdas
// read cg.blackjack or the seat records only when they are called, so they always see the current
// round rather than the state at registration. Each assignment overwrites whatever hook was there,
// which is why a second call after a reset binds everything again.
void anmelden() {
    spiele::Eintrag e;
    e.spielSchritt = spielSchritt;
    e.kiTick = blackjackki::kiTick;
    e.neuesSpiel = rundeStarten;
    e.block = &block;
    e.spielLaden = BlackJackRestoreView;
    e.highscoreText = BlackJackEnterHighscore;
    e.partieEnde = partieEnde;
    e.limitText = limitText;
    // The game result argument is ignored; the settlement text is built from the seat records
    // alone.
    e.abrechnungText = [](const TGameResult&, std::string& text) { BlackJackStatText(text); };
    spiele::anmelden(spiele::kBlackJack, e);

    // The bet dialog shows the current proposal formatted as money, read fresh each time it asks.
    entscheidung::fragen.blackjackEinsatz = [] {
        return geldtext::formatMoney(cg.blackjack.einsatzVorschlag);
    };
    entscheidung::fragen.blackjackVerdoppeln = BlackJackCanDouble;

    auto& t = tischhooks::tab();
    t.bjKarteOffen = BlackJackCardFaceUp;
    t.bjStapelLegen = BlackJackPlaceSeatPile;
    t.bjKarteZaehlen = blackjackki::bjKICountCard;
    t.chipSchritt = chipanim::tischSchritt;

    central::dienste.chipsFertig = chipanim::animationStep;
    central::dienste.chipsLeeren = chipanim::leeren;
    central::dienste.blackjackKnoepfe = geldtext::UpdateBlackJackBetButtons;
    glu::chipDraw = chipdraw::DrawChips;
    szenenbild::chipStand = chipdraw::stand;
    szenenbild::chipRest = chipdraw::rest;

    pokerchips::sitzImSpiel[spiele::kBlackJack] = BlackJackSeatActive;
    pokerchips::startGeld[spiele::kBlackJack] = [] { return cg.blackjack.regeln.startGeld; };

    spielliste::formatMoney = [](int64_t betrag, bool plus) { return geldtext::formatMoney(betrag, plus); };
    auto& l = spielliste::anbindung.sitze[spiele::kBlackJack];
    l.chips = [](int s) -> int64_t { return pokerchips::seatChipTotal(s); };
    l.imSpiel = BlackJackSeatActive;
    l.platz = [](int s) { return static_cast<int>(sitz(s).platz); };
    // A seat's pot is the chip total kept under index 8 + s, so seat 2's pot is slot 10.
    l.pot = [](int s) -> int64_t { return pokerchips::seatChipTotal(8 + s); };
    l.mindestEinsatz = []() -> int64_t { return cg.blackjack.regeln.minEinsatz; };
    // The dry run only counts and does not remove broke seats; the playable count is set after it,
    // so it reflects that pass.
    l.pleiteSitze = [] {
        BlackJackRemoveBrokeSeats(true);
        cg.setzeSpielbareSitze(BlackJackCountPlayableSeats());
    };
    l.minStaerke = BlackJackMinOpponentLevel;
    l.dealer = [] { return static_cast<int>(cg.blackjack.dealer); };

    auto& h = highscore::anbindung;
    // The high score money is seat 1's startChips.
    h.bjGeld = []() -> int64_t { return sitz(1).startChips; };
    h.bjStartGeld = []() -> int64_t { return cg.blackjack.regeln.startGeld; };
    h.bjMinStufe = BlackJackMinOpponentLevel;

    spielstand::anbindung.chipsSichern = chipanim::sichern;
    spielstand::anbindung.chipsLaden = [](const ChipSaveRecord& r) { pokerchips::geladen = r; };
}

}  // namespace blackjack
