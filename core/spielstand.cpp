#include "core/spielstand.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>
#include <vector>

#include "core/blockpruefung.h"
#include "core/central.h"
#include "core/envparam.h"
#include "core/spiele.h"
#include "gui/pvl.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/text.h"
#include "platform/ticks.h"

namespace spielstand {

Anbindung anbindung;

namespace {

constexpr size_t kTeil2 = kBildGroesse - kTeil1;  // 175,988: +17,788 .. +193,775

uint8_t* bild(TCG& g) { return reinterpret_cast<uint8_t*>(&g) + kBildAnfang; }

// A field of the saved image, read at its place in the central record.
template <class T>
T feld(const std::string& spiel, size_t cgOffset) {
    T v;
    std::memcpy(&v, spiel.data() + cgOffset - kBildAnfang, sizeof v);
    return v;
}

// The chip record that follows the image in a game file of the right size.
ChipSaveRecord chipTeil(const std::string& spiel) {
    ChipSaveRecord r;
    std::memcpy(static_cast<void*>(&r), spiel.data() + kBildGroesse, sizeof r);
    return r;
}

bool gueltigeSpielId(int id) { return (id >= 0 && id <= 9) || id == 12; }

std::string fehler(const std::string& was) { return "Fehler beim Laden des Spielstands: " + was; }

void melden(const std::string& text) { msgsink::show(text); }
// A load that failed is told under a title of its own: the box would otherwise keep the last
// box's title ("Speichern" when a save came before).
void ladeFehler(const std::string& text) { msgsink::show(text, "Laden"); }

std::string groesseFalsch(const std::string& was, int64_t ist, size_t soll) {
    return fehler("die " + was + " hat " + text::fromInt(ist) + " statt " +
                  text::fromInt(static_cast<int64_t>(soll)) + " Bytes.");
}

// Reads one file of the pair; its size is checked before it is read.
std::string lesen(const std::filesystem::path& p, const std::string& anzeige, size_t groesse,
                  std::string& out) {
    const int64_t ist = fileio::fileSize(p);
    if (ist < 0) return fehler("die Datei " + anzeige + " fehlt oder ist nicht lesbar.");
    if (ist != static_cast<int64_t>(groesse))
        return groesseFalsch(groesse == kSpielGroesse ? "Spieldatei" : "Dialogdatei", ist, groesse);
    if (!fileio::readAll(p, out, groesse))
        return fehler("die Datei " + anzeige + " fehlt oder ist nicht lesbar.");
    return "";
}

// An empty entry of the binding falls back to what session control and the GUI library offer.
pvl::TPVLDialog* ipanel() {
    if (anbindung.ipanel) return anbindung.ipanel();
    pvl::TPVLApplication* app = central::dienste.app;
    return app && app->validDialog(central::ids.ipanel) ? &app->dlg(central::ids.ipanel) : nullptr;
}
int frage(const std::string& text, const std::string& caption) {
    if (anbindung.frage) return anbindung.frage(text, caption);
    // The only question of a save is whether to overwrite one: "Nein" is the answer Enter gives.
    if (central::dienste.app)
        return central::dienste.app->msgbox(text, caption, pvl::mbYesNo | pvl::mbDefaultNo, "", 0, false);
    return 6;  // nobody to ask: a save the player asked for goes ahead
}
void info(const std::string& text, const std::string& caption) {
    if (anbindung.info)
        anbindung.info(text, caption);
    else if (central::dienste.app)
        central::dienste.app->msgbox(text, caption, 0, "", 0, false);
}
// A failed save gets a title of its own: the box would otherwise keep the last box's title.
void speicherFehler(const std::string& text) {
    if (anbindung.info || central::dienste.app)
        info(text, "Speichern");
    else
        melden(text);
}

// The system's reason for a failed write, in the words of its German messages; a reason without
// German words keeps the system's own.
std::string grundText(const std::error_code& ec) {
    if (!ec) return "";
    using std::errc;
    const std::pair<errc, const char*> texte[] = {
        {errc::permission_denied, "Keine Berechtigung"},
        {errc::operation_not_permitted, "Keine Berechtigung"},
        {errc::read_only_file_system, "Das Dateisystem ist nur lesbar"},
        {errc::no_space_on_device, "Kein Speicherplatz mehr auf dem Datenträger"},
        {errc::not_a_directory, "Ein Teil des Pfades ist kein Ordner"},
        {errc::no_such_file_or_directory, "Der Ordner fehlt"},
        {errc::is_a_directory, "An Stelle der Datei steht ein Ordner"},
        {errc::filename_too_long, "Der Dateiname ist zu lang"},
        {errc::file_too_large, "Die Datei ist zu groß"},
        {errc::too_many_files_open, "Zu viele offene Dateien"},
        {errc::too_many_files_open_in_system, "Zu viele offene Dateien"},
        {errc::io_error, "Eingabe-/Ausgabefehler"},
    };
    for (const auto& [code, wort] : texte)
        if (ec == code) return text::w(wort);
    if (ec == std::error_code(EDQUOT, std::generic_category()))
        return text::w("Das Speicherkontingent ist erschöpft");
    return text::w(ec.message());
}

void packen(TCG& g) {
    if (anbindung.stapelPacken)
        anbindung.stapelPacken(g);
    else if (central::dienste.packen)
        central::dienste.packen();
}
void entpacken(const TCG& g) {
    if (anbindung.stapelEntpacken)
        anbindung.stapelEntpacken(g);
    else if (central::dienste.entpacken)
        central::dienste.entpacken();
}

// The checks a load runs on a pair of files, over a copy of the running record: the message, or
// empty when the load takes the pair. With `angleichen` the game first brings the copy into this
// version's form, and the game file's bytes with it.
std::string paarPruefen(const TCG& g, std::string& spiel, const std::string& dialog, const std::string& name,
                        const std::string& code, bool angleichen) {
    std::string grund = spielPruefen(spiel);
    if (grund.empty()) grund = dialogPruefen(dialog);
    if (!grund.empty()) return grund;
    // The game checks its part in a whole record made of the file over the running one, so that
    // nothing of the file reaches the game before every check has passed.
    // One record serves every check: a save is checked each time it is written.
    static const auto kopie = std::make_unique_for_overwrite<TCG>();
    std::memcpy(static_cast<void*>(kopie.get()), &g, sizeof(TCG));
    std::memcpy(bild(*kopie), spiel.data(), kBildGroesse);
    const ChipSaveRecord chips = chipTeil(spiel);
    const spiele::Eintrag* e = spiele::eintrag(kopie->spielId);
    if (angleichen && e && e->geladenAngleichen && spiele::basisId(kopie->spielId) == kopie->spielId) {
        // What the game brings into this version's form is what is checked and applied.
        e->geladenAngleichen(*kopie, chips);
        std::memcpy(spiel.data(), bild(*kopie), kBildGroesse);
    }
    return geladenesSpielPruefen(*kopie, name, code, &chips);
}

}  // namespace

bool nameGueltig(const std::string& name) {
    if (name.empty() || name.size() > static_cast<size_t>(kNameMax) || name[0] == ' ') return false;
    for (unsigned char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == ' ' || c == '-' || c == '_' || c == '(' || c == ')' ||
                        (c >= 0xC0 && c != 0xD7 && c != 0xF7);  // Windows-1252 letters À..ÿ
        if (!ok) return false;
    }
    return true;
}

std::string spielCode(const TCG& g) {
    static const char* const codes[13] = {"mau", "ska", "swi", "rom", "can", "dok", "shk",
                                          "snp", "pok", "bjk", "snp", "bjk", "jas"};
    if (g.spielId >= 13) return "xxx";
    const std::string& code = central::spielNamen.code[g.spielId];
    // Only a code that can name a file is taken; else the game's own.
    return code.size() == 3 && nameGueltig(code) ? code : codes[g.spielId];
}

std::filesystem::path spielDatei(const std::filesystem::path& ordner, const std::string& name,
                                 const std::string& code) {
    return ordner / (text::toUtf8(name) + "." + code);
}
std::filesystem::path dialogDatei(const std::filesystem::path& ordner, const std::string& name,
                                  const std::string& code) {
    return ordner / (text::toUtf8(name) + "._" + code);
}

std::string spielPruefen(const std::string& spiel) {
    if (spiel.size() != kSpielGroesse)
        return groesseFalsch("Spieldatei", static_cast<int64_t>(spiel.size()), kSpielGroesse);
    const int id = feld<uint8_t>(spiel, offsetof(TCG, spielId));
    if (!gueltigeSpielId(id)) return fehler("unbekanntes Spiel " + text::fromInt(id) + ".");
    const int32_t spieler = feld<int32_t>(spiel, offsetof(TCG, ablauf) + offsetof(TAblauf, anzSpieler));
    if (spieler < 1 || spieler > 6) return fehler("Spielerzahl " + text::fromInt(spieler) + ".");
    for (int h = 1; h <= 20; ++h) {
        const int32_t anz = feld<int32_t>(
            spiel, offsetof(TCG, stapelListen) + sizeof(TStapelListe) * h + offsetof(TStapelListe, anz));
        if (anz < 0 || anz > kHandMax)
            return fehler("Stapel " + text::fromInt(h) + " hat " + text::fromInt(anz) + " Karten.");
    }
    const int32_t runden = feld<int32_t>(spiel, offsetof(TCG, spielliste) + offsetof(TSpielliste, runden));
    if (runden < 0) return fehler("Rundenzahl " + text::fromInt(runden) + ".");
    return "";
}

bool codePasst(const TCG& rec, const std::string& code) {
    // Every code a game's file can bear: its own, its variant's, a poker form's.
    static const char* const codes[13][4] = {{"mau"},
                                             {"ska"},
                                             {"swi"},
                                             {"rom"},
                                             {"can"},
                                             {"dok"},
                                             {"shk"},
                                             {"snp", "66_"},
                                             {"pok", "nlp", "plp", "slp"},
                                             {"bjk", "174"},
                                             {},
                                             {},
                                             {"jas"}};
    // A record holds a variant under the id of the game it runs as.
    const int id = spiele::basisId(rec.spielId);
    if (id < 0 || id != rec.spielId) return false;
    const std::string c = text::lower(code);
    for (const char* k : codes[id])
        if (k && c == k) return true;
    return false;
}

std::string geladenesSpielPruefen(const TCG& rec, const std::string& name, const std::string& code,
                                  const ChipSaveRecord* chips) {
    const int id = rec.spielId;
    const int anzeige = id == spiele::kSchnapsen && rec.schnapsen.sechsundsechzig   ? spiele::kSechsundsechzig
                        : id == spiele::kBlackJack && rec.blackjack.siebzehnUndVier ? spiele::kSiebzehnUndVier
                                                                                    : id;
    const std::string spiel = id < 13 ? central::spielNamen.anzeige[anzeige] : text::fromInt(id);
    if (!codePasst(rec, code))
        return fehler("die Datei " + name + "." + code + text::w(" enthält ein anderes Spiel (") + spiel +
                      ").");
    const spiele::Eintrag* e = spiele::eintrag(id);
    if (!e || !e->block) return "";
    const std::string detail = blockpruefung::pruefen(rec, *e->block, chips);
    if (detail.empty()) return "";
    return fehler("der Spielstand von " + spiel + text::w(" ist beschädigt (") + detail + ").");
}

std::string dialogPruefen(const std::string& dialog) {
    if (dialog.size() != kDialogGroesse)
        return groesseFalsch("Dialogdatei", static_cast<int64_t>(dialog.size()), kDialogGroesse);
    auto rec = std::make_unique<pvl::TPVLDialog>();
    std::memcpy(static_cast<void*>(rec.get()), dialog.data(), kDialogGroesse);
    const std::string grund = pvl::recordFault(*rec);
    return grund.empty() ? "" : fehler("die Dialogdatei ist beschädigt (" + grund + ").");
}

bool panelPasst(const pvl::TPVLDialog& live, const std::string& dialog) {
    int16_t anzahl = 0;
    static_assert(sizeof anzahl == sizeof live.ElementCount);
    std::memcpy(&anzahl, dialog.data() + offsetof(pvl::TPVLDialog, ElementCount), sizeof anzahl);
    return anzahl == live.ElementCount;
}

void dialogUebernehmen(pvl::TPVLDialog& live, const std::string& dialog) {
    // The string container is not saved: slot numbers and painters of another run mean nothing
    // here, so every element keeps this run's.
    struct Eigen {
        int32_t firstSlot;
        int16_t slotReserve;
        uint8_t pairedLines;
        uint8_t paintCall[8];
    };
    auto eigen = std::make_unique<Eigen[]>(pvl::MaxElements);
    for (int i = 1; i <= pvl::MaxElements; ++i) {
        const pvl::TPVLElement& e = live.el(i);
        eigen[i - 1].firstSlot = e.FirstSlot;
        eigen[i - 1].slotReserve = e.SlotReserve;
        eigen[i - 1].pairedLines = e.PairedLines;
        std::memcpy(eigen[i - 1].paintCall, e.PaintCall, sizeof e.PaintCall);
    }
    std::memcpy(static_cast<void*>(&live), dialog.data(), kDialogGroesse);
    for (int i = 1; i <= pvl::MaxElements; ++i) {
        pvl::TPVLElement& e = live.el(i);
        e.FirstSlot = eigen[i - 1].firstSlot;
        e.SlotReserve = eigen[i - 1].slotReserve;
        e.PairedLines = eigen[i - 1].pairedLines;
        std::memcpy(e.PaintCall, eigen[i - 1].paintCall, sizeof e.PaintCall);
    }
}

void ticksVerschieben(TCG& g, pvl::TPVLDialog* dialog, uint32_t now) {
    // The save's last frame was at tick + seit; every saved tick moves by the same amount, with
    // unsigned arithmetic so a wrap of the clock changes nothing.
    const uint32_t damals = g.schrittZeit.tick + static_cast<uint32_t>(g.schrittZeit.seit);
    const uint32_t delta = now - damals;
    g.schrittZeit.tick += delta;
    for (auto& s : g.sprechblasen.slot) s.start += delta;
    if (!dialog) return;
    dialog->Fade.Start += delta;
    for (int i = 1; i <= pvl::MaxElements; ++i) dialog->el(i).Fade.Start += delta;
}

std::string spielBild(TCG& g) {
    std::string bytes;
    spielBild(g, bytes);
    return bytes;
}

void spielBild(TCG& g, std::string& bytes) {
    if (anbindung.containerSichern) anbindung.containerSichern(g);
    if (anbindung.spiegelSichern) anbindung.spiegelSichern(g.spielId, g);
    packen(g);
    if (anbindung.tischModus) g.ablauf.tischModus = anbindung.tischModus();
    ChipSaveRecord chips{};
    if (anbindung.chipsSichern) anbindung.chipsSichern(chips);
    bytes.reserve(kSpielGroesse);
    bytes.assign(reinterpret_cast<const char*>(bild(g)), kBildGroesse);
    bytes.append(reinterpret_cast<const char*>(&chips), sizeof chips);
}

bool spielSpeichern(TCG& g, const std::filesystem::path& ordner, const std::string& name, bool silent) {
    const std::string regel = text::w("(bis zu ") + text::fromInt(kSpeicherNameMax) +
                              text::w(" Buchstaben, Ziffern, Leerzeichen, - _ ( )).");
    if (name.empty()) {
        speicherFehler(text::w("Fehler beim Speichern: bitte einen Namen für den Spielstand eingeben ") +
                       regel);
        return false;
    }
    if (!nameGueltig(name) || name.size() > static_cast<size_t>(kSpeicherNameMax)) {
        speicherFehler(text::w("Fehler beim Speichern: \"") + name + text::w("\" ist kein gültiger Name ") +
                       regel);
        return false;
    }
    const std::string code = spielCode(g);
    const auto spielPfad = spielDatei(ordner, name, code);
    const auto dialogPfad = dialogDatei(ordner, name, code);
    pvl::TPVLDialog* panel = ipanel();
    if (!panel) {
        speicherFehler("Fehler beim Speichern: der Spieltisch-Dialog fehlt.");
        return false;
    }
    fileio::recover(ordner);
    std::error_code ec;
    // The dialog first, then the game: the pair is written together.
    std::vector<fileio::Part> paar;
    paar.push_back({dialogPfad, std::string(reinterpret_cast<const char*>(panel), kDialogGroesse)});
    paar.push_back({spielPfad, spielBild(g)});
    // A save is written only when its own load takes it, as strictly as a load checks a file: the
    // player learns now that this moment cannot be kept, not when the match is lost. The check
    // leaves the bytes as they are (nothing is brought into this version's form).
    if (std::string grund = paarPruefen(g, paar[1].data, paar[0].data, name, code, false); !grund.empty()) {
        const std::string vorsatz = fehler("");
        if (grund.compare(0, vorsatz.size(), vorsatz) == 0) grund.erase(0, vorsatz.size());
        const bool alt = std::filesystem::is_regular_file(spielPfad, ec);
        speicherFehler(text::w("Fehler beim Speichern: dieser Moment des Spiels kann nicht gespeichert "
                               "werden, denn sein Spielstand ließe sich nicht laden: ") +
                       grund +
                       (alt ? text::w(" Der ältere Stand \"") + name + text::w("\" bleibt erhalten.") : ""));
        return false;
    }
    if (!silent && std::filesystem::exists(spielPfad, ec)) {
        const std::string q = "Soll der Spielstand \"" + name + text::w("\" überschrieben werden?");
        if (frage(q, "Spielstand existiert schon") != 6) return false;
    }
    const bool alterStand = std::filesystem::is_regular_file(spielPfad, ec);
    // Both go to temporary files first: a failure leaves the old pair as it was.
    std::error_code warum;
    if (!fileio::writeAllTogether(paar, &warum)) {
        // A journal left behind means the new pair was already committed: the old one is going.
        const bool behalten = alterStand && !std::filesystem::exists(fileio::journalFor(dialogPfad), ec);
        const std::string grund = grundText(warum);
        speicherFehler(text::w("Fehler beim Speichern: der Spielstand \"") + name +
                       "\" konnte nicht geschrieben werden" + (grund.empty() ? "" : " (" + grund + ")") +
                       (behalten ? text::w("; der ältere Stand bleibt erhalten.") : "."));
        return false;
    }
    if (!silent) info("Spielstand \"" + name + "\" wurde gespeichert.", "Speichern");
    return true;
}

bool spielLaden(TCG& g, const std::filesystem::path& ordner, const std::string& name,
                const std::string& code) {
    if (!nameGueltig(name) || code.size() != 3 || !nameGueltig(code)) {
        ladeFehler(fehler(text::w("ungültiger Name \"") + name + "." + code + "\"."));
        return false;
    }
    // A save that was stopped between its renames is finished first; one that cannot be
    // finished (its journal stays) would be a mix of two saves.
    fileio::recover(ordner);
    std::string spiel, dialog;
    const auto journal = fileio::journalFor(dialogDatei(ordner, name, code));
    std::error_code ec;
    std::string grund = std::filesystem::exists(journal, ec)
                            ? fehler("ein unterbrochenes Speichern von " + name + "." + code +
                                     " konnte nicht abgeschlossen werden.")
                            : std::string();
    if (grund.empty()) grund = lesen(spielDatei(ordner, name, code), name + "." + code, kSpielGroesse, spiel);
    if (grund.empty())
        grund = lesen(dialogDatei(ordner, name, code), name + "._" + code, kDialogGroesse, dialog);
    if (grund.empty()) grund = paarPruefen(g, spiel, dialog, name, code, true);
    pvl::TPVLDialog* panel = ipanel();
    if (grund.empty() && !panel) grund = fehler("der Spieltisch-Dialog fehlt.");
    if (!grund.empty()) {
        // The player is told which save it was and that nothing of it was taken or changed.
        const std::filesystem::path datei = spielDatei(ordner, name, code);
        ladeFehler(grund + "\r" +
                   text::fromUtf8((datei.parent_path().filename() / datei.filename()).generic_string()) +
                   text::w(" bleibt unverändert und wurde nicht geladen. Wähle einen "
                           "anderen Spielstand oder beginne ein neues Spiel."));
        return false;
    }

    // Everything is checked: from here on the pair is applied whole. The result box of the
    // round the player left goes with it.
    if (central::dienste.app) central::dienste.app->msgboxDrop();
    std::memcpy(bild(g), spiel.data(), kBildGroesse);
    if (anbindung.chipsLaden) anbindung.chipsLaden(chipTeil(spiel));
    entpacken(g);
    // The panel of a record written without the program's table (a test run, a tool) has none of
    // its elements: the live panel then starts as at a new game, and the game's restore shows
    // what its state needs.
    if (panelPasst(*panel, dialog))
        dialogUebernehmen(*panel, dialog);
    else
        central::panelGrundstellung(g);
    if (anbindung.containerLaden) anbindung.containerLaden(g);
    if (anbindung.pokerNachLaden) anbindung.pokerNachLaden();
    if (anbindung.spiegelLaden) anbindung.spiegelLaden(g.spielId, g);
    if (anbindung.setzeTischModus) anbindung.setzeTischModus(g.ablauf.tischModus);
    // The question shows only while it waits for its answer, as in play: a save made after the
    // human answered (the answer's cards still in the air, or a computer seat on turn since) still
    // holds its buttons, which wait hidden for the game's next question.
    const bool offen = g.antwort.offen == 2;
    if (pvl::TPVLApplication* app = central::dienste.app;
        !offen && app && app->validDialog(central::ids.ingame))
        app->InvsbDialog(central::ids.ingame);
    if (anbindung.dialogAnordnen)
        anbindung.dialogAnordnen();
    else
        central::dialogAnordnen(g, !offen, false);
    std::memcpy(bild(g) + kTeil1, spiel.data() + kTeil1, kTeil2);
    // A save from before the record kept the direction goes on by the setting's value.
    if (g.richtungEinstellung == 0) g.richtungEinstellung = envParam.spielrichtung == 2 ? 2 : 1;
    if (anbindung.setzeSpielerAnzahl)
        anbindung.setzeSpielerAnzahl(g.ablauf.anzSpieler);
    else if (central::dienste.spielerAnzahlSetzen)
        central::dienste.spielerAnzahlSetzen(g.ablauf.anzSpieler);
    ticksVerschieben(g, panel, ticks::now());
    if (g.phase.nr == 5) {
        // The round was over when saved: no decision panel. Its score sheet is filled by the
        // restore (central::nachLaden), once the seats have their names and money back.
        g.entscheidung.mitKnoepfen = 0;
        g.entscheidung.inBenutzung = 0;
        if (anbindung.phaseFuenf) {
            anbindung.phaseFuenf();
        } else {
            pvl::TPVLApplication* app = central::dienste.app;
            if (app && app->validDialog(central::ids.ingame)) app->dlg(central::ids.ingame).Visible = 0;
        }
    }
    return true;
}

}  // namespace spielstand
