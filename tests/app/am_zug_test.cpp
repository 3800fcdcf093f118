// Whose turn it is, in the real program: a trick game started from its rule page, the human's
// questions answered by clicking the last button of each row, until the human has a card to
// play. In Skat, Schafkopf and Doppelkopf no seat marker says so; the decision's line does.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "platform/rnd.h"
#include "programm_fixture.h"
#include "table/glu.h"

namespace {

using AmZug = ProgrammOhneBild;

bool kartenFrage(int art) { return art == 47 || art == 147 || art == 58; }

// Runs frames until the human is asked for a card; every other question of the human is
// answered with the row's last button (pass, go on, no double).
bool bisZurKarte(glapp::Tglapp& app) {
    for (int i = 0; i < 60000; ++i) {
        app.Mainloop(false);
        if (::cg.aktSpieler != 1 || ::cg.antwort.offen != 2) continue;
        const TEntscheidung& st = ::cg.entscheidung;
        if (kartenFrage(st.art)) return true;
        const int n = st.knopfAnzahl;
        if (n >= 1 && n <= 8 && app.isVisible(central::ids.ingame, central::ids.reihe[n][n]))
            app.CreateClickEvent(central::ids.ingame, central::ids.reihe[n][n]);
    }
    ADD_FAILURE() << "stopped at phase " << +::cg.phase.nr << "/" << ::cg.phase.schritt << ", seat "
                  << ::cg.aktSpieler << ", asked " << +::cg.antwort.offen << ", kind "
                  << ::cg.entscheidung.art << ", buttons " << ::cg.entscheidung.knopfAnzahl << ", msgbox "
                  << app.dlg(app.MsgDialog).Visible << " " << app.GetCaption(app.MsgDialog, 1, false)
                  << ", moves " << glu::zugliste.anz;
    return false;
}

// The game started from its rule page; when the human has a card to play, the decision's line
// says so.
void zeileBeimAusspielen(glapp::Tglapp& app, int spiel, int saat) {
    // one deal every run, one in which a computer seat plays: a deal that every seat passes
    // would end before the human has a card
    static int s;
    s = saat;
    central::dienste.zufallNeu = [] { rnd::seed(static_cast<uint32_t>(s)); };
    app.CreateClickEvent(dialoge::ids().regeln[spiel], 2);
    ASSERT_EQ(glapp::spielAktiv, 1);
    ASSERT_TRUE(bisZurKarte(app)) << "the human never had a card to play";
    const int d = central::ids.ingame, z = central::ids.textZeile;
    EXPECT_TRUE(app.dlg(d).Visible) << "no dialog shows";
    ASSERT_TRUE(app.isVisible(d, z)) << "the line is hidden";
    const std::string zeile = app.GetCaption(d, z, false);
    // leading a trick or following it; Skat has one line for both
    if (spiel == spiele::kSkat) {
        EXPECT_EQ(zeile, "Karte spielen");
    } else {
        EXPECT_TRUE(zeile == "Ausspielen" || zeile == "Karte spielen") << zeile;
    }
    glapp::spielAktiv = 0;
}

TEST_F(AmZug, SchafkopfTellsTheHumanToPlay) { zeileBeimAusspielen(*app, spiele::kSchafkopf, 7); }
TEST_F(AmZug, DoppelkopfTellsTheHumanToPlay) { zeileBeimAusspielen(*app, spiele::kDoppelkopf, 7); }

}  // namespace
