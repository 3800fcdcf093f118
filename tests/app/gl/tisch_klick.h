// Clicking the table of the real program under Xvfb as a player does: the pointer is put where the
// card or pile is drawn (found with the table's own pick), the frames pick it as they do under a
// moving mouse, and the mouse button goes down and up there.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/spiele.h"
#include "platform/sdl/window.h"
#include "platform/vk.h"
#include "table/glu.h"
#include "table/kamera.h"

namespace tisch_klick {

// A window point where the table's pick meets `treffer` and no dialog element lies over the table,
// searched coarse to fine; false if none.
inline bool suchen(glapp::Tglapp& app, const std::function<bool()>& treffer, int& px, int& py) {
    int w = 0, h = 0;
    window::clientSize(w, h);
    for (int schritt : {32, 16, 8, 4})
        for (int y = schritt / 2; y < h; y += schritt)
            for (int x = schritt / 2; x < w; x += schritt) {
                if (schritt < 32 && (x % (2 * schritt)) == schritt / 2 && (y % (2 * schritt)) == schritt / 2)
                    continue;  // seen at the coarser step
                // the middle of what shows of it, so a card the pointer raises is still under it
                const auto trifft = [&](int a, int b) {
                    glu::pickobject(a, b);
                    if (!treffer()) return false;
                    app.pointAt(a, b);
                    return !app.OverGui;
                };
                if (!trifft(x, y)) continue;
                int l = x, r = x, o = y, u = y;
                while (l > 0 && trifft(l - 2, y)) l -= 2;
                while (r < w - 1 && trifft(r + 2, y)) r += 2;
                px = (l + r) / 2;
                while (o > 0 && trifft(px, o - 2)) o -= 2;
                while (u < h - 1 && trifft(px, u + 2)) u += 2;
                py = (o + u) / 2;
                return true;
            }
    return false;
}

// Points at (x, y) until the frames' pick has found what `gefunden` wants, then presses and
// releases the button there. False when the frames never picked it.
inline bool klicken(glapp::Tglapp& app, int x, int y, const std::function<bool()>& gefunden) {
    // a slow frame picks only where the pointer moved: it trembles by a pixel
    int zitter = 0;
    const bool da = programm_gl::laufenBis(
        app,
        [&] {
            programm_gl::zeiger = pvlhost::Point{x + (++zitter % 2), y};
            return gefunden();
        },
        125);
    if (da) {
        // a player's pointer rests a moment on what it clicks
        programm_gl::laufen(app, 10);
        app.FormMouseDown(x, y);
        app.FormMouseUp(x, y);
    }
    // the pointer leaves the table, so the next click is a new pick
    programm_gl::zeiger = pvlhost::Point{1, 1};
    programm_gl::laufen(app, 3);
    return da;
}

// The window points on each card of the human's hand that the table's own pick gives, by slot: a
// grid of 4 pixels over the hand's rows, the lowest 30 of every 100.
inline std::map<int, std::vector<pvlhost::Point>> handTreffer(glapp::Tglapp& app) {
    const pvlhost::Rect w = app.Host.window();
    std::map<int, std::vector<pvlhost::Point>> treffer;
    for (int y = w.height * 96 / 100; y > w.height * 70 / 100; y -= 4)
        for (int x = 4; x < w.width; x += 4) {
            glu::pickobject(x, y);
            if (glu::hover.handCard >= 1) treffer[glu::hover.handCard].push_back({x, y});
        }
    return treffer;
}

// A window point on hand card `slot`: the hit nearest the middle of the card's visible part, so
// that the card raised under it still lies under it (on its lower edge the rise would uncover the
// neighbour's strip there).
inline bool punktAuf(const std::vector<pvlhost::Point>& treffer, pvlhost::Point& p) {
    if (treffer.empty()) return false;
    long sx = 0, sy = 0;
    for (const pvlhost::Point& t : treffer) sx += t.x, sy += t.y;
    const long mx = sx / long(treffer.size()), my = sy / long(treffer.size());
    p = treffer.front();
    for (const pvlhost::Point& t : treffer)
        if ((t.x - mx) * (t.x - mx) + (t.y - my) * (t.y - my) <
            (p.x - mx) * (p.x - mx) + (p.y - my) * (p.y - my))
            p = t;
    return true;
}

inline bool punktAuf(glapp::Tglapp& app, int slot, pvlhost::Point& p) {
    return punktAuf(handTreffer(app)[slot], p);
}

inline bool karteKlicken(glapp::Tglapp& app, int slot) {
    int x = 0, y = 0;
    if (!suchen(
            app, [slot] { return glu::hover.handCard == slot; }, x, y))
        return false;
    return klicken(app, x, y, [slot] { return glapp::zeigerKarte == slot; });
}

// The first card of the human's hand that may be played, 0 when none may.
inline int ersteErlaubteKarte() {
    const TSpieler& hand = glu::spieler[0];
    for (int i = 1; i <= hand.anz; ++i)
        if (glu::islegalcard(hand.at(i))) return i;
    return 0;
}

inline bool stapelKlicken(glapp::Tglapp& app, int stack) {
    int x = 0, y = 0;
    if (!suchen(
            app, [stack] { return glu::hover.tableStack == stack; }, x, y))
        return false;
    return klicken(app, x, y, [stack] { return glapp::zeigerStapel == stack; });
}

// The in-game dialog's button that answers `code`, 0 when the question shows none.
inline int knopf(int code) {
    for (int e = central::ids.knopfVon; e <= central::ids.knopfBis && e > 0; ++e) {
        int pos = 0, c = 0;
        if (central::knopfCode(::cg, e, pos, c) && c == code) return e;
    }
    return 0;
}

inline bool knopfKlicken(glapp::Tglapp& app, int code) {
    const int e = knopf(code);
    if (e == 0 || !central::knopfFrei(::cg, code)) return false;
    app.CreateClickEvent(dialoge::ids().ingame, e);
    return true;
}

// The first button of the open question that may be clicked, clicked; false when it shows none.
inline bool ersterKnopf(glapp::Tglapp& app) {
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

inline bool sichtbar(glapp::Tglapp& app, int d) { return app.validDialog(d) && app.dlg(d).Visible; }

// Main menu -> the poker form's button `knopf` (No Limit, Pot Limit or Split Limit) -> "Neues Spiel"
// -> `sitze` seats on the rule page -> "Spiel starten".
inline void pokerStarten(glapp::Tglapp& app, int knopf, int sitze) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.kartenspiele, knopf);
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
    app.CreateClickEvent(d.gameMenue, d.gmNeu);
    const int seite = d.regeln[spiele::kPoker];
    ASSERT_TRUE(sichtbar(app, seite)) << "no rule page";
    // the chooser's position p seats p + 1
    app.SetTopIndex(seite, d.spielerzahlWahl[spiele::kPoker], sitze - 1);
    app.CreateClickEvent(seite, 2);
    ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
    ASSERT_EQ(::cg.ablauf.anzSpieler, sitze);
}

// The game menu's "Spiel beenden": the game ends and its own menu is up.
inline void spielBeenden(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.iconLayer, d.iconMenue);
    ASSERT_TRUE(sichtbar(app, d.spielmenue)) << "the game menu did not open";
    app.CreateClickEvent(d.spielmenue, d.smBeenden);
    ASSERT_EQ(glapp::spielAktiv, 0);
    ASSERT_TRUE(sichtbar(app, d.gameMenue));
}

// Esc -> "Speichern" -> the name typed; the save dialog waits for its "OK".
inline void speichernOeffnen(glapp::Tglapp& app, const std::string& name) {
    const dialoge::Ids& d = dialoge::ids();
    app.KeyDown(vk::Escape);
    app.KeyUp(vk::Escape);
    ASSERT_TRUE(sichtbar(app, d.spielmenue)) << "Esc did not open the game menu";
    app.CreateClickEvent(d.spielmenue, d.smSpeichern);
    ASSERT_TRUE(sichtbar(app, d.speichern));
    app.SetCaption(d.speichern, d.speichernName, name);
}

// After the save: the save dialog's and the game menu's "Zurück", back to the table.
inline void speichernSchliessen(glapp::Tglapp& app) {
    const dialoge::Ids& d = dialoge::ids();
    app.CreateClickEvent(d.speichern, 2);
    app.CreateClickEvent(d.spielmenue, 2);
    ASSERT_FALSE(sichtbar(app, d.spielmenue));
}

// The end of a deal: its result box, then the score sheet.
inline bool dealEnde(glapp::Tglapp& app) {
    return sichtbar(app, app.MsgDialog) || sichtbar(app, dialoge::ids().spielliste);
}

// The player's "Weiter" on the result box, else on the score sheet.
inline void dealWeiter(glapp::Tglapp& app) {
    if (sichtbar(app, app.MsgDialog)) {
        programm_gl::boxKnopfKlicken(app);
        return;
    }
    app.CreateClickEvent(dialoge::ids().spielliste, dialoge::ids().slWeiter);
}

// The game's state for a failure's message.
inline std::string zustand() {
    const TCG& g = ::cg;
    return "phase " + std::to_string(g.phase.nr) + "/" + std::to_string(g.phase.schritt) + ", seat " +
           std::to_string(g.aktSpieler) + ", question " + std::to_string(g.entscheidung.art) + ", open " +
           std::to_string(g.antwort.offen) + ", answer " + std::to_string(g.antwort.art) + "/" +
           std::to_string(g.antwort.wert1) + "/" + std::to_string(g.antwort.wert2) + ", moves " +
           std::to_string(glu::zugliste.anz) + ", table state " + std::to_string(glapp::aStatus) + ", hand " +
           std::to_string(glu::spieler[0].anz) + ", pile " + std::to_string(glu::spieler[12].anz);
}

// Puts a card of value `wert` into stack/slot by swapping it with one from another stack, so the
// deck stays whole; stack 12 (the laid melds) and the slots in `fest` are left alone.
inline bool einsetzen(int stack, int slot, int wert, const std::vector<std::pair<int, int>>& fest) {
    for (int s : {11, 2, 3, 4, 5, 6, 13, 1}) {
        TSpieler& q = glu::spieler[s - 1];
        for (int i = 1; i <= q.anz; ++i) {
            if (q.at(i).c.t != wert || (s == stack && i == slot)) continue;
            bool gesperrt = false;
            for (const auto& [fs, fi] : fest) gesperrt = gesperrt || (fs == s && fi == i);
            if (gesperrt) continue;
            std::swap(q.at(i).c, glu::spieler[stack - 1].at(slot).c);
            glu::stapelZuHand(q);
            glu::stapelZuHand(glu::spieler[stack - 1]);
            return true;
        }
    }
    return false;
}

// The human is asked and waits for an answer, every card at rest.
inline bool menschGefragt() {
    return ::cg.aktSpieler == 1 && ::cg.antwort.offen == 2 && glu::zugliste.anz == 0 &&
           glapp::aStatus == glapp::asEingabe;
}

// The player calls or checks at every question until the hand's result box is up; a bet beyond
// his chips, which only all his chips could meet, he folds, so the match goes on.
inline void pokerBisZumErgebnis(glapp::Tglapp& app) {
    for (int frage = 0; frage < 40; ++frage) {
        ASSERT_TRUE(programm_gl::laufenBis(
            app,
            [&] {
                return menschGefragt() || sichtbar(app, app.MsgDialog) ||
                       sichtbar(app, dialoge::ids().spielliste);
            },
            6000))
            << "neither a question nor a result: " << zustand();
        if (sichtbar(app, app.MsgDialog)) return;
        ASSERT_FALSE(sichtbar(app, dialoge::ids().spielliste)) << "the score sheet without the result box";
        ASSERT_TRUE(knopfKlicken(app, 99) || knopfKlicken(app, 42) || knopfKlicken(app, 43))
            << "neither call nor check nor fold offered";
        ASSERT_TRUE(programm_gl::laufenBis(
            app, [] { return !menschGefragt(); }, 6000))
            << "the answer was not taken";
    }
    FAIL() << "the hand never ended";
}

// Whether a requested move takes a card from the human's hand or brings one to it.
inline bool handKarteFliegt() {
    for (int i = 1; i <= glu::zugliste.anz; ++i) {
        const TZug& z = glu::zugliste.at(i);
        if (z.fromStack == 1 || z.fromStack == -1 || z.toStack == 1 || z.toStack == -1) return true;
    }
    return false;
}

// Frames until every card has landed and been reported to the game.
inline bool gelandet(glapp::Tglapp& app) {
    return programm_gl::laufenBis(
        app, [] { return glu::zugliste.anz == 0 && glu::fertigliste.anz == 0; }, 3000);
}

// Frames until `gefragt` holds, each wait up to `bilder` frames. A round may end before the human
// is asked (a Schwimmen seat's 31 or its knock, a Skat deal passed in): its result box and score
// sheet then lead on to the next round, as the player's "Weiter" does.
template <class F>
bool bisGefragt(glapp::Tglapp& app, F gefragt, int bilder = 3000) {
    for (int runde = 0; runde < 6; ++runde) {
        if (!programm_gl::laufenBis(
                app, [&] { return gefragt() || dealEnde(app); }, bilder))
            return false;
        if (gefragt()) return true;
        while (!gefragt() && dealEnde(app)) {
            dealWeiter(app);
            programm_gl::laufen(app, 8);
        }
    }
    return gefragt();
}

// Frames until the human is asked `art` with every card at rest (a question without buttons, such
// as which pile to draw from, shows no dialog).
inline bool bisFrage(glapp::Tglapp& app, int art, int bilder = 3000) {
    return bisGefragt(
        app, [art] { return menschGefragt() && ::cg.entscheidung.art == art; }, bilder);
}

}  // namespace tisch_klick

namespace tisch_klick {

// A test's steps in game `spiel`, started from its rule page once the check boxes captioned
// `haken` are ticked there, as a player ticks them; skipped where there is no display or no data.
// `vorStart` runs just before the start is clicked (a test that wants one deal seeds chance there).
inline void gestartet(int spiel, const std::function<void(glapp::Tglapp&)>& schritte,
                      const std::vector<std::string>& haken = {},
                      const std::function<void()>& vorStart = {}) {
    std::string warum;
    bool gespielt = false;
    const bool lief = programm_gl::imHauptmenue(
        [&](glapp::Tglapp& app) {
            const int d = dialoge::ids().regeln[spiel];
            for (const std::string& h : haken) {
                int e = 1;
                while (e <= app.dlg(d).ElementCount && app.GetCaption(d, e, false) != h) ++e;
                ASSERT_LE(e, app.dlg(d).ElementCount) << "no check box " << h;
                if (!app.isChecked(d, e)) app.CreateClickEvent(d, e);
                ASSERT_TRUE(app.isChecked(d, e)) << h;
            }
            if (vorStart) vorStart();
            app.CreateClickEvent(d, 2);
            ASSERT_EQ(glapp::spielAktiv, 1) << "the game did not start";
            gespielt = true;
            schritte(app);
            programm_gl::zeiger.reset();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_TRUE(gespielt);
}

}  // namespace tisch_klick
