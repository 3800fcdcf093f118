// Schnapsen in the real program under Xvfb, played by the human's answers: the two cards of a
// trick lie side by side and straight, the computer's announced pair lies face up before its card
// is played and is hidden once it is, and the open trump card that the human takes at the talon's
// end joins the hand so that every card shows and can be clicked. With KS_SHOTS set to a folder
// the trick, the open pair and the hand with the trump card taken are written there at 640 x 480
// and 1280 x 720.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/skat_jass_schnapsen/schnapsen.h"
#include "platform/rnd.h"
#include "table/glu.h"

namespace fs = std::filesystem;

namespace {

TSpieler& st(int stack) { return glu::spieler[stack - 1]; }

void aufnehmen(glapp::Tglapp& app, const std::string& name) {
    const char* ordner = std::getenv("KS_SHOTS");
    if (!ordner) return;
    for (const auto& f : {std::pair{1280, 720}, std::pair{640, 480}}) {
        app.FormResize(f.first, f.second);
        const image::Image shot = programm_gl::aufnahme(app, false);
        image::writeBmp(fs::path(ordner) /
                            (name + "_" + std::to_string(f.first) + "x" + std::to_string(f.second) + ".bmp"),
                        shot);
    }
}

// The human plays the first card it may play.
void menschSpielt() {
    if (::cg.aktSpieler != 1 || ::cg.antwort.offen != 2) return;
    for (int i = 1; i <= st(1).anz; ++i)
        if (schnapsen::spielbar(st(1).at(i))) {
            central::antwort(::cg, central::kKarte, 0, i);
            return;
        }
}

int offeneKarten() {
    int n = 0;
    for (int i = 1; i <= st(2).anz; ++i) n += schnapsen::paarKarteOffen(2, i) ? 1 : 0;
    return n;
}

TEST(SchnapsenTisch, TrickCardsSideBySideAndTheComputersPairOpenUntilItsCardIsPlayed) {
    std::string warum;
    int stiche = 0, paare = 0;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            programm_gl::FesterZufall zufall(3);
            // deals until the computer has announced a pair
            for (int deal = 0; deal < 12 && paare == 0; ++deal, ++programm_gl::saat) {
                SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat);
                // The game shuffles as it starts, before its own seed takes hold: the deal comes
                // from this one.
                rnd::seed(programm_gl::saat);
                app.CreateClickEvent(d.regeln[spiele::kSchnapsen], 2);
                ASSERT_EQ(glapp::spielAktiv, 1);
                app.InvsbDialog(d.kartenspiele);
                app.InvsbDialog(d.gameMenue);
                int angesagt = ::cg.schnapsen.angesagt.at(2);
                const bool fertig = programm_gl::laufenBis(
                    app,
                    [&] {
                        menschSpielt();
                        if (::cg.phase.nr == 5 || ::cg.schnapsen.dealAus) return true;
                        const bool ruhe = glu::zugliste.anz == 0 && ::cg.bewegungWarten.aktiv == 0;
                        if (st(12).anz == 2 && ruhe) {
                            const TKartenSlot &a = st(12).at(1), &b = st(12).at(2);
                            EXPECT_GE(b.x - a.x, 80.0f) << "the trick's cards cover each other";
                            EXPECT_EQ(a.a3, 0.0f);
                            EXPECT_EQ(b.a3, 0.0f);
                            if (stiche++ == 0) aufnehmen(app, "schnapsen_stich");
                        }
                        if (::cg.schnapsen.angesagt.at(2) == angesagt) return false;
                        angesagt = ::cg.schnapsen.angesagt.at(2);
                        if (::cg.schnapsen.dealAus) return true;  // 66 by the announcement
                        // The pair is open and its card still in the hand for the game's next
                        // steps, until the card lands on the trick.
                        EXPECT_EQ(offeneKarten(), 2);
                        const int stich = st(12).anz;
                        if (paare++ == 0) aufnehmen(app, "schnapsen_paar");
                        int schritte = 0;
                        const int schrittVorher = ::cg.phase.schritt;  // rises as a card is played
                        programm_gl::laufenBis(
                            app,
                            [&] {
                                if (::cg.phase.schritt != schrittVorher) return true;
                                EXPECT_EQ(offeneKarten(), 2)
                                    << "the pair was hidden before its card was played";
                                EXPECT_EQ(st(12).anz, stich);
                                ++schritte;
                                return false;
                            },
                            1500);
                        EXPECT_GE(schritte, 2);
                        EXPECT_EQ(offeneKarten(), 0) << "the pair stays open after its card was played";
                        return false;
                    },
                    1500);
                ASSERT_TRUE(fertig) << "the deal never ended: phase " << +::cg.phase.nr << " seat "
                                    << +::cg.aktSpieler << " offen " << +::cg.antwort.offen << " warten "
                                    << +::cg.antwort.warten << " frage " << +::cg.entscheidung.inBenutzung
                                    << " moves " << glu::zugliste.anz << " wait "
                                    << +::cg.bewegungWarten.aktiv << " trick " << st(12).anz << " hand "
                                    << st(1).anz;
                app.msgboxDrop();
                if (app.validDialog(d.spielliste)) app.InvsbDialog(d.spielliste);
                glapp::spielAktiv = 0;
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_GT(stiche, 0);
    EXPECT_GT(paare, 0) << "the computer never announced a pair";
}

int inHand(const karte& k) {
    for (int i = 1; i <= st(1).anz; ++i)
        if (gleich(st(1).at(i).c, k)) return i;
    return 0;
}

// The human's card: in the trick that empties the talon one that loses it, so that the human takes
// the open trump card (following, a card the lead beats; leading, its lowest card, trumps last);
// else the first card it may play.
int menschWaehlt() {
    const int trumpf = ::cg.schnapsen.trumpf;
    const auto rang = [trumpf](const karte& k) { return (k.f == trumpf ? 100 : 0) + k.t; };
    int wahl = 0;
    for (int i = 1; i <= st(1).anz; ++i) {
        const karte k = st(1).at(i).c;
        if (!schnapsen::spielbar(st(1).at(i))) continue;
        if (st(11).anz != 1) return i;
        if (st(12).anz == 1) {
            if (schnapsen::stichSieger(st(12).at(1).c, k, 1, trumpf) == 2) return i;
            if (wahl == 0) wahl = i;
        } else if (wahl == 0 || rang(k) < rang(st(1).at(wahl).c)) {
            wahl = i;
        }
    }
    return wahl;
}

// The talon played out by the human's answers, the last trick lost: the open trump card comes into
// the hand. Every card of the hand then shows from its top to its foot as a fan card does (the
// trump card once lay on the last card, a few pixels of its edge in sight), and when the computer
// leads, the card that lay under the trump card is played by a click on what shows of it.
void trumpfKarteGenommen(glapp::Tglapp& app, int id, const std::string& name) {
    SCOPED_TRACE(name);
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.kartenspiele, d.spielKnoepfe[id]);
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    const int seite = d.regeln[id];
    ASSERT_TRUE(tisch_klick::sichtbar(app, seite)) << "no rule page";
    // Without closing the talon is played out to its end.
    int sperren = 1;
    while (sperren <= app.dlg(seite).ElementCount &&
           app.GetCaption(seite, sperren, false) != "Sperren des Talons (Zudrehen) erlaubt ")
        ++sperren;
    ASSERT_LE(sperren, app.dlg(seite).ElementCount);
    if (app.isChecked(seite, sperren)) app.CreateClickEvent(seite, sperren);
    ASSERT_FALSE(app.isChecked(seite, sperren));
    app.CreateClickEvent(seite, 2);
    ASSERT_EQ(glapp::spielAktiv, 1);
    app.FormResize(640, 480);
    const auto ruhe = [] { return glu::zugliste.anz == 0 && ::cg.bewegungWarten.aktiv == 0; };
    const auto menschSpielt = [] {
        if (tisch_klick::menschGefragt())
            if (const int i = menschWaehlt()) central::antwort(::cg, central::kKarte, 0, i);
    };
    // The deal played to its end, and on to the next one as the player's "Weiter" does.
    const auto ausspielen = [&] {
        programm_gl::laufenBis(
            app,
            [&] {
                menschSpielt();
                return tisch_klick::dealEnde(app);
            },
            4000);
        while (tisch_klick::dealEnde(app)) {
            tisch_klick::dealWeiter(app);
            programm_gl::laufen(app, 8);
        }
    };
    for (int deal = 1; deal <= 6; ++deal) {
        SCOPED_TRACE(testing::Message() << "deal " << deal);
        karte atout{}, verdeckt{};
        // Until the trump card has come into the human's hand; the hand's last card is noted
        // while the talon is empty and the trump card still open.
        const bool genommen = programm_gl::laufenBis(
            app,
            [&] {
                if (tisch_klick::dealEnde(app)) return true;
                if (st(13).anz == 1) atout = st(13).at(1).c;
                if (atout.t != 0 && inHand(atout) && st(13).anz == 0 && ruhe()) return true;
                if (st(11).anz == 0 && st(13).anz == 1 && st(1).anz >= 1 && !tisch_klick::handKarteFliegt())
                    verdeckt = st(1).at(st(1).anz).c;
                menschSpielt();
                return false;
            },
            4000);
        ASSERT_TRUE(genommen) << tisch_klick::zustand();
        if (tisch_klick::dealEnde(app) || verdeckt.t == 0) {
            // the deal ended first, or the computer took the trump card
            ausspielen();
            continue;
        }
        ASSERT_GT(inHand(verdeckt), 0);
        programm_gl::bilder(app, "KS_SHOTS", name + "_atout_genommen");
        app.FormResize(640, 480);
        // The computer leads; the human must follow. The trick that emptied the talon may have
        // brought the computer its points instead: it ends the deal, and the next one is tried.
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [&] { return tisch_klick::menschGefragt() || tisch_klick::dealEnde(app); }, 3000))
            << tisch_klick::zustand();
        if (tisch_klick::dealEnde(app)) {
            ausspielen();
            continue;
        }
        // Each card shows down its whole height, as the trump card does at the fan's end.
        const auto treffer = tisch_klick::handTreffer(app);
        const auto hoehe = [&](int slot) {
            const auto it = treffer.find(slot);
            if (it == treffer.end()) return 0;
            int o = 1 << 20, u = -1;
            for (const pvlhost::Point& p : it->second) o = std::min(o, p.y), u = std::max(u, p.y);
            return u - o;
        };
        const int voll = hoehe(inHand(atout));
        ASSERT_GT(voll, 20) << "the trump card taken does not show";
        for (int i = 1; i <= st(1).anz; ++i)
            EXPECT_GE(hoehe(i), voll * 3 / 4) << "card " << i << " of " << +st(1).anz << " is hidden";
        // The card that lay under the trump card, played by a click on what shows of it where
        // the computer's lead allows it; else the deal is played out and the next one tried.
        if (st(12).anz != 1 || !schnapsen::spielbar(st(1).at(inHand(verdeckt)))) {
            ausspielen();
            continue;
        }
        const int slot = inHand(verdeckt);
        pvlhost::Point p;
        ASSERT_EQ(treffer.count(slot), 1u) << "card " << slot << " shows nowhere";
        ASSERT_TRUE(tisch_klick::punktAuf(treffer.at(slot), p));
        EXPECT_TRUE(tisch_klick::klicken(app, p.x, p.y, [slot] { return glapp::zeigerKarte == slot; }))
            << "the pointer never picked card " << slot;
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return inHand(verdeckt) == 0; }, 500))
            << "the click on card " << slot << " did not play it";
        EXPECT_TRUE(st(12).anz == 2 && gleich(st(12).at(2).c, verdeckt));
        return;
    }
    FAIL() << "in six deals the human never took the trump card and then followed with the card under it";
}

TEST(SchnapsenTisch, TheTrumpCardTakenAtTheTalonsEndJoinsTheHandAndEveryCardIsClickable) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(1);
            trumpfKarteGenommen(app, spiele::kSchnapsen, "schnapsen");
            tisch_klick::spielBeenden(app);
            trumpfKarteGenommen(app, spiele::kSechsundsechzig, "sechsundsechzig");
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace
