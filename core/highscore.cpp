/*
 * Loads, checks, saves and edits the highscore tables held in a THighscore record, and builds the
 * result text shown when a match ends. highscoreLaden reads hs.dat and checks each list on its own
 * with pruefenListe. A damaged list keeps what memory holds. Then either the whole file is set
 * aside (verwerfen) or the file is set aside and the lists that passed are written back
 * (teilweise). The file-wide record verworfen lets highscoreSpeichern hold back writes over a
 * refused file. spielergebnis collects names and sums from the central record and game-specific
 * values from the anbindung hooks, and formats them with spielergebnisText.
 */
#include "core/highscore.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>

#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "core/spielliste.h"
#include "gui/pvl.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/num.h"

namespace highscore {

// Width of a name for spielerName's trimming: the application's charwidth when there is one, else
// 0.9 per byte of the string.
std::function<double(const std::string&)> textBreite = [](const std::string& s) {
    if (central::dienste.app) return static_cast<double>(central::dienste.app->charwidth(s));
    return 0.9 * static_cast<double>(s.size());
};

namespace {

// Game ids this file treats specially; they also index the highscore tables.
constexpr int kRomme = 3, kCanasta = 4, kSchnapsen = 7, kPoker = 8, kBlackJack = 9, kSechsundsechzig = 10,
              kSiebzehnUndVier = 11, kJass = 12;

// The entry is cleared first so no field of the entry it replaces survives into the saved bytes.
void setzen(THighscoreEintrag& e, int platz, int32_t punkte, const std::string& name, uint8_t leer) {
    e = THighscoreEintrag{};
    e.platz = static_cast<uint8_t>(platz);
    e.punkte = punkte;
    e.name.assign(name);
    e.leer = leer;
}

// Level 1 and 2 have their own words; any other level reads as the top one.
std::string stufenName(int stufe) {
    switch (stufe) {
        case 1:
            return text::w("Anfänger");
        case 2:
            return "Normal";
        default:
            return "Profi";
    }
}

// The hs.dat that was refused, and what the tables held then. While they still hold exactly
// that, nothing was entered and hs.dat is not written: an empty list would stand where the
// player's file was. When the refused file could not be moved aside it is never written over.
struct Verworfen {
    // Absolute path of the refused file, compared against the save path by highscoreSpeichern.
    std::filesystem::path datei;
    // Raw bytes of the tables at the moment of refusal.
    std::string stand;
    // Set when setAside could not move the file; saving is then refused for the rest of the
    // session.
    bool gesperrt = false;
};
Verworfen verworfen;

// Both sides of the path comparison are made absolute; on an error the path is used as given.
std::filesystem::path absolut(const std::filesystem::path& p) {
    std::error_code ec;
    std::filesystem::path a = std::filesystem::absolute(p, ec);
    return ec ? p : a;
}

// The record's raw bytes are both the file content and the value compared against verworfen.stand.
std::string bytesVon(const THighscore& hs) {
    return std::string(reinterpret_cast<const char*>(&hs), sizeof hs);
}

void melden(const std::string& text) {
    // The error log keeps it after the box is gone, as for any other error of the program.
    fileio::appendMessage(fileio::local("errors.txt"), text);
    msgsink::show(text);
}

// Leaves hs as it was, records the refusal and always returns false, so highscoreLaden reports a
// failed load. An empty path from setAside means the file stayed in place.
bool verwerfen(const THighscore& hs, const std::filesystem::path& datei, const std::string& grund) {
    std::string t = text::w("Fehler beim Lesen der Highscores: data/settings/hs.dat ") + grund +
                    text::w(" und wird nicht übernommen.");
    const std::filesystem::path ziel = fileio::setAside(datei);
    verworfen = {absolut(datei), bytesVon(hs), ziel.empty()};
    if (ziel.empty()) {
        t += text::w(" Sie bleibt unverändert; die Highscores dieser Sitzung werden nicht gespeichert.");
    } else {
        t += text::w(" Sie wurde als data/settings/") + text::fromUtf8(ziel.filename().string()) +
             text::w(" aufbewahrt; die Highscorelisten beginnen leer.");
    }
    melden(t);
    return false;
}

// Some lists of the file failed: the file is kept aside whole first, then the lists that
// passed are taken and written as the new hs.dat, so the next start finds them.
bool teilweise(THighscore& hs, const THighscore& neu, const std::filesystem::path& datei, int schlecht,
               const std::string& fehler) {
    // The damaged file is set aside before anything is written, so the good lists saved below
    // never replace it.
    const std::filesystem::path ziel = fileio::setAside(datei);
    std::string t = text::w("Fehler beim Lesen der Highscores: In data/settings/hs.dat ") +
                    (schlecht == 1 ? "ist 1 Liste" : "sind " + text::fromInt(schlecht) + " Listen") +
                    " von " + text::fromInt(kHighscoreTabellen * kHighscoreStufen) +
                    text::w(" beschädigt (") + fehler + text::w("); die anderen wurden übernommen.");
    // hs takes the merged tables: passed lists from the file, failed ones from memory.
    hs = neu;
    if (ziel.empty()) {
        // The damaged file could not be moved: it is never written over in this session.
        verworfen = {absolut(datei), bytesVon(hs), true};
        t +=
            text::w(" Die Datei bleibt unverändert; die Highscores dieser Sitzung werden nicht gespeichert.");
    } else {
        t += text::w(" Die Datei wurde unverändert als data/settings/") +
             text::fromUtf8(ziel.filename().string()) +
             text::w(" aufbewahrt; die beschädigten Listen beginnen leer.");
        // verworfen was cleared at the start of highscoreLaden, so this save writes the merged
        // lists.
        highscoreSpeichern(hs);
    }
    melden(t);
    // False even though some lists were taken, so the caller knows the load was not clean.
    return false;
}

}  // namespace

// Checks list g at level l and returns the first fault with its place, or "" when the list passes.
// Each slot must be unused (0 points, place 0 or its own), a placeholder as zuruecksetzen writes
// (leer 1, 0 points, own place) or a result (leer 0, own place, p up to kBelegt, 1 ..
// hoechstePunkte points). Points must not rise down the list: 50 on place 1 and 60 on place 2
// fails at place 2. vorher starts at INT32_MAX so place 1 always passes that test.
std::string pruefenListe(const THighscore& hs, int g, int l) {
    const int32_t hoechstens = hoechstePunkte(g);
    int32_t vorher = INT32_MAX;
    for (int p = 1; p <= kHighscorePlaetze; ++p) {
        const THighscoreEintrag& e = hs.at(g, l, p);
        const std::string wo =
            "Liste " + text::fromInt(g) + "/" + text::fromInt(l) + ", Platz " + text::fromInt(p) + ": ";
        if (e.leer > 1) return wo + "Markierung " + text::fromInt(e.leer);
        if (e.name.len > 100) return wo + text::w("Namenslänge ") + text::fromInt(e.name.len);
        for (int i = 0; i < e.name.len; ++i) {
            const auto c = static_cast<unsigned char>(e.name.chars[i]);
            if (c < 32 || c == 127) return wo + "Steuerzeichen im Namen";
        }
        // Never written (a fresh record is all zeros) or moved down by an entry.
        const bool unbenutzt = e.punkte == 0 && (e.platz == 0 || e.platz == p);
        const bool platzhalter = e.leer == 1 && e.punkte == 0 && e.platz == p;
        const bool ergebnis =
            e.leer == 0 && e.platz == p && p <= kBelegt && e.punkte >= 1 && e.punkte <= hoechstens;
        if (!unbenutzt && !platzhalter && !ergebnis)
            return wo + text::fromInt(e.punkte) + " Punkte auf Platz " + text::fromInt(e.platz);
        if (e.punkte > vorher) return wo + "nicht absteigend geordnet";
        vorher = e.punkte;
    }
    return "";
}

// The first fault over every list, tables from 0 and levels from 1, or "" when all pass.
std::string pruefen(const THighscore& hs) {
    for (int g = 0; g < kHighscoreTabellen; ++g)
        for (int l = 1; l <= kHighscoreStufen; ++l) {
            std::string fehler = pruefenListe(hs, g, l);
            if (!fehler.empty()) return fehler;
        }
    return "";
}

// Upper bound of a result's points per table.
int32_t hoechstePunkte(int tabelle) {
    switch (tabelle) {
        case kSchnapsen:
        case kSechsundsechzig:
            // the Bummerl difference: a match ends when a seat has its limit, at most 200 ("Keine Grenze")
            return 200;
        case kHighscoreTabellen - 1:
            // With a bound of 0 no slot of the spare table can pass as a result, since a result
            // needs at least 1 point.
            return 0;  // the spare table is only ever reset
        default:
            // Every other game can play a match without a limit of rounds or points, and its sum
            // (or Poker's place code with the number of hands) has no bound but the field's.
            return INT32_MAX;
    }
}

bool highscoreLaden(THighscore& hs) {
    const auto path = fileio::local(kDatei);
    // Each load starts without a refusal, so the save below can write a missing file.
    verworfen = {};
    std::error_code ec;
    // symlink_status makes a dangling link count as present. A missing file is created from the
    // current tables first; if that fails the load fails.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec)) && !highscoreSpeichern(hs))
        return false;
    // A writer stopped before its rename leaves its temporary file beside hs.dat.
    fileio::recover(path.parent_path());
    // The size first: a file of another size is never read.
    const int64_t size = fileio::fileSize(path);
    // A negative size is not taken as a wrong size; the read below then decides.
    if (size >= 0 && size != static_cast<int64_t>(sizeof(THighscore)))
        return verwerfen(hs, path, "hat " + text::fromInt(size) + " statt 94080 Bytes");
    std::string buf;
    if (!fileio::readAll(path, buf, sizeof(THighscore)) || buf.size() != sizeof(THighscore))
        return verwerfen(hs, path, "kann nicht gelesen werden");
    auto neu = std::make_unique<THighscore>();
    std::memcpy(static_cast<void*>(neu.get()), buf.data(), sizeof(THighscore));
    // Every list has its own fixed place in the file, so one damaged list says nothing about the
    // others: those that pass their checks are taken, the rest keep what memory holds.
    std::string fehler;
    int schlecht = 0;
    for (int g = 0; g < kHighscoreTabellen; ++g)
        for (int l = 1; l <= kHighscoreStufen; ++l) {
            const std::string f = pruefenListe(*neu, g, l);
            if (f.empty()) continue;
            if (fehler.empty()) fehler = f;
            ++schlecht;
            // A failed list is replaced by the list memory holds, slot by slot.
            for (int p = 1; p <= kHighscorePlaetze; ++p) neu->at(g, l, p) = hs.at(g, l, p);
        }
    if (schlecht == 0) {
        hs = *neu;
        return true;
    }
    // Only when every list fails is the whole file refused; otherwise the passed lists are kept.
    constexpr int kListen = kHighscoreTabellen * kHighscoreStufen;
    if (schlecht == kListen) return verwerfen(hs, path, text::w("ist beschädigt (") + fehler + ")");
    return teilweise(hs, *neu, path, schlecht, fehler);
}

// Returns true when the file holds the tables afterwards or a refused file may stay as it is.
bool highscoreSpeichern(const THighscore& hs) {
    const auto path = fileio::local(kDatei);
    const std::string bytes = bytesVon(hs);
    // Against a refused file: no write at all while it is locked, and no write while the tables
    // still equal the refused state.
    if (!verworfen.datei.empty() && verworfen.datei == absolut(path)) {
        if (verworfen.gesperrt) return false;
        if (bytes == verworfen.stand) return true;
    }
    // every session's end saves the lists; unchanged ones cost no write
    if (fileio::writeIfChanged(path, bytes)) {
        // A successful write ends the refusal; later saves go through normally.
        verworfen = {};
        return true;
    }
    std::error_code ec;
    // A directory at the file's place gets its own hint in the message.
    const bool ordner = std::filesystem::is_directory(path, ec);
    msgsink::show(
        text::w("Fehler beim Schreiben der Highscores: data/settings/hs.dat wurde nicht geändert ") +
        text::w(ordner ? "(an ihrer Stelle steht ein gleichnamiger Ordner; entfernen oder benennen Sie "
                         "ihn um)."
                       : "(Datenträger voll oder schreibgeschützt)."));
    return false;
}

// Returns the place taken, 1 .. kBelegt, or 0 for a bad table, level, a score below 1 or a score
// too low for the list. The search stops at the first score not above the new one, so a tie goes
// above the old equal score. With 90, 70, 70, 40 a new 70 takes place 2. Places 2 .. kBelegt-1
// move down one, and the old place kBelegt drops out. Places after kBelegt are never touched.
int eintragen(THighscore& hs, int tabelle, int stufe, int32_t punkte, const std::string& name) {
    if (tabelle < 0 || tabelle >= kHighscoreTabellen || stufe < 1 || stufe > kHighscoreStufen || punkte < 1)
        return 0;
    int p = 1;
    while (p <= kBelegt && hs.at(tabelle, stufe, p).punkte > punkte) ++p;
    if (p > kBelegt) return 0;
    for (int q = kBelegt - 1; q >= p; --q) {
        hs.at(tabelle, stufe, q + 1) = hs.at(tabelle, stufe, q);
        // The moved entry takes its new place number, as pruefenListe requires platz == p.
        hs.at(tabelle, stufe, q + 1).platz = static_cast<uint8_t>(q + 1);
    }
    setzen(hs.at(tabelle, stufe, p), p, punkte, name, 0);
    return p;
}

std::string platzText(int platz) {
    return "Sie haben den " + text::fromInt(platz) + ". Platz in der Highscoreliste erreicht.";
}

// Saves only when an entry was made; returns "" otherwise.
std::string eintragenText(THighscore& hs, int tabelle, int stufe, int32_t punkte, const std::string& name) {
    const int p = eintragen(hs, tabelle, stufe, punkte, name);
    if (p == 0) return "";
    highscoreSpeichern(hs);
    return platzText(p);
}

// The game's own highscore sentence from the game registry, or "" when it has none.
std::string highscoreEintragen(const TCG& g) {
    const spiele::Eintrag* e = spiele::eintrag(g.spielId);
    std::string t;
    if (e && e->highscoreText) e->highscoreText(t);
    return t;
}

int tabelle(const TCG& g) {
    // The variant flags of the record tell only the game last started; the menu id names the
    // game chosen since.
    const int m = g.spielIdMenue;
    // The menu id names a variant of the started game when its base id matches; otherwise, or out
    // of range, the started game's id.
    return m < spiele::kAnzahl && spiele::basisId(m) == g.spielId ? m : g.spielId;
}

// A negative tabelle resets every table and a stufe of 0 or less every level. Each slot becomes a
// "Leer" placeholder on its own place, which pruefenListe accepts.
void zuruecksetzen(THighscore& hs, int tabelle, int stufe) {
    for (int g = 0; g < kHighscoreTabellen; ++g) {
        if (tabelle >= 0 && g != tabelle) continue;
        for (int l = 1; l <= kHighscoreStufen; ++l) {
            if (stufe > 0 && l != stufe) continue;
            for (int p = 1; p <= kHighscorePlaetze; ++p) setzen(hs.at(g, l, p), p, 0, "Leer", 1);
        }
    }
}

// The split limit outranks the pot limit: both set gives 3, pot only 2, neither 1.
int pokerStufe(bool potLimit, bool splitLimit) { return splitLimit ? 3 : (potLimit ? 2 : 1); }

std::string resetFrage(const std::string& spielName) {
    return "Soll die " + spielName + text::w(" Highscoreliste wirklich gelöscht werden?");
}
std::string resetFertig(const std::string& spielName) {
    return spielName.empty() ? text::w("Highscores wurden zurückgesetzt.")
                             : "Die " + spielName + text::w(" Highscoreliste wurde gelöscht.");
}

// Seats 1..6 take their name from names and other seats get "Spieler n"; a non-empty override
// wins. With fit the name is trimmed until its width times 11.5 fits 70 (narrow), 120 (Poker) or
// 125. Each pass drops the trailing point and one more character, then adds a point: "Johannes"
// becomes "Johanne." and then "Johann.". Trimming stops at one character.
std::string spielerName(const std::array<std::string, 6>& names, int player, bool fit, bool narrow,
                        const std::string& nameOverride, bool poker) {
    std::string name = "Spieler " + text::fromInt(player);
    if (player >= 1 && player <= 6) name = names[player - 1];
    if (!nameOverride.empty()) name = nameOverride;
    if (!fit) return name;
    const double limit = narrow ? 70 : (poker ? 120 : 125);
    bool cut = false;
    while (name.size() > 1 && textBreite(name) * 11.5 > limit) {
        if (name.back() == '.') name.pop_back();
        name.pop_back();
        name += ".";
        cut = true;
    }
    if (cut) {
        // "Hans ." reads as a stray point: the blank before it goes.
        while (name.size() >= 2 && name[name.size() - 2] == ' ') name.erase(name.size() - 2, 1);
        if (name.back() != '.') name += ".";
    }
    return name;
}

std::string spielerName(const TCG& g, int player, bool fit, bool narrow, const std::string& nameOverride) {
    std::array<std::string, 6> env;
    // envParam.namen is read from index 1 to 6.
    for (int s = 1; s <= 6; ++s) env[s - 1] = envParam.namen[s].str();
    return spielerName(env, player, fit, narrow, nameOverride, g.spielId == kPoker);
}

// 1-based positions of every highest value, so a tie gives several winners: {5, 9, 9} gives {2,
// 3}. Empty input gives no winner.
std::vector<int> gewinner(const std::vector<int32_t>& werte) {
    std::vector<int> w;
    if (werte.empty()) return w;
    const int32_t best = *std::max_element(werte.begin(), werte.end());
    for (size_t i = 0; i < werte.size(); ++i)
        if (werte[i] == best) w.push_back(static_cast<int>(i) + 1);
    return w;
}

std::string spielergebnisText(const Ergebnis& e) {
    // Seats past the shortest of names, konto and summe, or past 6, are not reported.
    const int n = static_cast<int>(std::min({e.namen.size(), e.konto.size(), e.summe.size(), size_t{6}}));
    auto name = [&](int s) { return s >= 1 && s <= n ? e.namen[s - 1] : "Spieler " + text::fromInt(s); };
    // The score list leaves a 0 cell blank; a sentence needs the number.
    auto pt = [&](int64_t v) { return spielliste::punkteText(e.spielId, v, true); };
    // Rommé and Canasta rank by konto, every other game by summe.
    const bool konto = e.spielId == kRomme || e.spielId == kCanasta;
    std::vector<int32_t> werte(konto ? e.konto.begin() : e.summe.begin(),
                               konto ? e.konto.begin() + n : e.summe.begin() + n);
    const std::vector<int> w = gewinner(werte);
    const int32_t best = w.empty() ? 0 : werte[w[0] - 1];

    std::string s;
    for (size_t i = 0; i < w.size(); ++i) {
        // Winners are joined by commas with " und " before the last: "A, B und C gewinnen".
        if (i > 0) s += (i + 1 == w.size()) ? " und " : ", ";
        s += name(w[i]);
    }
    s += w.size() == 1 ? " gewinnt" : " gewinnen";

    if (konto) {
        s += " das Spiel mit einem Punktestand von " + pt(best) + ".\r\r" + text::w("Punktestände: ");
        for (int i = 1; i <= n; ++i) s += "\r" + name(i) + ": " + pt(e.konto[i - 1]) + " Punkte";
    } else if (e.spielId == kSchnapsen || e.spielId == kSechsundsechzig) {
        s += " die Partie mit " + pt(best) + " Bummerl.\r ";
        for (int i = 1; i <= std::min(n, 2); ++i)
            s += "\r" + name(i) + ": " + pt(e.bummerl[i - 1]) + " Bummerl";
    } else if (e.spielId == kPoker || e.spielId == kBlackJack || e.spielId == kSiebzehnUndVier) {
        const int32_t score = n >= 1 ? e.summe[0] : 0;
        const bool bj = e.spielId != kPoker;
        // Poker's place code: 62347 gives place 7 - 6 = 1, level (2347) / 1000 = 2, and for place
        // 1 500 - 347 = 153 hands played.
        int rating = (score % 10000) / 1000;
        if (bj) {
            // Blackjack and Siebzehn und Vier count ten points per unit of money gained, never
            // below 0, and take their level from bjMinStufe.
            const int64_t punkte = std::max<int64_t>(0, (e.bjGeld - e.bjStartGeld) * 10);
            s = "Sie erreichen " + text::fromInt(punkte) + " Punkte und den " + text::fromInt(e.bjPlatz) +
                ". Platz mit " + spielliste::formatMoney(e.bjGeld, false) + ".";
            rating = e.bjMinStufe;
        } else {
            const int platz = 7 - score / 10000;
            const int spiele = platz == 1 ? 500 - score % 500 : score % 500;
            s = "Sie erreichen den " + text::fromInt(platz) + ". Platz nach " + text::fromInt(spiele) +
                (spiele == 1 ? " Spiel." : " Spielen.");
        }
        // Poker names the level only with six seats.
        if (n == 6 || bj)
            s += "\r\rGewerteter Schwierigkeitsgrad: " + stufenName(rating);
        else
            s += "\r\rSpiele mit weniger als 6 Spielern werden nicht in die Highscoreliste aufgenommen.";
    } else if (e.spielId == kJass) {
        // A team's total stands at its first seat, as in the score list's totals row.
        auto gesamt = [&](int team) { return team <= n ? e.konto[team - 1] : 0; };
        auto paar = [&](int team) { return name(team) + " und " + name(team + 2); };
        const int32_t p1 = gesamt(1), p2 = gesamt(2);
        // With a limit reached, a tie at the limit is given to team 2, since team 1 needs more
        // points.
        if (e.jassLimit >= 1 && std::max(p1, p2) >= e.jassLimit) {
            // Both at the goal after one booking: team 1 wins only with more, as the round said.
            s = paar(p1 > p2 ? 1 : 2) + " haben zuerst " + text::fromInt(e.jassLimit) +
                " Punkte erreicht und gewinnen die Partie.";
        } else {
            // Without a limit reached the team with more points wins, and equal points end the
            // match in a draw.
            s = "Nach " + text::fromInt(e.runden) + (e.runden == 1 ? " Runde haben " : " Runden haben ");
            s += p1 == p2 ? "beide Teams gleich viele Punkte. Die Partie endet unentschieden."
                          : paar(p1 > p2 ? 1 : 2) + " mehr Punkte und gewinnen die Partie.";
        }
        s += "\r\rGesamtpunkte: ";
        for (int team = 1; team <= 2; ++team)
            s += "\r" + paar(team) + ": " + text::fromInt(gesamt(team)) + " Punkte";
    } else {
        s += " das Spiel mit einem Gewinn von " + pt(best) + ".\r\rGewinn / Verlust: ";
        for (int i = 1; i <= n; ++i) s += "\r" + name(i) + ": " + pt(e.summe[i - 1]) + " Punkte";
    }
    return s;
}

// Hooks of the games and the table; each is checked before use, so a missing hook leaves its field
// as Ergebnis starts it.
Anbindung anbindung;

void spielergebnis(const TCG& g) {
    Ergebnis e;
    e.spielId = g.spielId;
    // The seat count is clamped to 1..6 before the lists are read.
    const int n = num::clamp(g.ablauf.anzSpieler, 1, 6);
    for (int s = 1; s <= n; ++s) {
        e.namen.push_back(spielerName(g, s, false));
        e.konto.push_back(g.spielliste.konto[s]);
        e.summe.push_back(g.spielliste.summe[s]);
    }
    if (anbindung.bummerl) e.bummerl = {anbindung.bummerl(1), anbindung.bummerl(2)};
    if (anbindung.jassLimit) e.jassLimit = anbindung.jassLimit();
    e.runden = g.spielliste.runden;
    e.bjPlatz = g.platz;
    if (anbindung.bjGeld) e.bjGeld = anbindung.bjGeld();
    if (anbindung.bjStartGeld) e.bjStartGeld = anbindung.bjStartGeld();
    if (anbindung.bjMinStufe) e.bjMinStufe = anbindung.bjMinStufe();
    const std::string text = spielergebnisText(e);

    pvl::TPVLApplication* app = central::dienste.app;
    // The help panel is hidden before the result box shows.
    if (app && app->validDialog(central::ids.helpPanel)) app->VsbDialog(central::ids.helpPanel, 0);
    if (anbindung.tischElementVerbergen) anbindung.tischElementVerbergen();
    const int id = g.spielId;
    // For game ids 1, 5, 6 and Jass the turn markers stay; for any other game the installed hook,
    // or the central routine, hides them.
    if (id != 1 && id != 5 && id != 6 && id != kJass) {
        if (anbindung.zugMarkenVerbergen)
            anbindung.zugMarkenVerbergen();
        else
            central::zugMarkenVerbergen(g);
    }
    // Without an application the text goes to the message sink instead of a box.
    if (app)
        app->msgbox(text, "Spielergebnis", 0, "!Weiter", 0, false);
    else
        msgsink::show(text);
}

// With nurAktuell only the current table is reset, after the player confirms when there is an
// application. For Poker only the current level is reset, chosen by the limit flags; other games
// reset every level. Without nurAktuell every table and level is reset with no question. Without
// an application no message follows.
void highscoreReset(TCG& g, bool nurAktuell) {
    pvl::TPVLApplication* app = central::dienste.app;
    const int id = tabelle(g);
    // Ids from 13 up have no display name and show as their number.
    const std::string name = id < 13 ? central::spielNamen.anzeige[id] : text::fromInt(id);
    const int frage = pvl::mbYesNo | pvl::mbDefaultNo;
    if (nurAktuell && app && app->msgbox(resetFrage(name), "Achtung", frage, "", 0, false) != pvl::idYes)
        return;
    const int stufe =
        nurAktuell && id == kPoker ? pokerStufe(g.poker.potLimit != 0, g.poker.splitLimit != 0) : 0;
    zuruecksetzen(g.highscore, nurAktuell ? id : -1, stufe);
    if (!app) return;
    if (nurAktuell) {
        app->msgbox(resetFertig(name), "Information", 0, "", 0, false);
        if (anbindung.listeAuffrischen) anbindung.listeAuffrischen();
    } else {
        app->msgbox(resetFertig(""), "Info", 0, "", 0, false);
    }
}

}  // namespace highscore
