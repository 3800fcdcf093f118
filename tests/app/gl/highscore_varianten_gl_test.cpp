// The high-score lists of 17 und 4 and Sechsundsechzig in the real program under Xvfb. Both run
// as the game they vary (Black Jack, Schnapsen), but each keeps a list of its own: a match the
// player finishes ahead, clicked to its end, shows up in that game's list at its level, and
// "Löschen" there asks for and clears that list alone, the other game's list stays, in memory
// and in hs.dat. Lists that an earlier version filled are shown too. With KS_BILDER_HIGHSCORE
// set to a folder, each list with its new entry is left there at 640 x 480 and 1280 x 720.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/gl/tisch_klick.h"
#include "app/gl/xeingabe.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "games/casino/blackjack.h"
#include "games/casino/pokerchips.h"
#include "gui/bildschirm.h"
#include "platform/fileio.h"
#include "platform/text.h"

namespace fs = std::filesystem;

// Named: a batch of GL tests is compiled as one file, and other tests have cases of their own.
namespace highscore_varianten {

constexpr int kFrames = 3000;
// A whole match: every card, chip and spoken word of a few rounds.
constexpr int kMatchFrames = 60000;

THighscoreEintrag eintrag(int platz, int32_t punkte, const std::string& name) {
    THighscoreEintrag e{};
    e.platz = static_cast<uint8_t>(platz);
    e.punkte = punkte;
    e.name.assign(name);
    return e;
}

// hs.dat as the program writes it, with `eintraege` (table, level, entry) in an empty block.
void hsSchreiben(const fs::path& dir,
                 const std::vector<std::pair<std::pair<int, int>, THighscoreEintrag>>& e) {
    auto hs = std::make_unique<THighscore>();
    std::memset(static_cast<void*>(hs.get()), 0, sizeof(THighscore));
    for (const auto& [wo, x] : e) hs->at(wo.first, wo.second, x.platz) = x;
    std::ofstream f(dir / "data" / "settings" / "hs.dat", std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(hs.get()), sizeof(THighscore));
}

std::unique_ptr<THighscore> hsLesen(const fs::path& datei) {
    std::string b;
    if (!fileio::readAll(datei, b) || b.size() != sizeof(THighscore)) return nullptr;
    auto hs = std::make_unique<THighscore>();
    std::memcpy(static_cast<void*>(hs.get()), b.data(), sizeof(THighscore));
    return hs;
}

// Row `platz` of the shown list as its score and name cells (five cells a row after the header).
std::pair<std::string, std::string> zeile(glapp::Tglapp& app, int platz) {
    const dialoge::Ids& d = dialoge::ids();
    return {app.GetLine(d.highscore, d.hsListe, 5 * platz + 3),
            app.GetLine(d.highscore, d.hsListe, 5 * platz + 5)};
}

bool listeOffen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    return app.CurrentDialog == d.highscore && app.dlg(d.highscore).Fade.State == 0;
}

// From the main menu, by clicks: the game's button, "Highscore", and the tab of `stufe`.
void listeOeffnen(glapp::Tglapp& app, int spiel, int stufe) {
    const dialoge::Ids& d = dialoge::ids();
    ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[spiel], true));
    ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmHighscore, true));
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [&] { return listeOffen(app); }, kFrames))
        << "\"Highscore\" opened no list";
    if (stufe > 1) {
        ASSERT_TRUE(xeingabe::klicken(app, d.highscore, d.hsTab[stufe - 1], true));
    }
    programm_gl::laufen(app, 5);
}

// Back to the main menu: "Zurück" of the list, then of the game's menu.
void listeSchliessen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    ASSERT_TRUE(xeingabe::klicken(app, d.highscore, 2, true));
    ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmZurueck, true));
    ASSERT_TRUE(programm_gl::laufenBis(
        app, [&] { return app.CurrentDialog == d.kartenspiele; }, kFrames));
}

// The player's desktop: a window at 640 x 480 on a screen that also holds 1280 x 720.
void lauf(const std::function<void(glapp::Tglapp&)>& imMenue,
          const std::function<void(const fs::path&)>& vorbereiten,
          const std::function<void(const fs::path&)>& danach) {
    bildschirm::Xvfb x(1280, 720);
    if (!x.bereit()) GTEST_SKIP() << x.warum;
    std::string warum;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            app.FormResize(640, 480);
            programm_gl::laufen(app, 20);
            imMenue(app);
        },
        warum, vorbereiten, danach);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// Chooser w of page d turned by its arrows until it shows line `zeile`.
void waehlen(glapp::Tglapp& app, int d, int w, int zeile) {
    ASSERT_NE(w, 0);
    const pvl::TPVLElement& el = app.dlg(d).el(w);
    for (int i = 0; i < 20 && el.TopIndex != zeile; ++i)
        app.CreateClickEvent(d, el.TopIndex < zeile ? el.child(2) : el.child(1));
    ASSERT_EQ(el.TopIndex, zeile) << app.GetLine(d, w, 1);
}

// A match of one of the two variants, as the player sets it up and plays it.
struct Fall {
    int spiel;        // 11 or 10, as the main menu offers it
    int geschwister;  // the game it runs as: 9 or 7
    const char* name;
    int stufe;  // the difficulty chosen for the computer, and so the list the result goes to
    uint64_t saat;
    const char* bild;
};

// A Sechsundsechzig card's points, which are also its rank in its suit: 9, Unter, Ober, König,
// 10, As.
int augen(const TKartenSlot& k) {
    constexpr int werte[9] = {0, 0, 0, 0, 2, 3, 4, 10, 11};
    return k.c.t >= 1 && k.c.t <= 8 ? werte[k.c.t] : 0;
}

// The card of the human's hand that a plain player chooses: leading, a König or Ober whose
// partner he holds (the pair is announced), else his cheapest card, trumps last; following, the
// cheapest card that takes a 10 or an As, else his cheapest card.
int sechsundsechzigKarte() {
    const TSpieler& hand = glu::spieler[0];
    const TSpieler& stich = glu::spieler[11];
    const int trumpf = ::cg.schnapsen.trumpf;
    const auto kosten = [&](const TKartenSlot& k) { return augen(k) + (k.c.f == trumpf ? 20 : 0); };
    const auto sticht = [&](const TKartenSlot& k, const TKartenSlot& l) {
        return k.c.f == l.c.f ? augen(k) > augen(l) : k.c.f == trumpf;
    };
    int wahl = 0;
    for (int i = 1; i <= hand.anz; ++i) {
        const TKartenSlot& k = hand.at(i);
        if (!glu::islegalcard(k)) continue;
        if (stich.anz == 0 && (k.c.t == 5 || k.c.t == 6))
            for (int j = 1; j <= hand.anz; ++j)
                if (hand.at(j).c.f == k.c.f && hand.at(j).c.t == 11 - k.c.t) return i;
        const bool nimmt = stich.anz == 1 && augen(stich.at(1)) >= 10 && sticht(k, stich.at(1));
        const bool wahlNimmt =
            wahl && stich.anz == 1 && augen(stich.at(1)) >= 10 && sticht(hand.at(wahl), stich.at(1));
        if (!wahl || (nimmt && !wahlNimmt) || (nimmt == wahlNimmt && kosten(k) < kosten(hand.at(wahl))))
            wahl = i;
    }
    return wahl;
}

// The hand's card `slot` clicked where the table draws it. After a box the hand's highlight
// follows the keyboard's focus on its buttons; the press itself picks where the pointer is.
bool karteKlicken(glapp::Tglapp& app, int slot) {
    int x = 0, y = 0;
    const auto getroffen = [slot] { return glu::hover.handCard == slot; };
    return tisch_klick::suchen(app, getroffen, x, y) && tisch_klick::klicken(app, x, y, getroffen);
}

// The player's answer at his question: 17 und 4 bets the offered stake and draws below 16;
// Sechsundsechzig plays as a plain player does.
void antworten(glapp::Tglapp& app, const Fall& f) {
    const int art = ::cg.entscheidung.art;
    if (f.spiel == spiele::kSiebzehnUndVier) {
        if (art == 106)
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, 0)) << "no bet button";
        else
            ASSERT_TRUE(tisch_klick::knopfKlicken(app, blackjack::handWert(1, -1) < 16 ? 75 : 37))
                << "no answer to question " << art;
    } else {
        const int karte = sechsundsechzigKarte();
        ASSERT_NE(karte, 0) << "no card may be played";
        // A card the table's pick does not find under the pointer this time gives way to another
        // that may be played; when none is found, the hand is looked for again a few frames later.
        bool gespielt = karteKlicken(app, karte);
        for (int i = 1; i <= glu::spieler[0].anz && !gespielt; ++i)
            gespielt = i != karte && glu::islegalcard(glu::spieler[0].at(i)) && karteKlicken(app, i);
        static int verfehlt = 0;
        verfehlt = gespielt ? 0 : verfehlt + 1;
        ASSERT_LT(verfehlt, 20) << "no card that may be played was found on the table";
        if (!gespielt) {
            programm_gl::laufen(app, 10);
            return;
        }
    }
    programm_gl::laufenBis(
        app, [] { return !tisch_klick::menschGefragt(); }, 200);
}

std::string schaltflaeche(glapp::Tglapp& app) {
    return app.GetCaption(dialoge::ids().spielliste, dialoge::ids().slWeiter, false);
}

// Plays from the first question to the score sheet whose button ends the match; false when that
// never came.
bool bisZumEnde(glapp::Tglapp& app, const Fall& f) {
    const dialoge::Ids& d = dialoge::ids();
    return programm_gl::laufenBis(
        app,
        [&] {
            if (tisch_klick::sichtbar(app, app.MsgDialog)) {
                programm_gl::boxKnopfKlicken(app);
                return false;
            }
            if (tisch_klick::sichtbar(app, d.spielliste)) {
                if (schaltflaeche(app) != "Weiter") return true;
                app.CreateClickEvent(d.spielliste, d.slWeiter);
                return false;
            }
            if (tisch_klick::menschGefragt()) antworten(app, f);
            return testing::Test::HasFatalFailure();
        },
        kMatchFrames);
}

// While it lives, every message box is noted (title and text once it has faded in) and answered:
// a question with "Ja", any other box with its one button.
struct Boxen {
    glapp::Tglapp& app;
    std::function<void()> malen;
    std::vector<std::pair<std::string, std::string>> gesehen;
    explicit Boxen(glapp::Tglapp& a) : app(a), malen(a.Hooks.paintDialogs) {
        app.Hooks.paintDialogs = [this] {
            malen();
            if (!app.InMsgBox || app.dlg(app.MsgDialog).Fade.State != 0) return;
            gesehen.emplace_back(app.GetCaption(app.MsgDialog, 1, false),
                                 app.GetCaption(app.MsgDialog, app.MsgText, false));
            if (app.isVisible(app.MsgDialog, app.MsgButtons[0]))
                app.CreateClickEvent(app.MsgDialog, app.MsgButtons[0]);
            else
                programm_gl::boxKnopfKlicken(app);
        };
    }
    ~Boxen() { app.Hooks.paintDialogs = malen; }
    Boxen(const Boxen&) = delete;
    Boxen& operator=(const Boxen&) = delete;
    std::string text(const std::string& titel) const {
        for (const auto& [t, x] : gesehen)
            if (t == titel) return x;
        return "";
    }
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

std::string zahl(int64_t n) { return std::to_string(n); }

class VarianteMatch : public testing::TestWithParam<Fall> {};

TEST_P(VarianteMatch, AMatchWonShowsInItsOwnListAndLoeschenClearsThatListAlone) {
    const Fall f = GetParam();
    const dialoge::Ids& d = dialoge::ids();
    // The other game's list holds one result of its own.
    const THighscoreEintrag fremd = eintrag(1, 5, "Bank");
    std::unique_ptr<THighscore> nachMatch, amEnde;
    int stufe = 0;
    int32_t punkte = 0;
    std::string name, glueckwunsch, frage, fertig;
    lauf(
        [&](glapp::Tglapp& app) {
            programm_gl::FesterZufall zufall(f.saat);
            // The match: the game's button, "Neues Spiel", its options, "Spiel starten".
            ASSERT_TRUE(xeingabe::klicken(app, d.kartenspiele, d.spielKnoepfe[f.spiel], true));
            ASSERT_TRUE(xeingabe::klicken(app, d.gameMenue, d.gmNeu, true));
            const int seite = d.regeln[f.spiel];
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [&] { return app.CurrentDialog == seite; }, kFrames));
            app.SetCaption(seite, d.nameFeld[f.spiel], "Tester");
            waehlen(app, seite, d.schwierigkeitsWahl[f.spiel], f.stufe);
            if (f.spiel == spiele::kSiebzehnUndVier) {
                waehlen(app, seite, d.spielerzahlWahl[f.spiel], 1);  // 2 Spieler
                waehlen(app, seite, programm_gl::waehler(app, seite, "1 Runde"), 3);
            } else {
                waehlen(app, seite, programm_gl::waehler(app, seite, "1 Bummerl"), 1);
                waehlen(app, seite, programm_gl::waehler(app, seite, "7 Punkte"), 1);
            }
            if (testing::Test::HasFatalFailure()) return;
            // The game shuffles as it starts, before its own seed takes hold: the deal comes from
            // this one.
            rnd::seed(f.saat);
            ASSERT_TRUE(xeingabe::klicken(app, seite, 2, true));
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return glapp::spielAktiv == 1; }, kFrames))
                << "the game did not start";
            ASSERT_TRUE(programm_gl::laufenBis(
                app, [] { return tisch_klick::menschGefragt(); }, kFrames));
            const int64_t start = f.spiel == spiele::kSiebzehnUndVier ? pokerchips::seatChipTotal(1) : 0;
            ASSERT_TRUE(bisZumEnde(app, f)) << "the match never ended: " << tisch_klick::zustand();
            if (testing::Test::HasFatalFailure()) return;

            // What the list is to show, from the table as the match ended: 17 und 4 counts ten
            // points a unit of money won, Sechsundsechzig the Bummerl won over the computer's.
            if (f.spiel == spiele::kSiebzehnUndVier) {
                punkte = static_cast<int32_t>((pokerchips::seatChipTotal(1) - start) * 10);
                name = "Tester";
            } else {
                const int a = ::cg.schnapsen.bummerl.at(1), b = ::cg.schnapsen.bummerl.at(2);
                punkte = a - b;
                name = "Tester (Endstand " + zahl(a) + " : " + zahl(b) + " Bummerl)";
            }
            ASSERT_GT(punkte, 0) << "the player did not finish ahead; try another seed";
            stufe = f.stufe;

            programm_gl::zeiger.reset();
            {
                Boxen boxen(app);
                ASSERT_TRUE(xeingabe::klicken(app, d.spielliste, d.slWeiter));
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [&] { return glapp::spielAktiv == 0 && !app.InMsgBox; }, kFrames));
                glueckwunsch = boxen.text(text::w("Herzlichen Glückwunsch"));
            }
            nachMatch = hsLesen(app.AppDir / "data" / "settings" / "hs.dat");
            ASSERT_TRUE(programm_gl::laufenBis(
                app,
                [&] {
                    return app.CurrentDialog == d.kartenspiele && app.dlg(d.kartenspiele).Fade.State == 0;
                },
                kFrames));

            listeOeffnen(app, f.spiel, stufe);
            if (testing::Test::HasFatalFailure()) return;
            EXPECT_EQ(app.GetCaption(d.highscore, 1, false), std::string(f.name) + "\n Highscore");
            EXPECT_EQ(zeile(app, 1), std::make_pair(zahl(punkte), name));
            EXPECT_EQ(zeile(app, 2).second, "Leer");
            programm_gl::bilder(app, "KS_BILDER_HIGHSCORE", f.bild);
            app.FormResize(640, 480);
            programm_gl::laufen(app, 20);

            {
                Boxen boxen(app);
                ASSERT_TRUE(xeingabe::klicken(app, d.highscore, d.hsLoeschen, true));
                ASSERT_TRUE(programm_gl::laufenBis(
                    app, [&] { return boxen.gesehen.size() >= 2 && !app.InMsgBox; }, kFrames));
                frage = boxen.text("Achtung");
                fertig = boxen.text("Information");
            }
            programm_gl::laufen(app, 5);
            EXPECT_EQ(zeile(app, 1).second, "Leer") << "the shown list was not cleared";
            EXPECT_EQ(::cg.highscore.at(f.spiel, stufe, 1).leer, 1);
            EXPECT_EQ(::cg.highscore.at(f.geschwister, 1, 1).name.str(), "Bank");
            listeSchliessen(app);
            listeOeffnen(app, f.geschwister, 1);
            EXPECT_EQ(zeile(app, 1), std::make_pair(std::string("5"), std::string("Bank")));
        },
        [&](const fs::path& dir) {
            hsSchreiben(dir, {{{f.geschwister, 1}, fremd}});
        },
        [&](const fs::path& dir) { amEnde = hsLesen(dir / "data" / "settings" / "hs.dat"); });
    if (testing::Test::IsSkipped() || stufe == 0) return;
    EXPECT_EQ(glueckwunsch, "Sie haben den 1. Platz in der Highscoreliste erreicht.");
    ASSERT_TRUE(nachMatch) << "hs.dat unreadable after the match";
    EXPECT_EQ(nachMatch->at(f.spiel, stufe, 1).punkte, punkte) << "the result is not in hs.dat";
    EXPECT_EQ(frage, text::w("Soll die ") + f.name + text::w(" Highscoreliste wirklich gelöscht werden?"));
    EXPECT_EQ(fertig, std::string("Die ") + f.name + text::w(" Highscoreliste wurde gelöscht."));
    ASSERT_TRUE(amEnde) << "hs.dat unreadable at the end";
    EXPECT_EQ(amEnde->at(f.spiel, stufe, 1).leer, 1) << "the cleared list came back";
    EXPECT_EQ(amEnde->at(f.geschwister, 1, 1).name.str(), "Bank") << "the other game's list was cleared";
    EXPECT_EQ(amEnde->at(f.geschwister, 1, 1).punkte, 5);
}

INSTANTIATE_TEST_SUITE_P(Varianten, VarianteMatch,
                         testing::Values(Fall{spiele::kSiebzehnUndVier, spiele::kBlackJack, "17 und 4", 3, 4,
                                              "highscore_17und4"},
                                         Fall{spiele::kSechsundsechzig, spiele::kSchnapsen, "Sechsundsechzig",
                                              1, 3, "highscore_66"}),
                         [](const testing::TestParamInfo<Fall>& i) {
                             return i.param.spiel == spiele::kSiebzehnUndVier
                                        ? std::string("SiebzehnUndVier")
                                        : std::string("Sechsundsechzig");
                         });

TEST(VarianteListe, ListsFilledByAnEarlierVersionAreShownUnderTheirGame) {
    // Results that earlier versions wrote to the variants' own tables.
    const THighscoreEintrag alt66 = eintrag(1, 3, "Altspieler (Endstand 3 : 0 Bummerl)");
    const THighscoreEintrag alt174 = eintrag(1, 1230, "Altspieler");
    struct Liste {
        int spiel, stufe;
        std::pair<std::string, std::string> erste;
    };
    const Liste listen[] = {
        {spiele::kSechsundsechzig, 2, {"3", "Altspieler (Endstand 3 : 0 Bummerl)"}},
        {spiele::kSiebzehnUndVier, 3, {"1230", "Altspieler"}},
        {spiele::kSchnapsen, 2, {"0", "Leer"}},
        {spiele::kBlackJack, 3, {"0", "Leer"}},
    };
    lauf(
        [&](glapp::Tglapp& app) {
            for (const Liste& l : listen) {
                SCOPED_TRACE(testing::Message() << "game " << l.spiel << ", list " << l.stufe);
                listeOeffnen(app, l.spiel, l.stufe);
                if (testing::Test::HasFatalFailure()) return;
                EXPECT_EQ(zeile(app, 1), l.erste);
                listeSchliessen(app);
                if (testing::Test::HasFatalFailure()) return;
            }
        },
        [&](const fs::path& dir) {
            hsSchreiben(dir,
                        {{{spiele::kSechsundsechzig, 2}, alt66}, {{spiele::kSiebzehnUndVier, 3}, alt174}});
        },
        {});
}

}  // namespace highscore_varianten
