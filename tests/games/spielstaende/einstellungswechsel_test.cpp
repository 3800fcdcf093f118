// The display settings "Austeilen" and "Richtung" may be switched at any moment of a game, and a
// save may be loaded after a switch: a round goes on as it began, and a new value applies from the
// next deal. For every game, seat count and deal style each of the two is switched inside the
// first deal (and amid the chips set before it) and inside the play after it, live and between a
// save and its load: the deal ends with every stack as it ends without the switch, the play takes
// the course it takes without it, every later save is taken, no consistency message comes, every
// card of the deck stays once, and the next deal, which takes the new value, is played.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/central.h"
#include "core/envparam.h"
#include "core/spielstand.h"
#include "games/casino/chipanim.h"
#include "games/casino/pokerchips.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/alle_faelle.h"
#include "games/spielstaende/jede_karte.h"
#include "games/spielstaende/spielstand_ordner.h"
#include "harness/lib/harness.h"
#include "platform/rnd.h"

namespace {
namespace wechsel {

using alle_spiele::Fall;
using alle_spiele::kGeben;
using spielstand_test::meldungen;
using spielstand_test::ruhig;
using spielstand_test::stapelBild;

// A run that does not come to its end in so many frames, its replays included, fails.
constexpr int kFrames = 12000;
// The play after the first deal is switched live at its 3rd frame and through a load at its
// 25th; its course is compared over 100 frames, and it goes on for 100 more before a new game
// brings the next deal, of which the run plays 20 frames of play.
constexpr int kLiveBei = 3;
constexpr int kLadenBei = 25;
constexpr int kVergleich = 100;
constexpr int kWeiter = 100;
constexpr int kNachDeal = 20;
// The saves are checked at every 10th frame and loaded at every 100th.
constexpr int kPruefenAlle = 10;
constexpr int kLadenAlle = 100;

enum class Schalter { austeilen, richtung };
const char* name(Schalter s) { return s == Schalter::austeilen ? "Austeilen" : "Richtung"; }

// The other value of the setting, as a click on the display page sets it.
void umschalten(Schalter s) {
    int32_t& v = s == Schalter::austeilen ? envParam.austeilen : envParam.spielrichtung;
    v = 3 - v;
}

// The round is over and the table at rest: the game core would start the next round.
bool rundeAus() { return alle_spiele::rundeVorbei(cg) && ruhig(cg); }

// The stacks of cards and, in the games with chips, of chips, each card and chip where it comes
// to rest.
std::string tischBild(bool chips) {
    std::string s = stapelBild();
    if (!chips || (cg.spielId != spiele::kPoker && cg.spielId != spiele::kBlackJack)) return s;
    ChipSaveRecord r;
    pokerchips::SaveChipCounts(r);
    return s.append(reinterpret_cast<const char*>(&r), sizeof r);
}

// A save and what a load of it needs to play on as the game would have without it.
struct Stand {
    std::string code;
    uint64_t zufall = 0;
};

// One run of a game with one of the settings switched.
class Lauf {
public:
    Lauf(harness::Lauf& l, Schalter s) : lauf_(l), schalter_(s) {}

    // Plays the first deal and its play with switches, checks from then on, and plays the next
    // deal. A run ends at its first refused save or load.
    void spielen() {
        int stehend = 0, deals = 0, nachDeal = 0, neuBei = -1;
        bool gegeben = false, gespielt = false;
        while (ok() && lauf_.frameNr() < kFrames) {
            // A round starts in phase 0, before its first step.
            if (cg.phase.nr == 0 && ++deals == 1) {
                dealPruefen();
                gegeben = true;
            } else if (!spielstand_test::frameOderWeiter(lauf_, stehend)) {
                return fehler("the next round did not start");
            }
            zaehlen();
            if (cg.phase.nr == 0 || cg.phase.nr == kGeben) gegeben = cg.phase.nr == kGeben;
            nachDeal = gegeben && cg.phase.nr != kGeben ? nachDeal + 1 : 0;
            if (deals >= 2 && nachDeal >= kNachDeal) break;
            SCOPED_TRACE(testing::Message() << "frame " << lauf_.frameNr() << ", deal " << deals << ", phase "
                                            << int(cg.phase.nr) << "/" << cg.phase.schritt);
            if (ok() && deals == 1 && nachDeal == 1 && !gespielt) {
                spielPruefen();
                gespielt = true;
                neuBei = lauf_.frameNr() + kWeiter;
            }
            // A long round gives way to a new game, as the player may start one at any time.
            if (ok() && lauf_.frameNr() == neuBei && !alle_spiele::rundeVorbei(cg) && !lauf_.starten())
                return fehler("the new game did not start");
            if (ok() && lauf_.frameNr() % kPruefenAlle == 0) pruefen();
            if (ok() && lauf_.frameNr() % kLadenAlle == 0) laden("zwischen", speichern("zwischen"));
        }
        if (!ok()) return;
        EXPECT_TRUE(gespielt) << "the play after the first deal was not switched";
        EXPECT_GE(deals, 2) << "the deal after the switches did not come in " << lauf_.frameNr() << " frames";
    }

    // Frames with a chip in the air.
    int chipsImFlug() const { return chipsImFlug_; }

private:
    bool ok() const { return ok_ && !lauf_.fehlgeschlagen(); }
    void zaehlen() {
        if (chipanim::AnimationHandler.fluege() > 0) ++chipsImFlug_;
    }
    void fehler(const std::string& text) {
        ADD_FAILURE() << text << "\n" << meldungen();
        ok_ = false;
    }
    Stand speichern(const std::string& name) {
        Stand s{spielstand::spielCode(cg), rnd::state()};
        if (ok() && !spielstand::spielSpeichern(cg, ordner_.pfad, name, true)) fehler("the save was refused");
        return s;
    }
    void laden(const std::string& name, const Stand& s) {
        if (!ok()) return;
        if (!spielstand::spielLaden(cg, ordner_.pfad, name, s.code)) return fehler("the load was refused");
        if (!central::nachLaden(cg)) return fehler("the loaded game did not go on");
        rnd::setState(s.zufall);
    }
    // Switches now, live or between a save and its load.
    void schalten(bool ueberLaden) {
        if (!ueberLaden) return umschalten(schalter_);
        const Stand s = speichern("wechsel");
        umschalten(schalter_);
        laden("wechsel", s);
    }
    // Why the save of this frame would be refused, or a card that does not lie once, or "".
    std::string befund() {
        spielstand::spielBild(cg, bild_);
        const std::string grund = spielstand_test::bildPruefen(bild_);
        if (!grund.empty()) return "the save would be refused: " + grund;
        return ruhig(cg) ? spielstand_test::jedeKarteEinmal() : "";
    }
    void pruefen() {
        const std::string b = befund();
        if (!b.empty()) fehler(b);
    }

    // Frames until `ende` holds, at most `max`, with `jeFrame(i)` before the first (0) and after the
    // i-th: the table's images as they change, with the chips where `chips`. A card in the air
    // counts where it lands, so the images do not depend on when cards land, which a load does
    // at once.
    std::vector<std::string> verlauf(
        const std::function<bool()>& ende, int max, bool chips,
        const std::function<void(int)>& jeFrame = [](int) {}) {
        std::vector<std::string> bilder{tischBild(chips)};
        jeFrame(0);
        for (int i = 1; i <= max && !ende() && ok(); ++i) {
            lauf_.frame();
            zaehlen();
            jeFrame(i);
            std::string b = tischBild(chips);
            if (b != bilder.back()) bilder.push_back(std::move(b));
        }
        return bilder;
    }

    // At the round's start: its deal played on as it is, then from the same frame switched at a
    // third of the deal's frames live, at two thirds through a load, and where chips are set
    // before the deal, amid them both ways: each must end the deal with the same stacks, and its
    // save there must be taken. A load amid the chips lands them at once, and the computer players
    // bet as they would have. The run goes on from the end of the deal without a switch.
    void dealPruefen() {
        const Stand start = speichern("deal");
        // The frame of the round at which its deal begins, and the frame a replay is at.
        int vorher = -1, frame = 0;
        const auto dealAus = [&] {
            if (vorher < 0 && cg.phase.nr == kGeben) vorher = frame;
            return vorher >= 0 && cg.phase.nr != kGeben;
        };
        const std::string ohne = verlauf(dealAus, kFrames, false, [&](int i) { frame = i; }).back();
        if (vorher < 0 || cg.phase.nr == kGeben) return fehler("the deal did not end");
        const int vor = vorher, laenge = frame - vorher;
        const Stand ende = speichern("dealende");
        const auto geben = [&](int bei, bool ueberLaden) {
            laden("deal", start);
            vorher = -1;
            return verlauf(dealAus, 2 * kFrames, false,
                           [&](int i) {
                               frame = i;
                               if (i == bei) schalten(ueberLaden);
                           })
                .back();
        };
        std::vector<std::pair<int, bool>> wechsel{{vor + laenge / 3, false}, {vor + 2 * laenge / 3, true}};
        if (vor > 1) wechsel.insert(wechsel.end(), {{vor / 2, false}, {vor / 2, true}});
        for (const auto& [bei, ueberLaden] : wechsel) {
            SCOPED_TRACE(testing::Message()
                         << name(schalter_) << " switched " << (ueberLaden ? "through a load" : "live")
                         << " at frame " << bei << " of the round, its deal from frame " << vor << " to "
                         << vor + laenge);
            EXPECT_EQ(geben(bei, ueberLaden), ohne);
            EXPECT_EQ(befund(), "") << "at the end of the deal";
            // The next switch is compared with the deal as it began.
            umschalten(schalter_);
        }
        laden("dealende", ende);
    }

    // At the play's first frame: from a save, the play as it goes for a while, and played again
    // with the switch, live and through a load, must take the same course; the saves of the
    // switched ones are checked on the way. All load at the same frames, so that they draw the
    // same chance. The run goes on from the last with the new value, which the next deal takes.
    void spielPruefen() {
        const Stand start = speichern("spiel");
        const auto spielen = [&](int bei, bool ueberLaden, bool mitWechsel) {
            laden("spiel", start);
            return verlauf(rundeAus, kVergleich, true, [&](int i) {
                if (i == bei && mitWechsel) schalten(ueberLaden);
                if (i == bei && !mitWechsel && ueberLaden) laden("wechsel", speichern("wechsel"));
                if (i > bei && i % kPruefenAlle == 0 && mitWechsel) pruefen();
                if (i % kLadenAlle == 0) laden("zwischen", speichern("zwischen"));
            });
        };
        for (const bool ueberLaden : {false, true}) {
            const int bei = ueberLaden ? kLadenBei : kLiveBei;
            SCOPED_TRACE(testing::Message() << name(schalter_) << " switched in play at frame " << bei
                                            << (ueberLaden ? " through a load" : " live"));
            const std::vector<std::string> ohne = spielen(bei, ueberLaden, false);
            EXPECT_EQ(spielen(bei, ueberLaden, true), ohne) << "the play's course";
            if (!ueberLaden) umschalten(schalter_);
        }
    }

    harness::Lauf& lauf_;
    Schalter schalter_;
    spielstand_test::Ordner ordner_;
    std::string bild_;
    bool ok_ = true;
    int chipsImFlug_ = 0;
};

class Einstellungswechsel : public testing::TestWithParam<Fall> {};

TEST_P(Einstellungswechsel, TheRoundGoesOnAsItBeganAndTheNextDealTakesTheNewValue) {
    const Fall f = GetParam();
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    for (const Schalter s : {Schalter::austeilen, Schalter::richtung}) {
        SCOPED_TRACE(name(s));
        harness::Einstellung e;
        e.spielId = f.id;
        e.spieler = f.spieler;
        e.seed = 11;
        harness::Lauf lauf(e);
        alle_spiele::einrichten(f.id, f.spieler);
        envParam.austeilen = f.austeilen;
        Lauf l(lauf, s);
        ASSERT_TRUE(lauf.starten());
        l.spielen();
        if (alle_spiele::mitChips(f.id)) {
            EXPECT_GT(l.chipsImFlug(), 0) << "no chip flew";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, Einstellungswechsel, testing::ValuesIn(alle_spiele::alleFaelle()),
                         alle_spiele::fallName);

}  // namespace wechsel
}  // namespace
