/*
 * Compares and sorts cards by the two priority tables, names cards and suits in the chosen card
 * style, turns spoken text into sound-file stems for a seat's voice, and shows speech bubbles. The
 * tables Kartenwerte and Kartenwerte0 are shared by the comparisons and sorts: mehrwertn,
 * handSortieren and hand64Sortieren read the first, while mehrwertn0 and handSortieren0 read the
 * second. Speech runs sagen → a splitting helper → Einreihen → sprachDatei →
 * seams::sprachEinreihen. After that, sagen records the bubble's start, duration and owner in
 * cg.sprechblasen unless the sample had to wait in a busy queue.
 */
#include "core/gtool.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "core/central.h"
#include "core/cg.h"
#include "core/envparam.h"
#include "core/highscore.h"
#include "core/panel.h"
#include "core/seams.h"
#include "core/skat_1.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "gui/pvl.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/rnd.h"
#include "platform/ticks.h"

// Priority of each card, row f-1 and column t-1; a larger number ranks higher in the comparisons
// and sorts.
int32_t Kartenwerte[4][14] = {};
// Second priority table, read only by mehrwertn0 and handSortieren0.
int32_t Kartenwerte0[4][14] = {};

bool mehrwertn(const karte& a, const karte& b) {
    return gtool::detail::vergleich(a, b, Kartenwerte, "gtool.mehrwertn");
}

bool mehrwertn0(const karte& a, const karte& b) {
    return gtool::detail::vergleich(a, b, Kartenwerte0, "gtool.mehrwertn0");
}

// A card outside f 1..4 or t 1..14 gets a warning and the value 0 instead of a read outside the
// table.
int32_t prlwert(const karte& k) {
    if (k.f >= 1 && k.f <= 4 && k.t >= 1 && k.t <= 14) return Kartenwerte[k.f - 1][k.t - 1];
    msgsink::show(text::w("ACHTUNG! gtool.prlwert: Bereichsfehler beim Lesen des Prioritätswerts von f,t: ") +
                  text::fromInt(k.f) + "," + text::fromInt(k.t));
    return 0;
}

namespace gtool {
bool kiLogAn = false;
bool entwicklerModus = false;
namespace {
std::string g_kiLogLetzte;
}  // namespace
const std::string& kiLogLetzte() { return g_kiLogLetzte; }
}  // namespace gtool

// Always returns 0; the text is only kept, as the last one, while kiLogAn is set.
int kiLog(const std::string& text) {
    if (gtool::kiLogAn) gtool::g_kiLogLetzte = text;
    return 0;
}

namespace gtool {

Umgebung umgebung;
Blasen blasen;
Sitze sitze;

int deckAnzahl() {
    int32_t n = 0;
    std::memcpy(&n, &cg.blackjack.deckAnzahl, sizeof(n));  // packed: no aligned read
    return n;
}

// Seats outside 1..6, or no factor callback, give full strength 1.0.
float sitzFaktor(int seat) {
    if (seat < 1 || seat > 6 || !sitze.faktor) return 1.0f;
    return sitze.faktor(seat);
}

namespace {

// The result box is the message box while its title reads "Spielergebnis".
bool ergebnisBox(pvl::TPVLApplication& a) {
    // The element is checked first so GetCaption is never asked for a box that does not exist.
    if (!a.validElement(a.MsgDialog, 1)) return false;
    std::string titel = a.GetCaption(a.MsgDialog, 1, false);
    if (!titel.empty() && titel[0] == '\r') titel.erase(0, 1);
    return titel == "Spielergebnis";
}

}  // namespace

// Seat 1 and Poker get no name plate here. Alpha is the largest of the seat factor and the fades
// of the game list dialog and the result box, so the plate fades with whichever of them is
// visible.
void sitzNameZeigen(int seat) {
    if (cg.spielId == spiele::kPoker || seat < 2 || seat > cg.ablauf.anzSpieler) return;
    float alpha = sitzFaktor(seat);
    if (pvl::TPVLApplication* a = central::dienste.app) {
        if (a->validDialog(spielliste::ids.dialog))
            alpha = std::max(alpha, static_cast<float>(a->dlg(spielliste::ids.dialog).Fade.Alpha));
        if (a->validDialog(a->MsgDialog) && ergebnisBox(*a))
            alpha = std::max(alpha, static_cast<float>(a->dlg(a->MsgDialog).Fade.Alpha));
    }
    // Written as !(alpha > 0) so a NaN alpha also returns.
    if (!(alpha > 0)) return;
    if (sitze.schild)
        sitze.schild(seat, "!" + highscore::spielerName(cg, seat, true), alpha);
    else if (sitze.namensschild)
        sitze.namensschild(seat);
}

SlotKopie offeneKarte() {
    SlotKopie k;
    const auto& d = central::dienste;
    // A failed copy resets k to a default SlotKopie; with no callback at all the default is
    // returned too.
    if (d.slotKopie && !d.slotKopie(14, 1, k.c, k.dealNr)) k = SlotKopie{};
    return k;
}

// Shuffles the stack's mirror and then writes it back; when there is no mirror, nothing happens.
// It always returns 0.
int stapelMischen(int stack) {
    const auto& d = central::dienste;
    hand* h = d.stapelSpiegeln ? d.stapelSpiegeln(stack) : nullptr;
    if (!h) return 0;
    skat_1::mischen(*h);
    if (d.spiegelZurueck) d.spiegelZurueck(stack);
    return 0;
}

int talonMischen() { return stapelMischen(11); }

void sitzPanelZeigen() {
    if (sitze.panelZeigen) sitze.panelZeigen();
}

namespace detail {

void meldung(const std::string& text) { msgsink::show(text); }

// A card out of range makes the result false, so it never counts as higher. The test is strict, so
// equal priorities also give false.
bool vergleich(const karte& a, const karte& b, const int32_t (&werte)[4][14], const char* routine) {
    auto gueltig = [](const karte& k) { return k.t >= 1 && k.t <= 14 && k.f >= 1 && k.f <= 4; };
    if (!gueltig(a) || !gueltig(b)) {
        msgsink::show(text::w("ACHTUNG! ") + routine + ": Bereichsfehler beim vergleichen von Kartenwerten");
        return false;
    }
    return werte[a.f - 1][a.t - 1] > werte[b.f - 1][b.t - 1];
}

// Cards are written value-major with suits 1..4 inside each value. For example, 1 deck of 13
// values gives 52 cards: (1,1),(1,2),(1,3),(1,4),(2,1)…. The size check multiplies in 64 bits so a
// huge deck count cannot overflow past platz.
int deckKarten(int decks, int werte, karte* out, int platz, const char* routine) {
    if (decks < 1) return 0;
    if (static_cast<int64_t>(decks) * werte * 4 > platz) {
        msgsink::show(text::w("ACHTUNG! ") + routine + ": " + text::fromInt(decks) +
                      " Kartenspiele passen nicht in den Talon");
        return 0;
    }
    int n = 0;
    for (int d = 1; d <= decks; ++d)
        for (int t = 1; t <= werte; ++t)
            for (int f = 1; f <= 4; ++f)
                out[n++] = karte{static_cast<uint8_t>(t), static_cast<uint8_t>(f), 0};
    return n;
}

}  // namespace detail

namespace {

// Bubble sort over positions first..first+n-1, where count 0 means the whole hand from position 1.
// A neighbour pair swaps when mehr(next, current) differs from flag. For example, with priorities
// 5,3 and flag true, mehr(3,5) is false, so they swap to 3,5 (ascending). With flag false, they
// stay.
template <class H, class Less>
void sortieren(H& h, int first, int count, bool flag, int max, Less mehr) {
    int n = count;
    if (count == 0) {
        n = h.anz;
        first = 1;
    }
    n = num::clamp(n, 0, max);  // a damaged count must not spin through millions of empty passes
    for (int pass = 1; pass < n; ++pass)
        for (int j = first; j <= first + n - 2; ++j) {
            // Pairs that fall outside 1..max are skipped, so a bad first cannot index past the
            // hand.
            if (j < 1 || j + 1 > max) continue;
            // Ascending (flag) also swaps equal neighbours; descending keeps them in place.
            if (mehr(h.at(j + 1), h.at(j)) != flag) {
                const karte t = h.at(j);
                h.at(j) = h.at(j + 1);
                h.at(j + 1) = t;
            }
        }
}

// An index outside 0..anzahl-1 yields a reference to the static empty string rather than reading
// past the table.
const std::string& tabelle(const std::string* zeilen, int anzahl, int i) {
    static const std::string leer;
    return i >= 0 && i < anzahl ? zeilen[i] : leer;
}

int stil(int max) { return num::clamp(envParam.Kartenstil, 1, max); }

// A seat's voice 1..6; 4 when the settings record holds none that exists.
int stimme(int seat) {
    const int v = seat >= 1 && seat <= 6 ? envParam.stimmen[seat] : 4;
    return v >= 1 && v <= 6 ? v : 4;
}

// style must be at least 1 because it indexes style-1; value tables hold 21 entries and suit
// tables 31.
const std::string& wertText(int style, int t) { return tabelle(umgebung.wertNamen[style - 1], 21, t); }
const std::string& farbText(int style, int f) { return tabelle(umgebung.farbNamen[style - 1], 31, f); }

std::string ersteZeichen(const std::string& s, size_t n) { return s.substr(0, n); }

}  // namespace

// Values up to 15 pass here, one more than the karte priority tables allow.
bool karteGueltig(const kurzkarte& k) { return k.f >= 1 && k.f <= 4 && k.t >= 1 && k.t <= 15; }

karte karteErweitern(const kurzkarte& k) { return karte{k.t, k.f, 0}; }

bool sonderDialog(int art) { return art == 98 || art == 106; }

void handSortieren(hand& h, int first, int count, bool flag) {
    sortieren(h, first, count, flag, kHandMax, mehrwertn);
}
void handSortieren0(hand& h, int first, int count, bool flag) {
    sortieren(h, first, count, flag, kHandMax, mehrwertn0);
}
void hand64Sortieren(hand64& h, int first, int count, bool flag) {
    sortieren(h, first, count, flag, kHand64Max, mehrwertn);
}

// Acts only in Poker with the ace-low straight option and only when the hand holds values 9, 10,
// 11 and 12. Each card with value 8 at position 1 is then rotated to the end while the front still
// shows one.
void assNachHinten(hand64& h) {
    if (cg.spielId != spiele::kPoker || !seams::pokerAceLowStraight()) return;
    const int n = num::clamp<int>(h.anz, 0, kHand64Max);
    if (n == 0) return;
    auto hat = [&](int t) {
        for (int i = 1; i <= n; ++i)
            if (h.at(i).t == t) return true;
        return false;
    };
    if (!(hat(9) && hat(10) && hat(11) && hat(12))) return;
    // The hand also holds cards other than aces, so this ends after at most n turns.
    while (h.at(1).t == 8) {
        const karte as = h.at(1);
        for (int i = 1; i < n; ++i) h.at(i) = h.at(i + 1);
        h.at(n) = as;
    }
}

void wertName(int t, std::string& text) { text = wertText(stil(kStile), t); }

// The French suit names are used only for suits 1..4, and only when the style's table has an empty
// entry.
std::string farbName(int f) {
    std::string n = farbText(stil(kFarbStile), f);
    if (n.empty() && f >= 1 && f <= 4) {
        static const char* const franz[] = {"Kreuz", "Pik", "Herz", "Karo"};
        n = franz[f - 1];
    }
    return n;
}

void kartenName(const karte& k, std::string& text) {
    text = wertText(stil(kStile), k.t) + " " + farbText(stil(kFarbStile), k.f);
}

// Always uses style 1: the first letter of the value name followed by the suit glyph character
// 151+f.
void kartenKuerzel(const karte& k, std::string& text) {
    text = ersteZeichen(wertText(1, k.t), 1) + static_cast<char>(151 + k.f);
}

void kartenKuerzelKurz(const kurzkarte& k, std::string& text) { kartenKuerzel(karteErweitern(k), text); }

// Style 2 takes its suit glyphs from the range starting at 155+f; every other style uses 151+f.
void kartenKuerzelStil(const karte& k, std::string& text) {
    const int s = stil(kStile);
    const char glyph = static_cast<char>((s == 2 ? 155 : 151) + k.f);
    // The 10 keeps both digits.
    text = std::string(1, glyph) + " " + ersteZeichen(wertText(s, k.t), k.t == 7 ? 2 : 1);
}

// Builds a sound-file stem from Latin-1 text: umlauts are spelled out, separators and path
// characters become underscores, and %, comma and hyphen are dropped. For example, "Ich passe."
// becomes "Ich_passe_".
void dateiNameAusText(const std::string& text, std::string& name) {
    std::string r;
    for (const char ch : text) {
        switch (static_cast<uint8_t>(ch)) {
            case 0xE9:
                r += 'e';
                break;  // é
            case 0xC4:
            case 0xE4:
                r += "ae";
                break;  // Ä ä
            case 0xD6:
            case 0xF6:
                r += "oe";
                break;  // Ö ö
            case 0xDC:
            case 0xFC:
                r += "ue";
                break;  // Ü ü
            case ' ':
            case '.':
            case '?':
                r += '_';
                break;
            // A path separator or drive colon in a sentence must not leave the voice folder.
            case '/':
            case '\\':
            case ':':
                r += '_';
                break;
            case '%':
            case ',':
            case '-':
                break;
            default:
                r += ch;
                break;
        }
    }
    name = r;
}

// The name index is random among the clamped count; indices below umgebung.weiblich are female.
// Female voices start at 1 and the others at 4.
void gegnerName(int seat, TSpielerEintrag& name) {
    name.name = "";
    const int anzahl = num::clamp(umgebung.gegnerAnzahl, 1, kGegnerNamen);
    const int i = rnd::optik::random(anzahl);
    const bool female = i < umgebung.weiblich;
    name.name = umgebung.gegnerNamen[i].str();
    name.weiblich = female ? 1 : 0;
    int voice;
    if (cg.spielId == spiele::kSchnapsen || cg.spielId == spiele::kSechsundsechzig) {
        voice = rnd::optik::random(2) + (female ? 1 : 4);
        // Two seats only: the opponent must not sound like seat 1.
        if (seat == 2 && voice == cg.spieler.at(1).stimme)
            voice = (voice == 1 || voice == 4) ? voice + 1 : voice - 1;
    } else {
        voice = rnd::optik::random(3) + (female ? 1 : 4);
    }
    name.stimme = static_cast<uint8_t>(voice);
}

// For example, voice 3 and stem "Ich_passe_" give "data/sound/3/Ich_passe_.wav".
void sprachDatei(const std::string& name, int seat, std::string& path) {
    path = "data/sound/" + text::fromInt(stimme(seat)) + "/" + name + ".wav";
}

namespace {

std::string stamm(const std::string& text) {
    std::string s;
    dateiNameAusText(text, s);
    return s;
}

// Queues one sample; only the first sample of an utterance carries the text along.
struct Einreihen {
    int seat;
    std::string mitText;
    void operator()(const std::string& stem) {
        std::string path;
        sprachDatei(stem, seat, path);
        seams::sprachEinreihen(path, mitText, seat);
        // The text is cleared after the first sample, so later samples of the same utterance carry
        // none.
        mitText.clear();
    }
};

bool endetMit(const std::string& s, const std::string& e) {
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

}  // namespace

// The '%' in satz is replaced by text, and the stems follow its position. For example, satz "Ich
// sage %" with text "18" shows "Ich sage 18" and speaks "Ich_sage_" then "18". A leading % speaks
// the text first. "%?" speaks the text's stem plus "_". text returns as the shown string.
void platzhalter(std::string& text, const std::string& satz, int seat, bool mitnehmen) {
    const size_t p = satz.find('%');
    std::string gezeigt;
    std::vector<std::string> stems;
    if (p == std::string::npos) {
        gezeigt = satz;
        stems = {stamm(satz)};
    } else if (satz == "%?") {
        gezeigt = text + "?";
        stems = {stamm(text) + "_"};
    } else {
        gezeigt = satz.substr(0, p) + text + satz.substr(p + 1);
        if (p == 0)
            stems = {stamm(text), stamm(satz)};
        else
            stems = {stamm(satz), stamm(text)};
    }
    Einreihen reihe{seat, mitnehmen ? gezeigt : std::string()};
    for (const auto& st : stems) reihe(st);
    text = gezeigt;
}

// Splits at single spaces; the empty pieces from doubled or trailing spaces are skipped. The loop
// ends once a passes the end of the string.
void wortweiseSagen(const std::string& text, int seat, bool mitnehmen) {
    Einreihen reihe{seat, mitnehmen ? text : std::string()};
    size_t a = 0;
    while (a <= text.size()) {
        size_t e = text.find(' ', a);
        if (e == std::string::npos) e = text.size();
        if (e > a) reihe(stamm(text.substr(a, e - a)));
        a = e + 1;
    }
}

// Splits at every '-'. For example, "Farb-Solo" becomes the pieces "Farb" and "Solo", spoken as
// "Farb_" and then "_Solo".
void ansageSagen(const std::string& text, int seat, bool mitnehmen) {
    Einreihen reihe{seat, mitnehmen ? text : std::string()};
    std::vector<std::string> teile;
    size_t a = 0;
    while (true) {
        const size_t e = text.find('-', a);
        teile.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 1;
    }
    for (size_t i = 0; i < teile.size(); ++i) {
        std::string s = stamm(teile[i]);
        // The recorded pieces: "_Solo", "_Wenz", "_Geier", and a first word that others follow.
        if (teile[i] == "Solo" || teile[i] == "Wenz" || teile[i] == "Geier") s = "_" + s;
        if (i == 0 && teile.size() > 1) s += "_";
        reihe(s);
    }
}

// With nachNummer the order is simply 1..n, or n..1 when counter-clockwise. Otherwise it starts
// beside the dealer and ends with the dealer: n=4 and dealer 2 give 3,4,1,2 clockwise and 1,4,3,2
// counter-clockwise. A dealer outside 1..n counts as 1.
void gebeFolge(int n, int geber, bool nachNummer, bool gegenUhr, int folge[6]) {
    n = n < 1 ? 1 : (n > 6 ? 6 : n);
    int seat = geber < 1 || geber > n ? 1 : geber;
    for (int i = 0; i < n; ++i) {
        if (nachNummer) {
            folge[i] = gegenUhr ? n - i : i + 1;
            continue;
        }
        seat = gegenUhr ? (seat == 1 ? n : seat - 1) : (seat == n ? 1 : seat + 1);
        folge[i] = seat;
    }
}

// code 1 speaks the whole text as one sample and 4 speaks it word by word. 100 speaks it whole
// when its file exists, or else splits off a trailing "solo". 101 speaks an announcement in
// pieces. 10 and above fetch a sentence for the seat's voice and fill its placeholder. The queue
// is only tested for code 1 and above.
void sagen(const std::string& text, int seat, int code, bool flag) {
    bool belegt = false;
    if (code >= 1) belegt = seams::sprachQueue(0) != 0;
    // While a sentence still plays, the text travels with the queued sample and its bubble shows
    // when the sound manager plays it (calling here again).
    std::string gezeigt = text;
    Einreihen reihe{seat, belegt ? text : std::string()};

    if (code == 1) {
        reihe(stamm(text));
    } else if (code == 4) {
        wortweiseSagen(text, seat, belegt);
    } else if (code == 100) {
        std::string path;
        sprachDatei(stamm(text), seat, path);
        std::error_code ec;
        // The error_code overload makes a filesystem error count as a missing file instead of
        // throwing. For example, a missing "Farbsolo" is spoken as "Farb_" and then "_solo".
        if (std::filesystem::exists(std::filesystem::path(text::toUtf8(path)), ec)) {
            reihe(stamm(text));
        } else if (endetMit(text, "solo")) {
            reihe(stamm(text.substr(0, text.size() - 4)) + "_");
            reihe("_solo");
        }
    } else if (code == 101) {
        ansageSagen(text, seat, belegt);
    } else if (code >= 10 && seat >= 1 && seat <= 6) {
        const std::string satz = seams::satzHolen(stimme(seat), code);
        platzhalter(gezeigt, satz, seat, belegt);
    }

    // A queued text gets its bubble later, so nothing is shown now; seats outside the bubble slots
    // never get one.
    if (belegt || seat < 0 || seat >= kBlasenSlots) return;
    if (blasen.entwicklerAnzeige && blasen.entwicklerAnzeige()) return;
    int16_t dialog = 0, element = 0;
    if (blasen.zeigen) {
        if (!blasen.zeigen(seat, "?" + gezeigt, dialog, element)) return;
    } else {
        // The seat's own bubble beside its cards: dialog 0 and the seat as element let the
        // game step close it when its time has run out.
        panel::text(seat, "?" + gezeigt);
        element = static_cast<int16_t>(seat);
    }
    auto& b = cg.sprechblasen;
    // The counter is incremented through uint32_t, so it wraps instead of overflowing a signed
    // value.
    b.zaehler = static_cast<int32_t>(static_cast<uint32_t>(b.zaehler) + 1u);
    b.zustand[seat] = 3;
    auto& slot = b.slot[seat];
    slot.start = ticks::now();
    int64_t dauer = umgebung.blasenZeit;
    // Exchanging the trump card in Schnapsen is said in passing.
    if (cg.spielId == spiele::kSchnapsen && (cg.schnapsen.tauschMarke || cg.phase.schritt == 77) &&
        gezeigt.find("tausche") != std::string::npos)
        dauer = 0;
    if (seams::pokerSpeedUpActive()) {
        const float f = seams::pokerSpeedFactor();
        // Only a positive speed factor shortens the time. For example, blasenZeit 3000 with factor
        // 2 gives 1500.
        if (f > 0) dauer = num::round(static_cast<double>(umgebung.blasenZeit) / f);
    }
    // A negative duration is stored as 0.
    slot.dauer = static_cast<uint32_t>(dauer < 0 ? 0 : dauer);
    slot.dialog = dialog;
    slot.element = flag ? 0 : element;

    // Black Jack keeps the shown text in the seat's record, in both of its arrays.
    if (cg.spielId == spiele::kBlackJack && seat >= 1 && seat <= 6) {
        // Both arrays get the same text and their textWert is reset to 0.
        for (auto* bjSitze : {&cg.blackjack.sitz, &cg.blackjack.sicht}) {
            bjSitze->at(seat).text = gezeigt;
            bjSitze->at(seat).textWert = 0;
        }
    }
}

}  // namespace gtool
