// The pick by the table's own geometry against the GL's selection mode, which the program used
// before and which its driver never frees: in every game of the real program under Xvfb, at the
// human's first question, both find the same names on a grid of points over the window, at
// 640 x 480 and 1280 x 720, from every camera, with the hand at rest and with a card raised.
// Selection mode stays here as the yardstick only.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "gui/glstate.h"
#include "table/glu.h"
#include "table/kamera.h"
#include "table/render.h"
#include "table/tspieler.h"

namespace {

struct Ergebnis {
    int hits = 0, name = 0;
    glu::Hover hover;
};

void frisch() {
    glu::hover.keyboardHold = false;
    glu::hover.forcedHandCard = 0;
}

float seitenverhaeltnis() {
    const double a = glstate::gl().ViewAspect;
    return static_cast<float>(a > 0 ? a : 4.0 / 3.0);
}

// The pick pass drawn in selection mode, as the program picked before, and its records decoded
// the program's way.
Ergebnis auswahlPick(int x, int y) {
    frisch();
    glu::pickingFlag = true;
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    static GLuint buffer[100];
    std::memset(buffer, 0, sizeof(buffer));
    glSelectBuffer(100, buffer);
    glRenderMode(GL_SELECT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint pv[4] = {vp[0], 0, vp[2], vp[3]};
    gluPickMatrix(x, vp[3] - y, 1.0, 1.0, pv);
    glu::perspective(glu::fieldOfView * 0.75f, seitenverhaeltnis(), 1.0f, 50.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glInitNames();
    glPushName(0);
    glu::drawwithreflection(1, false);
    glLoadName(0);
    Ergebnis e;
    e.hits = glRenderMode(GL_RENDER);
    e.name = glu::pickdecode(buffer, 100, e.hits);
    e.hover = glu::hover;
    glu::setprojection();
    glu::pickingFlag = false;
    return e;
}

Ergebnis geometriePick(int x, int y) {
    frisch();
    glu::pickobject(x, y);
    Ergebnis e;
    std::sscanf(glu::pickText, "%d hits, name %d", &e.hits, &e.name);
    e.hover = glu::hover;
    return e;
}

// What a grid of points found: hand cards, table piles and chips.
struct Funde {
    int karten = 0, stapel = 0, chips = 0;
};

void vergleichen(const std::string& wo, Funde& f) {
    int w = 0, h = 0;
    window::clientSize(w, h);
    constexpr int kSpalten = 12, kZeilen = 9;
    for (int j = 0; j < kZeilen; ++j)
        for (int i = 0; i < kSpalten; ++i) {
            // off the grid's centres by an odd share, so points fall on edges as often as within
            const int x = (w * (2 * i + 1)) / (2 * kSpalten) + (i * 7 + j * 3) % 11 - 5;
            const int y = (h * (2 * j + 1)) / (2 * kZeilen) + (i * 5 + j * 11) % 13 - 6;
            const Ergebnis alt = auswahlPick(x, y);
            const Ergebnis neu = geometriePick(x, y);
            SCOPED_TRACE(testing::Message() << wo << " at " << x << "," << y);
            EXPECT_EQ(neu.hits, alt.hits);
            EXPECT_EQ(neu.name, alt.name);
            EXPECT_EQ(neu.hover.handCard, alt.hover.handCard);
            EXPECT_EQ(neu.hover.tableStack, alt.hover.tableStack);
            EXPECT_EQ(neu.hover.tableSlot, alt.hover.tableSlot);
            EXPECT_EQ(neu.hover.chipName, alt.hover.chipName);
            EXPECT_EQ(neu.hover.keyboardHold, alt.hover.keyboardHold);
            if (alt.hover.handCard != 0) ++f.karten;
            if (alt.hover.tableStack != 0) ++f.stapel;
            if (alt.name > 0 && alt.name < 100) ++f.chips;
        }
}

// Frames until every card lies still, at most `frames`.
void ruhig(glapp::Tglapp& app, int frames) {
    for (int i = 0; i < frames && glu::zugliste.anz != 0; ++i) app.Mainloop(false);
    for (int i = 0; i < 3; ++i) app.Mainloop(false);
}

// A point of the human's hand under which a card lies, or false.
bool handPunkt(int& px, int& py) {
    int w = 0, h = 0;
    window::clientSize(w, h);
    for (int y = h - 1; y > h / 2; y -= 4)
        for (int x = 0; x < w; x += 4)
            if (geometriePick(x, y).hover.handCard != 0) {
                px = x;
                py = y;
                return true;
            }
    return false;
}

bool gehoben(const TSpieler& s) {
    for (int i = 1; i <= s.anz && i <= kSlots; ++i)
        if (s.at(i).bewegung.active && s.at(i).bewegung.kind == 1) return true;
    return false;
}

bool chipSpiel(int spiel) {
    return spiel == spiele::kPoker || spiel == spiele::kBlackJack || spiel == spiele::kSiebzehnUndVier;
}

// The human's questions before the first card or pile to click are answered with the button that
// passes or goes on, else the first; the chip games are picked at their first question. Waits
// are bounded in frames.
bool bisKlickbar(glapp::Tglapp& app, int spiel) {
    using namespace tisch_klick;
    for (int frage = 0; frage < 40; ++frage) {
        for (int i = 0; i < 40000 && !menschGefragt() && !dealEnde(app); ++i) app.Mainloop(false);
        if (dealEnde(app)) {
            dealWeiter(app);
            for (int i = 0; i < 20; ++i) app.Mainloop(false);
            continue;
        }
        if (!menschGefragt()) return false;
        const TEntscheidung& e = ::cg.entscheidung;
        if (chipSpiel(spiel) || e.kartenSpiel != 0 || e.stapelKlick != 0) return true;
        const int n = e.knopfAnzahl >= 1 && e.knopfAnzahl <= 8 ? e.knopfAnzahl : 1;
        int k = 1;
        for (int i = 1; i <= n; ++i) {
            const std::string t = e.texte[i].str();
            for (const char* w : {"Passe", "passe", "Weiter", "Gesund"})
                if (t.find(w) != std::string::npos) k = i;
        }
        app.CreateClickEvent(dialoge::ids().ingame, central::ids.reihe[n][k]);
        for (int i = 0; i < 20; ++i) app.Mainloop(false);
    }
    return false;
}

void pruefeSpiel(int spiel) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
            ASSERT_EQ(glapp::spielAktiv, 1);
            ASSERT_TRUE(bisKlickbar(app, spiel)) << tisch_klick::zustand();
            Funde f;
            for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
                app.FormResize(w, h);
                ruhig(app, 2000);
                if (!glu::pickallowed()) continue;
                // every camera in the small window, the usual and the turning one in the wide
                for (int kamera : w == 640 ? std::vector{0, 1, 2, 3} : std::vector{0, 3}) {
                    glu::kameraModus = kamera;
                    glu::kameraWinkel = kamera == 0 ? 0.0f : 17.0f;
                    app.Mainloop(false);
                    vergleichen(
                        std::to_string(w) + "x" + std::to_string(h) + " camera " + std::to_string(kamera), f);
                }
                glu::kameraModus = 0;
                glu::kameraWinkel = 0;
                app.Mainloop(false);
                // a hand card raised under the resting pointer; the chip games never pick a
                // hand card, and no point of the window would find one
                int x = 0, y = 0;
                const TSpieler* hand = glu::stapel(1, "test");
                if (hand && !chipSpiel(spiel) && handPunkt(x, y)) {
                    programm_gl::zeiger = pvlhost::Point{x, y};
                    for (int i = 0; i < 400 && !gehoben(*hand); ++i) app.Mainloop(false);
                    for (int i = 0; i < 60; ++i) app.Mainloop(false);
                    vergleichen(std::to_string(w) + "x" + std::to_string(h) + " card raised", f);
                    programm_gl::zeiger.reset();
                }
            }
            app.FormResize(640, 480);
            // the grid reached what the game lets the player click
            if (chipSpiel(spiel))
                EXPECT_GT(f.chips, 0) << "no chip stack under the grid";
            else
                EXPECT_GT(f.karten + f.stapel, 0) << "no card under the grid";
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

class TischPick : public testing::TestWithParam<int> {};

TEST_P(TischPick, TheGeometryFindsWhatTheSelectionModeFound) {
#if defined(__SANITIZE_ADDRESS__)
    // The yardstick draws every scene once per point in selection mode, which the program no
    // longer uses; the sanitizers learn nothing from it that the clicking tests do not show them
    // of the geometry's pick, and it takes a sixth of the sanitizer pass's GL time.
    GTEST_SKIP() << "the selection mode's yardstick runs in the plain build";
#endif
    pruefeSpiel(GetParam());
}

INSTANTIATE_TEST_SUITE_P(JedesSpiel, TischPick, testing::Range(0, 13),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Spiel" + std::to_string(i.param);
                         });

}  // namespace
