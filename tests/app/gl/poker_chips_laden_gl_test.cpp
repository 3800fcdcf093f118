// A poker match saved at the result of a hand in which a computer seat showed its cards, in the
// real program under Xvfb: the player calls every hand to its result until a computer seat shows
// its cards there, saves through Esc and "Speichern", and plays two more hands. Then the game is
// left, loaded again and played on with "Weiter". At the result and in each of the two hands
// after it, every seat's chips and its markers lie where live play laid them. With
// KS_BILDER_CHIPSLADEN set to a folder each of these tables is written there, live and loaded, at
// 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/holdem.h"
#include "games/casino/pokerchips.h"

// Named: a batch of GL tests is compiled as one file.
namespace poker_chips_laden {

constexpr int kFrames = 6000;

using tisch_klick::sichtbar;
bool boxOffen(glapp::Tglapp& app) { return sichtbar(app, app.MsgDialog); }
bool listeOffen(glapp::Tglapp& app) { return sichtbar(app, dialoge::ids().spielliste); }
bool chipsRuhen() {
    return chipanim::AnimationHandler.fluege() == 0 && chipanim::AnimationHandler.anfragen() == 0;
}

// Where a seat's chips lie (the origin of its stacks) and where each resting marker lies, both in
// the table's pose units as the drawing adds them up.
struct Lage {
    int sitz = 0;
    int marke = -1;  // -1: the seat's stacks; 0..2 a marker's kind
    float x = 0, y = 0;
};
std::vector<Lage> lagen() {
    using namespace pokerchips;
    std::vector<Lage> v;
    const int n = ::cg.ablauf.anzSpieler;
    for (int s = 1; s <= 8 + n; ++s) {
        if (s > n && s <= 8) continue;
        const Pose& b = seat(s).base;
        if (holdem::PokerSeatInGame(s > 8 ? s - 8 : s)) v.push_back({s, -1, b.x, b.y});
        const ChipStack& m = seat(s).stacks[kMarke];
        for (int i = 0; i < m.count; ++i)
            if (m.entries[i].zustand == kRuht)
                v.push_back({s, m.entries[i].wert, b.x + m.base.x + m.entries[i].pose.x,
                             b.y + m.base.y + m.entries[i].pose.y});
    }
    return v;
}

std::string text(const std::vector<Lage>& v) {
    std::string t;
    for (const Lage& l : v)
        t += " [" + std::to_string(l.sitz) + (l.marke < 0 ? "" : " marker " + std::to_string(l.marke)) +
             ": " + std::to_string(std::lround(l.x)) + ", " + std::to_string(std::lround(l.y)) + "]";
    return t;
}

// The same places, to half a pose unit.
bool gleich(const std::vector<Lage>& a, const std::vector<Lage>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].sitz != b[i].sitz || a[i].marke != b[i].marke || std::fabs(a[i].x - b[i].x) > 0.5f ||
            std::fabs(a[i].y - b[i].y) > 0.5f)
            return false;
    return true;
}

// "Weiter" on the result box and on the score sheet, until the next hand is dealt: its markers
// have moved and its hole cards lie, every chip at rest.
void naechsteHand(glapp::Tglapp& app) {
    const int hand = ::cg.spielliste.runden;
    ASSERT_TRUE(tisch_klick::dealEnde(app));
    if (listeOffen(app)) {
        ASSERT_EQ(app.GetCaption(dialoge::ids().spielliste, dialoge::ids().slWeiter, false), "Weiter")
            << "the match ended";
    }
    for (int k = 0; k < 4 && tisch_klick::dealEnde(app); ++k) {
        tisch_klick::dealWeiter(app);
        programm_gl::laufen(app, 8);
    }
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [&] { return ::cg.phase.nr == 4 && ::cg.spielliste.runden == hand && chipsRuhen(); }, kFrames))
        << "the next hand was not dealt: " << tisch_klick::zustand();
}

// The two hands after a result, each dealt: where the chips and markers lie, and the pictures.
void zweiHaende(glapp::Tglapp& app, std::vector<std::vector<Lage>>& v, const std::string& bild) {
    for (int h = 1; h <= 2; ++h) {
        naechsteHand(app);
        if (testing::Test::HasFatalFailure()) return;
        v.push_back(lagen());
        programm_gl::bilder(app, "KS_BILDER_CHIPSLADEN", bild + "_hand" + std::to_string(h));
        if (h < 2) tisch_klick::pokerBisZumErgebnis(app);
        if (testing::Test::HasFatalFailure()) return;
    }
}

// Esc -> "Speichern" -> the name -> OK, the confirmation answered, back to the table.
void speichern(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    tisch_klick::speichernOeffnen(app, name);
    if (testing::Test::HasFatalFailure()) return;
    std::string antwort;
    {
        const auto malen = app.Hooks.paintDialogs;
        app.Hooks.paintDialogs = [&] {
            malen();
            if (!app.InMsgBox) return;
            antwort = app.GetCaption(app.MsgDialog, app.MsgText, false);
            programm_gl::boxKnopfKlicken(app);
        };
        app.CreateClickEvent(d.speichern, d.speichernOk);
        const bool zu = programm_gl::laufenBis(
            app, [&] { return !app.InMsgBox; }, kFrames);
        app.Hooks.paintDialogs = malen;
        ASSERT_TRUE(zu);
        ASSERT_EQ(antwort, "Spielstand \"" + name + "\" wurde gespeichert.");
    }
    tisch_klick::speichernSchliessen(app);
}

struct Fall {
    const char* name;
    int knopf;  // after No Limit's button in the main menu
    int sitze;
};

class PokerChipsLaden : public testing::TestWithParam<Fall> {};

TEST_P(PokerChipsLaden, AfterALoadAtAShowdownEverySeatsChipsAndMarkersLieAsInLivePlay) {
    const Fall f = GetParam();
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const programm_gl::FesterZufall zufall(72);
            const int knopf = d.spielKnoepfe[spiele::kPoker] + f.knopf;
            tisch_klick::pokerStarten(app, knopf, f.sitze);
            if (testing::Test::HasFatalFailure()) return;
            const int n = f.sitze;
            auto gezeigt = [n] {
                for (int s = 2; s <= n; ++s)
                    if (holdem::PokerRevealAtShowdown(s)) return true;
                return false;
            };
            tisch_klick::pokerBisZumErgebnis(app);
            for (int hand = 0; hand < 12 && !testing::Test::HasFatalFailure() && !gezeigt(); ++hand) {
                naechsteHand(app);
                if (testing::Test::HasFatalFailure()) return;
                tisch_klick::pokerBisZumErgebnis(app);
            }
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_TRUE(gezeigt()) << "no computer seat showed its cards in twelve hands";

            // Live: at the result, and in the two hands after it once they are dealt.
            const std::string bild = std::string("chipsladen_") + f.name;
            std::vector<std::vector<Lage>> live;
            live.push_back(lagen());
            speichern(app, "chipsres");
            if (testing::Test::HasFatalFailure()) return;
            programm_gl::bilder(app, "KS_BILDER_CHIPSLADEN", bild + "_live_ergebnis");
            zweiHaende(app, live, bild + "_live");
            if (testing::Test::HasFatalFailure()) return;
            tisch_klick::spielBeenden(app);
            if (testing::Test::HasFatalFailure()) return;
            app.CreateClickEvent(d.gameMenue, d.gmZurueck);

            // Loaded: the same moments.
            app.CreateClickEvent(d.kartenspiele, knopf);
            ASSERT_TRUE(sichtbar(app, d.gameMenue));
            app.CreateClickEvent(d.gameMenue, d.gmLaden);
            ASSERT_TRUE(sichtbar(app, d.laden));
            ASSERT_TRUE(programm_gl::spielstandLaden(app, "chipsres")) << "the save is not listed";
            ASSERT_EQ(glapp::spielAktiv, 1) << "the save did not load";
            programm_gl::laufen(app, 10);
            ASSERT_TRUE(listeOffen(app)) << "no score sheet after the load";
            std::vector<std::vector<Lage>> geladen;
            geladen.push_back(lagen());
            programm_gl::bilder(app, "KS_BILDER_CHIPSLADEN", bild + "_geladen_ergebnis");
            zweiHaende(app, geladen, bild + "_geladen");
            if (testing::Test::HasFatalFailure()) return;
            const char* moment[] = {"at the result", "in the next hand", "in the hand after it"};
            for (size_t i = 0; i < live.size(); ++i)
                EXPECT_TRUE(gleich(live[i], geladen[i]))
                    << moment[i] << "\n live:  " << text(live[i]) << "\n loaded:" << text(geladen[i]);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

INSTANTIATE_TEST_SUITE_P(Tische, PokerChipsLaden,
                         testing::Values(Fall{"NoLimit2", 0, 2}, Fall{"SplitLimit6", 2, 6}),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace poker_chips_laden
