// The help dialog, the in-game hint panel and the high-score dialog: the game core's help
// containers and high-score tables put into the elements the builder made.
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/dialoge.h"
#include "app/glapp.h"
#include "core/central.h"
#include "core/cg.h"
#include "core/highscore.h"
#include "core/hilfe.h"
#include "core/spiele.h"
#include "games/casino/holdem_regeln.h"
#include "gui/glpaint.h"
#include "platform/num.h"
#include "platform/text.h"
#include "table/flaechen.h"
#include "table/glu.h"
#include "table/overlays.h"

namespace dialoge {

namespace {

// The library's create-in dialog is restored when the filler is done.
struct CreateIn {
    glapp::Tglapp& a;
    int alt;
    CreateIn(glapp::Tglapp& app, int d) : a(app), alt(app.CreateInDialog) { a.SetCreateIn(d); }
    ~CreateIn() { a.SetCreateIn(alt); }
};

std::string ohneErstes(const std::string& s) { return s.empty() ? s : s.substr(1); }

}  // namespace

void buildhelp(glapp::Tglapp& a) {
    const Ids& d = ids();
    if (!glapp::hc || !a.validDialog(d.hilfe)) return;
    const int g = ::cg.spielIdMenue <= 12 ? ::cg.spielIdMenue : ::cg.spielId;
    const std::string ordner = g <= 12 ? central::spielNamen.ordner[g] : "";
    // A missing file leaves an empty container: the dialog says so instead of showing nothing.
    const bool geladen = glapp::hc->laden(ordner);
    const HelpPage p = glapp::hc->inhaltZeigen();
    {
        CreateIn c(a, d.hilfe);
        a.DelStrings(d.hilfe, d.hilfeThemen, true);
        for (const std::string& z : p.lines) a.AddString(d.hilfeThemen, z, 0);
    }
    if (glapp::hc->count == 0)
        writehelptext(
            a, text::w("Hilfe"), "", "",
            "Die Hilfedatei data/help/" + ordner + ".txt " +
                text::w(geladen ? "enthält keine Themen." : "fehlt oder kann nicht gelesen werden.") +
                text::w(" Installieren Sie das Programm neu, um sie wiederherzustellen."));
    else
        writehelptext(a, p.caption, p.title, "", p.text);
    a.SetPageIndex(d.hilfe, d.hilfeContainer, 1);
}

void writehelptext(glapp::Tglapp& a, const std::string& heading, const std::string& title,
                   const std::string& term, const std::string& text_) {
    const Ids& d = ids();
    if (!a.validElement(d.hilfe, d.hilfeText)) return;
    CreateIn c(a, d.hilfe);
    const int e = d.hilfeText;
    a.DelStrings(d.hilfe, e, true);
    a.dlg(d.hilfe).el(e).ListOption = 1;
    // the file's first line may bring its line break along; it must not stand before the colon
    const std::string kopf = text::trim(heading);
    a.AddString(e, " " + kopf + (title.empty() ? "" : ": " + title), 0);

    std::string t = text_;
    if (t.rfind("\r\n", 0) == 0)
        t.erase(0, 2);
    else if (!t.empty() && (t[0] == '\r' || t[0] == '\n'))
        t.erase(0, 1);
    const double breite = a.dlg(d.hilfe).el(e).Width - 20;
    auto passt = [&](const std::string& zeile) { return a.charwidth(zeile) * 11.5 < breite; };

    std::vector<std::string> zeilen;
    std::string zeile;
    size_t i = 0;
    while (i < t.size()) {
        if (t[i] == '\r' || t[i] == '\n') {
            if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') ++i;
            zeilen.push_back(zeile);
            zeile.clear();
            ++i;
            continue;
        }
        size_t j = i;
        while (j < t.size() && t[j] != ' ' && t[j] != '\r' && t[j] != '\n') ++j;
        std::string wort = t.substr(i, j - i);
        if (j < t.size() && t[j] == ' ') ++j;
        const std::string probe = zeile.empty() ? wort : zeile + " " + wort;
        if (!zeile.empty() && !passt(probe)) {
            zeilen.push_back(zeile);
            zeile = wort;
        } else {
            zeile = probe;
        }
        i = j;
    }
    if (!zeile.empty()) zeilen.push_back(zeile);
    for (const std::string& z : zeilen) a.AddString(e, " " + z, 0);
    a.AddString(e, " ", 0);

    a.SetHighlight(d.hilfe, e, term);
    // The painter underlines the characters after each "#" run of a line's mask: every hit of
    // the search word gets its run one place before it.
    if (!term.empty()) {
        const std::string such = text::lower(term);
        const int n = a.dlg(d.hilfe).el(e).LineCount;
        for (int z = 1; z <= n; ++z) {
            const std::string klein = text::lower(a.ReadLine(d.hilfe, e, z));
            std::string maske(klein.size(), ' ');
            for (size_t p = klein.find(such); p != std::string::npos; p = klein.find(such, p + such.size()))
                for (size_t k = 0; k < such.size() && p + k >= 1; ++k) maske[p + k - 1] = '#';
            a.AddString(e, maske, z);
        }
    }
    int top = 0;
    if (!term.empty()) {
        const std::string such = text::lower(term);
        const int n = a.dlg(d.hilfe).el(e).LineCount;
        for (int z = 1; z <= n; ++z) {
            std::string s = ohneErstes(a.ReadLine(d.hilfe, e, z));
            if (z > 1) s = ohneErstes(a.ReadLine(d.hilfe, e, z - 1)) + " " + s;
            if (z < n) s += " " + ohneErstes(a.ReadLine(d.hilfe, e, z + 1));
            if (text::lower(s).find(such) != std::string::npos) {
                top = std::max(0, z - 2);  // a hit in the first lines never scrolls above the top
                break;
            }
        }
    }
    a.dlg(d.hilfe).el(e).TopIndex = static_cast<int16_t>(top);
}

void showinnerhelp(glapp::Tglapp& a) {
    const Ids& d = ids();
    if (!glapp::ihc || !a.validDialog(d.helppanel)) return;
    THelpChapter c;
    glapp::ihc->themaHolen(::cg.entscheidung.art, c);
    static const int hoehen[11] = {77, 100, 130, 160, 190, 220, 250, 290, 330, 370, 410};
    const int n = zeilenZahl(c.text, 70);
    a.dlg(d.helppanel).Height = static_cast<int16_t>(hoehen[std::clamp(n, 0, 10)]);
    a.SetCaption(d.helppanel, d.hilfePanelText, c.text);
    if (!a.dlg(d.helppanel).Visible) a.dlg(d.helppanel).Y = kHinweisOben;
    // The question's buttons are an exclusive dialog, painted and clicked only while it is the
    // current one: the hint beside them must not take its place, nor keep it once closed.
    const int frage = a.CurrentDialog;
    if (frage != d.helppanel && a.validDialog(frage) && a.dlg(frage).Visible && a.dlg(frage).Exclusive)
        a.VsbDialog(d.helppanel, 1);
    else
        a.ShowDialog(d.helppanel);
    a.SetVisible(d.iconLayer, d.iconHilfe, false);
    // placed at once by what the last frame drew, so it never shows a frame over the cards
    placeinnerhelp(a);
}

namespace {

// The panel's sizes, tried in order: the full width, narrower ones (in 4:3 units), then each
// again with smaller text.
struct Groesse {
    int breite;
    float skala;
};
constexpr Groesse kGroessen[] = {{556, 1.0f},  {460, 1.0f},  {380, 1.0f},  {310, 1.0f}, {556, 0.85f},
                                 {460, 0.85f}, {380, 0.85f}, {310, 0.85f}, {250, 0.85f}};
constexpr int kHoehen[11] = {77, 100, 130, 160, 190, 220, 250, 290, 330, 370, 410};
// Room kept between the panel and what it keeps clear of, and to the screen's edges.
constexpr float kAbstand = 4;
constexpr int kRand = 6;

// How much of each rank the panel at p covers, each thing counted by the share of it covered.
struct Kosten {
    float k[5] = {0, 0, 0, 0, 0};
    bool frei() const { return k[0] <= 0 && k[1] <= 0 && k[2] <= 0 && k[3] <= 0 && k[4] <= 0; }
};
// The hand, the cards in play and the buttons first, then the chips and money, then bubbles and
// markers, then the plates, then the far cards. Within a rank a place that covers nothing of it
// beats one that covers the least: a corner under a unit over a large stack of cards is a small
// share, but still over them.
bool besser(const Kosten& a, const Kosten& b) {
    constexpr float eps = 0.001f;
    for (int r : {0, 4, 3, 2, 1}) {
        if ((a.k[r] <= 0) != (b.k[r] <= 0)) return a.k[r] <= 0;
        if (a.k[r] < b.k[r] - eps) return true;
        if (a.k[r] > b.k[r] + eps) return false;
    }
    return false;
}
bool gleich(const Kosten& a, const Kosten& b) { return !besser(a, b) && !besser(b, a); }

Kosten kosten(const Flaeche& p, const std::vector<Hindernis>& hin) {
    Kosten k;
    for (const Hindernis& h : hin) {
        const Flaeche f{h.f.left - kAbstand, h.f.top - kAbstand, h.f.right + kAbstand, h.f.bottom + kAbstand};
        const float flaeche = (f.right - f.left) * (f.bottom - f.top);
        const float w = std::min(p.right, f.right) - std::max(p.left, f.left);
        const float hh = std::min(p.bottom, f.bottom) - std::max(p.top, f.top);
        if (w > 0 && hh > 0) k.k[std::clamp(h.rang, 0, 4)] += w * hh / flaeche;
    }
    return k;
}

// What the panel kept clear of when it was last placed.
std::vector<Hindernis> hindernisse;

// The rank of a casino seat's chips, markers or money label, noted under the key seat + 100 x n:
// the player's own (his seat, and in Black Jack the place of his bet before it) are his as much as
// his cards are; every other seat's, the bank's and the pot's come before bubbles and plates.
int geldRang(int key) {
    const int sitz = key % 100;
    return sitz == 1 || sitz == 9 ? 0 : 4;
}

}  // namespace

std::vector<std::string> hinweisZeilen(const std::string& text, const HinweisPlatz& p) {
    // the text element stands 8 units in, its lines 15 further, and they may reach 15 from the
    // right edge; those beside the close icon end 4 before it
    const int kurz = glpaint::linesBeside(0, p.skala, kHinweisZuY, kHinweisZuY + kHinweisZuGroesse);
    return glpaint::fitLines(text, p.zeichen, p.skala, static_cast<float>(p.breite - 38), kurz,
                             static_cast<float>(p.zu - 4 - 23));
}

HinweisPlatz hinweisPlatz(const std::string& text, const std::vector<Hindernis>& hin, double f,
                          const HinweisPlatz& jetzt) {
    HinweisPlatz best;
    Kosten bestK;
    bool gefunden = false;
    int bestWeg = 0;
    for (size_t gi = 0; gi < std::size(kGroessen); ++gi) {
        const Groesse& gr = kGroessen[gi];
        HinweisPlatz p;
        p.breite = static_cast<int>(std::lround(gr.breite * f));
        p.skala = gr.skala;
        p.zeichen = static_cast<int>(std::lround(73.0 * gr.breite / 556 / gr.skala));
        p.zu = p.breite - static_cast<int>(std::lround(22 * f));
        // the full panel is as high as its text at 70 characters a line asks; a narrower one or
        // smaller text counts its lines at its own width; and every line it draws has its room
        const int zeilen =
            gi == 0 ? zeilenZahl(text, 70)
                    : zeilenZahl(text, static_cast<int>(std::lround(70.0 * gr.breite / 556 / gr.skala)));
        // lines stand 20 apart (closer with smaller text), the last 16 high, 8 kept below it
        const int gezeichnet = static_cast<int>(hinweisZeilen(text, p).size());
        const float noetig =
            8 + 20 * std::min(1.0f, gr.skala) * static_cast<float>(gezeichnet - 1) + 24 * gr.skala;
        p.hoehe = static_cast<int>(std::max(std::lround(kHoehen[std::clamp(zeilen, 0, 10)] * gr.skala),
                                            std::lround(std::ceil(noetig))));
        const int links = kRand, rechts = 800 - kRand - p.breite;
        const int oben = kRand, unten = 600 - kRand - p.hoehe;
        if (rechts < links || unten < oben) continue;
        const int heimX = static_cast<int>(std::lround(400 - p.breite / 2.0));
        const int heimY = kHinweisOben;
        // The best places touch an edge of something kept clear, or the screen's limits.
        std::vector<int> xs{heimX, links, rechts}, ys{heimY, oben, unten};
        for (const Hindernis& h : hin) {
            xs.push_back(static_cast<int>(std::ceil(h.f.right + kAbstand)));
            xs.push_back(static_cast<int>(std::floor(h.f.left - kAbstand)) - p.breite);
            ys.push_back(static_cast<int>(std::ceil(h.f.bottom + kAbstand)));
            ys.push_back(static_cast<int>(std::floor(h.f.top - kAbstand)) - p.hoehe);
        }
        if (jetzt.breite == p.breite && jetzt.hoehe == p.hoehe && jetzt.skala == p.skala) {
            xs.push_back(jetzt.x);
            ys.push_back(jetzt.y);
        }
        for (int& x : xs) x = std::clamp(x, links, rechts);
        for (int& y : ys) y = std::clamp(y, oben, unten);
        std::sort(xs.begin(), xs.end());
        xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
        for (int y : ys)
            for (int x : xs) {
                const Flaeche r{static_cast<float>(x), static_cast<float>(y),
                                static_cast<float>(x + p.breite), static_cast<float>(y + p.hoehe)};
                const Kosten k = kosten(r, hin);
                const bool bleibt = x == jetzt.x && y == jetzt.y && jetzt.breite == p.breite &&
                                    jetzt.hoehe == p.hoehe && jetzt.skala == p.skala;
                // the way from home: down counts as much as sideways
                const int weg = bleibt ? -1 : std::abs(y - heimY) + std::abs(x - heimX);
                // a later (smaller) size wins only by covering less
                const bool nimm =
                    !gefunden || besser(k, bestK) ||
                    (gleich(k, bestK) && best.breite == p.breite && best.skala == p.skala && weg < bestWeg);
                if (nimm) {
                    gefunden = true;
                    best = p;
                    best.x = x;
                    best.y = y;
                    bestK = k;
                    bestWeg = weg;
                }
            }
        if (gefunden && bestK.frei()) break;
    }
    return best;
}

namespace {

// Something the decision bar keeps clear of, on the 800 x 600 screen: `rang` 2 a card the player
// must see and click, 1 what it should rather not cover either (another seat's cards, a name
// plate, a marker, money, another panel's button); `hub` the room above it that a card raised
// there takes.
struct BarFlaeche {
    Flaeche f;
    float hub = 0;
    int rang = 2;
};

// In the casino games every seat's cards lie open and count as much as the hand.
bool alleKartenOffen() { return ::cg.spielId == spiele::kPoker || ::cg.spielId == spiele::kBlackJack; }

std::vector<BarFlaeche> barHindernisse(glapp::Tglapp& a) {
    std::vector<BarFlaeche> h;
    const bool offen = alleKartenOffen();
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& sa = glu::screenAreas.a[i];
        BarFlaeche b{aufSchirm(sa.rest)};
        // A card the pointer raises, or one chosen to lay, rises by 40 of its 290 units: held
        // upright in the hand that is as much of its height on the screen (a card turned in the
        // fan stands taller and rises less), lying on the table and seen at a slant up to a fifth
        // of it.
        const float karte = sa.piece * 600 / 0.988f;
        switch (sa.kind) {
            case glu::AreaKind::hand:
                b.hub = karte * 40 / 290;
                break;
            case glu::AreaKind::tableCards:
                b.hub = karte / 5;
                break;
            case glu::AreaKind::seatCards:
                b.rang = offen ? 2 : 1;
                break;
            case glu::AreaKind::marker:
            case glu::AreaKind::money:
                b.rang = 1;
                break;
            default:
                continue;
        }
        h.push_back(b);
    }
    // the seats' name plates, and the human's own caption (his party, his announcement)
    for (int s = 1; s <= 10; ++s)
        for (const glu::ViewRect* r :
             {&glu::seatAreas[s].plate, s == 1 ? &glu::seatAreas[s].bubble : nullptr})
            if (r && !r->empty()) h.push_back({aufSchirm(*r), 0, 1});
    const Ids& d = ids();
    for (int dd : {d.ipanel, d.iconLayer, d.sortSkat, d.sortRomme, d.pokerpanel}) {
        if (!a.validDialog(dd) || !a.dlg(dd).Visible) continue;
        const pvl::TPVLDialog& dg = a.dlg(dd);
        for (int e = 1; e <= dg.ElementCount && e <= pvl::MaxElements; ++e) {
            const pvl::TPVLElement& el = dg.el(e);
            if (!el.Visible || el.Caption == "_" || el.Kind == pvl::ekLabel || el.Kind == pvl::ekText ||
                el.Width <= 0 || el.Height <= 0)
                continue;
            const float x0 = static_cast<float>(dg.X + el.X), y0 = static_cast<float>(dg.Y + el.Y);
            h.push_back({{x0, y0, x0 + el.Width, y0 + el.Height}, 0, 1});
        }
    }
    return h;
}

}  // namespace

void placedecisionbar(glapp::Tglapp& a) {
    const int d = central::ids.ingame;
    // where the question laid the bar, where it stands now, how much it covers there, and the bar
    // and the table it was placed by
    static bool gelegt = false;
    static int heimX = 0, heimY = 0, platzX = 0, platzY = 0, platzStufe = 0;
    static Flaeche merkBox, merkUmriss;
    static std::vector<BarFlaeche> merk;
    if (!a.validDialog(d) || !a.dlg(d).Visible) {
        gelegt = false;
        return;
    }
    pvl::TPVLDialog& dl = a.dlg(d);
    // a new question or a new window shape lays the bar afresh
    if (!gelegt || dl.X != platzX || dl.Y != platzY) {
        gelegt = false;
        heimX = dl.X;
        heimY = dl.Y;
    }
    // About the bar's corner: the box of its body (poker's panel) and its buttons, which keep
    // clear of the cards, and its outline with the message line's plates, which stays on the
    // screen (the line takes no click).
    constexpr Flaeche leer{1e9f, 1e9f, -1e9f, -1e9f};
    Flaeche k = leer, u = leer;
    const auto dazu = [](Flaeche& f, float l, float t, float r, float b) {
        f = {std::min(f.left, l), std::min(f.top, t), std::max(f.right, r), std::max(f.bottom, b)};
    };
    if (dl.Width > 0 && dl.Height > 0) dazu(k, 0, 0, dl.Width, glpaint::bodyHeight(dl));
    for (int e = 1; e <= dl.ElementCount && e <= pvl::MaxElements; ++e) {
        const pvl::TPVLElement& el = dl.el(e);
        if (!el.Visible || el.Caption == "_" || el.Kind == pvl::ekText) continue;
        if (el.Kind != pvl::ekLabel) {
            dazu(k, el.X, el.Y, el.X + el.Width, el.Y + el.Height);
            continue;
        }
        if (e != central::ids.textZeile) continue;
        // each line on its plate, as the painter lays them
        std::string t = a.GetCaption(d, e, false);
        if (!t.empty() && t[0] == '!') t.erase(0, 1);
        const float skala = el.Scale > 0 ? el.Scale : 1.0f;
        const std::vector<std::string> zeilen =
            glpaint::wrapLines(t, std::max(1, static_cast<int>(el.Width)));
        for (size_t n = 0; n < zeilen.size(); ++n) {
            if (zeilen[n].size() <= 3) continue;
            const float oben = el.Y + 8 + 20 * std::min(1.0f, skala) * static_cast<float>(n) - 19;
            dazu(u, el.X + 12.0f, oben, el.X + 12 + glpaint::linePlateWidth(a, zeilen[n]),
                 oben + glpaint::kLinePlateHeight);
        }
    }
    if (k.right <= k.left) return;
    dazu(u, k.left, k.top, k.right, k.bottom);
    std::vector<BarFlaeche> hin = barHindernisse(a);
    // The questions lay the bar along the screen's bottom, where the human's cards reach below
    // its edge, and a click meant for a card would press a button: it moves the shortest way,
    // beside or above every card, so that their faces read whole and take their clicks, with room
    // for a card raised to be played or laid. It is placed by where the cards lie at rest, so a
    // card the pointer raises does not make it bob under the pointer.
    const auto gleich = [](const Flaeche& p, const Flaeche& q) {
        return std::abs(p.left - q.left) <= 1 && std::abs(p.right - q.right) <= 1 &&
               std::abs(p.top - q.top) <= 1 && std::abs(p.bottom - q.bottom) <= 1;
    };
    // the cards as they lie: where they moved, the bar is placed anew
    const auto gleicheKarten = [&] {
        std::vector<const BarFlaeche*> vorher, jetzt;
        for (const BarFlaeche& h : merk)
            if (h.rang == 2) vorher.push_back(&h);
        for (const BarFlaeche& h : hin)
            if (h.rang == 2) jetzt.push_back(&h);
        if (vorher.size() != jetzt.size()) return false;
        for (size_t i = 0; i < jetzt.size(); ++i)
            if (!gleich(vorher[i]->f, jetzt[i]->f)) return false;
        return true;
    };
    // How much the bar at (x, y) covers: 0 nothing, 1 another seat's cards, a plate, a marker,
    // money or a panel's button, 2 cards, 3 it leaves the screen.
    const auto stufe = [&](int x, int y) {
        if (x + u.left < 0 || x + u.right > 800 || y + u.top < 0 || y + u.bottom > 600) return 3;
        const Flaeche p{x + k.left, y + k.top, x + k.right, y + k.bottom};
        int s = 0;
        for (const BarFlaeche& h : hin) {
            const Flaeche& f = h.f;
            if (p.left < f.right + kAbstand && f.left - kAbstand < p.right && p.top < f.bottom + kAbstand &&
                f.top - h.hub - kAbstand < p.bottom)
                s = std::max(s, h.rang);
        }
        return s;
    };
    // What else comes and goes (a caption, an icon) moves the bar only where it comes over it.
    if (!gelegt || !gleich(merkBox, k) || !gleich(merkUmriss, u) || !gleicheKarten() ||
        stufe(platzX, platzY) > platzStufe) {
        std::vector<int> xs{heimX, static_cast<int>(std::ceil(-u.left)),
                            static_cast<int>(std::floor(800 - u.right))};
        std::vector<int> ys{heimY, static_cast<int>(std::ceil(-u.top)),
                            static_cast<int>(std::floor(600 - u.bottom))};
        for (const BarFlaeche& h : hin) {
            xs.push_back(static_cast<int>(std::ceil(h.f.right + kAbstand - k.left)));
            xs.push_back(static_cast<int>(std::floor(h.f.left - kAbstand - k.right)));
            ys.push_back(static_cast<int>(std::floor(h.f.top - h.hub - kAbstand - k.bottom)));
            ys.push_back(static_cast<int>(std::ceil(h.f.bottom + kAbstand - k.top)));
        }
        for (std::vector<int>* v : {&xs, &ys}) {
            std::sort(v->begin(), v->end());
            v->erase(std::unique(v->begin(), v->end()), v->end());
        }
        platzX = heimX;
        platzY = heimY;
        platzStufe = stufe(heimX, heimY);
        int bestWeg = 0;
        for (int y : ys)
            for (int x : xs) {
                const int s = stufe(x, y);
                const int weg = std::abs(x - heimX) + std::abs(y - heimY);
                if (s < platzStufe || (s == platzStufe && weg < bestWeg)) {
                    platzX = x;
                    platzY = y;
                    platzStufe = s;
                    bestWeg = weg;
                }
            }
        gelegt = true;
        merkBox = k;
        merkUmriss = u;
        merk = std::move(hin);
    }
    dl.X = static_cast<int16_t>(platzX);
    dl.Y = static_cast<int16_t>(platzY);
}

void placeinnerhelp(glapp::Tglapp& a) {
    const Ids& d = ids();
    // the panel stood placed in the frame before
    static bool stand = false;
    std::vector<Hindernis>& hin = hindernisse;
    hin.clear();
    if (!a.validDialog(d.helppanel) || !a.dlg(d.helppanel).Visible) {
        stand = false;
        return;
    }
    const auto fl = [&](const glu::ViewRect& r, int rang) {
        if (!r.empty()) hin.push_back({aufSchirm(r), rang});
    };
    const bool offen = alleKartenOffen();
    for (int s = 1; s <= 10; ++s) {
        fl(glu::seatAreas[s].plate, 2);
        fl(glu::seatAreas[s].bubble, 3);
    }
    for (int i = 0; i < glu::screenAreas.n; ++i) {
        const glu::ScreenArea& sa = glu::screenAreas.a[i];
        switch (sa.kind) {
            case glu::AreaKind::hand:
            case glu::AreaKind::tableCards:
                fl(sa.r, 0);
                break;
            case glu::AreaKind::seatCards:
                fl(sa.r, offen ? 0 : 1);
                break;
            case glu::AreaKind::money:
                fl(sa.r, geldRang(sa.key));
                break;
            case glu::AreaKind::marker:
                // a card game's markers are noted under their seat's number
                fl(sa.r, sa.key >= 100 ? geldRang(sa.key) : 3);
                break;
            default:
                fl(sa.r, 3);
                break;
        }
    }
    // The panels' buttons and labels over the table.
    const double f = a.Is16x9() || a.Is16x10() || a.IsFree() ? (4.0 / 3.0) / a.ViewAspect : 1.0;
    for (int dd : {d.ingame, d.buttonpanel, d.farbpanel, d.pokerpanel, d.textpanel, d.sortSkat, d.sortRomme,
                   d.ipanel, d.iconLayer}) {
        if (!a.validDialog(dd) || !a.dlg(dd).Visible) continue;
        const pvl::TPVLDialog& dg = a.dlg(dd);
        for (int e = 1; e <= dg.ElementCount && e <= pvl::MaxElements; ++e) {
            const pvl::TPVLElement& el = dg.el(e);
            if (!el.Visible || el.Caption == "_" || el.Kind == pvl::ekText) continue;
            float w = static_cast<float>(el.Width), h = static_cast<float>(el.Height);
            if (el.Kind == pvl::ekLabel) {
                const std::string cap = a.GetCaption(dd, e, false);
                if (cap.empty() || cap == " ") continue;
                // a label's width is its wrap in characters; its height its drawn lines
                w = static_cast<float>(a.charwidth(cap) * 11.5 * (el.Scale > 0 ? el.Scale : 1) * f) + 20;
                h = 8 + 20.0f * std::max(1, el.Height);
            }
            if (w <= 0) w = 24;
            if (h <= 0) h = 24;
            const float x0 = static_cast<float>(dg.X + el.X), y0 = static_cast<float>(dg.Y + el.Y);
            // a button is never covered; a message line weighs as a bubble
            hin.push_back({{x0, y0, x0 + w, y0 + h}, el.Kind == pvl::ekLabel ? 3 : 0});
        }
    }

    pvl::TPVLDialog& g2 = a.dlg(d.helppanel);
    const std::string text = a.GetCaption(d.helppanel, d.hilfePanelText, false);
    // The search runs only when something moved by a unit or more, or the text changed.
    static HinweisPlatz letzt;
    static std::vector<int> merk;
    std::vector<int> jetzt;
    jetzt.reserve(hin.size() * 5 + 2);
    for (const Hindernis& h : hin)
        for (float v : {h.f.left, h.f.top, h.f.right, h.f.bottom, static_cast<float>(h.rang)})
            jetzt.push_back(static_cast<int>(std::lround(v)));
    jetzt.push_back(static_cast<int>(std::hash<std::string>{}(text)));
    jetzt.push_back(static_cast<int>(std::lround(f * 1000)));
    // While cards fly the table notes only those at rest: a hand whose cards slide into their new
    // places seems smaller for a moment, and the panel would drop over it. A hint already up stays
    // where it stood until the cards have landed.
    static std::string letzterText;
    const bool fliegt = stand && glu::zugliste.anz > 0 && text == letzterText && g2.Width == letzt.breite;
    if ((jetzt != merk || g2.Width != letzt.breite) && !fliegt) {
        merk = std::move(jetzt);
        letzt = hinweisPlatz(text, hin, f, letzt);
        letzterText = text;
    }
    stand = true;
    g2.X = static_cast<int16_t>(letzt.x);
    g2.Y = static_cast<int16_t>(letzt.y);
    g2.Width = static_cast<int16_t>(letzt.breite);
    g2.Height = static_cast<int16_t>(letzt.hoehe);
    pvl::TPVLElement& t = g2.el(d.hilfePanelText);
    t.Width = letzt.zeichen;
    t.Scale = letzt.skala;
    if (a.validElement(d.helppanel, d.hilfePanelZu)) g2.el(d.hilfePanelZu).X = static_cast<int16_t>(letzt.zu);
}

const std::vector<Hindernis>& hinweisHindernisse() { return hindernisse; }

Flaeche aufSchirm(const glu::ViewRect& r) {
    // the library paints the 800 x 600 screen at 0.988 of the view, 4 and 3 units in from its left
    // and top edges
    const auto x = [](float v) { return (v * 800 - 4) / 0.988f; };
    const auto y = [](float v) { return (v * 600 - 3) / 0.988f; };
    return {x(r.left), y(r.top), x(r.right), y(r.bottom)};
}

namespace {
int gezeigteStufe = 1;
}  // namespace

int highscoreStufe() { return gezeigteStufe; }

void buildhighscore(glapp::Tglapp& a, int stufe) {
    const Ids& d = ids();
    if (!a.validDialog(d.highscore)) return;
    stufe = std::clamp(stufe, 1, 3);
    gezeigteStufe = stufe;
    const int g = ::cg.spielId;
    const int anzeigeId = ::cg.spielIdMenue <= 12 ? ::cg.spielIdMenue : g;
    a.SetCaption(d.highscore, 1,
                 (anzeigeId <= 12 ? central::spielNamen.anzeige[anzeigeId] : "") + "\n Highscore");
    std::vector<std::string> kat;
    switch (g) {
        case 0:
        case 2:
        case 3:
            // Ten rounds still count to the first list.
            kat = {"Bis 10 Runden", "Über 10 Runden"};
            break;
        case 1:
            kat = {"ISkO", "Nicht ISkO", "Über 12 Spiele"};
            break;
        case 4:
            kat = {"Zweierpartei", "Einzelspieler", "Über 15 Runden"};
            break;
        case 5:
        case 6:
            kat = {"Bis 10 Spiele", "Bis 25 Spiele", "Über 25 Spiele"};
            break;
        case 8:
            kat = {""};
            break;
        default:
            kat = {"Anfänger", "Standard", "Profi"};
            break;
    }
    const std::string titel = stufe <= static_cast<int>(kat.size()) ? kat[stufe - 1] : "";
    a.SetCaption(d.highscore, d.hsTitel, "!" + text::w(titel));
    for (int i = 0; i < 3; ++i) {
        a.SetCaption(d.highscore, d.hsTab[i], i < static_cast<int>(kat.size()) ? text::w(kat[i]) : "");
        a.SetVisible(d.highscore, d.hsTab[i], kat.size() >= 2 && i < static_cast<int>(kat.size()));
    }

    CreateIn c(a, d.highscore);
    const int e = d.hsListe;
    a.DelStrings(d.highscore, e, true);
    a.dlg(d.highscore).el(e).ListOption = 5;
    auto zeile = [&](std::initializer_list<std::string> z) {
        for (const std::string& s : z) a.AddString(e, s, 0);
    };
    if (g == spiele::kPoker)
        zeile({"!", "Platz", "Name", "!", "Ergebnis"});
    else if (g == spiele::kSchnapsen || g == spiele::kJass)
        zeile({"!", "Platz", "Differenz", "!", "Name"});
    else
        zeile({"!", "Platz", "Punkte", "!", "Name"});
    const int tabelle = std::clamp<int>(highscore::tabelle(::cg), 0, kHighscoreTabellen - 1);
    for (int p = 1; p <= highscore::kBelegt; ++p) {
        const THighscoreEintrag& h = ::cg.highscore.at(tabelle, stufe, p);
        const std::string name = h.leer || h.name.size() == 0 ? "Leer" : h.name.str();
        const std::string platz = std::to_string(p) + ".";
        if (g == spiele::kPoker) {
            // the stored score encodes place, hands and strength: "1. Platz nach 12 Spielen (Profi)"
            std::string ergebnis;
            holdem::formatHighscoreEntry(h.punkte, ergebnis);
            zeile({"!", platz, name, "!", ergebnis});
        } else
            zeile({"!", platz, text::fromInt(h.punkte), "!", name});
    }
    zeile({"!", "!", "!", "!", "!"});
}

}  // namespace dialoge
