// Whose turn it is, in the real program: a trick game started from its rule page, the human's
// questions answered by clicking the last button of each row, until the human has a card to
// play. In Skat, Schafkopf and Doppelkopf no seat marker says so; the decision's line does.
#include <gtest/gtest.h>

#include <string>

#include "app/dialoge.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "platform/rnd.h"
#include "programm_fixture.h"
#include "table/glu.h"

namespace {

using AmZug = ProgrammOhneBild;

bool kartenFrage(int art) { return art == 47 || art == 147 || art == 247 || art == 58; }

// Runs frames until the human is asked for a card; every other question of the human is
// answered with the row's last button (pass, go on, no double, Hand). Only when the lowest bid
// is offered, nobody has bid yet: the human bids it, so that no deal is passed in by all and
// the human plays, as the declarer or against one.
bool bisZurKarte(glapp::Tglapp& app) {
    for (int i = 0; i < 60000; ++i) {
        app.Mainloop(false);
        if (::cg.aktSpieler != 1 || ::cg.antwort.offen != 2) continue;
        const TEntscheidung& st = ::cg.entscheidung;
        if (kartenFrage(st.art)) return true;
        const int n = st.knopfAnzahl;
        if (n < 1 || n > 8) continue;
        const int k = st.texte[1].str().find(" 18 reizen") != std::string::npos ? 1 : n;
        if (app.isVisible(central::ids.ingame, central::ids.reihe[n][k]))
            app.CreateClickEvent(central::ids.ingame, central::ids.reihe[n][k]);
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
    // one deal every run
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

// With the computer seats' bidding tables, three deals in a row: as this program deals them,
// the human declares in one and plays against seat 2 in the others. The human's answers bring
// every deal to its tricks, whoever holds the cards; whoever declares, the human is told to play.
TEST_F(AmZug, SkatTellsTheHumanToPlay) {
    struct Tabellen {
        std::string vorher = skat_1::datenOrdner;
        ~Tabellen() { skat_1::datenOrdner = vorher; }
    } tabellen;
    skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
    for (int saat : {3, 2, 1}) {
        SCOPED_TRACE(saat);
        zeileBeimAusspielen(*app, spiele::kSkat, saat);
    }
}
TEST_F(AmZug, SchafkopfTellsTheHumanToPlay) { zeileBeimAusspielen(*app, spiele::kSchafkopf, 7); }
TEST_F(AmZug, DoppelkopfTellsTheHumanToPlay) { zeileBeimAusspielen(*app, spiele::kDoppelkopf, 7); }

}  // namespace
