// Schafkopf's hint at the human's lead in the real program under Xvfb, opened with the "?" beside
// the table as a player opens it: in a Rufspiel it states the rule the game enforces on the called
// ace's suit, in any other game it says nothing of it. The player passes in the bidding and plays
// the first card it may until it leads in a Rufspiel and in another game. With KS_SHOTS set to a
// folder the hints are written there at 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "platform/text.h"
#include "table/glu.h"

// Named: a batch of GL tests is compiled as one file.
namespace ausspielen_hinweis {

constexpr int kFrames = 3000;
constexpr int kRufspiel = 8;
constexpr int kWeiter = 37;

const char* const kAusspielen = "Du spielst zu diesem Stich aus und darfst jede Karte spielen.";
const char* const kRufRegel =
    "Hältst du im Rufspiel das gerufene As und höchstens zwei weitere Karten seiner Farbe (Ober und "
    "Unter zählen als Trumpf), darfst du diese Farbe nur mit dem As ausspielen; mit drei oder mehr "
    "weiteren darfst du jede davon ausspielen.";

// The button of the open question that passes, else its first; false when it shows none.
bool antworten(glapp::Tglapp& app) {
    if (tisch_klick::knopfKlicken(app, kWeiter)) return true;
    const int dl = central::ids.ingame;
    const int n = ::cg.entscheidung.knopfAnzahl;
    if (!app.validDialog(dl) || !app.dlg(dl).Visible || n < 1 || n > 8) return false;
    for (int k = 1; k <= n; ++k) {
        const int e = central::ids.reihe[n][k];
        if (app.validElement(dl, e) && app.isVisible(dl, e) && app.isEnabled(dl, e)) {
            app.CreateClickEvent(dl, e);
            return true;
        }
    }
    return false;
}

// The hint of the open question, opened with a click on the "?" where the panel is not up yet.
std::string hinweis(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    if (!tisch_klick::sichtbar(app, d.helppanel)) {
        EXPECT_TRUE(app.isVisible(d.iconLayer, d.iconHilfe)) << "no \"?\" for the hint";
        const pvl::TPVLDialog& g = app.dlg(d.iconLayer);
        const pvl::TPVLElement& el = g.el(d.iconHilfe);
        const double w = el.Width > 0 ? el.Width : 22, h = el.Height > 0 ? el.Height : 22;
        const pvlhost::Point p{static_cast<int>(std::lround((g.X + el.X + w / 2) / 807 * app.ViewWidth)),
                               static_cast<int>(std::lround((g.Y + el.Y + h / 2) / 607 * app.ViewHeight))};
        programm_gl::zeiger = p;
        programm_gl::laufen(app, 10);
        app.FormMouseDown(p.x, p.y);
        app.FormMouseUp(p.x, p.y);
        EXPECT_TRUE(programm_gl::laufenBis(
            app, [&] { return tisch_klick::sichtbar(app, d.helppanel); }, kFrames))
            << "the click on the \"?\" opened no hint";
        programm_gl::zeiger = pvlhost::Point{1, 1};
    }
    return text::toUtf8(app.GetCaption(d.helppanel, d.hilfePanelText, false));
}

TEST(AusspielenHinweis, OnlyARufspielsLeadTellsTheRuleOfTheCalledSuit) {
    programm_gl::FesterZufall zufall(3);
    tisch_klick::gestartet(spiele::kSchafkopf, [](glapp::Tglapp& app) {
        std::string ruf, anderes;
        for (int deal = 0; deal < 16 && (ruf.empty() || anderes.empty()); ++deal) {
            if (deal > 0) {
                programm_gl::saat = 100 + deal;
                app.msgboxDrop();
                if (tisch_klick::sichtbar(app, dialoge::ids().spielliste))
                    app.InvsbDialog(dialoge::ids().spielliste);
                glapp::spielAktiv = 0;
                app.CreateClickEvent(dialoge::ids().regeln[spiele::kSchafkopf], 2);
                ASSERT_EQ(glapp::spielAktiv, 1);
            }
            // the deal is played until the human leads a trick once, or is over
            for (int zug = 0; zug < 30 && ::cg.phase.nr != 5; ++zug) {
                if (!tisch_klick::bisGefragt(app, tisch_klick::menschGefragt, kFrames)) break;
                if (::cg.phase.nr == 5) break;
                if (::cg.entscheidung.kartenSpiel == 0) {
                    ASSERT_TRUE(antworten(app)) << "a question without a button: " << tisch_klick::zustand();
                } else if (::cg.schafkopf.z.stichAnz == 0) {
                    const bool rufspiel = ::cg.schafkopf.spiel.typ == kRufspiel;
                    std::string& text = rufspiel ? ruf : anderes;
                    if (text.empty()) {
                        SCOPED_TRACE(testing::Message() << "seed " << programm_gl::saat << ", game type "
                                                        << int(::cg.schafkopf.spiel.typ));
                        text = hinweis(app);
                        programm_gl::bilder(app, "KS_SHOTS",
                                            rufspiel ? "ausspielen_rufspiel" : "ausspielen_anderes_spiel");
                        app.FormResize(640, 480);
                        programm_gl::laufen(app, 5);
                    }
                    break;
                } else {
                    const int slot = tisch_klick::ersteErlaubteKarte();
                    ASSERT_GT(slot, 0) << "no card may be played";
                    ASSERT_TRUE(tisch_klick::karteKlicken(app, slot))
                        << "card " << slot << " was not clicked";
                }
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [] { return !tisch_klick::menschGefragt() || ::cg.phase.nr == 5; }, kFrames))
                    << "the answer was not taken";
            }
        }
        ASSERT_FALSE(ruf.empty()) << "the human never led in a Rufspiel";
        ASSERT_FALSE(anderes.empty()) << "the human never led in another game";
        EXPECT_EQ(ruf, std::string(kAusspielen) + " " + kRufRegel);
        EXPECT_EQ(anderes, kAusspielen);
    });
}

}  // namespace ausspielen_hinweis
