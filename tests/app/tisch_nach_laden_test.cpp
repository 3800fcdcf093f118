// A saved game loaded into a program that has just started is the table the player left: every
// stack with its cards, their faces and places, the chips of every seat and of the pot, the
// markers, the seat labels and money texts, the panels and their texts. The same holds when
// another game was played before the load. Saved at a round's result, the game shows that
// round's score sheet again, and "Weiter" goes on with the saved match; a poker match saved at
// any moment of a hand goes on to its next sheet and hand with the money it had. The game is
// played and saved through the program's own menus; the load runs in a second process of this
// test program, started for it, so that nothing of the first session is left in memory.
// Loaded in the session that saved it, a match goes on with its own seats, names and money
// whatever seat count its rule page showed before the load, and the page shows the settings the
// match was started with.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "app/spielanbindung.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "core/highscore.h"
#include "core/panel.h"
#include "core/spiele.h"
#include "games/casino/chipanim.h"
#include "games/casino/geldtext.h"
#include "games/casino/pokerchips.h"
#include "games/rummy_shedding/schwimmen.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "games/spielstaende/jede_karte.h"
#include "platform/rnd.h"
#include "programm_fixture.h"
#include "table/glu.h"
#include "table/render.h"
#include "table/renderstapel.h"

namespace fs = std::filesystem;

namespace {

// ---- the table a player sees, as lines of text and rough numbers

struct Zeile {
    std::string text;
    std::vector<float> zahlen;
    float toleranz = 0;
};
using Bild = std::map<std::string, Zeile>;

// The panel pictures and card pictures are numbered by the program's loader, which is empty
// without a display: fixed numbers stand in for them so that markers and faces can be told apart.
void bilderNummern() {
    auto* p = reinterpret_cast<int32_t*>(&panel::bilder);
    for (size_t i = 0; i < sizeof(panel::Bilder) / sizeof(int32_t); ++i)
        p[i] = static_cast<int32_t>(5000 + i);
}
constexpr uint32_t kRueckseite = 9001, kLeer = 9002;
// "The same place" for a card: well under half a card's width and turn.
constexpr float kLage = 60;
// A trick's cards on the table lie exactly where they were thrown: the spread and turn that
// chance gave each throw go with the save.
bool stichKarte(int stapel) {
    const int g = ::cg.spielId;
    return stapel == 12 && (g == spiele::kSkat || g == spiele::kDoppelkopf || g == spiele::kSchafkopf ||
                            g == spiele::kSchnapsen || g == spiele::kJass);
}

std::string kartenText(const karte& k) { return std::to_string(k.t) + "/" + std::to_string(k.f); }

// Which sides of each card the normal pass draws and with which picture: "V" a face, "L" the
// blank picture, "R" a back side.
std::map<std::pair<int, int>, std::string> seiten() {
    glu::TableTextures alt = glu::tex;
    for (int f = 1; f <= 4; ++f)
        for (int t = 1; t <= 14; ++t) glu::tex.face[f][t] = static_cast<uint32_t>(100 + f * 15 + t);
    glu::tex.back = kRueckseite;
    glu::tex.s0 = kLeer;
    const uint8_t pass = glu::renderPass;
    glu::renderPass = 0;
    static glu::DrawList liste;
    glu::collectstacks(liste);
    glu::renderPass = pass;
    glu::tex = alt;
    std::map<std::pair<int, int>, std::string> s;
    for (int i = 0; i < liste.n; ++i) {
        const glu::DrawReq& q = liste.r[i];
        std::string& t = s[{q.stack, q.slot}];
        const char c = q.backSide ? 'R' : q.texture == kLeer ? 'L' : 'V';
        if (t.find(c) == std::string::npos) t += c;
    }
    return s;
}

std::string sichtbarerText(glapp::Tglapp& a, int d, int e) {
    std::string t = a.GetCaption(d, e, false);
    for (char& c : t)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return t;
}

Bild aufnehmen(glapp::Tglapp& a) {
    Bild b;
    const auto s = seiten();
    for (int st = 1; st <= kStapel; ++st) {
        const TSpieler& p = glu::spieler[st - 1];
        const std::string n = std::to_string(st);
        Zeile z{std::to_string(p.anz), {}, 15};
        if (p.anz > 0)
            for (int i = 0; i < 6; ++i) z.zahlen.push_back(p.aktPos.v[i]);
        b["stapel " + n] = z;
        for (int i = 1; i <= p.anz && i <= kSlots; ++i) {
            const TKartenSlot& k = p.at(i);
            const auto f = s.find({st, i});
            // a card the table does not draw has only its code
            const bool gezeigt = f != s.end();
            Zeile kz{kartenText(k.c) + " " + (gezeigt ? f->second : "-") + (k.face == 2 ? " quer" : ""),
                     {},
                     stichKarte(st) ? 0.01f : kLage};
            if (gezeigt) kz.zahlen = {k.x, k.y, k.z, k.a1, k.a2};
            if (gezeigt && stichKarte(st)) kz.zahlen.push_back(k.a3);
            b["karte " + n + "." + std::to_string(i)] = kz;
        }
    }
    if (pokerchips::IsChipGame()) {
        for (int st = 1; st <= pokerchips::kSitze; ++st) {
            const pokerchips::ChipSeat& c = pokerchips::seat(st);
            std::string t;
            bool leer = true;
            for (int typ = 0; typ < pokerchips::kTypen; ++typ) {
                const pokerchips::ChipStack& h = c.stacks[typ];
                int ruhend = 0;
                std::string marken;
                for (int i = 0; i < h.count; ++i)
                    if (h.entries[i].zustand == pokerchips::kRuht) {
                        ++ruhend;
                        if (typ == pokerchips::kMarke) marken += " m" + std::to_string(h.entries[i].wert);
                    }
                t += std::to_string(ruhend) + marken + " ";
                leer = leer && ruhend == 0;
            }
            Zeile z{t, {}, 8};
            if (!leer) z.zahlen = {c.base.x, c.base.y, c.base.z};
            b["chips " + std::to_string(st)] = z;
            b["geld " + std::to_string(st)] =
                Zeile{geldtext::formatMoney(pokerchips::chipsAvailable(st, pokerchips::kKeinTyp)), {}, 0};
        }
    }
    for (int st = 1; st < panel::kSitze; ++st) {
        const panel::Sitz& p = panel::sitz[st];
        b["sitz " + std::to_string(st)] =
            Zeile{(p.bubbleVisible ? p.bubble : std::string("-")) + " | " +
                      (p.iconVisible ? std::to_string(p.icon) : std::string("-")),
                  {},
                  0};
    }
    // the name plates of the seats at the table
    for (int st = 1; st <= ::cg.ablauf.anzSpieler && st <= 6; ++st)
        b["name " + std::to_string(st)] = Zeile{envParam.namen[st].str(), {}, 0};
    // The table's panels ("#..."), the score sheet and the message box; the menus under the
    // table are the shell's, not the game's.
    for (int d = 1; d <= a.DialogList.Count; ++d) {
        const pvl::TPVLDialog& g = a.dlg(d);
        const std::string n = g.Caption.str();
        if (!g.Visible || !(n.rfind('#', 0) == 0 || d == dialoge::ids().spielliste || d == a.MsgDialog))
            continue;
        b["dialog " + n] = Zeile{"sichtbar", {}, 0};
        for (int e = 1; e <= g.ElementCount; ++e)
            if (a.validElement(d, e) && g.el(e).Visible)
                b["element " + n + "/" + std::to_string(e)] = Zeile{sichtbarerText(a, d, e), {}, 0};
    }
    return b;
}

std::string schreiben(const Bild& b) {
    std::ostringstream o;
    for (const auto& [k, z] : b) {
        o << k << '\t' << z.text << '\t' << z.toleranz << '\t';
        for (float f : z.zahlen) o << f << ' ';
        o << '\n';
    }
    return o.str();
}

Bild lesen(const std::string& s) {
    Bild b;
    std::istringstream in(s);
    std::string zeile;
    while (std::getline(in, zeile)) {
        std::vector<std::string> teil;
        size_t von = 0;
        for (size_t tab; (tab = zeile.find('\t', von)) != std::string::npos; von = tab + 1)
            teil.push_back(zeile.substr(von, tab - von));
        teil.push_back(zeile.substr(von));
        if (teil.size() != 4) continue;
        Zeile z{teil[1], {}, std::stof(teil[2])};
        std::istringstream zahlen(teil[3]);
        for (float f; zahlen >> f;) z.zahlen.push_back(f);
        b[teil[0]] = z;
    }
    return b;
}

// Every line in which the table after the load differs from the table at the save.
std::vector<std::string> unterschiede(const Bild& vorher, const Bild& nachher) {
    std::vector<std::string> u;
    for (const auto& [k, z] : vorher) {
        const auto n = nachher.find(k);
        if (n == nachher.end()) {
            u.push_back(k + ": \"" + z.text + "\" is gone");
            continue;
        }
        bool gleich = z.text == n->second.text && z.zahlen.size() == n->second.zahlen.size();
        for (size_t i = 0; gleich && i < z.zahlen.size(); ++i)
            gleich = std::fabs(z.zahlen[i] - n->second.zahlen[i]) <= z.toleranz;
        if (gleich) continue;
        std::ostringstream o;
        o << k << ": \"" << z.text << "\" [";
        for (float f : z.zahlen) o << f << ' ';
        o << "] became \"" << n->second.text << "\" [";
        for (float f : n->second.zahlen) o << f << ' ';
        o << "]";
        u.push_back(o.str());
    }
    for (const auto& [k, z] : nachher)
        if (!vorher.count(k)) u.push_back(k + ": \"" + z.text + "\" is new");
    return u;
}

// ---- playing through the program's menus

// A game as the main menu offers it: its button (Poker's forms are the buttons beside it).
struct Spiel {
    const char* code;
    int id;
    int knopf;  // 0, or 1 and 2 for the second and third poker form
};

const dialoge::Ids& d() { return dialoge::ids(); }

// Every deal from a seed of its own, the same in every run, so that a difference found can be
// replayed.
uint64_t g_seed = 0;
void naechsterSeed() { rnd::seed(++g_seed * 7919); }

class Tisch : public ProgrammOhneBild {
protected:
    void SetUp() override {
        ProgrammOhneBild::SetUp();
        bilderNummern();
        g_seed = 0;
        central::dienste.zufallNeu = naechsterSeed;
    }

    // Frames of a slow machine, so that the deal goes quickly; the fast mode of the developer
    // would show no questions at all.
    void rahmen(int n = 1) {
        for (int i = 0; i < n; ++i) {
            host.clock().advance(100);
            app->Fps = 5;
            app->main(false);
        }
    }
    // The computer player answers once for the human, as the computer turn of the game step
    // answers for a computer seat: through the same action entry as a click.
    void fuerDenMenschen() {
        const spiele::Eintrag* e = spiele::eintrag(::cg.spielId);
        if (!e) return;
        central::Dienste& di = central::dienste;
        ::cg.stapelListen[1].computer = 1;
        if (::cg.spielId == spiele::kPoker && di.pokerSituation) di.pokerSituation();
        if (di.packen) di.packen();
        e->kiTick();
        if (::cg.spielId != spiele::kSkat && di.entpacken) di.entpacken();
        ::cg.stapelListen[1].computer = 0;
    }

    // The human's answer once it has been asked for `warten` frames: the computer player's, then
    // the first button or card. With `bleiben` the human sees a poker hand to its end: it checks,
    // calls what costs less than half its money, and folds a bigger bet, which would put the match
    // at stake.
    void antworten(int warten, bool bleiben) {
        if (bleiben && ::cg.spielId == spiele::kPoker) {
            const int64_t zahlen = int64_t{::cg.poker.einsatz} - ::cg.poker.sitz.at(1).gesetzt;
            const bool teuer = 2 * zahlen >= pokerchips::chipsAvailable(1, pokerchips::kKeinTyp);
            for (int wahl : {42, teuer ? 43 : 99, 43})
                if (codeKlicken(wahl)) return;
        }
        if (warten < 12)
            fuerDenMenschen();
        else if (!knopfKlicken())
            karteSpielen();
    }

    // The human's button with answer `code`, clicked; false when the question shows none.
    bool codeKlicken(int code) {
        for (int e = central::ids.knopfVon; e <= central::ids.knopfBis && e > 0; ++e) {
            int pos = 0, c = 0;
            if (central::knopfCode(::cg, e, pos, c) && c == code && central::knopfFrei(::cg, code)) {
                dialoge::klick(*app, central::ids.ingame, e);
                return true;
            }
        }
        return false;
    }

    static bool gefragt() {
        return ::cg.antwort.offen == 2 && ::cg.aktSpieler == 1 && glu::zugliste.anz == 0;
    }

    // Main menu -> the game's button -> "Neues Spiel" -> the rule page's start. With `gewaehlt`
    // the casino tables have every seat taken and play in dollars, which no default has, so that
    // the money texts show the currency the game runs in.
    // With `sitze` the casino table has that many seats instead; with `einBummerl` a Schnapsen
    // match ends with the first Bummerl, of 7 points.
    void starten(const Spiel& s, bool gewaehlt, int sitze = 0, bool einBummerl = false) {
        dialoge::klick(*app, d().kartenspiele, d().spielKnoepfe[s.id] + s.knopf);
        dialoge::klick(*app, d().gameMenue, d().gmNeu);
        const int seite = d().regeln[s.id];
        if (gewaehlt && (s.id == spiele::kPoker || s.id == spiele::kBlackJack))
            app->SetTopIndex(seite, d().spielerzahlWahl[s.id], sitze > 0 ? sitze - 1 : 5);
        if (gewaehlt && s.id == spiele::kPoker) app->SetTopIndex(seite, d().regelOptionen[s.id][3], 3);
        if (gewaehlt && (s.id == spiele::kBlackJack || s.id == spiele::kSiebzehnUndVier))
            app->SetTopIndex(seite, d().regelOptionen[s.id][2], 3);
        if (einBummerl) {
            app->SetTopIndex(seite, d().regelOptionen[s.id][0], 1);
            app->SetTopIndex(seite, d().regelOptionen[s.id][1], 1);
        }
        dialoge::klick(*app, seite, 2);
        ASSERT_EQ(glapp::spielAktiv, 1) << s.code << " did not start";
    }

    // The first card of the human's hand that may be played, sent as the table's click sends it.
    static void karteSpielen() {
        const TSpieler& h = glu::spieler[0];
        for (int i = 1; i <= h.anz; ++i)
            if (glu::islegalcard(h.at(i))) {
                central::antwort(::cg, central::kKarte, 0, i);
                return;
            }
    }

    // The first answer button the question shows, clicked; false when it shows none.
    bool knopfKlicken() {
        const int dl = central::ids.ingame;
        const int n = ::cg.entscheidung.knopfAnzahl;
        if (!app->validDialog(dl) || !app->dlg(dl).Visible || n < 1 || n > 8) return false;
        for (int k = 1; k <= n; ++k) {
            const int e = central::ids.reihe[n][k];
            if (app->validElement(dl, e) && app->isVisible(dl, e) && app->isEnabled(dl, e)) {
                dialoge::klick(*app, dl, e);
                return true;
            }
        }
        return false;
    }

    // Plays on until the human is asked for the n-th time from now (the n-1 questions before it
    // answered by the computer player or, where it does not answer for the human, by the
    // question's first button), everything at rest.
    bool bisZurFrage(int n) {
        int beantwortet = 0, warten = 0;
        for (int f = 0; f < 20000; ++f) {
            if (gefragt()) {
                if (beantwortet == n - 1) break;
                // the human answers after a moment, as a computer seat does
                if (++warten % 4 == 0) {
                    antworten(warten, false);
                    if (!gefragt()) ++beantwortet, warten = 0;
                }
            }
            if (app->dlg(d().spielliste).Visible && f % 50 == 49)
                dialoge::klick(*app, d().spielliste, d().slWeiter);
            rahmen();
        }
        if (beantwortet != n - 1 || !gefragt()) return false;
        rahmen(10);
        return gefragt();
    }

    // Esc menu -> "Speichern" -> the name -> OK -> the box -> back to the game.
    void speichern(const std::string& name) {
        dialoge::klick(*app, d().iconLayer, d().iconMenue);
        dialoge::klick(*app, d().spielmenue, d().smSpeichern);
        app->SetCaption(d().speichern, d().speichernName, name);
        host.post([this] { app->CreateClickEvent(app->MsgDialog, app->MsgButtons[2]); });
        dialoge::klick(*app, d().speichern, d().speichernOk);
        dialoge::klick(*app, d().speichern, 2);
        dialoge::klick(*app, d().spielmenue, 2);
        rahmen(10);
    }

    // The game file of the save `name` is in the save folder (which a refused first save never made).
    bool gespeichert(const std::string& name) {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir / "save", ec))
            if (e.path().stem() == name && e.path().extension().string().rfind("._", 0) != 0) return true;
        return false;
    }

    void beenden() {
        dialoge::klick(*app, d().iconLayer, d().iconMenue);
        dialoge::klick(*app, d().spielmenue, d().smBeenden);
        rahmen(5);
    }

    // The order of a loading half run in a process of its own: the game, the save folder, the
    // save, the game played before (-1 none) and the file for what was seen. The save is copied
    // into this program's folder, whose table stands as in a program that has just started.
    struct Auftrag {
        Spiel s{"", 0, 0};
        std::string name, aus;
        int vorher = -1;
    };
    Auftrag auftragLesen(const char* text) {
        std::istringstream in(text);
        Auftrag a;
        std::string ordner;
        in >> a.s.id >> a.s.knopf >> a.vorher;
        std::getline(in >> std::ws, ordner, '\t');
        std::getline(in, a.name, '\t');
        std::getline(in, a.aus);
        // The fixture numbers the table's stacks; a program that has just started has them as the
        // program's static storage holds them, all zero.
        std::memset(static_cast<void*>(glu::spieler), 0, sizeof(glu::spieler));
        std::memset(static_cast<void*>(glu::spielerZwilling), 0, sizeof(glu::spielerZwilling));
        fs::create_directories(dir / "save");
        for (const auto& e : fs::directory_iterator(ordner))
            if (e.path().stem() == a.name) fs::copy_file(e.path(), dir / "save" / e.path().filename());
        return a;
    }

    // Game menu -> "Spiel laden" -> the save -> OK, then `danach` frames.
    bool laden(const Spiel& s, const std::string& name, int danach = 10) {
        dialoge::klick(*app, d().kartenspiele, d().spielKnoepfe[s.id] + s.knopf);
        dialoge::klick(*app, d().gameMenue, d().gmLaden);
        const int liste = d().ladenListe;
        for (int i = 1; i <= app->dlg(d().laden).el(liste).LineCount; ++i)
            if (app->GetLine(d().laden, liste, i) == name) app->SetSelIndex(d().laden, liste, i);
        dialoge::klick(*app, d().laden, d().ladenOk);
        if (glapp::spielAktiv != 1) return false;
        rahmen(danach);
        return true;
    }
};

// The loading half, run in a process of its own: KS_TISCH names the game, the save folder, the
// save, the game played before (-1 none) and the file for the table seen.
TEST_F(Tisch, DISABLED_LadenImFrischenProgramm) {
    const char* auftrag = std::getenv("KS_TISCH");
    if (!auftrag)
        GTEST_SKIP() << "started by LoadedGameShowsTheSavedTableAfterAFreshStartAndAfterAnotherGame";
    const Auftrag a = auftragLesen(auftrag);
    const Spiel& s = a.s;
    const std::string &name = a.name, &aus = a.aus;
    const int vorher = a.vorher;
    if (vorher >= 0) {
        starten(Spiel{"", vorher, 0}, false);
        ASSERT_TRUE(bisZurFrage(2)) << "the game played before never asked";
        beenden();
    }
    ASSERT_TRUE(laden(s, name)) << "the load was refused";
    std::ofstream(aus) << schreiben(aufnehmen(*app));
}

// Runs the loading half `test` for one save with its order in the environment variable
// `variable`; what it saw, or empty when it failed.
Bild frischLaden(const char* variable, const char* test, const Spiel& s, const fs::path& ordner,
                 const std::string& name, int vorher) {
    const fs::path aus = ordner / (name + "_" + std::to_string(vorher) + ".aus");
    const std::string auftrag = std::to_string(s.id) + " " + std::to_string(s.knopf) + " " +
                                std::to_string(vorher) + " " + ordner.string() + "\t" + name + "\t" +
                                aus.string();
    const std::string filter = std::string("--gtest_filter=") + test;
    const pid_t pid = fork();
    if (pid == 0) {
        setenv(variable, auftrag.c_str(), 1);
        execl("/proc/self/exe", "laden", filter.c_str(), "--gtest_also_run_disabled_tests",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the loading program failed";
    std::ifstream f(aus);
    std::stringstream t;
    t << f.rdbuf();
    return lesen(t.str());
}

// Each game a test of its own, so that the thirteen run side by side: one test for them all,
// loading 78 saves one after another in fresh processes, outlasted every other test.
class TischJedesSpiel : public Tisch, public testing::WithParamInterface<Spiel> {};

TEST_P(TischJedesSpiel, LoadedGameShowsTheSavedTableAfterAFreshStartAndAfterAnotherGame) {
    const Spiel& s = GetParam();
    // The moments: the human's first question, the second, the fifth (later in the deal or in a
    // later one).
    const int momente[] = {1, 2, 5};
    const fs::path ordner = dir / "save";
    starten(s, true);
    if (HasFatalFailure()) return;
    int schon = 0;
    for (int m : momente) {
        SCOPED_TRACE(m);
        // the question asked now counts as the first from here
        if (!bisZurFrage(schon == 0 ? m : m - schon + 1)) {
            ADD_FAILURE() << "the human was never asked";
            break;
        }
        schon = m;
        const std::string name = std::string("tisch") + std::to_string(m);
        speichern(name);
        const Bild gesehen = aufnehmen(*app);
        // a chip game first for every game; the other chip game first for the chip games
        const int vorher = s.id == spiele::kPoker ? spiele::kBlackJack : spiele::kPoker;
        for (int v : {-1, vorher}) {
            SCOPED_TRACE(v < 0 ? "fresh program" : "after another game");
            const Bild geladen =
                frischLaden("KS_TISCH", "Tisch.DISABLED_LadenImFrischenProgramm", s, ordner, name, v);
            for (const std::string& u : unterschiede(gesehen, geladen)) ADD_FAILURE() << u;
        }
    }
    beenden();
}

const Spiel kSpiele[] = {{"mau", 0, 0},  {"ska", 1, 0},  {"swi", 2, 0}, {"rom", 3, 0}, {"can", 4, 0},
                         {"dok", 5, 0},  {"shk", 6, 0},  {"snp", 7, 0}, {"slp", 8, 2}, {"bjk", 9, 0},
                         {"66_", 10, 0}, {"174", 11, 0}, {"jas", 12, 0}};
std::string spielTestName(const testing::TestParamInfo<Spiel>& i) { return std::string("s") + i.param.code; }
INSTANTIATE_TEST_SUITE_P(AlleSpiele, TischJedesSpiel, testing::ValuesIn(kSpiele), spielTestName);

// ---- the score sheet of a game loaded at its round's result, and the match going on

// Where a game is saved: at its round's result with the score sheet up; in poker also at the
// human's question before the flop, on the flop, the turn and the river, and just after the
// sheet's "Weiter" (the next hand begun, nothing dealt yet); at the sheet of the round that ended
// the match ("Ende").
enum class Moment { Ergebnis, VorDemFlop, Flop, Turn, River, Zwischen, Partieende };

struct Blatt {
    Spiel spiel;
    Moment moment;
};

bool sichtbar(glapp::Tglapp& a, int dl) { return a.validDialog(dl) && a.dlg(dl).Visible; }

std::string blattKnopf(glapp::Tglapp& a) { return a.GetCaption(d().spielliste, d().slWeiter, false); }

// The score sheet as the player reads it: its rows' cells, the cash rows when they show, the
// button and the info line, under keys that start with `wo`.
void blattAufnehmen(glapp::Tglapp& a, const std::string& wo, Bild& b) {
    const int dl = d().spielliste;
    b[wo + " sichtbar"] = Zeile{sichtbar(a, dl) ? "ja" : "nein", {}, 0};
    for (int e : {d().slHaupt, d().slKasse}) {
        if (!a.isVisible(dl, e)) continue;
        for (int z = 1; z <= a.dlg(dl).el(e).LineCount; ++z) {
            char k[32];
            std::snprintf(k, sizeof k, " %d.%03d", e, z);
            b[wo + k] = Zeile{a.GetLine(dl, e, z), {}, 0};
        }
    }
    b[wo + " knopf"] = Zeile{blattKnopf(a), {}, 0};
    b[wo + " info"] = Zeile{sichtbarerText(a, dl, d().slInfo), {}, 0};
}

// The score sheet is up and everything at rest: no box over it, no card or chip under way.
bool blattOffen(glapp::Tglapp& a) {
    const chipanim::tAnimationHandler& h = chipanim::AnimationHandler;
    return sichtbar(a, d().spielliste) && !sichtbar(a, a.MsgDialog) && glu::zugliste.anz == 0 &&
           h.fluege() == 0 && h.anfragen() == 0;
}

// A seat is asked and everything is at rest: no card or chip under way.
bool ruhigGefragt() {
    const chipanim::tAnimationHandler& h = chipanim::AnimationHandler;
    return ::cg.antwort.offen == 2 && glu::zugliste.anz == 0 && h.fluege() == 0 && h.anfragen() == 0;
}

class SpielTisch : public Tisch {
protected:
    // Plays on until `ziel` holds: the human answers (in poker it calls or checks), result boxes
    // are answered and, unless the sheet is the aim, the sheet's "Weiter" clicked.
    bool spielenBis(const std::function<bool()>& ziel, bool blattZiel) {
        int warten = 0;
        for (int f = 0; f < 20000; ++f) {
            if (ziel()) return true;
            if (sichtbar(*app, app->MsgDialog)) {
                if (f % 10 == 9)
                    for (int i = 0; i < 3; ++i)
                        if (app->isVisible(app->MsgDialog, app->MsgButtons[i])) {
                            app->CreateClickEvent(app->MsgDialog, app->MsgButtons[i]);
                            break;
                        }
            } else if (!blattZiel && blattOffen(*app) && f % 10 == 9) {
                dialoge::klick(*app, d().spielliste, d().slWeiter);
            } else if (gefragt()) {
                if (++warten % 4 == 0) antworten(warten, true);
            } else {
                warten = 0;
            }
            rahmen();
        }
        return ziel();
    }
};

class BlattNachLaden : public SpielTisch, public testing::WithParamInterface<Blatt> {
protected:
    static bool strasse(int k) { return gefragt() && ::cg.poker.strasse == k; }

    bool bisMoment(Moment m) {
        switch (m) {
            case Moment::VorDemFlop:
                return spielenBis([] { return strasse(1); }, false);
            case Moment::Flop:
                return spielenBis([] { return strasse(3); }, false);
            case Moment::Turn:
                return spielenBis([] { return strasse(5); }, false);
            case Moment::River:
                return spielenBis([] { return strasse(7); }, false);
            case Moment::Ergebnis:
                return spielenBis([this] { return blattOffen(*app); }, true);
            case Moment::Zwischen:
                if (!spielenBis([this] { return blattOffen(*app); }, true)) return false;
                dialoge::klick(*app, d().spielliste, d().slWeiter);
                return glapp::spielAktiv == 1 && ::cg.phase.nr != 5;
            case Moment::Partieende:
                return spielenBis([this] { return blattOffen(*app) && blattKnopf(*app) == "Ende"; }, false);
        }
        return false;
    }

    // After the load: the sheet as loaded; then the next sheet of the match (the loaded one when
    // the game was saved at it) with each seat's money, and after its "Weiter" the match at the
    // human's next question: the rounds, totals and each poker seat's money with its bet.
    Bild weiterspielen() {
        Bild b;
        blattAufnehmen(*app, "geladen", b);
        if (!spielenBis([this] { return blattOffen(*app); }, true)) return b;
        blattAufnehmen(*app, "blatt", b);
        // "Ende" ends the match: nothing goes on
        if (blattKnopf(*app) != "Weiter") return b;
        const int n = ::cg.ablauf.anzSpieler;
        if (::cg.spielId == spiele::kPoker)
            for (int st = 1; st <= n; ++st)
                b["geld " + std::to_string(st)] =
                    Zeile{geldtext::formatMoney(pokerchips::chipsAvailable(st, pokerchips::kKeinTyp)), {}, 0};
        dialoge::klick(*app, d().spielliste, d().slWeiter);
        // the first seat asked in the next round, before anything is won
        if (!spielenBis(ruhigGefragt, true)) return b;
        b["runden"] = Zeile{std::to_string(::cg.spielliste.runden), {}, 0};
        for (int st = 1; st <= n; ++st) {
            b["konto " + std::to_string(st)] = Zeile{std::to_string(::cg.konto[st]), {}, 0};
            if (::cg.spielId == spiele::kPoker)
                b["start " + std::to_string(st)] =
                    Zeile{geldtext::formatMoney(pokerchips::chipsAvailable(st, pokerchips::kKeinTyp) +
                                                ::cg.poker.sitz.at(st).gesetzt),
                          {},
                          0};
        }
        return b;
    }
};

// The loading half, run in a process of its own: KS_BLATT names the game, the save folder, the
// save, the game played before (-1 none) and the file for what was seen.
TEST_F(BlattNachLaden, DISABLED_LadenImFrischenProgramm) {
    const char* auftrag = std::getenv("KS_BLATT");
    if (!auftrag) GTEST_SKIP() << "started by LoadedMatchShowsItsScoreSheetAndGoesOn";
    const Auftrag a = auftragLesen(auftrag);
    const Spiel& s = a.s;
    const std::string &name = a.name, &aus = a.aus;
    const int vorher = a.vorher;
    if (vorher >= 0) {
        // another chip game played to its round's result, whose money and names the sheet
        // must not show
        starten(Spiel{"", vorher, 0}, true);
        ASSERT_TRUE(bisMoment(Moment::Ergebnis)) << "the game played before never ended a round";
        beenden();
    }
    ASSERT_TRUE(laden(s, name)) << "the load was refused";
    std::ofstream(aus) << schreiben(weiterspielen());
}

std::string wert(const Bild& b, const std::string& k) {
    const auto i = b.find(k);
    return i == b.end() ? "(none)" : i->second.text;
}

TEST_P(BlattNachLaden, LoadedMatchShowsItsScoreSheetAndGoesOn) {
    const Blatt& p = GetParam();
    const Spiel& s = p.spiel;
    // three seats at the casino tables, as the player who found the fault had
    starten(s, true, 3, p.moment == Moment::Partieende);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bisMoment(p.moment)) << "the moment never came: phase " << +::cg.phase.nr;
    const bool ende = p.moment == Moment::Partieende;
    const bool ergebnis = p.moment == Moment::Ergebnis || ende;
    const int n = ::cg.ablauf.anzSpieler;
    Bild gesehen;
    blattAufnehmen(*app, "geladen", gesehen);
    std::vector<std::string> namen;
    for (int st = 1; st <= n; ++st) namen.push_back(highscore::spielerName(::cg, st, true));
    const int32_t runden = ::cg.spielliste.runden;
    std::vector<int32_t> konto(::cg.konto + 1, ::cg.konto + 1 + n);
    speichern("blatt");
    const bool geld = s.id == spiele::kPoker || s.id == spiele::kBlackJack;
    const int vorher = s.id == spiele::kPoker ? spiele::kBlackJack : spiele::kPoker;
    for (int v : {-1, vorher}) {
        SCOPED_TRACE(v < 0 ? "fresh program" : "after another game");
        const Bild b = frischLaden("KS_BLATT", "BlattNachLaden.DISABLED_LadenImFrischenProgramm", s,
                                   dir / "save", "blatt", v);
        // Saved at the result, the loaded sheet is the sheet that was up, cell for cell.
        if (ergebnis)
            for (const auto& [k, z] : gesehen) EXPECT_EQ(wert(b, k), z.text) << k;
        else
            EXPECT_EQ(wert(b, "geladen sichtbar"), "nein");
        // the match that was over is still over
        if (ende) {
            EXPECT_EQ(wert(b, "geladen knopf"), "Ende");
            continue;
        }
        // The match's next sheet names the saved seats, shows the round's column, and goes on.
        EXPECT_EQ(wert(b, "blatt sichtbar"), "ja");
        EXPECT_EQ(wert(b, "blatt knopf"), "Weiter");
        std::string zellen;
        for (const auto& [k, z] : b)
            if (k.rfind("blatt ", 0) == 0) zellen += z.text + "|";
        for (const std::string& name : namen)
            EXPECT_NE(zellen.find(name), std::string::npos) << name << " is not on the sheet: " << zellen;
        if (geld) {
            EXPECT_NE(zellen.find("|!Spiel|"), std::string::npos) << zellen;
        }
        for (int st = 1; st <= n && s.id == spiele::kPoker; ++st) {
            SCOPED_TRACE(st);
            const std::string g = wert(b, "geld " + std::to_string(st));
            EXPECT_NE(zellen.find("|!" + g + "|"), std::string::npos) << g << " is not on the sheet";
            // the next hand starts with the money the sheet showed
            EXPECT_EQ(wert(b, "start " + std::to_string(st)), g);
        }
        // Saved at the result, "Weiter" starts the next round of the same match.
        if (ergebnis) {
            EXPECT_EQ(wert(b, "runden"), std::to_string(runden));
            for (int st = 1; st <= n && !geld; ++st)
                EXPECT_EQ(wert(b, "konto " + std::to_string(st)), std::to_string(konto[st - 1])) << st;
        }
    }
    beenden();
}

const Blatt kBlaetter[] = {
    {{"mau", 0, 0}, Moment::Ergebnis},
    {{"ska", 1, 0}, Moment::Ergebnis},
    {{"swi", 2, 0}, Moment::Ergebnis},
    {{"rom", 3, 0}, Moment::Ergebnis},
    {{"can", 4, 0}, Moment::Ergebnis},
    {{"dok", 5, 0}, Moment::Ergebnis},
    {{"shk", 6, 0}, Moment::Ergebnis},
    {{"snp", 7, 0}, Moment::Ergebnis},
    {{"bjk", 9, 0}, Moment::Ergebnis},
    {{"66_", 10, 0}, Moment::Ergebnis},
    {{"174", 11, 0}, Moment::Ergebnis},
    {{"jas", 12, 0}, Moment::Ergebnis},
    {{"nlp", 8, 0}, Moment::Ergebnis},
    {{"plp", 8, 1}, Moment::Ergebnis},
    {{"slp", 8, 2}, Moment::Ergebnis},
    {{"nlp", 8, 0}, Moment::VorDemFlop},
    {{"plp", 8, 1}, Moment::VorDemFlop},
    {{"slp", 8, 2}, Moment::VorDemFlop},
    {{"nlp", 8, 0}, Moment::Flop},
    {{"plp", 8, 1}, Moment::Flop},
    {{"slp", 8, 2}, Moment::Flop},
    {{"nlp", 8, 0}, Moment::Turn},
    {{"plp", 8, 1}, Moment::Turn},
    {{"slp", 8, 2}, Moment::Turn},
    {{"nlp", 8, 0}, Moment::River},
    {{"plp", 8, 1}, Moment::River},
    {{"slp", 8, 2}, Moment::River},
    {{"nlp", 8, 0}, Moment::Zwischen},
    {{"plp", 8, 1}, Moment::Zwischen},
    {{"slp", 8, 2}, Moment::Zwischen},
    // the two games whose match's end was not read from the record
    {{"snp", 7, 0}, Moment::Partieende},
    {{"66_", 10, 0}, Moment::Partieende},
};
const char* const kMomente[] = {"ergebnis", "vordemflop", "flop", "turn", "river", "zwischen", "partieende"};
INSTANTIATE_TEST_SUITE_P(Momente, BlattNachLaden, testing::ValuesIn(kBlaetter),
                         [](const testing::TestParamInfo<Blatt>& i) {
                             return std::string("s") + i.param.spiel.code + "_" +
                                    kMomente[static_cast<int>(i.param.moment)];
                         });

// ---- a loaded match goes on as it was saved, whatever its rule page showed before the load,
// and the page shows the match's settings

// The main menu's button of the game, then "Neues Spiel": the game's rule page opens.
void seiteOeffnen(glapp::Tglapp& a, const Spiel& s) {
    dialoge::klick(a, d().kartenspiele, d().spielKnoepfe[s.id] + s.knopf);
    dialoge::klick(a, d().gameMenue, d().gmNeu);
}

// The page's seat chooser at n seats, as its arrows set it: the page's handler keeps the rest of
// the page in step.
void sitzeWaehlen(glapp::Tglapp& a, int spiel, int n) {
    const int seite = d().regeln[spiel], e = d().spielerzahlWahl[spiel];
    a.chooseLine(seite, e, n - 1);
    dialoge::klick(a, seite, e);
}

// What a seat has in the match as its score sheet books it: the money at the casino tables (its
// chips with what it has bet in the round under way), else its points.
std::string bestand(int st) {
    using pokerchips::chipsAvailable;
    const int32_t chips = chipsAvailable(st, pokerchips::kKeinTyp);
    switch (::cg.spielId) {
        case spiele::kPoker:
            // at the score sheet the seat's bet is the paid-out hand's
            return geldtext::formatMoney(chips + (::cg.phase.nr == 5 ? 0 : ::cg.poker.sitz.at(st).gesetzt));
        case spiele::kBlackJack:
            return geldtext::formatMoney(chips + chipsAvailable(8 + st, pokerchips::kKeinTyp));
        default:
            return std::to_string(::cg.konto[st]);
    }
}

// The seats at the table: their names and what each has.
struct Sitze {
    int anzahl = 0;
    std::vector<std::string> namen, bestaende;
};
Sitze sitze() {
    Sitze t;
    t.anzahl = ::cg.ablauf.anzSpieler;
    for (int st = 1; st <= t.anzahl && st <= 6; ++st) {
        t.namen.push_back(highscore::spielerName(::cg, st, true));
        t.bestaende.push_back(bestand(st));
    }
    return t;
}

// A match of `sitze` seats saved at its first score sheet and loaded with the page's seat
// chooser at each count of `seite`; with `vorher` that game is played before each load, with the
// page's count.
struct Sitzfall {
    Spiel spiel;
    int sitze;
    std::vector<int> seite;
    int vorher;
};

class SitzeNachLaden : public SpielTisch, public testing::WithParamInterface<Sitzfall> {
protected:
    bool bisZumBlatt() {
        return spielenBis([this] { return blattOffen(*app); }, true);
    }
};

TEST_P(SitzeNachLaden, LoadedMatchGoesOnWithItsOwnSeatsWhateverThePageShows) {
    const Sitzfall& f = GetParam();
    const Spiel& s = f.spiel;
    const int seite = d().regeln[s.id];
    dialoge::standardWerte(*app);
    seiteOeffnen(*app, s);
    sitzeWaehlen(*app, s.id, f.sitze);
    dialoge::klick(*app, seite, 2);
    ASSERT_EQ(glapp::spielAktiv, 1);
    ASSERT_TRUE(bisZumBlatt()) << "the first round never ended";
    ASSERT_EQ(blattKnopf(*app), "Weiter");
    const Sitze gespeichert = sitze();
    ASSERT_EQ(gespeichert.anzahl, f.sitze);
    speichern("sitze");
    for (int n : f.seite) {
        SCOPED_TRACE(testing::Message() << "the page at " << n << " seats");
        beenden();
        if (f.vorher >= 0) {
            const Spiel v{"", f.vorher, 0};
            seiteOeffnen(*app, v);
            sitzeWaehlen(*app, v.id, n);
            dialoge::klick(*app, d().regeln[v.id], 2);
            ASSERT_TRUE(bisZumBlatt()) << "the game played before never ended a round";
            beenden();
        }
        seiteOeffnen(*app, s);
        sitzeWaehlen(*app, s.id, n);
        dialoge::klick(*app, seite, d().zurueckKnoepfe[s.id]);
        ASSERT_TRUE(laden(s, "sitze")) << "the load was refused";
        int zeile = 0;
        app->ReadTopIndex(seite, d().spielerzahlWahl[s.id], zeile);
        EXPECT_EQ(zeile + 1, f.sitze) << "the page shows another seat count than the match's";
        ASSERT_TRUE(blattOffen(*app));
        dialoge::klick(*app, d().spielliste, d().slWeiter);
        ASSERT_TRUE(spielenBis(ruhigGefragt, true)) << "the next round never asked";
        const Sitze weiter = sitze();
        EXPECT_EQ(weiter.anzahl, f.sitze);
        EXPECT_EQ(weiter.namen, gespeichert.namen);
        EXPECT_EQ(weiter.bestaende, gespeichert.bestaende);
        // every seat is dealt its hand (at the casino tables the bets come first)
        if (s.id != spiele::kBlackJack && s.id != spiele::kSiebzehnUndVier) {
            for (int st = 1; st <= f.sitze; ++st) EXPECT_GT(glu::spieler[st - 1].anz, 0) << "seat " << st;
        }
        // and the round goes on from a save as well: its load checks accept it
        const std::string name = "weiter" + std::to_string(n);
        speichern(name);
        beenden();
        EXPECT_TRUE(laden(s, name)) << "the save of the next round was refused";
    }
    beenden();
}

const Sitzfall kSitzfaelle[] = {
    {{"mau", 0, 0}, 4, {2, 3, 5, 6}, -1},
    {{"swi", 2, 0}, 4, {2, 3, 5, 6}, -1},
    {{"rom", 3, 0}, 4, {2, 3, 5, 6}, -1},
    {{"can", 4, 0}, 4, {2, 3, 5, 6}, -1},
    {{"nlp", 8, 0}, 4, {2, 3, 5, 6}, -1},
    {{"bjk", 9, 0}, 4, {2, 3, 5, 6}, -1},
    {{"174", 11, 0}, 4, {2, 3, 5, 6}, -1},
    // the other way round, after a match of Rommé with four seats and their points
    {{"swi", 2, 0}, 2, {4}, spiele::kRomme},
};
INSTANTIATE_TEST_SUITE_P(SpieleMitSitzwahl, SitzeNachLaden, testing::ValuesIn(kSitzfaelle),
                         [](const testing::TestParamInfo<Sitzfall>& i) {
                             return std::string("s") + i.param.spiel.code + "_" +
                                    std::to_string(i.param.sitze);
                         });

// What a rule page shows, element by element: each chooser's line with its text (the money
// lists name the currency), each box's tick with its caption (Mau Mau's names the wish card) and
// each field's text; Skat's with its three sub-pages.
using Seitenbild = std::map<std::pair<int, int>, std::string>;

std::vector<int> seitenDialoge(int spiel) {
    std::vector<int> v{d().regeln[spiel]};
    if (spiel == spiele::kSkat) v.insert(v.end(), {d().kontra, d().bockRamsch, d().umGeld});
    return v;
}

Seitenbild seitenBild(glapp::Tglapp& a, int spiel) {
    Seitenbild b;
    for (int dl : seitenDialoge(spiel))
        for (int e = 1; e <= a.dlg(dl).ElementCount; ++e) {
            const pvl::TPVLElement& el = a.dlg(dl).el(e);
            if (el.Kind == pvl::ekChooser)
                b[{dl, e}] = "Zeile " + std::to_string(el.TopIndex) + ": " + a.GetLine(dl, e, el.TopIndex);
            if (el.Kind == pvl::ekCheckBox)
                b[{dl, e}] = (el.Checked ? "an: " : "aus: ") + a.GetCaption(dl, e, false);
            if (el.Kind == pvl::ekEdit) b[{dl, e}] = a.GetCaption(dl, e, false);
        }
    return b;
}

// What a saved match does not keep of its page: poker's presets, which only set the lists
// beside them (and the betting form, whose saves another load lists); Skat's hidden rule-set box
// "Eigene", which nothing reads, and the count beside "Eigene:", which counts only while that box
// is ticked.
bool nichtImSpielstand(int spiel, int dl, int e) {
    if (spiel == spiele::kPoker)
        return std::find(std::begin(d().pokerVorwahl), std::end(d().pokerVorwahl), e) !=
               std::end(d().pokerVorwahl);
    return spiel == spiele::kSkat && dl == d().regeln[spiel] && (e == 5 || e == 19);
}

// A check box of a radio group: one of its members is ticked at a time.
bool radioGlied(glapp::Tglapp& a, int dl, int e) {
    const int p = a.dlg(dl).el(e).ParentElement;
    return p > 0 && a.dlg(dl).el(p).Kind == pvl::ekHeading;
}

// Every setting of the page one step on, as a player's clicks set it: each chooser its next line,
// each radio group its next member, each other box the other way, the name field `name`, every
// number field 77. The page's handler sees each change, as it sees a click, and keeps the page in
// step (the money lists in the currency chosen).
void verstellen(glapp::Tglapp& a, int spiel, const std::string& name) {
    for (int dl : seitenDialoge(spiel))
        for (int e = 1; e <= a.dlg(dl).ElementCount; ++e) {
            const pvl::TPVLElement& el = a.dlg(dl).el(e);
            int geklickt = e;
            if (nichtImSpielstand(spiel, dl, e)) continue;
            if (el.Kind == pvl::ekChooser && el.LineCount > 1) {
                a.chooseLine(dl, e, el.TopIndex % el.LineCount + 1);
            } else if (el.Kind == pvl::ekCheckBox && !radioGlied(a, dl, e)) {
                a.SetBoolean(dl, e, !el.Checked);
            } else if (el.Kind == pvl::ekEdit) {
                a.SetCaption(dl, e, e == d().nameFeld[spiel] ? name : "77");
            } else if (el.Kind == pvl::ekHeading) {
                std::vector<int> glieder;
                for (int k = 1; k <= el.ChildCount; ++k)
                    if (a.dlg(dl).el(el.child(k)).ParentElement == e &&
                        a.dlg(dl).el(el.child(k)).Kind == pvl::ekCheckBox)
                        glieder.push_back(el.child(k));
                if (glieder.empty()) continue;
                size_t an = glieder.size() - 1;
                for (size_t k = 0; k < glieder.size(); ++k)
                    if (a.isChecked(dl, glieder[k])) an = k;
                for (int g : glieder) a.SetBoolean(dl, g, false);
                geklickt = glieder[(an + 1) % glieder.size()];
                a.SetBoolean(dl, geklickt, true);
            } else {
                continue;
            }
            dialoge::klick(a, dl, geklickt);
        }
}

class SeiteNachLaden : public Tisch, public testing::WithParamInterface<Spiel> {
protected:
    void SetUp() override {
        Tisch::SetUp();
        // Skat's computer characters come from the characters file beside its tables
        ordner = skat_1::datenOrdner;
        skat_1::datenOrdner = KS_SOURCE_DIR "/tools/skat/";
        glapp::skatCharaktere(*app);
    }
    void TearDown() override {
        skat_1::datenOrdner = ordner;
        Tisch::TearDown();
    }
    std::string ordner;
};

TEST_P(SeiteNachLaden, LoadedGamesPageShowsTheSettingsItsMatchStartedWith) {
    const Spiel& s = GetParam();
    const int seite = d().regeln[s.id];
    // the variants share the game record with their siblings, each with its own page
    const int geschwister = s.id == spiele::kBlackJack         ? spiele::kSiebzehnUndVier
                            : s.id == spiele::kSiebzehnUndVier ? spiele::kBlackJack
                            : s.id == spiele::kSchnapsen       ? spiele::kSechsundsechzig
                            : s.id == spiele::kSechsundsechzig ? spiele::kSchnapsen
                            : s.id == spiele::kMauMau          ? spiele::kSchwimmen
                                                               : spiele::kMauMau;
    // a match of the standard rules, then one with every setting a step away from them
    for (bool verstellt : {false, true}) {
        SCOPED_TRACE(verstellt ? "every setting a step on" : "the standard rules");
        dialoge::standardWerte(*app);
        seiteOeffnen(*app, s);
        if (verstellt) verstellen(*app, s.id, "Ute");
        app->SetCaption(seite, d().nameFeld[s.id], "Ute");
        const Seitenbild gestartet = seitenBild(*app, s.id);
        dialoge::klick(*app, seite, 2);
        ASSERT_EQ(glapp::spielAktiv, 1);
        ASSERT_TRUE(bisZurFrage(1)) << "the human was never asked";
        const std::string name = verstellt ? "verstellt" : "standard";
        speichern(name);
        for (int vorher : {-1, geschwister}) {
            SCOPED_TRACE(vorher < 0 ? "the same session" : "after another game");
            beenden();
            if (vorher >= 0) {
                starten(Spiel{"", vorher, 0}, false);
                ASSERT_TRUE(bisZurFrage(1)) << "the game played before never asked";
                beenden();
            }
            verstellen(*app, s.id, "Zwischen");
            ASSERT_TRUE(laden(s, name)) << "the load was refused";
            const Seitenbild geladen = seitenBild(*app, s.id);
            for (const auto& [wo, wert] : gestartet) {
                if (nichtImSpielstand(s.id, wo.first, wo.second)) continue;
                EXPECT_EQ(geladen.at(wo), wert) << "dialog " << wo.first << " element " << wo.second;
            }
        }
        beenden();
    }
}

INSTANTIATE_TEST_SUITE_P(AlleSpiele, SeiteNachLaden, testing::ValuesIn(kSpiele), spielTestName);

// ---- a match with fewer seats after one with more

// Main menu -> the game -> "Neues Spiel" -> its seat count chosen on the page -> "Spiel starten":
// a match with more seats, played into its first hand and left; then one with fewer, saved at
// once (the first hand's seats not yet set) and again once the human is asked. Each save is
// written, loads in the running program and plays on to the human's next question.
class WenigerSitze : public Tisch, public testing::WithParamInterface<Spiel> {
protected:
    void mitSitzen(const Spiel& s, int n) {
        seiteOeffnen(*app, s);
        sitzeWaehlen(*app, s.id, n);
        dialoge::klick(*app, d().regeln[s.id], 2);
        ASSERT_EQ(glapp::spielAktiv, 1) << s.code << " did not start";
        ASSERT_EQ(::cg.ablauf.anzSpieler, n);
    }
};

TEST_P(WenigerSitze, AMatchSavedAtItsStartAndInItsFirstHandLoadsAndPlaysOn) {
    const Spiel& s = GetParam();
    mitSitzen(s, 6);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(bisZurFrage(1)) << "the human was never asked at the table of six";
    beenden();
    mitSitzen(s, 2);
    if (HasFatalFailure()) return;
    speichern("anfang");
    ASSERT_TRUE(bisZurFrage(1)) << "the human was never asked at the table of two";
    speichern("hand");
    for (const char* name : {"anfang", "hand"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(gespeichert(name)) << "the save was not written";
        beenden();
        ASSERT_TRUE(laden(s, name)) << "the load was refused";
        EXPECT_EQ(::cg.ablauf.anzSpieler, 2);
        EXPECT_TRUE(bisZurFrage(2)) << "the loaded match did not play on";
    }
}

const Spiel kWahlSitze[] = {{"mau", 0, 0}, {"swi", 2, 0}, {"rom", 3, 0}, {"can", 4, 0}, {"nlp", 8, 0},
                            {"plp", 8, 1}, {"slp", 8, 2}, {"bjk", 9, 0}, {"174", 11, 0}};
INSTANTIATE_TEST_SUITE_P(Spiele, WenigerSitze, testing::ValuesIn(kWahlSitze),
                         [](const testing::TestParamInfo<Spiel>& i) {
                             return std::string("s") + i.param.code;
                         });

// ---- a save made while cards fly

// A moment of a game when cards it waits for fly, and it goes on from where they land: Schwimmen's
// talon cards to the table or a seat's cards aside in a swap, Canasta's discard pile taken into a
// hand, Black Jack's cards to the discards and 17 und 4's back to the talon at a round's end, and
// Skat's two cards laid beside the table when the settings deal card by card ("Einzeln").
struct Flug {
    Spiel s;
    bool (*zug)(const TZug& z);
    int austeilen = 1;
};
const Flug kFluege[] = {
    {{"swi", 2, 0}, [](const TZug& z) { return z.toStack == 16 || (z.fromStack == 11 && z.toStack == 12); }},
    {{"can", 4, 0}, [](const TZug& z) { return z.fromStack == 13 && (z.kind & 0xff) == 3; }},
    {{"bjk", 9, 0}, [](const TZug& z) { return z.fromStack <= 7 && z.toStack == 13; }},
    {{"174", 11, 0}, [](const TZug& z) { return z.toStack == 11; }},
    {{"ska", 1, 0}, [](const TZug& z) { return z.toStack == 15 || z.fromStack == 15; }, 2},
};

// Main menu -> the game -> "Spiel starten", played to such a moment, saved from the menu, left,
// and loaded from the game menu: the game plays on through its next two rounds without a message,
// every card on the table once whenever none is in the air, and a save made at the next such
// moment is written.
class ImFlug : public SpielTisch, public testing::WithParamInterface<Flug> {
protected:
    // Plays on until two more rounds have been booked: the first fault seen, a card that does not
    // lie once or a message box of the consistency checks, or that the game did not get there.
    std::string zweiRundenWeiter() {
        const int32_t bis = ::cg.spielliste.runden + 2;
        std::string fehler;
        const bool weiter = spielenBis(
            [&] {
                if (glu::zugliste.anz == 0) fehler = spielstand_test::jedeKarteEinmal();
                if (fehler.empty() && sichtbar(*app, app->MsgDialog)) {
                    const std::string box = app->GetCaption(app->MsgDialog, app->MsgText, false);
                    if (box.find("Fehler") != std::string::npos || box.find("ACHTUNG") != std::string::npos)
                        fehler = box;
                }
                return !fehler.empty() || ::cg.spielliste.runden >= bis;
            },
            false);
        return !fehler.empty() ? fehler : weiter ? "" : "the game did not play on to its next rounds";
    }
};

TEST_P(ImFlug, ASaveMadeWhileCardsFlyLoadsWithEveryCardOnceAndPlaysOn) {
    const Flug& f = GetParam();
    envParam.austeilen = f.austeilen;
    starten(f.s, false);
    if (HasFatalFailure()) return;
    const auto fliegen = [&f] {
        if (::cg.bewegungWarten.aktiv == 0) return false;
        for (int i = 1; i <= glu::zugliste.anz; ++i)
            if (f.zug(glu::zugliste.at(i))) return true;
        return false;
    };
    for (const char* name : {"flug", "wieder"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(spielenBis(fliegen, false)) << "no such cards flew";
        speichern(name);
        ASSERT_TRUE(gespeichert(name)) << "the save was not written";
        beenden();
        ASSERT_TRUE(laden(f.s, name)) << "the load was refused";
        EXPECT_EQ(zweiRundenWeiter(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Spiele, ImFlug, testing::ValuesIn(kFluege),
                         [](const testing::TestParamInfo<Flug>& i) {
                             return std::string("s") + i.param.s.code;
                         });

// ---- the human's buttons after a load

// The human's own answer under way, a moment at which live play shows him no question: reached
// by clicking the button `code` (kErster: the first the question offers), the answer's cards
// still in the air or the next seat about to be asked.
constexpr int kErster = 1 << 20;
struct Knopfmoment {
    Spiel s;
    const char* name;
    int code = kErster;
    int haken = -1;  // a check box of the rule page that the moment needs ticked
};

bool menschGefragt() { return ::cg.antwort.offen == 2 && ::cg.aktSpieler == 1; }
bool eigenerZug() { return ::cg.aktSpieler == 1 && ::cg.antwort.offen != 2; }

// What the in-game dialog shows: the captions of its elements that are shown (not those fading
// out), "" when it is hidden.
std::string dialogZeigt(glapp::Tglapp& a) {
    const int dl = central::ids.ingame;
    if (!a.validDialog(dl) || !a.dlg(dl).Visible) return "";
    std::string t;
    for (int e = 1; e <= a.dlg(dl).ElementCount; ++e)
        if (a.validElement(dl, e) && a.dlg(dl).el(e).Visible) t += "\"" + sichtbarerText(a, dl, e) + "\" ";
    return t;
}

class KnoepfeNachLaden : public SpielTisch, public testing::WithParamInterface<Knopfmoment> {};

TEST_P(KnoepfeNachLaden, TheLoadedTableShowsTheHumansButtonsOnlyOnItsTurn) {
    const Knopfmoment& m = GetParam();
    dialoge::klick(*app, d().kartenspiele, d().spielKnoepfe[m.s.id] + m.s.knopf);
    dialoge::klick(*app, d().gameMenue, d().gmNeu);
    const int seite = d().regeln[m.s.id];
    if (m.haken >= 0) app->SetBoolean(seite, d().regelOptionen[m.s.id][m.haken], true);
    dialoge::klick(*app, seite, 2);
    ASSERT_EQ(glapp::spielAktiv, 1) << m.s.code << " did not start";
    bool geklickt = false;
    ASSERT_TRUE(spielenBis(
        [&] {
            if (menschGefragt() && ::cg.entscheidung.mitKnoepfen && glu::zugliste.anz == 0)
                geklickt = m.code == kErster ? knopfKlicken() : codeKlicken(m.code);
            return geklickt && eigenerZug();
        },
        false))
        << "the human never answered with a button";
    ASSERT_EQ(dialogZeigt(*app), "") << "live play shows the human's buttons at this moment";
    speichern("knoepfe");
    ASSERT_TRUE(gespeichert("knoepfe")) << "the save was not written";
    beenden();
    ASSERT_TRUE(laden(m.s, "knoepfe", 0)) << "the load was refused";

    // until the human is asked, the table shows no question of his
    std::string zuFrueh;
    ASSERT_TRUE(spielenBis(
        [&] {
            if (menschGefragt()) return true;
            if (zuFrueh.empty()) zuFrueh = dialogZeigt(*app);
            return false;
        },
        false))
        << "the human was never asked after the load";
    EXPECT_EQ(zuFrueh, "") << "shown before the human's turn";

    // then the question shows, and its buttons take a click
    rahmen(2);
    ASSERT_TRUE(menschGefragt());
    if (!::cg.entscheidung.mitKnoepfen) return;
    EXPECT_NE(dialogZeigt(*app), "") << "the human's question shows no buttons";
    ASSERT_TRUE(knopfKlicken()) << "no button of the question can be clicked";
    EXPECT_EQ(::cg.antwort.offen, 0) << "the click was not taken";
    beenden();
}

// Schnapsen and Sechsundsechzig ask the human with buttons too seldom to be reached here.
const Knopfmoment kKnopfmomente[] = {
    {{"swi", 2, 0}, "alle_tauschen", schwimmen::kAlle, 5},
    {{"mau", 0, 0}, "weiter"},
    {{"ska", 1, 0}, "reizen"},
    {{"swi", 2, 0}, "schieben"},
    {{"rom", 3, 0}, "fertig", 0},
    {{"can", 4, 0}, "melden"},
    {{"dok", 5, 0}, "erster_knopf"},
    {{"shk", 6, 0}, "erster_knopf"},
    {{"slp", 8, 2}, "setzen"},
    {{"bjk", 9, 0}, "einsatz"},
    {{"174", 11, 0}, "einsatz"},
    {{"jas", 12, 0}, "erster_knopf"},
};
INSTANTIATE_TEST_SUITE_P(Spiele, KnoepfeNachLaden, testing::ValuesIn(kKnopfmomente),
                         [](const testing::TestParamInfo<Knopfmoment>& i) {
                             return std::string("s") + i.param.s.code + "_" + i.param.name;
                         });

// ---- a save made during Skat's deal

// Skat saved from the menu while its deal flies, in either style of the settings, left and loaded
// from the game menu: the deal goes on from where it was saved, and the hands and the Skat at its
// end are those the same deal gives in the game played on from the save.
class ImGeben : public SpielTisch, public testing::WithParamInterface<int> {
protected:
    // The seats' stacks and the Skat, in order, once the deal is over and the table at rest.
    std::string nachDemGeben() {
        if (!spielenBis([] { return ::cg.phase.nr != 1 && glu::zugliste.anz == 0; }, false))
            return "the deal did not end";
        std::string s;
        for (int st : {1, 2, 3, 11}) {
            s += std::to_string(st) + ":";
            for (int i = 1; i <= glu::spieler[st - 1].anz; ++i)
                s += " " + kartenText(glu::spieler[st - 1].at(i).c);
            s += "\n";
        }
        return s;
    }
};

TEST_P(ImGeben, ASkatSavedDuringItsDealLoadsAndDealsTheSameHands) {
    // "Einstellungen" -> "Anzeige" -> "Austeilen", which the game reads when it starts
    app->SetTopIndex(d().anzeige, d().austeilen, GetParam());
    const Spiel skat{"ska", spiele::kSkat, 0};
    starten(skat, false);
    if (HasFatalFailure()) return;
    // Cards in the air; dealt one by one, the human holds a packet and the Skat lies aside.
    ASSERT_TRUE(spielenBis(
        [] {
            return ::cg.phase.nr == 1 && glu::zugliste.anz > 0 &&
                   (envParam.austeilen == 1 || glu::spieler[14].anz > 0);
        },
        false));
    ASSERT_EQ(envParam.austeilen, GetParam());
    speichern("geben");
    ASSERT_TRUE(gespeichert("geben")) << "the save was not written";
    const std::string gegeben = nachDemGeben();
    beenden();
    ASSERT_TRUE(laden(skat, "geben")) << "the load was refused";
    EXPECT_EQ(nachDemGeben(), gegeben);
}

INSTANTIATE_TEST_SUITE_P(Skat, ImGeben, testing::Values(1, 2), [](const testing::TestParamInfo<int>& i) {
    return i.param == 1 ? std::string("AlleAufEinmal") : std::string("Einzeln");
});

}  // namespace
