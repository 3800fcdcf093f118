// Kontra in the real program under Xvfb: with Kontra, Re, Sup and Hirsch after the declaration,
// the human defends and says Kontra by its button; the word then stands at the seat that said it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "table/glu.h"

namespace {

// Ticks the check box captioned `text` in dialog `d`.
void ankreuzen(glapp::Tglapp& app, int d, const std::string& text) {
    int e = 1;
    while (e <= app.dlg(d).ElementCount && app.GetCaption(d, e, false) != text) ++e;
    ASSERT_LE(e, app.dlg(d).ElementCount) << "no check box " << text;
    if (!app.isChecked(d, e)) app.CreateClickEvent(d, e);
    ASSERT_TRUE(app.isChecked(d, e)) << text;
}

TEST(SkatKontra, TheHumansKontraStandsAtTheHumansSeat) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(5);
            const dialoge::Ids& d = dialoge::ids();
            ankreuzen(app, d.regeln[spiele::kSkat], "Kontra/Re");
            ankreuzen(app, d.kontra, "Mit Kontra, Re, Sup, Hirsch");
            ankreuzen(app, d.kontra, "Nach der Spielansage");
            app.CreateClickEvent(d.regeln[spiele::kSkat], 2);
            ASSERT_EQ(glapp::spielAktiv, 1);
            // the human passes; a computer seat declares and the human is asked for Kontra
            for (int frage = 0; frage < 60 && ::cg.skat.spiel.kontra == 0; ++frage) {
                ASSERT_TRUE(tisch_klick::bisGefragt(app, tisch_klick::menschGefragt))
                    << tisch_klick::zustand();
                const int art = ::cg.entscheidung.art;
                const int code = art == 44 ? 1 : (art == 48 || art == 49) ? 43 : 0;
                if (code == 0) {
                    // a deal the human cannot say Kontra in: on to the next one
                    ASSERT_TRUE(programm_gl::laufenBis(
                        app, [&] { return tisch_klick::dealEnde(app); }, 20000));
                    continue;
                }
                ASSERT_TRUE(tisch_klick::knopfKlicken(app, code)) << tisch_klick::zustand();
                programm_gl::laufen(app, 5);
            }
            ASSERT_EQ(::cg.skat.spiel.kontra, 1);
            // the word is the human's own bubble, which the table draws at the human's seat
            programm_gl::laufen(app, 3);
            EXPECT_EQ(::cg.sprechblasen.zustand[1], 3);
            programm_gl::bilder(app, "KS_SKAT_BILDER", "kontra");
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

}  // namespace
