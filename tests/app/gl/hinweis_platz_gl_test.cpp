// The in-game hint panel on the real table of every game under Xvfb, at 640 x 480, 800 x 600,
// 1280 x 720 and in a 5:4 window: dealt until the human is asked, the hint shown as F1 shows it,
// the panel's body covers nothing the table drew that the player must see (the hand, the table's
// cards, the plates, bubbles, markers and money, in the casino games every seat's cards) and none
// of the decision buttons; at 640 x 480 every text the table draws reads at least as large as the
// dialogs' text. On the same table every question of the game is asked in turn, with every button
// it can show: no button lies on a card or off the screen, and the question's hint lies on no
// button. With KS_SHOTS set to a folder the frames are written there as BMP files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/sichtflaechen.h"
#include "app/gl/tisch_klick.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/entscheidung.h"
#include "core/hilfe.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/holdem_regeln.h"
#include "gui/glpaint.h"
#include "gui/gltext.h"
#include "platform/fileio.h"
#include "platform/text.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace fs = std::filesystem;

namespace {

using programm_gl::art;
using programm_gl::schneiden;
using programm_gl::sicht;
using programm_gl::zeigen;

// Shows the hint of the open question as F1 does; where the game asks nothing with a hint
// at this moment, the panel shows the game's longest hint.
void hinweisZeigen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    dialoge::showinnerhelp(app);
    const std::string jetzt = app.GetCaption(d.helppanel, d.hilfePanelText, false);
    if (!jetzt.empty() && jetzt != "0") return;
    std::string laengster;
    for (int i = 1; glapp::ihc && i <= glapp::ihc->count; ++i)
        if (glapp::ihc->chapters[i].text.size() > laengster.size()) laengster = glapp::ihc->chapters[i].text;
    app.SetCaption(d.helppanel, d.hilfePanelText, laengster);
}

// While it lives, every question shows every button it can: the game's state as the questions
// read it is taken with each button's condition met (the talon open at the human's lead, two
// Weis, both Kreuz-Damen, an announcement still allowed, doubling allowed, every game type on).
class VolleReihen {
public:
    VolleReihen() {
        alt = entscheidung::fragen;
        entscheidung::Fragen& f = entscheidung::fragen;
        f.schnapsen = [](int s) {
            entscheidung::SchnapsenLage l = alt.schnapsen ? alt.schnapsen(s) : entscheidung::SchnapsenLage{};
            l.talonOffen = l.fuehrt = l.tauschMoeglich = l.tauschRegel = l.sperrRegel = true;
            return l;
        };
        f.jass = [](int s) {
            entscheidung::JassLage l = alt.jass ? alt.jass(s) : entscheidung::JassLage{};
            l.obenabe = l.undenufe = l.slalom = true;
            if (l.weisAnzahl == 0) {
                l.weisAnzahl = 2;
                l.weisText[0] = "!20";
                l.weisCode[0] = 20;
                l.weisText[1] = "!50";
                l.weisCode[1] = 50;
            }
            return l;
        };
        f.doppelkopf = [](int s) {
            entscheidung::DoppelkopfLage l =
                alt.doppelkopf ? alt.doppelkopf(s) : entscheidung::DoppelkopfLage{};
            l.ansageErlaubt = l.kreuzDamen = l.bubenDamenSolo = true;
            if (l.ansageText.empty()) l.ansageText = "Re";
            return l;
        };
        f.schafkopf = [](int s) {
            entscheidung::SchafkopfLage l = alt.schafkopf ? alt.schafkopf(s) : entscheidung::SchafkopfLage{};
            l.farbgeier = l.farbwenz = l.bettel = l.tout = true;
            return l;
        };
        f.blackjackVerdoppeln = [] { return true; };
    }
    ~VolleReihen() { entscheidung::fragen = alt; }
    VolleReihen(const VolleReihen&) = delete;
    VolleReihen& operator=(const VolleReihen&) = delete;

private:
    static inline entscheidung::Fragen alt;
};

// The questions each game asks the human, by game id (Sechsundsechzig and 17 und 4 run as
// Schnapsen and Black Jack).
const std::vector<int>& fragenVon(int spiel) {
    static const std::map<int, std::vector<int>> fragen = {
        {spiele::kMauMau, {31, 32, 33, 35, 37}},
        {spiele::kSkat, {44, 48, 49, 50, 53, 54, 55, 56, 57, 58, 59, 60, 63, 64, 65, 66, 67, 68}},
        {spiele::kSchwimmen, {69, 70, 75, 76}},
        {spiele::kRomme, {78, 79, 80}},
        {spiele::kCanasta, {80, 81, 82}},
        {spiele::kDoppelkopf, {47, 66, 84, 88, 89}},
        {spiele::kSchafkopf, {44, 47, 63, 91, 92, 93, 94, 97}},
        {spiele::kSchnapsen, {103}},
        {spiele::kPoker, {98, 102}},
        {spiele::kBlackJack, {106, 107}},
        {spiele::kJass, {47, 110, 111, 112, 113, 114}},
    };
    static const std::vector<int> keine;
    const auto i = fragen.find(spiel);
    return i == fragen.end() ? keine : i->second;
}

// The visible buttons of the in-game dialog, each as it lies on the view.
std::vector<std::pair<int, glu::ViewRect>> knoepfe(glapp::Tglapp& app) {
    std::vector<std::pair<int, glu::ViewRect>> k;
    const pvl::TPVLDialog& ig = app.dlg(dialoge::ids().ingame);
    if (!ig.Visible) return k;
    for (int e = 1; e <= ig.ElementCount && e <= pvl::MaxElements; ++e) {
        const pvl::TPVLElement& el = ig.el(e);
        const bool knopf = el.Kind == pvl::ekButton || el.Kind == pvl::ekImage;
        if (!knopf || !el.Visible || el.Caption == "_") continue;
        k.push_back({e, sicht(ig.X + el.X, ig.Y + el.Y, ig.X + el.X + el.Width, ig.Y + el.Y + el.Height)});
    }
    return k;
}

class HinweisImSpiel : public testing::TestWithParam<int> {};

TEST_P(HinweisImSpiel, CoversNothingThePlayerMustSee) {
    const int spiel = GetParam();
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [spiel](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            // started from its rule page and dealt until the human holds cards and is asked (a
            // question, a card to play or a pile to click)
            app.CreateClickEvent(d.regeln[spiel], 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            // Black Jack asks for the bet before it deals
            const auto gefragt = [] {
                const TEntscheidung& e = ::cg.entscheidung;
                const bool karten = glu::spieler[0].anz > 0 || ::cg.spielId == spiele::kBlackJack;
                return ::cg.aktSpieler == 1 && karten &&
                       (e.inBenutzung != 0 || e.kartenSpiel != 0 || e.stapelKlick != 0);
            };
            ASSERT_TRUE(tisch_klick::bisGefragt(app, gefragt)) << "the human was never asked";
            const bool casino = ::cg.spielId == spiele::kPoker || ::cg.spielId == spiele::kBlackJack;
            const struct { int w, h; } fenster[] = {{640, 480}, {800, 600}, {1280, 720}, {750, 600}};
            for (const auto& f : fenster) {
                SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
                app.FormResize(f.w, f.h);
                ASSERT_EQ(app.Is5x4(), f.w * 4 == f.h * 5) << "the window's shape was taken for another";
                hinweisZeigen(app);
                // modal frames, as while a box waits: the table is drawn, the game stands still
                // (a computer seat's next question would take the hint away)
                for (int n = 0; n < 15; ++n) app.Mainloop(true);
                ASSERT_TRUE(app.dlg(d.helppanel).Visible);
                const pvl::TPVLDialog& g = app.dlg(d.helppanel);
                const glu::ViewRect p = sicht(g.X, g.Y, g.X + g.Width, g.Y + glpaint::bodyHeight(g));

                // the panel draws its hint whole, in lines it has the height for
                const std::string text = app.GetCaption(d.helppanel, d.hilfePanelText, false);
                dialoge::HinweisPlatz hp;
                hp.x = g.X;
                hp.breite = g.Width;
                hp.skala = g.el(d.hilfePanelText).Scale;
                hp.zeichen = g.el(d.hilfePanelText).Width;
                hp.zu = g.el(d.hilfePanelZu).X;
                const int zeilen = static_cast<int>(dialoge::hinweisZeilen(text, hp).size());
                EXPECT_LE(8 + 20 * std::min(1.0f, hp.skala) * static_cast<float>(zeilen - 1) + 16 * hp.skala,
                          static_cast<float>(g.Height))
                    << zeilen << " lines";

                int gesehen = 0;
                for (int i = 0; i < glu::screenAreas.n; ++i) {
                    const glu::ScreenArea& a = glu::screenAreas.a[i];
                    if (a.kind == glu::AreaKind::seatCards && !casino) continue;
                    ++gesehen;
                    EXPECT_FALSE(schneiden(p, a.r)) << "panel " << zeigen(p) << " covers " << art(a.kind)
                                                    << " " << a.key << " at " << zeigen(a.r);
                }
                EXPECT_GT(gesehen, 0) << "the table noted nothing";
                for (int s = 1; s <= 10; ++s) {
                    EXPECT_FALSE(schneiden(p, glu::seatAreas[s].plate))
                        << "panel " << zeigen(p) << " covers seat " << s << "'s plate "
                        << zeigen(glu::seatAreas[s].plate);
                    EXPECT_FALSE(schneiden(p, glu::seatAreas[s].bubble))
                        << "panel " << zeigen(p) << " covers seat " << s << "'s bubble "
                        << zeigen(glu::seatAreas[s].bubble);
                }
                for (const auto& [e, b] : knoepfe(app))
                    EXPECT_FALSE(schneiden(p, b))
                        << "panel " << zeigen(p) << " covers button " << e << " " << zeigen(b);
                if (f.w == 640) {
                    // every text on the table a player reads is at least as high as the dialogs'
                    // text: a glyph cell of the dialog font (0.1 x 1.08 / 4.1 units at depth 1.5 under
                    // a 35.25 degree view) fills 0.02764 of the view's height, 13.3 of 480 pixels
                    const float mindestens = 0.02764f * 480;
                    int platten = 0;
                    for (int i = 0; i < glu::textHeights.n; ++i) {
                        const glu::TextHeight& t = glu::textHeights.t[i];
                        platten += t.kind == glu::AreaKind::plate && t.key >= 2;
                        EXPECT_GE(t.pixel, mindestens - 0.01f)
                            << art(t.kind) << " " << t.key << " is too small to read";
                    }
                    if (!casino) {
                        EXPECT_GE(platten, ::cg.ablauf.anzSpieler - 1)
                            << "not every other seat's plate was measured";
                    }
                }
                if (const char* ordner = std::getenv("KS_SHOTS"))
                    image::writeBmp(
                        fs::path(ordner) / ("hinweis_spiel" + std::to_string(spiel) + "_" +
                                            std::to_string(f.w) + "x" + std::to_string(f.h) + ".bmp"),
                        programm_gl::aufnahme(app, false));
                // After a few frames standing still: the hint keeps off the hand and the cards in
                // play, and off every button shown; each button lies on the screen and on no card.
                const auto pruefen = [&] {
                    for (int n = 0; n < 3; ++n) app.Mainloop(true);
                    const glu::ViewRect q = sicht(g.X, g.Y, g.X + g.Width, g.Y + glpaint::bodyHeight(g));
                    for (int a = 0; a < glu::screenAreas.n; ++a) {
                        const glu::ScreenArea& sa = glu::screenAreas.a[a];
                        if (sa.kind != glu::AreaKind::hand && sa.kind != glu::AreaKind::tableCards) continue;
                        EXPECT_FALSE(schneiden(q, sa.r))
                            << "panel " << zeigen(q) << " covers " << art(sa.kind) << " at " << zeigen(sa.r);
                    }
                    for (const auto& [e, b] : knoepfe(app)) {
                        const std::string knopf = "button " + std::to_string(e) + " \"" +
                                                  app.GetCaption(d.ingame, e, false) + "\" " + zeigen(b);
                        EXPECT_FALSE(schneiden(q, b)) << "panel " << zeigen(q) << " covers " << knopf;
                        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= 1 && b.bottom <= 1)
                            << knopf << " is off the screen";
                        for (int a = 0; a < glu::screenAreas.n; ++a) {
                            const glu::ScreenArea& sa = glu::screenAreas.a[a];
                            if (sa.kind != glu::AreaKind::hand && sa.kind != glu::AreaKind::tableCards &&
                                sa.kind != glu::AreaKind::seatCards)
                                continue;
                            EXPECT_FALSE(schneiden(b, sa.r)) << knopf << " lies on " << art(sa.kind) << " "
                                                             << sa.key << " at " << zeigen(sa.r);
                        }
                    }
                };
                // Every question the game asks, with every button it can show, on this table.
                VolleReihen voll;
                const std::vector<int>& fragen = fragenVon(::cg.spielId);
                const auto stellen = [&](int a) {
                    if (std::find(fragen.begin(), fragen.end(), a) == fragen.end() ||
                        !entscheidung::bauen(a, 1, ::cg.spielId).mitKnoepfen)
                        return false;
                    central::entscheidungAbfragen(::cg, a);
                    dialoge::showinnerhelp(app);
                    return true;
                };
                // every other hint of the game, as long or short as it is, with its question where
                // the game asks one of that kind
                std::set<int> themen;
                for (int i = 1; glapp::ihc && i <= glapp::ihc->count; ++i) {
                    const int thema = glapp::ihc->chapters[i].number;
                    SCOPED_TRACE(testing::Message() << "hint " << thema);
                    themen.insert(thema);
                    stellen(thema);
                    app.SetCaption(d.helppanel, d.hilfePanelText, glapp::ihc->chapters[i].text);
                    pruefen();
                }
                // and the questions that share a hint
                for (int a : fragen) {
                    SCOPED_TRACE(testing::Message() << "question " << a);
                    if (!themen.count(a) && stellen(a)) pruefen();
                }
            }
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// The words of a text, blanks and line ends left out.
std::vector<std::string> woerter(const std::string& t) {
    std::string s = t;
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    std::istringstream in(s);
    std::vector<std::string> w;
    for (std::string x; in >> x;) w.push_back(x);
    return w;
}

// Every hint of every game at every size of the panel, at 4:3 and 16:9, in the real program
// (the font measured as it draws): the lines hold every word, none is cut, the panel holds them.
TEST(HinweisTexte, EveryHintIsShownWholeAtEverySize) {
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [](glapp::Tglapp&) {
            std::set<std::string> ordner;
            for (int g = 0; g <= 12; ++g) ordner.insert(central::spielNamen.ordner[g]);
            int texte = 0;
            for (const std::string& o : ordner) {
                std::string roh;
                ASSERT_TRUE(fileio::readAll(fs::path(KS_SOURCE_DIR) / "tools" / "help" / (o + "i.txt"), roh))
                    << o;
                THelpContainer hc;
                hc.parse(hilfe::joinLines(text::fromUtf8(roh)));
                for (int i = 1; i <= hc.count; ++i) {
                    const std::string& text = hc.chapters[i].text;
                    ++texte;
                    // 4:3 (640 x 480, 800 x 600) and 16:9 (1280 x 720, the panel 0.75 as wide)
                    for (const double f : {1.0, 0.75}) {
                        SCOPED_TRACE(testing::Message()
                                     << o << "i topic " << hc.chapters[i].number << ", f " << f);
                        // Only the smallest panel, 250 units wide at 4:3, fits the gap from 144
                        // between two columns the panel must not cover (4 units kept to each).
                        const float rechts = 144 + std::round(250 * static_cast<float>(f)) + 6;
                        const std::vector<dialoge::Hindernis> saeulen{{{0, 0, 140, 600}, 0},
                                                                      {{rechts, 0, 800, 600}, 0}};
                        for (const bool klein : {false, true}) {
                            const dialoge::HinweisPlatz p = dialoge::hinweisPlatz(
                                text, klein ? saeulen : std::vector<dialoge::Hindernis>{}, f, {});
                            const std::vector<std::string> zeilen = dialoge::hinweisZeilen(text, p);
                            // what the lines hold is the text, word for word
                            std::string alle;
                            for (const std::string& z : zeilen) alle += z + " ";
                            EXPECT_EQ(woerter(alle), woerter(text)) << p.breite << " wide";
                            // the painter cuts none of them at the panel's right edge, nor those
                            // beside the close icon before it
                            const int kurz =
                                glpaint::linesBeside(0, p.skala, dialoge::kHinweisZuY,
                                                     dialoge::kHinweisZuY + dialoge::kHinweisZuGroesse);
                            for (size_t n = 0; n < zeilen.size(); ++n) {
                                const std::string& z = zeilen[n];
                                const int ende =
                                    static_cast<int>(n) < kurz ? p.x + p.zu - 4 : p.x + p.breite - 15;
                                std::string rest;
                                gltext::bprintit(z, 0, p.skala, static_cast<float>(p.x + 23), 100, 0, 6, 0, 1,
                                                 ende, 0, "", rest);
                                EXPECT_FALSE(gltext::cutShort) << p.breite << " wide, text " << p.skala
                                                               << ": \"" << text::toUtf8(z) << "\"";
                            }
                            // and the panel is high enough for the last line: lines stand
                            // 20 units apart (less with smaller text), a line is 16 high
                            const float unten =
                                8 + 20 * std::min(1.0f, p.skala) * static_cast<float>(zeilen.size() - 1) +
                                16 * p.skala;
                            EXPECT_LE(unten, static_cast<float>(p.hoehe)) << zeilen.size() << " lines";
                            if (klein) {
                                EXPECT_EQ(p.breite, std::lround(250 * f));
                            }
                        }
                    }
                }
            }
            EXPECT_GT(texte, 50);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, HinweisImSpiel, testing::Range(0, 13),
                         [](const testing::TestParamInfo<int>& i) {
                             return "Spiel" + std::to_string(i.param);
                         });

}  // namespace

// The casino tables at six seats, the hints shown at every question as the display options set
// it, a round played through at 640 x 480 and 1280 x 720: at every question where the panel finds
// a place clear of the cards, the buttons and the player's own chips, markers and money, it covers
// none of his; where it finds one clear of every seat's too, it covers none of them. Whether there
// is such a place is asked of the panel's own search given only those things to keep clear of:
// its unit tests show that it finds a clear place wherever there is one.
// Named: a batch of GL tests is compiled as one file.
namespace hinweis_casino {

using programm_gl::schneiden;
using programm_gl::sicht;
using programm_gl::zeigen;

constexpr int kFrames = 6000;
// Black Jack's bet question and the answer codes of its bet button, "Karte" and "Keine Karte".
constexpr int kEinsatzFrage = 106, kSetzen = 0, kKarte = 75, kKeineKarte = 37;

struct Tisch {
    const char* name;
    int spiel;
    int pokerForm;  // the poker form's button after No Limit's in the main menu; -1: no poker
};

// A chip seat's money label is noted under the seat's number, its chips and markers 100, 200 or
// 300 above it; a card game's markers under their seat's number alone.
bool geld(const glu::ScreenArea& a) {
    return a.kind == glu::AreaKind::money || (a.kind == glu::AreaKind::marker && a.key >= 100);
}
// The player's: his seat 1, and the place 9 before it where Black Jack takes his bet.
bool seinGeld(const glu::ScreenArea& a) { return geld(a) && (a.key % 100 == 1 || a.key % 100 == 9); }

// Whether the panel's search finds a place for `text` that covers none of `frei`, with the 4 units
// of room it keeps around each.
bool platzDa(const std::string& text, const std::vector<dialoge::Hindernis>& frei, double f) {
    const dialoge::HinweisPlatz p = dialoge::hinweisPlatz(text, frei, f, {});
    for (const dialoge::Hindernis& h : frei)
        if (p.x < h.f.right + 4 && h.f.left - 4 < p.x + p.breite && p.y < h.f.bottom + 4 &&
            h.f.top - 4 < p.y + p.hoehe)
            return false;
    return true;
}

bool chipsRuhen() {
    return chipanim::AnimationHandler.fluege() == 0 && chipanim::AnimationHandler.anfragen() == 0;
}

void PrintTo(const Tisch& t, std::ostream* os) { *os << t.name; }

class HinweisAmCasinoTisch : public testing::TestWithParam<Tisch> {};

TEST_P(HinweisAmCasinoTisch, KeepsClearOfChipsAndMoneyWhereThereIsRoom) {
    const Tisch& t = GetParam();
    const programm_gl::FesterZufall zufall(3);
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            if (!app.isChecked(d.anzeige, d.hinweise)) app.CreateClickEvent(d.anzeige, d.hinweise);
            ASSERT_TRUE(app.isChecked(d.anzeige, d.hinweise));
            if (t.pokerForm >= 0) {
                tisch_klick::pokerStarten(app, d.spielKnoepfe[spiele::kPoker] + t.pokerForm, 6);
                if (testing::Test::HasFatalFailure()) return;
            } else {
                const int seite = d.regeln[t.spiel];
                // the chooser's position p seats p + 1
                app.SetTopIndex(seite, d.spielerzahlWahl[t.spiel], 5);
                app.CreateClickEvent(seite, 2);
                ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
                ASSERT_EQ(::cg.ablauf.anzSpieler, 6);
            }
            // the pointer off the seats' money spots, where it would show their labels
            programm_gl::zeiger = pvlhost::Point{1, 1};
            int fragen = 0, seinPlatz = 0, freierPlatz = 0;
            bool karte = false;
            for (;;) {
                ASSERT_LT(fragen, 30) << "the round never ended";
                ASSERT_TRUE(programm_gl::laufenBis(
                    app,
                    [&] {
                        return (tisch_klick::menschGefragt() && chipsRuhen()) || tisch_klick::dealEnde(app);
                    },
                    kFrames))
                    << "neither a question nor the round's end: " << tisch_klick::zustand();
                if (tisch_klick::dealEnde(app)) break;
                ++fragen;
                const int art = ::cg.entscheidung.art;
                for (const auto& [w, h] : {std::pair{640, 480}, std::pair{1280, 720}}) {
                    SCOPED_TRACE(testing::Message()
                                 << "question " << fragen << " (" << art << "), " << w << "x" << h);
                    app.FormResize(w, h);
                    // modal frames: the table is drawn, the game stands still; the last one's picture
                    // is kept for KS_SHOTS, so that the frames and the game's course are the same
                    const char* ordner = std::getenv("KS_SHOTS");
                    image::Image bild;
                    for (int n = 0; n < 3; ++n) app.Mainloop(true);
                    if (ordner)
                        bild = programm_gl::aufnahme(app, false);
                    else
                        app.Mainloop(true);
                    const pvl::TPVLDialog& g = app.dlg(d.helppanel);
                    ASSERT_TRUE(g.Visible) << "no hint shown";
                    const glu::ViewRect p = sicht(g.X, g.Y, g.X + g.Width, g.Y + glpaint::bodyHeight(g));
                    const std::string text = app.GetCaption(d.helppanel, d.hilfePanelText, false);
                    // the wide screens' panel is (4/3) / aspect as wide
                    const double f =
                        app.Is16x9() || app.Is16x10() || app.IsFree() ? (4.0 / 3.0) / app.ViewAspect : 1.0;
                    // what the panel keeps clear of first: the cards and the buttons
                    std::vector<dialoge::Hindernis> frei;
                    for (const dialoge::Hindernis& hi : dialoge::hinweisHindernisse())
                        if (hi.rang == 0) frei.push_back(hi);
                    for (const bool alle : {false, true}) {
                        for (int i = 0; i < glu::screenAreas.n; ++i) {
                            const glu::ScreenArea& a = glu::screenAreas.a[i];
                            if (geld(a) && seinGeld(a) != alle) frei.push_back({dialoge::aufSchirm(a.r), 0});
                        }
                        if (!platzDa(text, frei, f)) continue;
                        ++(alle ? freierPlatz : seinPlatz);
                        for (int i = 0; i < glu::screenAreas.n; ++i) {
                            const glu::ScreenArea& a = glu::screenAreas.a[i];
                            if (!geld(a) || (!alle && !seinGeld(a))) continue;
                            EXPECT_FALSE(schneiden(p, a.r))
                                << "panel " << zeigen(p) << " covers " << programm_gl::art(a.kind) << " "
                                << a.key << " at " << zeigen(a.r) << ", though "
                                << (alle ? "a place clear of every seat's money"
                                         : "a place clear of the player's money")
                                << " was there";
                        }
                    }
                    if (ordner)
                        image::writeBmp(fs::path(ordner) /
                                            ("hinweis_" + std::string(t.name) + "_" + std::to_string(fragen) +
                                             "_" + std::to_string(w) + "x" + std::to_string(h) + ".bmp"),
                                        bild);
                }
                if (t.pokerForm >= 0) {
                    ASSERT_TRUE(tisch_klick::knopfKlicken(app, holdem::kCall) ||
                                tisch_klick::knopfKlicken(app, holdem::kCheck) ||
                                tisch_klick::knopfKlicken(app, holdem::kFold))
                        << "neither call nor check nor fold offered";
                } else if (art == kEinsatzFrage) {
                    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kSetzen)) << tisch_klick::zustand();
                } else if (!karte) {
                    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kKarte)) << tisch_klick::zustand();
                    karte = true;
                } else {
                    // the player stands: his last question of the round
                    ASSERT_TRUE(tisch_klick::knopfKlicken(app, kKeineKarte)) << tisch_klick::zustand();
                    break;
                }
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [] { return !tisch_klick::menschGefragt(); }, kFrames))
                    << "the answer was not taken";
            }
            programm_gl::zeiger.reset();
            EXPECT_GT(seinPlatz, 0) << "no question left room clear of the player's money";
            EXPECT_GT(freierPlatz, 0) << "no question left room clear of every seat's money";
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

INSTANTIATE_TEST_SUITE_P(Formen, HinweisAmCasinoTisch,
                         testing::Values(Tisch{"NoLimit", spiele::kPoker, 0},
                                         Tisch{"PotLimit", spiele::kPoker, 1},
                                         Tisch{"SplitLimit", spiele::kPoker, 2},
                                         Tisch{"BlackJack", spiele::kBlackJack, -1},
                                         Tisch{"SiebzehnUndVier", spiele::kSiebzehnUndVier, -1}),
                         [](const testing::TestParamInfo<Tisch>& i) { return std::string(i.param.name); });

}  // namespace hinweis_casino
