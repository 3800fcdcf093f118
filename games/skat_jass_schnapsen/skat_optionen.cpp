// The Skat option pages read into `cg.skat.optionen` and written back, the standard rules, the
// ISkO box, and the computer characters of ch.txt.
#include <algorithm>

#include "core/central.h"
#include "games/skat_jass_schnapsen/skat.h"
#include "games/skat_jass_schnapsen/skat_bewertung.h"
#include "gui/pvl.h"
#include "platform/fileio.h"
#include "platform/text.h"

namespace skat {

// Dialog ids of the option pages; every helper below treats an id of 0 or less as a page that is
// not there.
Seiten seiten;
// The ch.txt record used when the characters list is missing or reports nothing chosen (an index
// below 1).
int standardCharakter = 2;

namespace {

// Element ids of the pages. The ones the shell has no fixed id for are ours: the Bock/Ramsch
// page's further boxes and lists, the ISkO box and the characters list of the main page.
namespace haupt {
// The own limit in eigeneZahl is read whenever it exists, but a checked limit18, limit36 or
// limit72 box overrides it.
constexpr int liste = 4, limit18 = 8, limit36 = 9, limit72 = 10, eigene = 11, eigeneZahl = 19;
// wertung1 and geber1 each start a run of boxes: wertung1..wertung1+3 give wertung 1..4,
// geber1..geber1+2 give ersterGeber 1..3.
constexpr int geber1 = 14, zufall = 17, rum = 21, spitze = 22, grand20 = 23, kontraRe = 24, bockRamsch = 25,
              umGeld = 26, wertung1 = 31, isko = 37;
}  // namespace haupt
namespace kontra {
// nachStich is never read; it is only written as the opposite of nachSpielansage so the radio pair
// shows one choice.
constexpr int mit = 4, mitRe = 5, alle = 6, nachAnsage = 9, nachStich = 10;
}
// The Bock/Ramsch page as the shell builds it: its two choosers take three elements each beside
// them (their arrows and text), the radio pair its group after it.
namespace bock {
// bockrunden and ramschrunden are the two choosers, read by their top index; letzterStich is only
// written, as the partner of meisteAugen.
constexpr int eingepasst = 4, kontraVerloren = 5, ghGewonnen = 6, ghVerloren = 7, nach6060 = 8, ueber100 = 9,
              schneider = 10, abschluss = 11, bockrunden = 15, ramschrunden = 19, bubenSchieben = 23,
              jungfrau = 24, grandHand = 25, durchmarsch = 26, meisteAugen = 28, letzterStich = 29,
              keinerReizt = 32;
}
namespace geld {
// First of four boxes cent1..cent1+3, mapped to geldProPunkt 1..4.
constexpr int cent1 = 4;
}

// The check boxes that are one option byte each, read and written alike.
struct Box {
    // Member pointers, so the page id is looked up in `seiten` at each call and the table stays
    // right after the page ids are set.
    int Seiten::*seite;
    int element;
    uint8_t TSkatOptionen::*feld;
};
// Read and written by walking this one table, so each entry here behaves the same both ways; the
// stored values are 0 or 1.
const Box kBoxen[] = {
    {&Seiten::haupt, haupt::liste, &TSkatOptionen::liste},
    {&Seiten::haupt, haupt::eigene, &TSkatOptionen::eigene},
    {&Seiten::haupt, haupt::rum, &TSkatOptionen::rum},
    {&Seiten::haupt, haupt::spitze, &TSkatOptionen::spitze},
    {&Seiten::haupt, haupt::grand20, &TSkatOptionen::grand20},
    {&Seiten::haupt, haupt::kontraRe, &TSkatOptionen::kontraRe},
    {&Seiten::haupt, haupt::bockRamsch, &TSkatOptionen::bockRamsch},
    {&Seiten::haupt, haupt::umGeld, &TSkatOptionen::umGeld},
    {&Seiten::kontra, kontra::mit, &TSkatOptionen::mitKontra},
    {&Seiten::kontra, kontra::mitRe, &TSkatOptionen::mitKontraRe},
    {&Seiten::kontra, kontra::alle, &TSkatOptionen::mitKontraAlle},
    {&Seiten::kontra, kontra::nachAnsage, &TSkatOptionen::nachSpielansage},
    {&Seiten::bock, bock::eingepasst, &TSkatOptionen::beiEingepasst},
    {&Seiten::bock, bock::kontraVerloren, &TSkatOptionen::kontraVerloren},
    {&Seiten::bock, bock::ghVerloren, &TSkatOptionen::grandHandVerloren},
    {&Seiten::bock, bock::ghGewonnen, &TSkatOptionen::grandHandGewonnen},
    {&Seiten::bock, bock::keinerReizt, &TSkatOptionen::ramschKeinerReizt},
    {&Seiten::bock, bock::nach6060, &TSkatOptionen::nach6060},
    {&Seiten::bock, bock::ueber100, &TSkatOptionen::ueber100},
    {&Seiten::bock, bock::schneider, &TSkatOptionen::schneider},
    {&Seiten::bock, bock::abschluss, &TSkatOptionen::spielabschluss},
    {&Seiten::bock, bock::bubenSchieben, &TSkatOptionen::bubenSchieben},
    {&Seiten::bock, bock::jungfrau, &TSkatOptionen::jungfrauAnsagen},
    {&Seiten::bock, bock::grandHand, &TSkatOptionen::grandHand},
    {&Seiten::bock, bock::durchmarsch, &TSkatOptionen::durchmarsch},
    {&Seiten::bock, bock::meisteAugen, &TSkatOptionen::skatMeisteAugen},
};

pvl::TPVLApplication* app() { return central::dienste.app; }
// True only with an application, a page id above 0 and an element the shell accepts; the helpers
// below then do nothing or return their fallback.
bool da(int d, int e) { return app() && d > 0 && app()->validElement(d, e); }

// A missing box returns `alt`, so reading through it keeps the stored option unchanged.
uint8_t box(int d, int e, uint8_t alt) {
    return da(d, e) ? static_cast<uint8_t>(app()->isChecked(d, e)) : alt;
}
void boxSetzen(int d, int e, bool v) {
    if (da(d, e)) app()->SetBoolean(d, e, v);
}
// Returns the list's top index, or `alt` when the list is absent.
int liste(int d, int e, int alt) {
    if (!da(d, e)) return alt;
    int v = 0;
    app()->ReadTopIndex(d, e, v);
    return v;
}
void listeSetzen(int d, int e, int v) {
    if (da(d, e)) app()->chooseLine(d, e, v);
}
void freigeben(int d, int e, bool v) {
    if (da(d, e)) app()->SetEnabled(d, e, v);
}

// ch.txt, read once: its text, or empty when it could not be read.
const std::string& charakterDatei(const std::string& datei) {
    static std::string gelesenAus;
    static std::string inhalt;
    static bool gelesen = false;
    if (gelesen && gelesenAus == datei) return inhalt;
    gelesen = true;
    gelesenAus = datei;
    inhalt.clear();
    // On a failed read every field lookup fails later, so each character value comes out 0.
    if (!fileio::readAll(fileio::local(datei), inhalt)) {
        inhalt.clear();
        if (app()) app()->wrp2("skat.charakterFeldLesen: " + datei + " fehlt, neutrale Spieler");
    }
    return inhalt;
}

// Field text to an integer clamped to [-1000, 1000]: "2500" gives 1000, "-3" gives -3, a missing
// field or non-number gives 0.
int charakterWert(const std::string& datei, int record, int item) {
    std::string t;
    charakterFeldLesen(datei, record, item, t);
    int64_t v = 0;
    if (!text::toInt(t, v)) return 0;  // neutral: the value has no effect
    return static_cast<int>(std::clamp<int64_t>(v, -1000, 1000));
}

// Sets only these six numbers; every check box field keeps its value.
void grundwerteSetzen(TSkatOptionen& o) {
    o.wertung = 1;
    o.limit = 36;
    o.grandGrundwert = 24;
    o.bockrunden = 1;
    o.ramschrunden = 1;
    o.geldProPunkt = 1;
}

}  // namespace

// Records are split by ';' and items by ','; record counts from 1, item from 0, item 0 being the
// label. Example: "A,1,2;B,3,4" with record 2, item 1 skips past the first ';' to "B", past the
// next ',' to "3", and stops at the following ',', giving "3".
bool charakterFeld(const std::string& inhalt, int record, int item, std::string& text) {
    text.clear();
    size_t pos = 0;
    for (int r = 1; r < record; ++r) {
        pos = inhalt.find(';', pos);
        if (pos == std::string::npos) return false;
        ++pos;
    }
    for (int i = 0; i < item; ++i) {
        const size_t komma = inhalt.find_first_of(",;", pos);
        // A ';' reached before enough commas means the record has fewer items than asked for.
        if (komma == std::string::npos || inhalt[komma] == ';') return false;
        pos = komma + 1;
    }
    const size_t ende = inhalt.find_first_of(",;", pos);
    // The file's last field runs to the end of the text.
    text = inhalt.substr(pos, ende == std::string::npos ? std::string::npos : ende - pos);
    return true;
}

void charakterFeldLesen(const std::string& datei, int record, int item, std::string& text) {
    charakterFeld(charakterDatei(datei), record, item, text);
}

std::vector<std::string> charakterNamen() {
    const std::string& inhalt = charakterDatei(skat_1::datenOrdner + "ch.txt");
    std::vector<std::string> namen;
    std::string t;
    // A record counts when all seven values are there; its name is the last line of its label
    // (the file's first record carries the file's description before it).
    for (int r = 1; charakterFeld(inhalt, r, 7, t); ++r) {
        charakterFeld(inhalt, r, 0, t);
        // Takes the text after the last CR or LF of the label.
        const size_t zeile = t.find_last_of("\r\n");
        if (zeile != std::string::npos) t = t.substr(zeile + 1);
        const size_t a = t.find_first_not_of(" \t"), b = t.find_last_not_of(" \t");
        // A label of only blanks becomes "Spieler " with the record number.
        namen.push_back(a == std::string::npos ? "Spieler " + text::fromInt(r) : t.substr(a, b - a + 1));
    }
    return namen;
}

void grundwerteWennLeer() {
    TSkatOptionen& o = cg.skat.optionen;
    // wertung 0 marks options that were never filled; a filled record has wertung 1 to 4.
    if (o.wertung == 0) grundwerteSetzen(o);  // a record never filled: the standard rules
}

void optionenLesen(bool ohneDialog) {
    TSkatOptionen& o = cg.skat.optionen;
    grundwerteWennLeer();
    const std::string datei = skat_1::datenOrdner + "ch.txt";
    // The character values are set before the ohneDialog check, so they are loaded even without a
    // dialog.
    int index = liste(seiten.haupt, seiten.charakterListe, standardCharakter);
    if (index < 1) index = standardCharakter;  // a list with nothing chosen
    // Seats 1 to 3 all get the same character record.
    for (int s = 1; s <= 3; ++s) {
        TSkatCharakter& c = cg.sitzEinstellungen.at(s).skat;
        c.index = index;
        // Items 1 to 7 of the record feed these fields; item 0 is the name.
        c.krafe = charakterWert(datei, index, 7);
        c.wafe = charakterWert(datei, index, 6);
        c.reizen = charakterWert(datei, index, 1);
        c.reizenr = charakterWert(datei, index, 2);
        c.wahrs = charakterWert(datei, index, 3);
        c.wahr0 = charakterWert(datei, index, 4);
        c.kont = charakterWert(datei, index, 5);
    }
    if (ohneDialog || !app()) return;
    const int h = seiten.haupt, b = seiten.bock, g = seiten.geld;
    for (const Box& x : kBoxen) o.*x.feld = box(seiten.*x.seite, x.element, o.*x.feld);
    for (int i = 0; i < 4; ++i)
        if (box(h, haupt::wertung1 + i, 0)) o.wertung = i + 1;
    // Example: the field shows "250" and no fixed box is checked: n is cut to 200, the field is
    // rewritten to "200" and limit becomes 200; a negative number gives 0.
    if (da(h, haupt::eigeneZahl)) {
        int64_t n = 0;
        text::toInt(app()->GetCaption(h, haupt::eigeneZahl, true), n);
        if (n > 200) {
            n = 200;
            app()->SetCaption(h, haupt::eigeneZahl, "200");
        }
        o.limit = static_cast<int32_t>(std::max<int64_t>(n, 0));
    }
    if (box(h, haupt::limit18, 0)) o.limit = 18;
    if (box(h, haupt::limit36, 0)) o.limit = 36;
    if (box(h, haupt::limit72, 0)) o.limit = 72;
    for (int i = 0; i < 3; ++i)
        if (box(h, haupt::geber1 + i, 0)) o.ersterGeber = i + 1;
    if (box(h, haupt::zufall, 0)) o.ersterGeber = 0;
    // Derived from grand20 just read from its box.
    o.grandGrundwert = o.grand20 ? 20 : 24;
    // A missing list keeps the stored count, still held to 1..5.
    o.bockrunden = std::clamp(liste(b, bock::bockrunden, o.bockrunden), 1, 5);
    o.ramschrunden = std::clamp(liste(b, bock::ramschrunden, o.ramschrunden), 1, 5);
    for (int i = 0; i < 4; ++i)
        if (box(g, geld::cent1 + i, 0)) o.geldProPunkt = i + 1;
}

void optionenSchreiben() {
    if (!app()) return;
    const TSkatOptionen& o = cg.skat.optionen;
    const int h = seiten.haupt, k = seiten.kontra, b = seiten.bock, g = seiten.geld;
    for (const Box& x : kBoxen) boxSetzen(seiten.*x.seite, x.element, o.*x.feld);
    // Radio groups are written so only the box matching the stored value is checked; e.g. wertung
    // 2 checks wertung1+1 alone.
    for (int i = 0; i < 4; ++i) boxSetzen(h, haupt::wertung1 + i, o.wertung == i + 1);
    // With eigene the number field shows the limit and all three fixed limit boxes are cleared;
    // without it, e.g. limit 36 checks only limit36.
    if (o.eigene && da(h, haupt::eigeneZahl)) app()->SetCaption(h, haupt::eigeneZahl, text::fromInt(o.limit));
    boxSetzen(h, haupt::limit18, !o.eigene && o.limit == 18);
    boxSetzen(h, haupt::limit36, !o.eigene && o.limit == 36);
    boxSetzen(h, haupt::limit72, !o.eigene && o.limit == 72);
    for (int i = 0; i < 3; ++i) boxSetzen(h, haupt::geber1 + i, o.ersterGeber == i + 1);
    boxSetzen(h, haupt::zufall, o.ersterGeber == 0);
    boxSetzen(k, kontra::nachStich, !o.nachSpielansage);
    listeSetzen(b, bock::bockrunden, o.bockrunden);
    listeSetzen(b, bock::ramschrunden, o.ramschrunden);
    boxSetzen(b, bock::letzterStich, !o.skatMeisteAugen);
    for (int i = 0; i < 4; ++i) boxSetzen(g, geld::cent1 + i, o.geldProPunkt == i + 1);
    // The own number field can be edited only while eigene is on.
    freigeben(h, haupt::eigeneZahl, o.eigene);
    boxSetzen(h, haupt::isko, iskoRegeln(o));
    // every seat plays the character the list showed at the match's start
    const int charakter = cg.sitzEinstellungen.at(2).skat.index;
    // An index below 1 leaves the list as it stands.
    if (charakter >= 1) listeSetzen(h, seiten.charakterListe, charakter);
}

void standardRegeln() {
    // Reads the dialog first, so options outside the ISkO set keep what is shown, then clears the
    // extras and writes everything back.
    optionenLesen(false);
    TSkatOptionen& o = cg.skat.optionen;
    o.rum = o.spitze = o.grand20 = 0;
    o.grandGrundwert = 24;
    o.kontraRe = o.mitKontra = o.mitKontraRe = o.mitKontraAlle = 0;
    o.bockRamsch = 0;
    o.wertung = 1;
    optionenSchreiben();
    // The values just set pass iskoRegeln, so the box is checked.
    boxSetzen(seiten.haupt, haupt::isko, true);
}

bool iskoRegeln(const TSkatOptionen& o) {
    // True only when rum, spitze, grand20, kontraRe and bockRamsch are all off and wertung is 1.
    return !o.rum && !o.spitze && !o.grand20 && !o.kontraRe && !o.bockRamsch && o.wertung == 1;
}

void optionenAbgleichen() {
    optionenLesen(false);
    const TSkatOptionen& o = cg.skat.optionen;
    boxSetzen(seiten.haupt, haupt::isko, iskoRegeln(o));
    freigeben(seiten.haupt, haupt::eigeneZahl, o.eigene);
    // The rule pages are locked while a match runs.
    const bool frei = cg.spielId != spiele::kSkat || cg.spielliste.runden == 0;
    for (int d : {seiten.kontra, seiten.bock})
        if (app() && d > 0 && app()->validDialog(d)) app()->AbleChilds(d, 0, frei);
}

}  // namespace skat
