// The rating of a hand before the first card: the normal game (for the announcement class), every
// solo the options allow (for the solo wish and the levels the announcements use in a solo).
#include <algorithm>
#include <cstring>

#include "games/schafkopf_doppelkopf/doppelkopf.h"
#include "games/schafkopf_doppelkopf/doppelkopf_ki.h"
#include "games/schafkopf_doppelkopf/sd_tisch.h"
#include "platform/num.h"
#include "platform/rnd.h"

namespace doppelkopfki {

namespace {

// The level's noise on a rating of 0..100.
int rauschen(int wert) {
    // Levels above 2 keep the rating unchanged. Level 2 adds a random shift of roughly five points
    // either way, and lower levels roughly ten. The clamp then pulls the result back into 0..100,
    // so a rating of 3 with a shift of -8 becomes 0.
    const int st = stufeIch();
    if (st == 2) wert += -5 + rnd::random(10);
    if (st <= 1) wert += -10 + rnd::random(20);
    return std::clamp(wert, 0, 100);
}

// Rounds through num::round and converts to int; every threshold and percentage below goes through
// it.
int round(double x) { return static_cast<int>(num::round(x)); }

constexpr int kHandKarten = 12;  // cards dealt to each seat

bool istAs(const karte& k) { return k.t == doppelkopf::kAs; }

}  // namespace

// Estimates how likely the card, an As at both call sites here, is to take its trick: the chance
// that no opponent ruffs times the chance that none holds a higher card of its class. With a known
// partner, the partner's strongest known higher card of the class is rated instead, since that
// card wins the trick for the same side.
float stichSicher(const karte& k0) {
    const Arbeit& a = arbeit();
    karte k = k0;
    const int kl = farbklasse(k);
    const int freund = a.partner1;
    if (freund >= 1) {
        // the partner's best known card of the class above it stands in for it
        const TKartenZahl& b = bekannt(freund);
        for (int id = 0; id < sdki::kIds; ++id) {
            const karte x = sdki::idKarte(id);
            // k moves up with each match, so the loop ends on the highest-ranked such card the
            // partner is known to hold.
            if (b.anz[id] && farbklasse(x) == kl && kartenRang(x) > kartenRang(k)) k = x;
        }
    }
    float keinStechen = 1.0f;
    float keinHoeher = 1.0f;
    for (int u = 1; u <= 4; ++u) {
        if (u == a.ich || u == freund) continue;
        // Class 6 is the trump class, the one trumpfWert counts. A trump can't be ruffed, so only
        // side suits get the ruff factor.
        if (kl != 6) {
            // A seat known to be void in the suit needs only a trump. Otherwise the joint chance
            // of being void and holding trump is used, rounded to two places, so 0.456 becomes
            // 0.46.
            const float r = freiBekannt(u, kl)
                                ? wktFarbe(u, 6)
                                : static_cast<float>(num::round(wktFreiUndFarbe(u, kl, 6) * 100.0f)) / 100.0f;
            keinStechen *= 1.0f - r;
        }
        // Each opponent's chance of holding a higher card enters only when a partner is known.
        if (freund >= 1) keinHoeher *= 1.0f - wktHoeher(u, k);
    }
    // Without a known partner, any higher card not yet accounted for makes the card count as lost.
    if (freund < 1 && hoeherUnbekannt(k, true) > 0) keinHoeher = 0.0f;
    // The factors multiply as if independent: two opponents with a 0.2 ruff chance each and no
    // higher card give 0.8 × 0.8 = 0.64.
    return keinStechen * keinHoeher;
}

int trumpfWert(const std::vector<karte>& h) {
    // The deck holds every trump twice, and both copies count where the hand holds both. A hand
    // rates by its share of the strongest holding twelve cards can have: one copy of each Bube is
    // half of a Bubensolo's trumps, and the twelve highest trumps of a suit solo are all it takes.
    const auto& liste = arbeit().ord.trumpfListe;  // each trump once, strongest first
    const int n = 2 * static_cast<int>(liste.size());
    // An empty trump list gives n = 0, which would leave bestes at 0 and divide by zero at the
    // end, so it rates 0 at once.
    if (n < 2) return rauschen(0);
    // A trump with hoeher stronger trump cards above it is worth 2 - hoeher/(n-1). With 13 trumps
    // (n = 26) the top trump scores 2.0, and the lowest, with 24 cards above it, scores 1.04.
    const auto wert = [n](int hoeher) { return 2.0 - static_cast<double>(hoeher) / (n - 1); };
    double bestes = 0.0;
    // i/2*2 gives 0, 0, 2, 2, 4, 4, …, so the best holding takes both copies of each top trump.
    // With four trumps in the list (n = 8), all eight cards count.
    for (int i = 0; i < std::min(n, kHandKarten); ++i) bestes += wert(i / 2 * 2);
    double score = 0.0;
    for (const karte& t : h) {
        if (farbklasse(t) != 6) continue;
        int hoeher = 0;
        // Both copies of each stronger trump count, adding 2 per trump in the list; the other copy
        // of the card itself does not count.
        for (const karte& x : liste) hoeher += kartenRang(x) > kartenRang(t) ? 2 : 0;
        score += wert(hoeher);
    }
    // score/bestes is the hand's share of the best holding. Twelve cards can't outscore the twelve
    // strongest, so the share stays within 0..1 before noise.
    return rauschen(round(score / bestes * 100.0));
}

// Rates the side suits: each suit gets a value between 0 and 1 for how it serves the declarer,
// with or without the lead (anzug). The result is their average in percent, plus noise.
int seitenWert(const std::vector<karte>& h, bool anzug) {
    const Arbeit& a = arbeit();
    const int solo = a.lage.soloTyp;
    const bool fleischlos = solo == doppelkopf::kFleischlos;
    double summe = 0.0;
    int farben = 0;
    for (int f = 1; f <= 4; ++f) {
        // A suit solo's own suit is trump and is not rated, so a suit solo averages three suits
        // and the other games four.
        if (solo >= 1 && solo <= 4 && f == solo) continue;
        ++farben;
        int k = 0, asse = 0, zehnen = 0;
        std::vector<karte> asKarten;
        for (const karte& x : h) {
            if (farbklasse(x) != f) continue;
            ++k;
            if (x.t == doppelkopf::kAs) {
                ++asse;
                asKarten.push_back(x);
            }
            if (x.t == doppelkopf::kZehn) ++zehnen;
        }
        double wert = 0.0;
        if (k == 0) {
            // A void suit counts in full, except in a Fleischlos, which has no trumps to ruff
            // with. There it counts 0.4 with the lead and 0.2 without.
            wert = fleischlos ? (anzug ? 0.4 : 0.2) : 1.0;
        } else if (!anzug) {
            // Without the lead: two Asse in at most three cards hold the suit, and two high cards
            // in a longer suit count half. A suit of high cards only counts 0; As and Zehn alone,
            // for example, fail the first two tests (one As, k = 2). Anything else counts 0.2.
            if (k <= 3 && asse == 2)
                wert = 1.0;
            else if (asse + zehnen >= 2 && k >= 3)
                wert = 0.5;
            else if (asse + zehnen == k)
                wert = 0.0;
            else
                wert = 0.2;
        } else {
            // Without trumps a led As always takes its trick, but nothing brings the lead back:
            // a single As hands the suit to the other As, and only both of them hold it.
            const bool haelt = !a.ord.trumpfListe.empty() || asse == 2;
            // p adds 5, 4 or 3 per As by its chance to win. Chances 0.9 and 0.8 give 5 + 4 = 9 and
            // a full 1.0; a single As at 0.74 gives 3 and 0.64.
            int p = 0;
            if (haelt)
                for (const karte& as : asKarten) {
                    const float s = stichSicher(as);
                    p += s > 0.85f ? 5 : (s > 0.78f ? 4 : (s > 0.72f ? 3 : 0));
                }
            if (p >= 9)
                wert = 1.0;
            else if (p == 8)
                wert = 0.9;
            else if (p >= 5)
                wert = 0.85;
            else if (p == 4)
                wert = 0.78;
            else if (p == 3)
                wert = 0.64;
            else if (asse + zehnen == k)
                wert = 0.3 - (asse + zehnen) / 10.0;
            else if (asse == 0)
                wert = 0.0;
            else
                wert = 0.3;
        }
        summe += wert;
    }
    // The average in percent: suit values 1.0, 0.5 and 0.2 in a suit solo give round(56.67) = 57
    // before noise.
    return rauschen(farben ? round(summe / farben * 100.0) : 0);
}

// Gives a level 0..4 for a hand played as a solo. It compares the trump, side and total ratings
// with the thresholds scaled by each rung's factor, highest rung first, and the first rung whose
// three tests all pass wins. With thresholds 78/58/152, rung 4 needs 86/64/167 and rung 1 needs
// 51/38/99.
int kandidatStufe(int code, int trumpf, int seite, int tSchwelle, int sSchwelle, int uSchwelle) {
    // A Fleischlos is judged by its side rating alone: 60, 50 and 40 give levels 3, 2 and 1.
    if (code == doppelkopf::kFleischlos) return seite >= 60 ? 3 : (seite >= 50 ? 2 : (seite >= 40 ? 1 : 0));
    struct Rung {
        double faktor;
        int stufe;
    };
    for (const Rung r : {Rung{1.1, 4}, Rung{1.0, 3}, Rung{0.85, 2}, Rung{0.65, 1}})
        if (trumpf + seite >= round(uSchwelle * r.faktor) && seite >= round(sSchwelle * r.faktor) &&
            trumpf >= round(tSchwelle * r.faktor))
            return r.stufe;
    return 0;
}

// Shrinks the sum of trump and side strength by how many thresholds each misses, and reports that
// count in fehlstufen. Trump 10 and side 9 miss 15, 13, 11 and 12, 10, so fehlstufen is 5 and 19 ×
// 0.6 rounds to 11.
int reduziert(int trumpfStaerke, int seitenStaerke, int& fehlstufen) {
    int summe = trumpfStaerke + seitenStaerke;
    fehlstufen = 0;
    for (int s : {15, 13, 11, 9, 7}) fehlstufen += trumpfStaerke < s;
    for (int s : {12, 10, 8, 6}) fehlstufen += seitenStaerke < s;
    static const double faktor1[] = {1.0, 0.92, 0.84, 0.76, 0.68, 0.6, 0.5, 0.4};
    // Up to nine misses are possible, but the table has eight entries, so the index is capped at
    // 7.
    summe = round(summe * faktor1[std::min(fehlstufen, 7)]);
    // A sum that still reaches 27 is checked against stricter thresholds, and this can't take it
    // below 26. Trump 17 and side 13 pass the first round with 30, then miss 19, 18 and 15, and 30
    // × 0.78 = 23.4 is raised to 26.
    if (summe >= 27) {
        fehlstufen = 0;
        for (int s : {19, 18, 17}) fehlstufen += trumpfStaerke < s;
        for (int s : {15, 13}) fehlstufen += seitenStaerke < s;
        static const double faktor2[] = {1.0, 0.94, 0.86, 0.78, 0.72, 0.64};
        summe = std::max(26, round(summe * faktor2[fehlstufen]));
    }
    return summe;
}

// Maps the reduced sum to the normal game's class 0..5; 26 gives 1 and 40 gives 3.
int klasseAus(int summe) {
    if (summe >= 56) return 5;
    if (summe >= 48) return 4;
    if (summe >= 40) return 3;
    if (summe >= 27) return 2;
    if (summe >= 23) return 1;
    return 0;
}

// Solo codes 1..8 read the per-solo level, for the declarer or for a defender; any other code is
// the normal game and uses its class.
int ansageKlasse(const TDoppelkopfKiWahl& w, int soloTyp, bool solist) {
    if (soloTyp < 1 || soloTyp > 8) return w.klasse;
    return solist ? w.stufenSolo[soloTyp - 1] : w.stufenGegner[soloTyp - 1];
}

// A next level of 0 means nothing is left to announce. Otherwise the seat announces while the
// level does not exceed its class.
bool ansagen(int naechste, int klasse) { return naechste != 0 && naechste <= klasse; }

void vorbehaltWahl(const Lage& lage0, int seat, const Optionen& opt, TDoppelkopfKiWahl& w) {
    // The normal game is rated on a copy with no solo and no soloist, so arbeit() holds a normal
    // game's knowledge and trump order while the hand is read.
    Lage lage = lage0;
    lage.soloTyp = 0;
    lage.solist = 0;
    wissenAktualisieren(lage, seat);
    // The hand is copied once; the solo copies below change arbeit() but rate this same hand.
    const std::vector<karte> h = arbeit().eigeneHand;
    const int stufe = lage.stufe[static_cast<size_t>(seat)];
    // The seat right after the dealer gets two extra points for having a void. It is also taken to
    // have the lead in solos unless the options say otherwise.
    const bool nachGeber = seat == sd::naechster(lage.geber);

    // normal game
    w.sonderkarten = 0;
    w.asse = 0;
    for (const karte& k : h) {
        // A Kreuz-Dame counts 4 and a Dulle 5, per copy held.
        if (istKreuzDame(k)) w.sonderkarten += 4;
        if (istDulle(k)) w.sonderkarten += 5;
        if (istAs(k)) {
            const float p = stichSicher(k);
            // An As counts 5 when its chance to take the trick is above 0.85, and 4 when it is
            // above 0.75.
            w.asse += p > 0.85f ? 5 : (p > 0.75f ? 4 : 0);
        }
    }
    w.frei = 0;
    w.blank = 0;
    // Trump points start at -12: a Dulle or Dame adds 4, a Bube 3 and any other trump 2. Two
    // Damen, two Buben and two other trumps give -12 + 18 = 6, halved to 3.
    int tr = -12;
    for (int f = 1; f <= 4; ++f) {
        int k = 0, asse = 0;
        bool zehn = false;
        for (const karte& x : h)
            if (farbklasse(x) == f) {
                ++k;
                asse += x.t == doppelkopf::kAs;
                zehn = zehn || x.t == doppelkopf::kZehn;
            }
        // Each void suit adds 5. A blank As adds 1, and a doubleton with an As adds 1, or 2 when
        // its other card is a Zehn.
        if (k == 0) w.frei += 5;
        if (k == 1 && asse > 0) w.blank += 1;
        if (k == 2 && asse > 0) w.blank += 1 + (asse == 1 && zehn ? 1 : 0);
    }
    if (w.frei > 0 && nachGeber) w.frei += 2;
    for (const karte& k : h) {
        if (farbklasse(k) != 6) continue;
        tr += istDulle(k) || k.t == doppelkopf::kDame ? 4 : (k.t == doppelkopf::kBube ? 3 : 2);
    }
    w.truempfe = round(std::max(tr, 0) / 2.0);
    w.trumpfStaerke = w.sonderkarten + w.truempfe;
    w.seitenStaerke = w.frei + w.blank + w.asse;
    w.summe = reduziert(w.trumpfStaerke, w.seitenStaerke, w.fehlstufen);
    // The sum gets level noise like rauschen, but smaller and without a clamp.
    if (stufe == 2) w.summe += -2 + rnd::random(4);
    if (stufe <= 1) w.summe += -4 + rnd::random(8);
    w.klasse = klasseAus(w.summe);

    // solos, each rated on a copy of the situation with its trumps
    std::vector<int> kandidaten = {doppelkopf::kBubensolo, doppelkopf::kDamensolo};
    if (opt.bubenDamenSolo) kandidaten.push_back(doppelkopf::kBubenDamen);
    for (int c : {1, 2, 3, 4, 7}) kandidaten.push_back(c);
    // Pass 1 rates the solos as this seat's own wish and fills stufenSolo; pass 2 rates them again
    // for stufenGegner. Each pass clears its array first.
    for (int pass = 1; pass <= 2; ++pass) {
        // Whether the hand is rated with the lead: by default only the seat after the dealer has
        // it. Option 1 gives the lead in pass 1 and not in pass 2; option 3 never gives it. Having
        // the lead lowers all three thresholds.
        bool anzug = nachGeber;
        if (opt.soloAnzug == 1) anzug = pass == 1;
        if (opt.soloAnzug == 3) anzug = false;
        const int tS = anzug ? 72 : 78, sS = anzug ? 42 : 58, uS = anzug ? 145 : 152;
        int beste = 0;
        if (pass == 1) {
            w.soloWunsch = 0;
            std::memset(w.stufenSolo, 0, sizeof w.stufenSolo);
        } else {
            std::memset(w.stufenGegner, 0, sizeof w.stufenGegner);
        }
        // Each candidate rewrites arbeit() for its own trumps with this seat as soloist, which
        // trumpfWert and seitenWert then read.
        for (int code : kandidaten) {
            Lage kopie = lage;
            kopie.soloTyp = code;
            kopie.solist = seat;
            wissenAktualisieren(kopie, seat);
            const int trumpf = trumpfWert(h);
            const int seite = seitenWert(h, anzug);
            const int summe = trumpf + seite;
            uint8_t& solo = w.stufenSolo[code - 1];
            // Pass 2 only records the level; the wish and beste stay as pass 1 left them.
            if (pass == 2) {
                w.stufenGegner[code - 1] =
                    static_cast<uint8_t>(kandidatStufe(code, trumpf, seite, tS, sS, uS));
            } else if (code == doppelkopf::kFleischlos) {
                // A Fleischlos is wished on side strength alone, unless an earlier candidate
                // reached a total of 160. It doesn't raise beste, so a later candidate that passes
                // its tests takes the wish over. Without the lead its levels 3 and 4 need 1000,
                // out of reach of a 0..100 rating.
                if (seite >= (anzug ? 60 : 65) && beste < 160) {
                    w.soloWunsch = code;
                    const int stufen[] = {anzug ? 70 : 85, anzug ? 80 : 95, anzug ? 90 : 1000,
                                          anzug ? 100 : 1000};
                    solo = 0;
                    for (int i = 0; i < 4; ++i)
                        if (seite >= stufen[i]) solo = static_cast<uint8_t>(i + 1);
                }
            } else if (trumpf >= tS && seite >= sS && summe > beste && summe > uS) {
                w.soloWunsch = code;
                beste = summe;
                solo = 0;
                // The level rises with each margin met in all three ratings. Without the lead,
                // trump 90, side 75 and total 165 meet 82/73/160 but not 88/85/170, giving level
                // 1.
                const int plusT[] = {4, 10, 16}, plusS[] = {15, 27, 35}, plusU[] = {8, 18, 26};
                for (int i = 0; i < 3; ++i)
                    if (trumpf >= tS + plusT[i] && seite >= sS + plusS[i] && summe >= uS + plusU[i])
                        solo = static_cast<uint8_t>(i + 1);
            }
        }
    }
    // A wished solo sets the normal game's class to 0.
    if (w.soloWunsch > 0) w.klasse = 0;
    // Restores arbeit() to the situation as passed in, after the copies rated above changed it.
    wissenAktualisieren(lage0, seat);
}

// Rates the hand of seat 1..4 in the running game. It copies the two solo options from the game's
// options and stores the result in that seat's kiWahl.
void vorbehaltWahl(int seat) {
    if (seat < 1 || seat > 4) return;
    Optionen opt;
    opt.bubenDamenSolo = cg.doppelkopf.optionen.bubenDamenSolo != 0;
    opt.soloAnzug = cg.doppelkopf.optionen.soloAnzug;
    vorbehaltWahl(lageAusSpiel(), seat, opt, cg.doppelkopf.z.kiWahl[seat - 1]);
}

}  // namespace doppelkopfki
