// The discard pile of the meld games in the real program under Xvfb: after the human has taken a
// card from it (the pointer raised that card first), the card drawn highest is still the pile's
// last card, the one a take gives, whatever the pile's height.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <utility>

#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "gui/glstate.h"
#include "table/glu.h"
#include "table/kamera.h"
#include "table/render.h"

namespace {

TSpieler& st(int s) { return glu::spieler[s - 1]; }

// Moves the talon's top card onto the discard pile (`hin`) or the pile's top card back.
void umlegen(bool hin) {
    TSpieler& von = st(hin ? 11 : 13);
    TSpieler& nach = st(hin ? 13 : 11);
    nach.anz += 1;
    nach.at(nach.anz).c = von.at(von.anz).c;
    nach.at(nach.anz).bewegung = TBewegung{};
    von.at(von.anz).c = karte{};
    von.anz -= 1;
}

void pileHoehe(int n) {
    while (st(13).anz < n) umlegen(true);
    while (st(13).anz > n) umlegen(false);
    glu::stapelZuHand(st(11));
    glu::stapelZuHand(st(13));
}

// The slot of the discard pile's card drawn nearest the eye at window point (x, y), 0 for none:
// the table's own pick pass, read by the depth of its hits (the program's pick prefers the
// highest slot wherever they overlap, so it cannot tell which card shows).
int obenGezeichnet(int x, int y) {
    GLint vp[4];
    glGetIntegerv(GL_VIEWPORT, vp);
    static GLuint puffer[2048];
    glSelectBuffer(2048, puffer);
    glRenderMode(GL_SELECT);
    glu::pickingFlag = true;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    GLint pv[4] = {vp[0], 0, vp[2], vp[3]};
    gluPickMatrix(x, vp[3] - y, 1.0, 1.0, pv);
    const double a = glstate::gl().ViewAspect;
    glu::perspective(glu::fieldOfView * 0.75f, static_cast<float>(a > 0 ? a : 4.0 / 3.0), 1.0f, 50.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glInitNames();
    glPushName(0);
    glu::drawwithreflection(1, false);
    glLoadName(0);
    const int treffer = glRenderMode(GL_RENDER);
    glu::pickingFlag = false;
    glu::setprojection();
    int slot = 0, p = 0;
    GLuint naechste = 0xFFFFFFFFu;
    for (int h = 0; h < treffer && p < 2048; ++h) {
        const GLuint namen = puffer[p];
        if (namen == 0 || p + 3 + static_cast<int>(namen) > 2048) break;
        const int name = static_cast<int>(puffer[p + 2 + namen]);
        if (name > 2600 && name < 2800 && puffer[p + 1] < naechste) {
            naechste = puffer[p + 1];
            slot = name - 2600;
        }
        p += 3 + static_cast<int>(namen);
    }
    return slot;
}

// The question that lets the human take from the talon or the discard pile.
constexpr int kZiehen = 78;

}  // namespace

TEST(MeldAblage, TheCardDrawnHighestIsTheCardATakeGives) {
    tisch_klick::gestartet(spiele::kRomme, [](glapp::Tglapp& app) {
        ASSERT_TRUE(tisch_klick::bisFrage(app, kZiehen)) << tisch_klick::zustand();
        pileHoehe(5);
        central::entscheidungAbfragen(::cg, kZiehen);
        const karte oben = st(13).at(5).c;
        const int hand = st(1).anz;
        // the take as the player makes it: the pointer raises the top card, the click takes it
        ASSERT_TRUE(tisch_klick::stapelKlicken(app, 13));
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [hand] { return st(1).anz == hand + 1 && glu::zugliste.anz == 0; }, 20000))
            << tisch_klick::zustand();
        bool bekommen = false;
        for (int i = 1; i <= st(1).anz; ++i)
            bekommen = bekommen || (st(1).at(i).c.t == oben.t && st(1).at(i).c.f == oben.f);
        EXPECT_TRUE(bekommen) << "the take did not give the pile's last card";

        // the pile asked about again, at every height up to twice the old one and beyond
        central::entscheidungAbfragen(::cg, kZiehen);
        int x = 0, y = 0;
        pileHoehe(1);
        ASSERT_TRUE(tisch_klick::suchen(
            app, [] { return glu::hover.tableStack == 13; }, x, y));
        for (int n = 1; n <= 16; ++n) {
            SCOPED_TRACE(n);
            pileHoehe(n);
            programm_gl::laufen(app, 50);
            EXPECT_EQ(obenGezeichnet(x, y), n) << "a card below the top is drawn over it";
        }
    });
}
