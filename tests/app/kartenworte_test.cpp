// The suit words of the games follow the card picture the player chooses in the display
// options: the real program, its "Kartenbild" chooser clicked.
#include <gtest/gtest.h>

#include "app/dialoge.h"
#include "core/cg.h"
#include "core/entscheidung.h"
#include "core/envparam.h"
#include "games/schafkopf_doppelkopf/doppelkopf_regeln.h"
#include "games/schafkopf_doppelkopf/schafkopf_regeln.h"
#include "games/skat_jass_schnapsen/jass.h"
#include "games/skat_jass_schnapsen/skat.h"
#include "platform/text.h"
#include "programm_fixture.h"

namespace {

using KartenWorte = ProgrammOhneBild;

// The chooser's arrow: each click steps to the next picture.
int pfeil(glapp::Tglapp& app) {
    const int dlg = dialoge::ids().anzeige, wahl = dialoge::ids().kartenbild;
    for (int e = 1; e <= app.dlg(dlg).ElementCount; ++e)
        if (app.dlg(dlg).el(e).ParentElement == wahl) return e;
    return 0;
}

TEST_F(KartenWorte, SuitWordsOfTheGamesFollowTheChosenPicture) {
    // no game installs its own words: the deck style decides
    ASSERT_EQ(entscheidung::fragen.farbName, nullptr);
    const int dlg = dialoge::ids().anzeige;
    const int p = pfeil(*app);
    ASSERT_NE(p, 0);
    struct Fall {
        const char* ruf1;   // Schafkopf: Rufspiel on the first suit
        const char* ruf4;   // and on the fourth
        const char* solo2;  // Doppelkopf: the solo of the second suit
        const char* skat1;  // Skat: a game on the first suit
        const char* jass4;  // Jass: trump of the fourth suit
    };
    const Fall faelle[] = {
        {"Eichel-Rufspiel", "Schellen-Rufspiel", "Grünsolo", "Eichel", "Schellen"},
        {"Kreuz-Rufspiel", "Karo-Rufspiel", "Piksolo", "Kreuz", "Karo"},
    };
    // two clicks show both pictures, whichever the options started from
    for (int klick = 0; klick < 2; ++klick) {
        app->CreateClickEvent(dlg, p);
        const int bild = dialoge::kartenbild(*app);
        SCOPED_TRACE(bild);
        ASSERT_EQ(envParam.Kartenstil, bild);
        const Fall& f = faelle[bild == 2 ? 0 : 1];
        TSchafkopfSpiel ruf{};
        ruf.typ = 8;
        ruf.farbe = 1;
        EXPECT_EQ(text::toUtf8(schafkopf::spielName(ruf)), f.ruf1);
        ruf.farbe = 4;
        EXPECT_EQ(text::toUtf8(schafkopf::spielName(ruf)), f.ruf4);
        EXPECT_EQ(text::toUtf8(doppelkopf::soloName(2)), f.solo2);
        cg.skat.sk.typ = 1;
        EXPECT_EQ(text::toUtf8(skat::spielName()), f.skat1);
        EXPECT_EQ(text::toUtf8(jass::spieltypName(4)), f.jass4);
    }
}

}  // namespace
