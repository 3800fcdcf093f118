// Dialog-state files: the .dco text form of element states, the library's two settings
// files, and the raw dialog record of saved games.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "gui/gltext.h"
#include "gui/pvl.h"
#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/text.h"

namespace pvl {

namespace {

// Removes every occurrence of c, so a delimiter can never end a token early. For example,
// strip("a|b|", '|') gives "ab".
std::string strip(std::string s, char c) {
    s.erase(std::remove(s.begin(), s.end(), c), s.end());
    return s;
}

// The state of one element as a .dco file holds it.
struct DcoElement {
    bool enabled = false, visible = false, checked = false;
    std::string caption;
    // Kept as int here. loadDco accepts only values within int16 range and narrows them when it
    // applies them.
    int sel = 0, top = 0;
    // One entry per '<'-terminated line in file order, so index j holds line j + 1.
    std::vector<std::string> lines;
};

// Reads the characters up to a delimiter; the delimiter is consumed. ok() turns false when the
// data ran out before the delimiter.
class DcoReader {
public:
    // Only a reference is kept, so the string must outlive the reader. In loadDco it is the data
    // argument.
    explicit DcoReader(const std::string& s) : s_(s) {}
    // On "*|3|>|1|", token('>') returns "*|3|" and moves past the '>'. Without a later delimiter
    // it returns the whole rest and sets ended.
    std::string token(char delim) {
        size_t at = s_.find(delim, pos_);
        if (at == std::string::npos) {
            std::string t = s_.substr(pos_);
            pos_ = s_.size();
            ended_ = true;
            return t;
        }
        std::string t = s_.substr(pos_, at - pos_);
        pos_ = at + 1;
        return t;
    }
    // Turns false once everything is consumed. A token whose delimiter is the last character
    // leaves more() false while ended() stays false.
    bool more() const { return pos_ < s_.size(); }
    // Once set it stays set, so callers test it right after the token they care about.
    bool ended() const { return ended_; }

private:
    const std::string& s_;
    size_t pos_ = 0;
    bool ended_ = false;
};

// Accepts exactly "0" or "1"; " 1" or "true" fail. On failure out keeps its previous value.
bool flagToken(const std::string& t, bool& out) {
    if (t != "0" && t != "1") return false;
    out = t == "1";
    return true;
}

// The bounds are inclusive and an empty token fails before parsing. The callers' bounds all lie
// within int, so the narrowing keeps the value.
bool intToken(const std::string& t, int64_t lo, int64_t hi, int& out) {
    int64_t v = 0;
    if (t.empty() || !text::toInt(t, v) || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// The one colour-string decoder; a field that is not a colour keeps the colour as it was.
bool colorFrom(const std::string& s, TPVLColor& c) { return gltext::colorFromString(s, c); }

// Sizes beyond any screen; with them the element arithmetic (position plus size) stays far from
// the limits of int32.
constexpr int32_t kMaxExtent = 1 << 16;
// A .dco holds a few hundred lines of at most 255 characters; anything far larger is damage.
constexpr uint64_t kMaxDco = 4u << 20;
// Upper bound for an element's Scale in either sign, checked by recordFault.
constexpr float kMaxScale = 100.0f;

// Rejects NaN as well as both infinities.
bool finite(float v) { return std::isfinite(v); }

}  // namespace

// Returns "" when the record passes, else the first failing field with its element, e.g. "Width
// 70000 (e3)". Only elements 1 to ElementCount are examined.
std::string recordFault(const TPVLDialog& rec) {
    // Checked before the loop so that el(e) below never runs past MaxElements.
    if (rec.ElementCount < 0 || rec.ElementCount > MaxElements)
        return "ElementCount " + text::fromInt(rec.ElementCount);
    for (float c : rec.Colors)
        if (!finite(c)) return "Colors";
    if (!finite(rec.Fade.Alpha)) return "Fade";
    for (int e = 1; e <= rec.ElementCount; ++e) {
        const TPVLElement& el = rec.el(e);
        const std::string at = " (e" + text::fromInt(e) + ")";
        if (el.Kind > ekPagedContainer) return "Kind " + text::fromInt(el.Kind) + at;
        if (el.ChildCount < 0 || el.ChildCount > MaxChildren)
            return "ChildCount " + text::fromInt(el.ChildCount) + at;
        // Inclusive: 65536 passes, 65537 fails.
        if (el.Width < -kMaxExtent || el.Width > kMaxExtent) return "Width " + text::fromInt(el.Width) + at;
        if (el.Height < -kMaxExtent || el.Height > kMaxExtent)
            return "Height " + text::fromInt(el.Height) + at;
        if (el.ElemOrigWidth < -kMaxExtent || el.ElemOrigWidth > kMaxExtent || el.ElemOrigX < -kMaxExtent ||
            el.ElemOrigX > kMaxExtent)
            return "ElemOrig" + at;
        if (!finite(el.Scale) || el.Scale > kMaxScale || el.Scale < -kMaxScale) return "Scale" + at;
        // The label "Angle" also covers AnimSpeed and the element's own fade alpha.
        if (!finite(el.Angle) || !finite(el.AnimSpeed) || !finite(el.Fade.Alpha)) return "Angle" + at;
    }
    if (rec.OrigWidth < -kMaxExtent || rec.OrigWidth > kMaxExtent || rec.OrigX < -kMaxExtent ||
        rec.OrigX > kMaxExtent)
        return "OrigWidth";
    return "";
}

// Holds the per-dialog di_N.dco files and indexes.txt.
std::filesystem::path TPVLApplication::settingsDir() const { return AppDir / "data" / "settings"; }

std::filesystem::path TPVLApplication::libraryDir() const {
    std::filesystem::path lib = AppDir / "data" / "pavlune";
    std::error_code ec;
    // libraryAside_ keeps data/pavlune after loadlibrary moved its pvlopt.dco aside; otherwise the
    // missing file would send later saves to AppDir.
    return libraryAside_ || std::filesystem::exists(lib / "pvlopt.dco", ec) ? lib : AppDir;
}

// Example: dialog 5 with one enabled, visible, unchecked, inactive element "OK", sel 0, top 0 and
// lines "a", "b" gives "*|5|>|1|1|1|OK|0|0|0|0|2|a<b<|". An invalid dialog gives "".
std::string TPVLApplication::PVLDcoFile(int d) {
    if (!dialog(d, "PVLDcoFile")) return {};
    std::string out = "*|" + text::fromInt(d) + "|";
    // Bounded so that a damaged ElementCount cannot index past the element array.
    const int n = std::min<int>(dlg(d).ElementCount, MaxElements);
    for (int e = 1; e <= n; ++e) {
        const TPVLElement& el = dlg(d).el(e);
        std::string caption = el.Caption.str();
        // Such a caption is read through GetCaption and cut to its first 24 characters.
        if (caption == "@scon") caption = GetCaption(d, e, false).substr(0, 24);
        // The format has no escape: a "|" in a caption or a "<" in a line would end its token.
        out += ">|" + text::fromInt(e) + "|";
        out += el.Enabled ? "1|" : "0|";
        out += el.Visible ? "1|" : "0|";
        out += strip(caption, '|') + "|";
        out += el.Checked ? "1|" : "0|";
        out += el.Active ? "1|" : "0|";
        out += text::fromInt(el.SelIndex) + "|";
        out += text::fromInt(el.TopIndex) + "|";
        // A negative LineCount is written as 0 lines.
        const int lines = std::max<int>(0, el.LineCount);
        out += text::fromInt(lines) + "|";
        for (int j = 1; j <= lines; ++j) {
            std::string l = ReadLine(d, e, j);
            // The container's end marker is stored as an empty line.
            if (l == TPVLStringContainer::EndMarker) l.clear();
            out += strip(l, '<') + "<";
        }
        // This closing '|' produces the empty token that loadDco requires after the last line.
        out += "|";
    }
    return out;
}

// The index line is recorded even for a file that is then refused. Without index it is appended to
// indexes.txt directly; saveallFiles collects it instead.
bool TPVLApplication::writeDco(int d, const std::filesystem::path& file, std::string* index) {
    if (!dialog(d, "SaveToFile")) return false;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(file, ec);
    const std::string line = dlg(d).Caption.str() + " <= " + text::fromUtf8(full.string()) + "\r\n";
    if (index)
        *index += line;
    else
        fileio::append(settingsDir() / "indexes.txt", line);
    // These files were refused at start and could not be moved aside; reportRefused told the
    // player they stay unchanged this session. Returning true keeps them out of the error box.
    if (std::find(dcoUntouchable_.begin(), dcoUntouchable_.end(), full) != dcoUntouchable_.end()) {
        wrp2(".dco: " + text::fromUtf8(file.string()) + " refused at start and not moved aside, not written");
        return true;
    }
    // A dialog whose state is the file's already costs no write (start and end of every session
    // save about forty of them).
    if (!fileio::writeIfChanged(file, PVLDcoFile(d))) {
        wrp2(".dco: could not write " + text::fromUtf8(file.string()));
        return false;
    }
    return true;
}

// Makes one box for all failures, with a separate sentence for paths where a folder stands and one
// for the rest.
void TPVLApplication::dcoNotSaved(const std::vector<std::filesystem::path>& files) {
    if (files.empty()) return;
    // A folder standing where a file belongs is the one cause the player can see and mend; it
    // is named apart from the rest, which a full or read-only disk explains.
    std::vector<std::filesystem::path> ordner, sonst;
    for (const auto& f : files) {
        std::error_code ec;
        (std::filesystem::is_directory(f, ec) ? ordner : sonst).push_back(f);
    }
    auto satz = [](const std::vector<std::filesystem::path>& liste, const std::string& warum) {
        if (liste.empty()) return std::string();
        constexpr size_t kGenannt = 3;  // a whole folder of names would not fit the box
        std::string names;
        for (size_t i = 0; i < liste.size() && i < kGenannt; ++i)
            names += (names.empty() ? "" : ", ") + text::fromUtf8(liste[i].filename().string());
        if (liste.size() > kGenannt)
            names += " und " + text::fromInt(static_cast<int64_t>(liste.size() - kGenannt)) + " weitere";
        return " " + names + (liste.size() == 1 ? " konnte" : " konnten") + " nicht geschrieben werden " +
               warum;
    };
    msgsink::show(text::w("Fehler beim Speichern der Einstellungen:") +
                  satz(sonst, text::w("(Datenträger voll oder schreibgeschützt).")) +
                  satz(ordner, text::w("(an ihrer Stelle steht ein gleichnamiger Ordner; entfernen oder "
                                       "benennen Sie ihn um).")) +
                  text::w(" Die in dieser Sitzung geänderten Optionen gehen verloren; die bisherigen "
                          "Einstellungen bleiben erhalten."));
}

// validDialog is checked because writeDco also fails for an invalid dialog, and that case must
// show no box.
bool TPVLApplication::SaveToFile(int d, const std::filesystem::path& file) {
    if (writeDco(d, file)) return true;
    if (validDialog(d)) dcoNotSaved({file});
    return false;
}

// Works in two passes. The first parses and checks every element, so any fault returns with why
// set and the dialog untouched. Only then are the values applied. A page of 0 means all pages.
bool TPVLApplication::loadDco(int d, const std::string& data, int page, std::string& why) {
    const int count = std::min<int>(dlg(d).ElementCount, MaxElements);
    // Only the "*|" start is tested. The dialog number after it is taken with the first head token
    // and never compared with d.
    if (data.compare(0, 2, "*|") != 0) {
        why = "Anfang fehlt";
        return false;
    }
    std::vector<DcoElement> read;
    DcoReader r(data);
    bool first = true;
    // At most the dialog's element count is read; elements beyond it in the file are ignored, and
    // fewer are accepted.
    while (r.more() && static_cast<int>(read.size()) < count) {
        std::string head = r.token('>');
        // With no '>' left, head is the rest of the data. After the last element that rest must be
        // blank.
        if (r.ended()) {
            if (first) break;  // a dialog saved without elements
            if (!text::trim(head).empty()) {
                why = "Daten nach dem Ende";
                return false;
            }
            break;
        }
        first = false;
        DcoElement s;
        int ignored = 0;
        int n = 0;
        // Elements are numbered by their order in the file. The number written in the file is read
        // into ignored and not compared.
        const int e = static_cast<int>(read.size()) + 1;
        // Consumes the empty token between '>' and the element number's leading '|'.
        r.token('|');
        bool ok = intToken(r.token('|'), 0, 1000000, ignored) && flagToken(r.token('|'), s.enabled) &&
                  flagToken(r.token('|'), s.visible);
        // The caption is taken only after the fields before it passed, so a fault stops before
        // tokens fall out of step.
        if (ok) s.caption = r.token('|');
        // Parsed only to check the format; the value is dropped.
        bool active = false;
        ok = ok && flagToken(r.token('|'), s.checked) && flagToken(r.token('|'), active) &&
             intToken(r.token('|'), INT16_MIN, INT16_MAX, s.sel) &&
             intToken(r.token('|'), INT16_MIN, INT16_MAX, s.top) && intToken(r.token('|'), 0, 100000, n);
        // Ending here means the '|' after the line count was missing.
        if (!ok || r.ended()) {
            why = "Element " + text::fromInt(e) + " fehlerhaft";
            return false;
        }
        // Each line ends at '<', so a '|' inside a line is read as text.
        for (int j = 1; j <= n; ++j) {
            s.lines.push_back(r.token('<'));
            if (r.ended()) {
                why = "Element " + text::fromInt(e) + " abgeschnitten";
                return false;
            }
        }
        // After the last '<' the next character must be '|'. Anything else means the line count
        // disagrees with the lines present.
        std::string end = r.token('|');
        if (r.ended() || !end.empty()) {
            why = "Element " + text::fromInt(e) + text::w(" ohne Abschluss");
            return false;
        }
        const TPVLElement& el = dlg(d).el(e);
        // Room is checked only for elements that will be applied and carry lines. Plain lists are
        // skipped because their lines are never written.
        if ((page == 0 || el.PageIndex == page) && el.Kind != ekPlainList && n > 0 && !lineValid(d, e, n)) {
            why = "Element " + text::fromInt(e) + " mit mehr Zeilen als Platz";
            return false;
        }
        read.push_back(std::move(s));
    }
    // Everything checked: now it is applied.
    for (size_t i = 0; i < read.size(); ++i) {
        const int e = static_cast<int>(i) + 1;
        const DcoElement& s = read[i];
        TPVLElement& el = dlg(d).el(e);
        if (page != 0 && el.PageIndex != page) continue;
        el.Enabled = s.enabled ? 1 : 0;
        el.Visible = s.visible ? 1 : 0;
        // Only edit fields take their caption back, cut to 24 characters. "@scon" captions keep
        // the current text.
        if (el.Kind == ekEdit && s.caption != "@scon") el.Caption = std::string_view(s.caption).substr(0, 24);
        el.Checked = s.checked ? 1 : 0;
        el.SelIndex = static_cast<int16_t>(s.sel);
        el.TopIndex = static_cast<int16_t>(s.top);
        // Plain lists keep their own lines; only flags and indices are applied to them.
        if (el.Kind == ekPlainList) continue;
        for (size_t j = 0; j < s.lines.size(); ++j)
            WriteLine(d, e, static_cast<int>(j) + 1, std::string_view(s.lines[j]).substr(0, 255));
    }
    return true;
}

// Three outcomes: missing (invalid dialog or no file), loaded, or refused with why set and a log
// line written.
TPVLApplication::DcoRead TPVLApplication::readDcoFile(int d, const std::filesystem::path& file, int page,
                                                      std::string& why) {
    if (!dialog(d, "LoadFromFile")) return DcoRead::missing;
    std::error_code ec;
    // symlink_status counts a dangling link as present, so it goes on to be refused rather than
    // reported missing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return DcoRead::missing;
    const int64_t size = fileio::fileSize(file);
    std::string data;
    // The size is checked before reading, and readAll is also bounded by kMaxDco.
    if (size > static_cast<int64_t>(kMaxDco))
        why = text::w("ist zu groß (") + text::fromInt(size) + " Bytes)";
    else if (!fileio::readAll(file, data, kMaxDco))
        why = "kann nicht gelesen werden";
    else if (loadDco(d, data, page, why))
        return DcoRead::loaded;
    else
        why = text::w("ist beschädigt (") + why + ")";
    // Example of why here: "ist beschädigt (Element 3 fehlerhaft)".
    wrp2(".dco: " + text::fromUtf8(file.string()) + " abandoned (" + why + "), defaults kept");
    return DcoRead::refused;
}

bool TPVLApplication::LoadFromFile(int d, const std::filesystem::path& file, int page) {
    std::string why;
    // Missing and refused both give false, and neither is recorded for reportRefused.
    return readDcoFile(d, file, page, why) == DcoRead::loaded;
}

// A refused file is queued for reportRefused. With keepAside it is moved aside; if that fails, its
// absolute path joins dcoUntouchable_ so writeDco leaves it alone. Returns true only when loaded.
bool TPVLApplication::loadState(int d, const std::filesystem::path& file, int page, bool keepAside) {
    std::string why;
    const DcoRead r = readDcoFile(d, file, page, why);
    if (r != DcoRead::refused) return r == DcoRead::loaded;
    DcoRefusal f{file, {}, why, keepAside};
    if (keepAside) {
        f.kept = fileio::setAside(file);
        std::error_code ec;
        if (f.kept.empty()) dcoUntouchable_.push_back(std::filesystem::absolute(file, ec));
    }
    dcoRefused_.push_back(std::move(f));
    return false;
}

std::string TPVLApplication::shownPath(const std::filesystem::path& p) const {
    const std::filesystem::path rel = p.lexically_relative(AppDir);
    // lexically_relative gives "" across roots and a leading ".." outside AppDir; both cases show
    // the full path. AppDir/data/settings/di_7.dco shows as "data/settings/di_7.dco".
    const bool inside = !rel.empty() && *rel.begin() != "..";
    return text::fromUtf8((inside ? rel : p).generic_string());
}

// Shows each refusal in one of three wordings set by keepAside and kept. Clearing the list reports
// every refusal once.
void TPVLApplication::reportRefused() {
    if (dcoRefused_.empty()) return;
    constexpr size_t kGenannt = 3;  // more would make the box taller than the screen
    std::string shown, all;
    for (size_t i = 0; i < dcoRefused_.size(); ++i) {
        const DcoRefusal& f = dcoRefused_[i];
        std::string t = "\r" + shownPath(f.file) + " " + f.why + ". ";
        if (!f.keepAside)
            t += text::w("Sie wird nicht übernommen und bleibt unverändert.");
        else if (f.kept.empty())
            t += text::w(
                "Die Standardwerte wurden geladen; die Datei bleibt unverändert und wird in dieser "
                "Sitzung nicht überschrieben.");
        else
            t +=
                "Die Standardwerte wurden geladen; die Datei wurde als " + shownPath(f.kept) + " aufbewahrt.";
        all += t;
        if (i < kGenannt) shown += t;
    }
    // With five refusals the box lists three and adds "(und 2 weitere, siehe errors.txt)".
    if (dcoRefused_.size() > kGenannt)
        shown += "\r(und " + text::fromInt(static_cast<int64_t>(dcoRefused_.size() - kGenannt)) +
                 " weitere, siehe errors.txt)";
    dcoRefused_.clear();
    const std::string head = "Fehler beim Lesen der Einstellungen:";
    // The error log keeps the whole list after the box is gone.
    fileio::appendMessage(AppDir / "errors.txt", head + all);
    msgsink::show(head + shown);
}

void TPVLApplication::saveall() { dcoNotSaved(saveallFiles()); }

// Every valid dialog numbered above GraphicsDialog is saved as di_N.dco. SettingsDialog and
// GraphicsDialog are written by savelibraryFiles. Returns the paths that failed.
std::vector<std::filesystem::path> TPVLApplication::saveallFiles() {
    // The log of saved dialogs starts afresh and is written once, at the end.
    std::string index;
    std::vector<std::filesystem::path> failed;
    for (int d = GraphicsDialog + 1; d <= DialogList.Count; ++d) {
        const auto file = settingsDir() / ("di_" + std::to_string(d) + ".dco");
        if (validDialog(d) && !writeDco(d, file, &index)) failed.push_back(file);
    }
    // indexes.txt is replaced by this run's lines only, and a failure here counts like any other
    // file.
    if (!fileio::writeIfChanged(settingsDir() / "indexes.txt", index))
        failed.push_back(settingsDir() / "indexes.txt");
    return failed;
}

std::vector<int> TPVLApplication::loadall() {
    std::vector<int> without;
    for (int d = GraphicsDialog + 1; d <= DialogList.Count; ++d) {
        std::string c = dlg(d).Caption.str();
        // Dialogs whose caption starts with '#' have no state file.
        if (!c.empty() && c[0] == '#') continue;
        // Both missing and refused files put the dialog into the returned list.
        if (!loadState(d, settingsDir() / ("di_" + std::to_string(d) + ".dco"), 0, true))
            without.push_back(d);
    }
    return without;
}

void TPVLApplication::savelibrary() { dcoNotSaved(savelibraryFiles()); }

std::vector<std::filesystem::path> TPVLApplication::savelibraryFiles() {
    // Both library files go to the same folder, taken once before either write.
    std::filesystem::path dir = libraryDir();
    std::vector<std::filesystem::path> failed;
    for (auto [d, name] :
         {std::pair{SettingsDialog, "pvlopt.dco"}, std::pair{GraphicsDialog, "pvlgraph.dco"}})
        if (validDialog(d) && !writeDco(d, dir / name)) failed.push_back(dir / name);
    return failed;
}

void TPVLApplication::saveBeforeClose() {
    std::vector<std::filesystem::path> failed = saveallFiles();
    for (auto& f : savelibraryFiles()) failed.push_back(std::move(f));
    if (failed.empty()) return;
    // The box needs frames, and the frame loop ends on the closing state.
    const uint8_t state = AppState;
    AppState = 2;
    dcoNotSaved(failed);
    AppState = state;
}

void TPVLApplication::loadlibrary() {
    std::filesystem::path dir = libraryDir();
    std::error_code ec;
    const bool there = std::filesystem::exists(dir / "pvlopt.dco", ec);
    // The settings file is loaded first, because the check below needs to see whether this call
    // moved it aside.
    loadState(SettingsDialog, dir / "pvlopt.dco", 0, true);
    // Moved aside, the file no longer tells where the library's settings live.
    if (there && !std::filesystem::exists(dir / "pvlopt.dco", ec) && dir != AppDir) libraryAside_ = true;
    loadState(GraphicsDialog, dir / "pvlgraph.dco", 0, true);
}

void TPVLApplication::loadcompletely() {
    loadlibrary();
    // Reads a settings field as an integer, falling back to def, clamped to ±kMaxExtent.
    auto num = [&](int e, int def) {
        return static_cast<int>(std::clamp<int64_t>(text::toIntDef(GetCaption(SettingsDialog, e, false), def),
                                                    -kMaxExtent, kMaxExtent));
    };
    pvlhost::Point s = Host.screen();
    // The fields are free text: a value beyond the screen is taken as the screen's edge, so the
    // arithmetic below cannot overflow.
    auto within = [](int v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : v; };
    // At least 1, so the ranges given to within stay ordered when the host reports no screen size.
    const int sx = std::max(s.x, 1), sy = std::max(s.y, 1);
    pvlhost::Rect w{within(num(Lib.winLeft, 0), -sx, sx), within(num(Lib.winTop, 0), -sy, sy),
                    within(num(Lib.winWidth, 640), 1, sx), within(num(Lib.winHeight, 480), 1, sy)};
    // Screen 1920 wide, left 1800, width 640: 2440 > 1920, so left becomes 1280.
    if (w.left + w.width > s.x) w.left = s.x - w.width;
    if (w.top + w.height > s.y) w.top = s.y - w.height;
    if (s.y <= w.height) w.height = s.y;
    Host.setWindow(w);
    Options.WindowWidth = w.width;
    Options.WindowHeight = w.height;
    PVLOptionFromDialog(true);
}

// Turns both library dialogs into Options and the sound values. With apply, the chosen values
// become the applied ones. The "change" button is enabled while chosen and applied values differ.
void TPVLApplication::PVLOptionFromDialog(bool apply) {
    const int sd = SettingsDialog, gd = GraphicsDialog;
    if (!validDialog(sd) || !validDialog(gd)) return;
    int64_t rot[3];
    bool numbers = true;
    // Stops reading at the first field that is not an integer; settings fields are used only if
    // all three parse.
    for (int i = 0; i < 3; ++i) numbers = numbers && text::toInt(GetCaption(sd, Lib.rot[i], false), rot[i]);
    if (numbers) {
        for (int i = 0; i < 3; ++i) Options.RotSpeeds[i] = static_cast<int32_t>(rot[i]);
        Options.FontName = GetCaption(sd, Lib.font, false);
        // In the order of the settings dialog's fields: three text colours, borders 1 to 4, element.
        TPVLColor* targets[8] = {&Options.TextColor,         &Options.HighlightTextColor,
                                 &Options.DisabledTextColor, &Options.DefaultColors,
                                 &Options.DialogColor,       &Options.FrameColorLower,
                                 &Options.FrameColorEnd,     &Options.ElementColor};
        // A field that is not a colour leaves its target as it was.
        for (int i = 0; i < 8; ++i) colorFrom(GetCaption(sd, Lib.colors[i], false), *targets[i]);
        Options.TexturePath = GetCaption(sd, Lib.folder, false);
        Options.WindowStyle = dlg(sd).el(Lib.windowStyle).TopIndex;
        std::string pc = GetCaption(sd, Lib.percent, false);
        // Fewer than three characters gives 1: "150" gives 1.5, "90" gives 1.0.
        Options.TextFactor = pc.size() >= 3 ? static_cast<float>(text::toIntDef(pc, 100)) / 100.0f : 1.0f;
    } else {
        // Only the options listed here are reset. The remaining colours keep their values.
        Options.RotSpeeds[0] = 550, Options.RotSpeeds[1] = 250, Options.RotSpeeds[2] = 50;
        Options.FontName = "Arial";
        Options.TextColor = Options.HighlightTextColor = Options.DisabledTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
        const float h = 50.0f / 99.0f;
        // The next two after the text colours: border 1 and border 2.
        Options.DefaultColors = Options.DialogColor = {h, h, h, h};
        Options.TexturePath = text::w("data\\pavlune");
        Options.TextFactor = 1.0f;
        Options.WindowStyle = 1;
    }
    for (int i = 0; i < 3; ++i) RotSpeed[i] = Options.RotSpeeds[i];
    const int e = dlg(gd).el(Lib.effects).TopIndex;
    // Top index 3 gives shadows only, 2 reflection only, 4 or 5 both, and anything else neither.
    Options.ShadowsOn = (e == 3 || e == 4 || e == 5) ? 1 : 0;
    Options.ReflectionOn = (e == 2 || e == 4 || e == 5) ? 1 : 0;
    Options.FullScreen = dlg(gd).el(Lib.full).Checked;
    // One resolution list serves both modes: its line is the window choice s1 or, with
    // "Vollbild" checked, the full-screen choice s2.
    const int sel = dlg(gd).el(Lib.resolutions).SelIndex;
    const int s1 = Options.FullScreen ? 0 : sel, s2 = Options.FullScreen ? sel : 0;
    int c0 = dlg(gd).el(Lib.texture).TopIndex;
    // A top index of 0 is counted as 1.
    if (c0 == 0) c0 = 1;
    Options.TextureDetail = c0;
    Options.GeometryDetail = dlg(gd).el(Lib.geometry).TopIndex;
    // Top index 6 gives volume 1 and top index 1 gives 6; soundChoicesInForce reverses this with 7
    // - value.
    for (int i = 0; i < 3; ++i) Volumes[i] = 7 - dlg(gd).el(Lib.volume[i]).TopIndex;
    Music = dlg(gd).el(Lib.music).TopIndex;
    const int ed = dlg(gd).el(Lib.effectsDetail).TopIndex;
    Options.EffectsDetail = ed;
    // Each choice in digits of its own: with c0 + 2 x s1 + 10 x s2 the window's fifth line and the
    // full screen's first (or two texture details on neighbouring lines) gave one code, and a
    // change between them never counted as a change.
    Options.ChosenGraphics = c0 + 10 * std::clamp(s1, 0, 999) + 10000 * std::clamp(s2, 0, 999);
    Options.ChosenDisplay = c0;
    // Volumes {6, 5, 4} give 4 + 60 + 500 = 564; values 1 to 6 never carry into the next digit.
    auto sound = [](const int32_t* v) { return v[2] + 10 * v[0] + 100 * v[1]; };
    const bool changed = Options.ChosenGraphics != Options.AppliedGraphics || Music != AppliedMusic ||
                         sound(Volumes) != sound(AppliedVolumes);
    dlg(gd).el(Lib.change).Enabled = changed ? 1 : 0;
    if (apply) {
        // The window's list line is recorded only in window mode.
        if (!Options.FullScreen) Options.WindowResIndex = sel;
        Options.AppliedDisplay = Options.ChosenDisplay;
        Options.AppliedGraphics = Options.ChosenGraphics;
        AppliedMusic = Music;
        for (int i = 0; i < 3; ++i) AppliedVolumes[i] = Volumes[i];
    }
    // Effects detail 3 sets none of these three flags; 4 sets SoftShadows only.
    Options.LowEffects = ed < 2 ? 1 : 0;
    Options.LowDetailShadows = ed < 3 ? 1 : 0;
    Options.SoftShadows = ed > 3 ? 1 : 0;
    checkTdetail();
}

// Writes the raw bytes of the record. Write failures go to exceptme.
bool TPVLApplication::SaveExactlyToFile(int d, const std::filesystem::path& file) {
    if (!dialog(d, "SaveExactlyToFile")) return false;
    TPVLDialog copy;
    // PaintCall is cleared in the copy, so the live dialog keeps its own values.
    std::memcpy(static_cast<void*>(&copy), &dlg(d), sizeof copy);
    for (TPVLElement& el : copy.Elements) std::memset(el.PaintCall, 0, sizeof el.PaintCall);
    if (!fileio::writeAll(file, &copy, sizeof copy)) {
        exceptme(text::w("Fehler in pvl.SaveExactlyToFile: ") + text::fromUtf8(file.string()) +
                 text::w(" nicht geschrieben"));
        return false;
    }
    return true;
}

// The record goes in only when the file has exactly the record's size and passes recordFault and
// the slot check; otherwise dlg(d) is left untouched.
bool TPVLApplication::LoadExactlyFromFile(int d, const std::filesystem::path& file) {
    if (!dialog(d, "LoadExactlyFromFile")) return false;
    const std::string name = text::fromUtf8(file.string());
    std::string data;
    if (!fileio::readAll(file, data)) {
        exceptme(text::w("Fehler in pvl.LoadExactlyFromFile: ") + name + text::w(" nicht lesbar"));
        return false;
    }
    if (data.size() != sizeof(TPVLDialog)) {
        exceptme(text::w("Fehler in pvl.LoadExactlyFromFile: ") + name + text::w(" hat ") +
                 text::fromInt(static_cast<int64_t>(data.size())) + text::w(" statt 36184 Bytes"));
        return false;
    }
    // Decoded into a separate record, so a rejected file never reaches the dialog.
    auto rec = std::make_unique<TPVLDialog>();
    std::memcpy(static_cast<void*>(rec.get()), data.data(), sizeof(TPVLDialog));
    std::string bad = recordFault(*rec);
    // Runs only after recordFault passed, so ElementCount lies within bounds; it stops at the
    // first fault.
    for (int e = 1; e <= rec->ElementCount && bad.empty(); ++e) {
        const TPVLElement& el = rec->el(e);
        if (el.FirstSlot < 0 || el.FirstSlot >= Scon.SlotCount)
            bad = "FirstSlot " + text::fromInt(el.FirstSlot) + " (e" + text::fromInt(e) + ")";
    }
    if (!bad.empty()) {
        exceptme(text::w("Fehler in pvl.LoadExactlyFromFile: ") + name + text::w(" beschädigt, ") + bad);
        return false;
    }
    // Cleared as SaveExactlyToFile clears them, so no stored bytes reach these fields.
    for (TPVLElement& el : rec->Elements) std::memset(el.PaintCall, 0, sizeof el.PaintCall);
    std::memcpy(static_cast<void*>(&dlg(d)), rec.get(), sizeof(TPVLDialog));
    return true;
}

}  // namespace pvl
