/*
 * Implements the Schafkopf rules on plain card vectors. trumpfOrdnung turns a game type and suit
 * into an Ordnung, a table of trump flags and of ranks 1..32. The trick rules all read that table:
 * istTrumpf and rang look cards up, bedient and spielbareKarten decide what may be played, sticht
 * and stichSieger decide tricks, and laufende and ramschVerlierer compare piles. abrechnen comes
 * last; it works from each seat's trick pile and the parties, builds its own Ramsch order, and
 * takes its texts from the naming helpers.
 */
#include "games/schafkopf_doppelkopf/schafkopf_regeln.h"

#include <algorithm>

#include "core/entscheidung.h"
#include "core/gtool.h"
#include "platform/text.h"

namespace schafkopf {

namespace {

// Cards match on rank and suit alone; the third field plays no part.
bool gleicheKarte(const karte& a, const karte& b) { return a.t == b.t && a.f == b.f; }

std::string zahl(int v) { return text::fromInt(v); }

}  // namespace

// Ranks are handed out by counting down, so the cards numbered first rank highest and all 32 get
// distinct ranks 1..32, with trumps above every non-trump. In the default game the four Ober take
// 32..29 in suit order 1..4 and the Unter take 28..25. The Herz As, Zehn, König, 9, 8 and 7 then
// take 24..19, skipping the Ober and Unter already numbered.
Ordnung trumpfOrdnung(int typ, int farbe) {
    Ordnung o;
    bool ober = false, unter = false;
    int trumpfFarbe = 0;
    switch (typ) {
        case kSie:
            ober = unter = true;
            break;
        case kSolo:
            ober = unter = true;
            trumpfFarbe = farbe;
            break;
        case kWenz:
            unter = true;
            break;
        case kGeier:
            ober = true;
            break;
        case kFarbwenz:
            unter = true;
            trumpfFarbe = farbe;
            break;
        case kFarbgeier:
            ober = true;
            trumpfFarbe = farbe;
            break;
        case kBettel:
            break;
        default:  // no game, Rufspiel and Ramsch: Ober, Unter and Herz
            ober = unter = true;
            trumpfFarbe = kHerz;
            break;
    }
    // Starting at 33 makes the first pre-decrement give 32 and the last of the 32 cards give 1.
    int z = 33;
    auto trumpf = [&](int t, int f) {
        o.rang[f - 1][t - 1] = --z;
        o.trumpf[f - 1][t - 1] = true;
        o.trumpfListe.push_back(karte{static_cast<uint8_t>(t), static_cast<uint8_t>(f), 0});
    };
    if (ober)
        for (int f = 1; f <= 4; ++f) trumpf(kOber, f);
    if (unter)
        for (int f = 1; f <= 4; ++f) trumpf(kUnter, f);
    static const int absteigend[] = {kAs, kZehn, kKoenig, kOber, kUnter, k9, k8, k7};
    // Wenz, Geier, Sie and Bettel leave trumpfFarbe at 0, so no suit cards become trumps there.
    if (trumpfFarbe >= 1 && trumpfFarbe <= 4)
        for (int t : absteigend) {
            if ((t == kOber && ober) || (t == kUnter && unter)) continue;
            trumpf(t, trumpfFarbe);
        }
    // In the Bettel the Zehn ranks below the Unter, as in the natural order of the cards.
    static const int bettel[] = {kAs, kKoenig, kOber, kUnter, kZehn, k9, k8, k7};
    const int* folge = typ == kBettel ? bettel : absteigend;
    // Each non-trump gets the next rank in suit order 1..4 and, within a suit, in the order chosen
    // above. sticht compares non-trumps only within one suit, so for tricks only the order inside
    // a suit matters.
    for (int f = 1; f <= 4; ++f)
        for (int i = 0; i < 8; ++i) {
            const int t = folge[i];
            if (!o.trumpf[f - 1][t - 1]) o.rang[f - 1][t - 1] = --z;
        }
    return o;
}

// The 32 cards are built rank by rank, each in suits 1..4, with the third field 0.
std::vector<karte> kartenSatz() {
    std::vector<karte> d;
    for (uint8_t t = 1; t <= 8; ++t)
        for (uint8_t f = 1; f <= 4; ++f) d.push_back(karte{t, f, 0});
    return d;
}

// A card outside ranks 1..8 or suits 1..4, such as an empty slot with rank 0, is never a trump and
// never indexes the table.
bool istTrumpf(const Ordnung& o, const karte& k) {
    return k.t >= 1 && k.t <= 8 && k.f >= 1 && k.f <= 4 && o.trumpf[k.f - 1][k.t - 1];
}

// Invalid cards get 0, below every real rank.
int rang(const Ordnung& o, const karte& k) {
    return k.t >= 1 && k.t <= 8 && k.f >= 1 && k.f <= 4 ? o.rang[k.f - 1][k.t - 1] : 0;
}

// A rank-0 lead means nobody has led, so any card goes. After a trump lead only trumps follow.
// After a suit lead only non-trump cards of that suit follow, so in the default game a Herz Ober
// does not follow Herz.
bool bedient(const Ordnung& o, const karte& k, const karte& led) {
    if (led.t == 0) return true;
    if (istTrumpf(o, led)) return istTrumpf(o, k);
    return k.f == led.f && !istTrumpf(o, k);
}

// With no trick yet, the whole hand is allowed, less the Rufspiel limit on the called suit. With a
// trick, the cards that follow the lead are allowed, or the whole hand when none does.
std::vector<karte> spielbareKarten(const Ordnung& o, const TSchafkopfSpiel& spiel,
                                   const std::vector<karte>& hand, const std::vector<karte>& stich) {
    const bool ruf = spiel.typ == kRufspiel;
    const karte as{kAs, spiel.farbe, 0};
    // The called ace matters only to the seat holding it in a Rufspiel.
    const bool hatAs =
        ruf && std::any_of(hand.begin(), hand.end(), [&](const karte& k) { return gleicheKarte(k, as); });
    std::vector<karte> r;
    if (stich.empty()) {
        r = hand;
        if (hatAs) {
            // With three or fewer cards of the called suit the ace may not hide behind them:
            // the suit is led with the ace or not at all. Four or more may run away.
            const auto n = std::count_if(hand.begin(), hand.end(), [&](const karte& k) {
                return k.f == spiel.farbe && !istTrumpf(o, k);
            });
            if (n <= 3)
                r.erase(std::remove_if(r.begin(), r.end(),
                                       [&](const karte& k) {
                                           return k.f == spiel.farbe && !istTrumpf(o, k) &&
                                                  !gleicheKarte(k, as);
                                       }),
                        r.end());
        }
        return r;
    }
    const karte led = stich.front();
    for (const karte& k : hand)
        if (bedient(o, k, led)) r.push_back(k);
    // A seat that cannot follow may play any card, the called ace included.
    if (r.empty()) return hand;
    if (hatAs && std::any_of(r.begin(), r.end(), [&](const karte& k) { return gleicheKarte(k, as); }))
        return {as};  // the called suit is led: its ace must come
    return r;
}

bool sticht(const Ordnung& o, const karte& k, const karte& best) {
    if (istTrumpf(o, best)) return istTrumpf(o, k) && rang(o, k) > rang(o, best);
    if (istTrumpf(o, k)) return true;
    return k.f == best.f && rang(o, k) > rang(o, best);
}

// Returns the 0-based position in the trick, the lead being 0. Each card is compared with the best
// so far, so an empty or one-card trick gives 0.
int stichSieger(const Ordnung& o, const std::vector<karte>& stich) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(stich.size()); ++i)
        if (sticht(o, stich[static_cast<size_t>(i)], stich[static_cast<size_t>(best)])) best = i;
    return best;
}

// A suit's cards total 30 points and the 32-card deck 120, which is why 61 wins in abrechnen.
int augen(const karte& k) {
    switch (k.t) {
        case kAs:
            return 11;
        case kZehn:
            return 10;
        case kKoenig:
            return 4;
        case kOber:
            return 3;
        case kUnter:
            return 2;
        default:
            return 0;
    }
}

int augenSumme(const std::vector<karte>& h) {
    int s = 0;
    for (const karte& k : h) s += augen(k);
    return s;
}

// Gives each type a fixed number. Tout adds 5 to Solo, Wenz, Geier, Farbwenz and Farbgeier, so a
// Solo Tout (12) stands above a Wenz Tout (11), just as a Solo (7) stands above a Wenz (6). Sie,
// Bettel and Rufspiel ignore tout, and every other type gives 0.
int spielWert(int typ, bool tout) {
    switch (typ) {
        case kSie:
            return 13;
        case kSolo:
            return tout ? 12 : 7;
        case kWenz:
            return tout ? 11 : 6;
        case kGeier:
            return tout ? 10 : 5;
        case kFarbwenz:
            return tout ? 9 : 4;
        case kFarbgeier:
            return tout ? 8 : 3;
        case kBettel:
            return 2;
        case kRufspiel:
            return 1;
        default:
            return 0;
    }
}

int spielWert(const TSchafkopfSpiel& s) { return spielWert(s.typ, s.tout != 0); }

// Herz and suits outside 1..4 cannot be called. The hand must hold a card of the suit other than
// its Ober or Unter, and the ace counts as one. So when eigenesAs is false, holding that ace
// forbids the call, and a hand with only the suit's Ober and Unter can never call it.
bool rufbar(const std::vector<karte>& hand, int f, bool eigenesAs) {
    if (f == kHerz || f < 1 || f > 4) return false;
    bool farbe = false, as = false;
    for (const karte& k : hand) {
        if (k.f != f) continue;
        if (k.t != kOber && k.t != kUnter) farbe = true;
        if (k.t == kAs) as = true;
    }
    return farbe && (eigenesAs || !as);
}

// True only for a hand with all four Ober and all four Unter.
bool sieHand(const std::vector<karte>& hand) {
    const auto ober = std::count_if(hand.begin(), hand.end(), [](const karte& k) { return k.t == kOber; });
    const auto unter = std::count_if(hand.begin(), hand.end(), [](const karte& k) { return k.t == kUnter; });
    return ober == 4 && unter == 4;
}

// Counts the side's trumps ranked above the opponents' best trump; with no opponent trump, every
// side trump counts. Example: the side holds ranks 32, 31 and 29 and the opponents' best is 30,
// giving 2.
int laufende(const Ordnung& o, const std::vector<karte>& seite, const std::vector<karte>& gegner) {
    int hoechster = 0;
    for (const karte& k : gegner)
        if (istTrumpf(o, k)) hoechster = std::max(hoechster, rang(o, k));
    int n = 0;
    for (const karte& k : seite)
        if (istTrumpf(o, k) && rang(o, k) > hoechster) ++n;
    return n;
}

std::string farbName(int farbe) {
    if (farbe < 1 || farbe > 4) return std::string();
    if (entscheidung::fragen.farbName) return entscheidung::fragen.farbName(farbe);
    return gtool::farbName(farbe);
}

// The short names drop the "Farb" prefix because spielName puts the suit name in front of them.
std::string spielTypName(int typ, bool kurz) {
    switch (typ) {
        case kSie:
            return "Sie";
        case kSolo:
            return kurz ? "Solo" : "Farbsolo";
        case kWenz:
            return "Wenz";
        case kGeier:
            return "Geier";
        case kFarbwenz:
            return kurz ? "Wenz" : "Farbwenz";
        case kFarbgeier:
            return kurz ? "Geier" : "Farbgeier";
        case kBettel:
            return "Bettel";
        case kRufspiel:
            return "Rufspiel";
        case kRamsch:
            return "Ramsch";
        default:
            return "Fehler";
    }
}

// Types without a suit take their long name. All others become suit name, hyphen, short name, so a
// Farbwenz in suit X reads "X-Wenz". A Tout game gets "-Tout" appended.
std::string spielName(const TSchafkopfSpiel& s) {
    std::string n;
    switch (s.typ) {
        case kSie:
        case kWenz:
        case kGeier:
        case kBettel:
        case kRamsch:
            n = spielTypName(s.typ, false);
            break;
        default:
            n = farbName(s.farbe) + "-" + spielTypName(s.typ, true);
            break;
    }
    if (s.tout) n += "-Tout";
    return n;
}

// stiche is indexed by seat 1..4. Seats are compared lexicographically on card points, then tricks
// taken, then trumps in the pile, then the highest rank in it, and the largest key loses. Example:
// of two seats with 40 points each, the one with 3 tricks loses to the one with 2. bester starts
// at -1 points, so seat 1 is always a candidate.
int ramschVerlierer(const Ordnung& o, const std::array<std::vector<karte>, 5>& stiche) {
    struct Schluessel {
        int augen, stiche, truempfe, hoechster;
        auto tupel() const { return std::tie(augen, stiche, truempfe, hoechster); }
    };
    int verlierer = 1;
    Schluessel bester{-1, 0, 0, 0};
    for (int s = 1; s <= 4; ++s) {
        const auto& p = stiche[static_cast<size_t>(s)];
        // A trick is four cards, so the pile size divided by four is the number of tricks.
        Schluessel k{augenSumme(p), static_cast<int>(p.size()) / 4, 0, 0};
        for (const karte& c : p) {
            if (istTrumpf(o, c)) ++k.truempfe;
            k.hoechster = std::max(k.hoechster, rang(o, c));
        }
        // >=: on full equality the later seat loses
        if (k.tupel() >= bester.tupel()) {
            bester = k;
            verlierer = s;
        }
    }
    return verlierer;
}

// Decides win or loss from the trick piles, party flags and options in the Abrechnung. It builds
// the value step by step, with a text for each step, and books +v to winners and -v to losers. The
// counted player's amount is tripled in every game except a Rufspiel without eigenesAs.
TGameResult abrechnen(const Abrechnung& a) {
    TGameResult r;
    r.spieler = a.spieler;
    const TSchafkopfSpiel& sp = a.spiel;
    // When nobody plays, only the texts are set; the amounts stay as TGameResult was constructed.
    if (a.niemandSpielt || sp.typ == kKeinSpiel) {
        r.text1 = "Kein Spiel";
        r.text2 = r.text1 + "\r\rNiemand will spielen.";
        return r;
    }
    if (sp.typ == kRamsch) {
        const int v = ramschVerlierer(trumpfOrdnung(kRamsch, 0), a.stiche);
        const int p = augenSumme(a.stiche[static_cast<size_t>(v)]);
        // The loser pays 6 and each other seat gets 2, so the four sum to zero; the loser also
        // becomes r.spieler.
        for (int s = 1; s <= 4; ++s) r.at(s) = s == v ? -6 : 2;
        r.spieler = v;
        r.text1 = "Ramsch " + zahl(p);
        r.text2 = r.text1 + "\r\r" + a.namen[static_cast<size_t>(v)] + " verliert beim Ramsch mit " +
                  zahl(p) + " Augen.";
        return r;
    }
    int seiteAugen = 0;
    for (int s = 1; s <= 4; ++s)
        if (a.spielerPartei[static_cast<size_t>(s)])
            seiteAugen += augenSumme(a.stiche[static_cast<size_t>(s)]);
    const auto& eigene = a.stiche[static_cast<size_t>(a.spieler)];
    // More than half of the 120 points wins. Bettel and Tout replace this test below; Tout comes
    // last, so it wins over Bettel.
    bool gewonnen = seiteAugen >= 61;
    if (sp.typ == kBettel) gewonnen = eigene.empty();
    if (sp.tout) gewonnen = eigene.size() == 32;
    r.gewonnen = gewonnen;
    std::array<bool, 5> sieger{};
    int W = 0, L = 0, wKarten = 0;
    for (int s = 1; s <= 4; ++s) {
        // A seat wins when its party flag matches the outcome: the declarer's side wins with
        // gewonnen, the other side without it. W, L and wKarten then sum over winners and losers.
        sieger[static_cast<size_t>(s)] = a.spielerPartei[static_cast<size_t>(s)] == gewonnen;
        const int p = augenSumme(a.stiche[static_cast<size_t>(s)]);
        if (sieger[static_cast<size_t>(s)]) {
            W += p;
            wKarten += static_cast<int>(a.stiche[static_cast<size_t>(s)].size());
        } else {
            L += p;
        }
    }
    std::string zeile;
    if (sp.typ == kBettel) {
        zeile = a.namen[static_cast<size_t>(a.spieler)] +
                (gewonnen ? " gewinnt den Bettel." : " verliert den Bettel.");
    } else {
        std::vector<int> w, l;
        for (int s = 1; s <= 4; ++s) (sieger[static_cast<size_t>(s)] ? w : l).push_back(s);
        auto n = [&](int s) { return a.namen[static_cast<size_t>(s)]; };
        // One or two winners are named with their points; three winners leave a single loser,
        // named with the losers' points.
        if (w.size() == 1)
            zeile = n(w[0]) + " gewinnt mit " + zahl(W) + " Augen.";
        else if (w.size() == 2)
            zeile = n(w[0]) + " und " + n(w[1]) + " gewinnen mit " + zahl(W) + " Augen.";
        else if (l.size() == 1)
            zeile = n(l[0]) + " verliert mit " + zahl(L) + " Augen.";
    }
    int v = 0;
    std::string sum;
    if (sp.typ == kBettel) {
        v = 3;
        sum = "Bettel 3";
    } else {
        // The option "Solo, Wenz und Geier Spielwert" is the base of every game played alone.
        v = sp.typ == kRufspiel ? 1 : a.soloWert;
        sum = spielName(sp) + " " + (gewonnen ? "(gewonnen)" : "(verloren)") + " " + zahl(v);
        if (!sp.tout) {
            // Schwarz (+2) needs the winners to hold all 32 cards; otherwise Schneider (+1) needs
            // 91 points. A Tout skips both.
            if (wKarten == 32) {
                v += 2;
                sum += " - Schwarz " + zahl(v);
            } else if (W >= 91) {
                v += 1;
                sum += " - Schneider " + zahl(v);
            }
        }
        // Laufende are added whole once there are enough: from two in a Solo or Rufspiel, from
        // three in Sie, Wenz, Geier, Farbwenz and Farbgeier.
        const bool zweiGenug = sp.typ == kSolo || sp.typ == kRufspiel;
        const bool dreiGenug = sp.typ == kSie || sp.typ == kWenz || sp.typ == kGeier || sp.typ == kFarbwenz ||
                               sp.typ == kFarbgeier;
        if (a.laufendeZaehlen && ((zweiGenug && a.laufende >= 2) || (dreiGenug && a.laufende >= 3))) {
            v += a.laufende;
            sum += " - Laufende " + zahl(v);
        }
        // The doublings come after all additions, so their order matters. A Rufspiel won Schneider
        // with 2 Laufende under Kontra gives 1+1=2, then +2=4, then Kontra 8.
        if (sp.tout) {
            v *= 2;
            sum += " - Tout " + zahl(v);
        }
        if (sp.typ == kSie) {
            v *= 4;
            sum += " - Sie (x4) " + zahl(v);
        }
    }
    if (a.kontra >= 1) {
        v *= 2;
        sum += " - Kontra " + zahl(v);
    }
    if (a.kontra >= 2) {
        v *= 2;
        sum += " - Re " + zahl(v);
    }
    // Tripling the counted seat balances one against three, so when that seat is alone on its side
    // the four amounts sum to zero. In a Rufspiel without eigenesAs every seat gets a plain ±v.
    const bool mal3 = sp.typ != kRufspiel || a.eigenesAs;
    for (int s = 1; s <= 4; ++s) {
        int x = sieger[static_cast<size_t>(s)] ? v : -v;
        if (s == a.gewerteterSpieler && mal3) x *= 3;
        r.at(s) = x;
    }
    // spielWerte carries the declarer's side's points and the final value.
    r.spielWerte[0] = seiteAugen;
    r.spielWerte[1] = v;
    r.text1 = sum;
    r.text2 = sum + "\r\r" + zeile;
    return r;
}

}  // namespace schafkopf
