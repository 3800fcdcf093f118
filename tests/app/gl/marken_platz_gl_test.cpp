// What the table and the panels lay over the cards, in the real program under Xvfb at 640 x 480
// and 1280 x 720, read from the rectangles the table notes as it draws: in Black Jack, 17 und 4
// and poker, at the human's question, no seat's turn marker and no decision button lies over a
// card; once a Black Jack round is decided no turn marker stands on the table; no line of the hint
// panel runs under its close icon; the poker markers (small blind, button, big blind) lie where the
// player sees them. With KS_SHOTS set to a folder the frames are written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/chipdraw.h"
#include "games/casino/pokerchips.h"
#include "gui/glpaint.h"
#include "platform/rnd.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/k12.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

namespace {

using programm_gl::art;
using programm_gl::schneiden;
using programm_gl::zeigen;

struct Fenster {
    int w, h;
};
constexpr Fenster kFenster[] = {{640, 480}, {1280, 720}};

void schuss(glapp::Tglapp& app, const std::string& name) {
    if (const char* ordner = std::getenv("KS_SHOTS"))
        image::writeBmp(fs::path(ordner) / (name + ".bmp"), programm_gl::aufnahme(app, false));
}

// Frames drawn while the game stands still, as while a box waits.
void stillstehen(glapp::Tglapp& app, int bilder) {
    for (int n = 0; n < bilder; ++n) app.Mainloop(true);
}

glu::ViewRect markeVon(int s) {
    for (int i = 0; i < glu::screenAreas.n; ++i)
        if (glu::screenAreas.a[i].kind == glu::AreaKind::marker && glu::screenAreas.a[i].key == s)
            return glu::screenAreas.a[i].r;
    return {};
}

// Every card the table drew that `r` covers; in the casino games every seat's cards lie open.
std::vector<std::string> karten(const glu::ViewRect& r) {
    std::vector<std::string> f;
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& a = glu::screenAreas.a[i];
        const bool karte = a.kind == glu::AreaKind::hand || a.kind == glu::AreaKind::tableCards ||
                           a.kind == glu::AreaKind::seatCards;
        if (karte && schneiden(r, a.r))
            f.push_back(std::string(art(a.kind)) + " " + std::to_string(a.key) + " at " + zeigen(a.r));
    }
    return f;
}

bool markeGezeigt() {
    for (int s = 1; s < panel::kSitze; ++s)
        if (panel::sitz[s].iconVisible && panel::sitz[s].icon == panel::bilder.dran) return true;
    return false;
}

// The casino game started from its rule page, its first bet placed, until the human is asked
// `frage` with every card at rest.
bool bisKartenFrage(glapp::Tglapp& app, int frage) {
    if (::cg.spielId == spiele::kBlackJack) {
        if (!tisch_klick::bisFrage(app, 106)) return false;
        if (!tisch_klick::knopfKlicken(app, 0)) return false;
    }
    return tisch_klick::bisFrage(app, frage);
}

struct Casino {
    int spiel;
    int frage;  // the human's question with its cards dealt
};

class CasinoTisch : public testing::TestWithParam<Casino> {};

// Every seat's turn marker, the one on turn and each other one shown in its place, and every
// button of the human's question, clear of every card on the table.
TEST_P(CasinoTisch, NoMarkerAndNoButtonLiesOverACard) {
    const Casino c = GetParam();
    tisch_klick::gestartet(c.spiel, [c](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        app.InvsbDialog(d.kartenspiele);
        app.InvsbDialog(d.gameMenue);
        programm_gl::FesterZufall zufall(5);
        ASSERT_TRUE(bisKartenFrage(app, c.frage)) << tisch_klick::zustand();
        app.Freeze = 1;
        for (const Fenster& f : kFenster) {
            SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
            app.FormResize(f.w, f.h);
            stillstehen(app, 15);
            schuss(app, "marken_casino" + std::to_string(c.spiel) + "_" + std::to_string(f.w));
            const pvl::TPVLDialog& ig = app.dlg(d.ingame);
            ASSERT_TRUE(ig.Visible) << "the question shows no buttons";
            int knoepfe = 0;
            for (int e = 1; e <= ig.ElementCount && e <= pvl::MaxElements; ++e) {
                const pvl::TPVLElement& el = ig.el(e);
                if (el.Kind != pvl::ekButton || !el.Visible || el.Caption == "_") continue;
                ++knoepfe;
                const glu::ViewRect b = programm_gl::sicht(ig.X + el.X, ig.Y + el.Y, ig.X + el.X + el.Width,
                                                           ig.Y + el.Y + el.Height);
                EXPECT_EQ(programm_gl::liste(karten(b)), "")
                    << "button \"" << el.Caption.str() << "\" " << zeigen(b) << " covers cards";
            }
            EXPECT_GT(knoepfe, 0);
            for (int s = 1; s <= ::cg.ablauf.anzSpieler; ++s) {
                SCOPED_TRACE(testing::Message() << "seat " << s);
                panel::amZug(s);
                stillstehen(app, 4);
                const glu::ViewRect m = markeVon(s);
                if (m.empty()) continue;  // a seat out of the game or one whose marker the game never shows
                EXPECT_EQ(programm_gl::liste(karten(m)), "") << "the marker " << zeigen(m) << " covers cards";
                if (s == 2)
                    schuss(app, "marken_casino" + std::to_string(c.spiel) + "_sitz2_" + std::to_string(f.w));
            }
        }
        app.Freeze = 0;
    });
}

INSTANTIATE_TEST_SUITE_P(Kasinospiele, CasinoTisch,
                         testing::Values(Casino{spiele::kBlackJack, 107},
                                         Casino{spiele::kSiebzehnUndVier, 107}, Casino{spiele::kPoker, 98}),
                         [](const testing::TestParamInfo<Casino>& i) {
                             return "Spiel" + std::to_string(i.param.spiel);
                         });

class BlackJackRundenende : public testing::TestWithParam<int> {};

// The human stands; from the showdown on, through the settlement and the score sheet to the next
// round's bet, nobody is to move: no seat shows the turn marker and the table draws none.
TEST_P(BlackJackRundenende, NoTurnMarkerOnceTheRoundIsDecided) {
    const int spiel = GetParam();
    tisch_klick::gestartet(spiel, [spiel](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        app.InvsbDialog(d.kartenspiele);
        app.InvsbDialog(d.gameMenue);
        app.FormResize(640, 480);
        programm_gl::FesterZufall zufall(5);
        ASSERT_TRUE(bisKartenFrage(app, 107)) << tisch_klick::zustand();
        ASSERT_TRUE(tisch_klick::knopfKlicken(app, 37)) << "no \"Keine Karte\"";
        int entschieden = 0;
        std::vector<std::string> gesehen;
        const auto pruefen = [&](const char* wann) {
            ++entschieden;
            if (markeGezeigt() && gesehen.size() < 4)
                gesehen.push_back(std::string(wann) + " (" + tisch_klick::zustand() + ")");
        };
        // the dealer's play and the showdown, to the score sheet
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [&] {
                if (::cg.phase.nr == 4 && ::cg.phase.schritt >= 10) pruefen("showdown");
                return tisch_klick::sichtbar(app, d.spielliste);
            },
            6000))
            << tisch_klick::zustand();
        // and the table drawn under the score sheet shows none
        programm_gl::aufnahme(app, false);
        pruefen("score sheet");
        for (int s = 1; s <= 10; ++s)
            EXPECT_TRUE(markeVon(s).empty()) << "seat " << s << "'s marker is drawn";
        programm_gl::bilder(app, "KS_SHOTS", "marken_rundenende" + std::to_string(spiel));
        app.FormResize(640, 480);
        tisch_klick::dealWeiter(app);
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [&] {
                pruefen("next round");
                return tisch_klick::menschGefragt();
            },
            6000))
            << tisch_klick::zustand();
        programm_gl::bilder(app, "KS_SHOTS", "marken_naechsterunde" + std::to_string(spiel));
        EXPECT_GT(entschieden, 10);
        EXPECT_EQ(programm_gl::liste(gesehen), "");
    });
}

INSTANTIATE_TEST_SUITE_P(BlackJackUnd17und4, BlackJackRundenende,
                         testing::Values(spiele::kBlackJack, spiele::kSiebzehnUndVier),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Spiel" + std::to_string(i.param);
                         });

// The pixels of the window rectangle `r` (fractions of the view) in which two pictures differ.
int unterschiedeIn(const image::Image& a, const image::Image& b, const glu::ViewRect& r) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(a.width);
            // the pictures' rows run bottom-up
            const float fy = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(a.height);
            if (fx < r.left || fx > r.right || fy < r.top || fy > r.bottom) continue;
            const uint8_t *p = a.at(x, y), *q = b.at(x, y);
            n += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48;
        }
    return n;
}

// Doppelkopf's first hint and texts whose first line reaches the panel's right end, at 640 x 480 and
// 16:9: the text drawn greyed instead of white changes no pixel at the close icon or just before it.
TEST(HinweisZu, NoLineRunsUnderTheCloseIcon) {
    programm_gl::imSpiel(spiele::kDoppelkopf, [](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        dialoge::showinnerhelp(app);
        const std::string hinweis = app.GetCaption(d.helppanel, d.hilfePanelText, false);
        ASSERT_GT(hinweis.size(), 60u) << "no hint at the first question";
        // wide letters fill a line before its count of characters does; words of every length end
        // it at every place
        std::vector<std::string> texte{hinweis};
        for (const char* wort : {"MW ", "Mumm ", "WOMM ", "Wimmel ", "MMMMMMW "}) {
            std::string t;
            while (t.size() < 150) t += wort;
            texte.push_back(t);
        }
        for (const Fenster& f : kFenster) {
            app.FormResize(f.w, f.h);
            for (const std::string& t : texte) {
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h << " \"" << t.substr(0, 20) << "\"");
                app.SetCaption(d.helppanel, d.hilfePanelText, t);
                stillstehen(app, 6);
                const pvl::TPVLDialog& g = app.dlg(d.helppanel);
                ASSERT_TRUE(g.Visible);
                const pvl::TPVLElement& zu = g.el(d.hilfePanelZu);
                // the icon hides what runs under it: the strip just before it shows the line going on
                const glu::ViewRect icon = programm_gl::sicht(g.X + zu.X - 2, g.Y + zu.Y,
                                                              g.X + zu.X + zu.Width, g.Y + zu.Y + zu.Height);
                const image::Image weiss = programm_gl::aufnahme(app, false);
                app.dlg(d.helppanel).el(d.hilfePanelText).Enabled = 0;
                const image::Image grau = programm_gl::aufnahme(app, false);
                app.dlg(d.helppanel).el(d.hilfePanelText).Enabled = 1;
                ASSERT_GT(programm_gl::unterschiede(weiss, grau), 100) << "the text was not drawn greyed";
                EXPECT_EQ(unterschiedeIn(weiss, grau, icon), 0)
                    << "text under the close icon " << zeigen(icon);
                if (t == hinweis || t == texte[1])
                    schuss(app, std::string("marken_hinweis") + (t == hinweis ? "_" : "_mw_") +
                                    std::to_string(f.w));
            }
        }
    });
}

// Puts the card `t` of suit `f` into the human's slot `slot` by swapping it with one from the
// talon or another seat, so the deck stays whole; the slots in `fest` are left alone.
bool einsetzen(int slot, karte k, const std::vector<std::pair<int, int>>& fest) {
    for (int s : {11, 2, 3, 4, 1}) {
        TSpieler& q = glu::spieler[s - 1];
        for (int i = 1; i <= q.anz; ++i) {
            if (q.at(i).c.t != k.t || q.at(i).c.f != k.f || (s == 1 && i == slot)) continue;
            bool gesperrt = false;
            for (const auto& [fs, fi] : fest) gesperrt = gesperrt || (fs == s && fi == i);
            if (gesperrt) continue;
            std::swap(q.at(i).c, glu::spieler[0].at(slot).c);
            glu::stapelZuHand(q);
            glu::stapelZuHand(glu::spieler[0]);
            return true;
        }
    }
    return false;
}

struct Meld {
    int spiel;
    int ziehen, auslegen;                   // the draw question and the lay-out question
    std::vector<std::vector<karte>> melds;  // the human's melds, laid in this order
};

class MeldMarke : public testing::TestWithParam<Meld> {};

constexpr uint64_t kSaat = 1;

// The human draws, lays a meld of the cards given it by clicking them and the lay-out button; then
// at 640 x 480 and 16:9 every seat's turn marker, shown in its place, lies clear of every meld,
// the talon, the discard pile and the hand.
TEST_P(MeldMarke, NoMarkerLiesOverAMeld) {
    const Meld m = GetParam();
    // The same deal and draws in every run: a deal left to chance now and then gave the human too
    // few cards to take the melds.
    programm_gl::FesterZufall zufall(kSaat);
    tisch_klick::gestartet(
        m.spiel,
        [m](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.InvsbDialog(d.kartenspiele);
            app.InvsbDialog(d.gameMenue);
            ASSERT_TRUE(tisch_klick::bisFrage(app, m.ziehen)) << tisch_klick::zustand();
            // the cards into the hand's first slots, those beyond the dealt hand once it has drawn
            std::vector<karte> alle;
            for (const std::vector<karte>& meld : m.melds) alle.insert(alle.end(), meld.begin(), meld.end());
            std::vector<std::pair<int, int>> fest;
            const auto einsetzenBis = [&](int anz) {
                while (static_cast<int>(fest.size()) < std::min<int>(anz, static_cast<int>(alle.size()))) {
                    const int slot = static_cast<int>(fest.size()) + 1;
                    ASSERT_TRUE(einsetzen(slot, alle[fest.size()], fest));
                    fest.emplace_back(1, slot);
                }
            };
            einsetzenBis(glu::spieler[0].anz);
            ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
            ASSERT_TRUE(tisch_klick::bisFrage(app, m.auslegen)) << tisch_klick::zustand();
            einsetzenBis(glu::spieler[0].anz);
            ASSERT_EQ(fest.size(), alle.size()) << "the hand is too small for the melds";
            for (const std::vector<karte>& meld : m.melds) {
                const int vorher = k12.d.anz1;
                for (const karte k : meld) {
                    int slot = 0;
                    for (int i = 1; i <= glu::spieler[0].anz && !slot; ++i) {
                        const TKartenSlot& h = glu::spieler[0].at(i);
                        if (h.c.t == k.t && h.c.f == k.f && !glapp::gehoben(h.bewegung)) slot = i;
                    }
                    ASSERT_NE(slot, 0) << "card " << +k.t << "/" << +k.f << " is not in the hand";
                    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot));
                }
                ASSERT_TRUE(tisch_klick::knopfKlicken(app, m.auslegen));
                ASSERT_TRUE(tisch_klick::bisFrage(app, m.auslegen)) << tisch_klick::zustand();
                ASSERT_EQ(k12.d.anz1, vorher + 1) << "the meld was not laid";
            }
            app.Freeze = 1;
            for (const Fenster& f : kFenster) {
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
                app.FormResize(f.w, f.h);
                for (int s = 1; s <= ::cg.ablauf.anzSpieler; ++s) {
                    SCOPED_TRACE(testing::Message() << "seat " << s);
                    panel::amZug(s);
                    stillstehen(app, 8);
                    const glu::ViewRect r = markeVon(s);
                    ASSERT_FALSE(r.empty()) << "the marker was not drawn";
                    // (a computer seat's marker stands over its own upright backs)
                    std::vector<std::string> gedeckt;
                    for (int i = 0; i < glu::screenAreas.n; ++i) {
                        const glu::ScreenArea& a = glu::screenAreas.a[i];
                        const bool offen =
                            a.kind == glu::AreaKind::hand || a.kind == glu::AreaKind::tableCards;
                        if (offen && schneiden(r, a.r))
                            gedeckt.push_back(std::string(art(a.kind)) + " " + std::to_string(a.key) +
                                              " at " + zeigen(a.r));
                    }
                    EXPECT_EQ(programm_gl::liste(gedeckt), "")
                        << "the marker " << zeigen(r) << " covers cards";
                    if (s == 1)
                        schuss(app, "marken_meld" + std::to_string(m.spiel) + "_" + std::to_string(f.w));
                }
            }
            app.Freeze = 0;
        },
        {}, [] { rnd::seed(kSaat); });
}

// Rommé: the run Herz 10 to As (51 points, above the first lay-out's 40), then the run Pik 6 to
// König, which lies right of it; Canasta: three Asse (60 points), then three Könige and Damen.
constexpr uint8_t kKreuz = 1, kPik = 2, kHerz = 3;
INSTANTIATE_TEST_SUITE_P(
    Meldspiele, MeldMarke,
    testing::Values(Meld{spiele::kRomme,
                         78,
                         79,
                         {{{7, kHerz, 0}, {4, kHerz, 0}, {5, kHerz, 0}, {6, kHerz, 0}, {8, kHerz, 0}},
                          {{13, kPik, 0},
                           {1, kPik, 0},
                           {2, kPik, 0},
                           {3, kPik, 0},
                           {7, kPik, 0},
                           {4, kPik, 0},
                           {5, kPik, 0},
                           {6, kPik, 0}}}},
                    Meld{spiele::kCanasta,
                         81,
                         82,
                         {{{8, kKreuz, 0}, {8, kPik, 0}, {8, kHerz, 0}},
                          {{6, kKreuz, 0}, {6, kPik, 0}, {6, kHerz, 0}},
                          {{5, kKreuz, 0}, {5, kPik, 0}, {5, kHerz, 0}}}}),
    [](const testing::TestParamInfo<Meld>& i) { return "Spiel" + std::to_string(i.param.spiel); });

// Rommé at 640 x 480 and 16:9: the human opens the hint with its "?" icon at the draw question and
// clicks the talon; while the card flies into the hand the panel stands where it stood, clear of
// the hand as it lay before the draw.
class HinweisImFlug : public testing::TestWithParam<Fenster> {};

TEST_P(HinweisImFlug, ThePanelStaysWhileACardFlies) {
    const Fenster f = GetParam();
    tisch_klick::gestartet(spiele::kRomme, [f](glapp::Tglapp& app) {
        const dialoge::Ids& d = dialoge::ids();
        app.InvsbDialog(d.kartenspiele);
        app.InvsbDialog(d.gameMenue);
        app.FormResize(f.w, f.h);
        ASSERT_TRUE(tisch_klick::bisFrage(app, 78)) << tisch_klick::zustand();
        stillstehen(app, 4);
        ASSERT_TRUE(app.isVisible(d.iconLayer, d.iconHilfe)) << "no \"?\" icon";
        app.CreateClickEvent(d.iconLayer, d.iconHilfe);
        stillstehen(app, 6);
        const pvl::TPVLDialog& g = app.dlg(d.helppanel);
        ASSERT_TRUE(g.Visible);
        const glu::ViewRect vorher = programm_gl::flaeche(app, d.helppanel);
        glu::ViewRect hand;
        for (int i = 0; i < glu::screenAreas.n; ++i)
            if (glu::screenAreas.a[i].kind == glu::AreaKind::hand) hand = glu::screenAreas.a[i].r;
        ASSERT_FALSE(hand.empty());
        ASSERT_FALSE(schneiden(vorher, hand)) << "the panel " << zeigen(vorher) << " covers the hand at rest";
        const std::string text = app.GetCaption(d.helppanel, d.hilfePanelText, false);
        ASSERT_TRUE(tisch_klick::stapelKlicken(app, 11)) << "the talon could not be clicked";
        int flug = 0;
        std::vector<std::string> gesprungen;
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [&] {
                if (glu::zugliste.anz == 0) return flug > 0;
                if (++flug == 3) schuss(app, "marken_flug_" + std::to_string(f.w));
                const glu::ViewRect p = programm_gl::flaeche(app, d.helppanel);
                const bool gleich = p.left == vorher.left && p.top == vorher.top && p.right == vorher.right &&
                                    p.bottom == vorher.bottom;
                if (g.Visible && app.GetCaption(d.helppanel, d.hilfePanelText, false) == text && !gleich &&
                    gesprungen.size() < 4)
                    gesprungen.push_back(zeigen(p) + (schneiden(p, hand) ? " over the hand" : ""));
                return false;
            },
            3000))
            << tisch_klick::zustand();
        EXPECT_GT(flug, 2) << "the card did not fly";
        EXPECT_EQ(programm_gl::liste(gesprungen), "") << "the panel left " << zeigen(vorher);
    });
}

INSTANTIATE_TEST_SUITE_P(Fenster, HinweisImFlug, testing::ValuesIn(kFenster),
                         [](const testing::TestParamInfo<Fenster>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

// A poker marker as the table noted it: its kind (0 small blind, 1 button, 2 big blind) and seat.
struct PokerMarke {
    int art, sitz;
    glu::ViewRect r;
};

std::vector<PokerMarke> pokerMarken() {
    std::vector<PokerMarke> m;
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& a = glu::screenAreas.a[i];
        if (a.kind == glu::AreaKind::marker && a.key > 100) m.push_back({a.key / 100 - 1, a.key % 100, a.r});
    }
    return m;
}

// The panels over the table and what each shows (the question's body and buttons, the hint, the
// pot), as rectangles of the view.
std::vector<std::pair<std::string, glu::ViewRect>> tafeln(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    std::vector<std::pair<std::string, glu::ViewRect>> t;
    const std::pair<int, const char*> panels[] = {
        {d.ingame, "the question"}, {d.helppanel, "the hint"}, {d.pokerpanel, "the pot panel"}};
    for (const auto& [dl, name] : panels) {
        if (!app.validDialog(dl) || !app.dlg(dl).Visible) continue;
        const pvl::TPVLDialog& g = app.dlg(dl);
        t.emplace_back(name, programm_gl::flaeche(app, dl));
        for (int e = 1; e <= g.ElementCount && e <= pvl::MaxElements; ++e) {
            const pvl::TPVLElement& el = g.el(e);
            if (el.Kind != pvl::ekButton || !el.Visible || el.Caption == "_") continue;
            t.emplace_back(
                "button \"" + el.Caption.str() + "\"",
                programm_gl::sicht(g.X + el.X, g.Y + el.Y, g.X + el.X + el.Width, g.Y + el.Y + el.Height));
        }
    }
    return t;
}

// What keeps the marker `m` from the player's sight: a part of it off the view, a panel, or an area
// the table noted over it. A card or chip stack of its own seat stands in front of it when its foot
// (the area's lower edge) lies nearer the player than the marker's middle; its seat's money label,
// the overlays, the other markers and everything of the other seats and the pot must keep off it.
std::vector<std::string> verdeckt(glapp::Tglapp& app, const PokerMarke& m) {
    std::vector<std::string> f;
    if (m.r.left < 0 || m.r.top < 0 || m.r.right > 1 || m.r.bottom > 1) f.push_back("off the view");
    for (const auto& [name, r] : tafeln(app))
        if (schneiden(m.r, r)) f.push_back(name + " at " + zeigen(r));
    const float mitte = (m.r.top + m.r.bottom) / 2;
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& a = glu::screenAreas.a[i];
        if (!schneiden(m.r, a.r) || (a.kind == glu::AreaKind::marker && a.key == 100 * (m.art + 1) + m.sitz))
            continue;
        const bool eigen = (a.kind == glu::AreaKind::hand && m.sitz == 1) ||
                           (a.kind == glu::AreaKind::seatCards && a.key == m.sitz) ||
                           (a.kind == glu::AreaKind::money && a.key == 100 + m.sitz);
        // another seat's money label shows only while the pointer is on that seat's chips
        const bool fremdesSchild = a.kind == glu::AreaKind::money && a.key < 100 && a.key != m.sitz;
        if ((eigen && a.r.bottom <= mitte) || fremdesSchild) continue;
        f.push_back(std::string(art(a.kind)) + " " + std::to_string(a.key) + " at " + zeigen(a.r));
    }
    for (int s = 1; s <= 10; ++s)
        for (const glu::ViewRect& r : {glu::seatAreas[s].plate, glu::seatAreas[s].bubble})
            if (schneiden(m.r, r))
                f.push_back("seat " + std::to_string(s) + "'s plate or bubble at " + zeigen(r));
    return f;
}

// The markers drawn (three, each once) and what covers each of them, as one line.
std::string markenVerdeckt(glapp::Tglapp& app) {
    std::vector<std::string> f;
    const std::vector<PokerMarke> m = pokerMarken();
    for (int k = 0; k < 3; ++k) {
        const auto n = std::count_if(m.begin(), m.end(), [k](const PokerMarke& p) { return p.art == k; });
        if (n != 1)
            f.push_back("marker kind " + std::to_string(k) + " drawn " + std::to_string(n) + " times");
    }
    for (const PokerMarke& p : m) {
        const std::vector<std::string> v = verdeckt(app, p);
        if (!v.empty())
            f.push_back("marker " + std::to_string(p.art) + " of seat " + std::to_string(p.sitz) + " " +
                        zeigen(p.r) + ": " + programm_gl::liste(v));
    }
    return programm_gl::liste(f);
}

// A frame drawn in full, as a still picture is.
void neuZeichnen(glapp::Tglapp& app) {
    for (int n = 0; n < 2; ++n) {
        app.Redraw = 1;
        app.Mainloop(true);
    }
}

// No Limit poker with 2 to 6 seats, each dealt until the human is asked with the hole cards and
// the chips at rest, at 640 x 480 and 16:9, every seat's money label shown: each marker (small
// blind, button, big blind) is drawn on the view where no card or chip stack stands in front of
// it and nothing else of the table lies over it. Then one marker is put over to every seat that
// holds fewer than two, and back, so that every seat's places are seen.
TEST(PokerMarken, EveryMarkerLiesInTheHumansSight) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            app.FormResize(kFenster[0].w, kFenster[0].h);
            const auto blende = chipdraw::panelBlende;
            for (int n = 2; n <= 6; ++n) {
                SCOPED_TRACE(testing::Message() << n << " seats");
                programm_gl::FesterZufall zufall(5);
                tisch_klick::pokerStarten(app, d.spielKnoepfe[spiele::kPoker], n);
                if (testing::Test::HasFatalFailure()) return;
                ASSERT_TRUE(tisch_klick::bisGefragt(app, [] {
                    return tisch_klick::menschGefragt() && chipanim::AnimationHandler.fluege() == 0 &&
                           chipanim::AnimationHandler.anfragen() == 0;
                })) << tisch_klick::zustand();
                app.Freeze = 1;
                chipdraw::panelBlende = [](int) { return 1.0f; };
                for (const Fenster& f : kFenster) {
                    SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
                    app.FormResize(f.w, f.h);
                    stillstehen(app, 15);
                    neuZeichnen(app);
                    schuss(app, "poker_marken_" + std::to_string(n) + "_" + std::to_string(f.w));
                    EXPECT_EQ(markenVerdeckt(app), "");
                    for (int s = 1; s <= n; ++s) {
                        const auto anzahl = [](int sitz) {
                            return pokerchips::seat(sitz).stacks[pokerchips::kMarke].count;
                        };
                        // the game lays two markers at one seat only with two players
                        int von = 1;
                        while (von <= n && (von == s || anzahl(von) == 0)) ++von;
                        if (anzahl(s) >= (n == 2 ? 2 : 1) || von > n) continue;
                        SCOPED_TRACE(testing::Message() << "a marker put over to seat " << s);
                        pokerchips::markeVersetzen(von, s);
                        neuZeichnen(app);
                        EXPECT_EQ(markenVerdeckt(app), "");
                        if (n == 2)
                            schuss(app, "poker_marken_2_" + std::to_string(s) + "_" + std::to_string(f.w));
                        pokerchips::markeVersetzen(s, von);
                    }
                }
                chipdraw::panelBlende = blende;
                app.FormResize(kFenster[0].w, kFenster[0].h);
                app.Freeze = 0;
                tisch_klick::spielBeenden(app);
                if (testing::Test::HasFatalFailure()) return;
                app.CreateClickEvent(d.gameMenue, d.gmZurueck);
                ASSERT_TRUE(tisch_klick::sichtbar(app, d.kartenspiele));
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace
