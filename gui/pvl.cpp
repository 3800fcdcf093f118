/*
 * Runs a retained dialog GUI. Each dialog holds numbered element records, and text too long for a
 * record goes into a string container, where every element reserves a block of slots addressed
 * downward from FirstSlot. CreateCustomDialog sets CreateInDialog, and the later object, string
 * and child calls all add to that dialog. List and chooser kinds create their own arrow, bar and
 * image children. ShowDialog, CallDialog and HideDialog keep a parent chain and the current
 * dialog, and DialogBlendCheck advances the fades each frame. Bad ids are reported through
 * exceptme, and the lookup helpers return null. A dialog number of 1000 or more addresses the
 * second line of a paired line.
 */
#include "gui/pvl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/fileio.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/text.h"

namespace pvl {

namespace {
using num::i16;
using num::rnd;
std::string num2(int64_t v) { return text::fromInt(v); }
}  // namespace

// ---------------------------------------------------------------- string container

int32_t TPVLStringContainer::Reserve(int n) {
    // Takes n+1 new slots, filled with 0 (the empty pool entry), and returns the highest one. With
    // SlotCount 10 and n 4, SlotCount becomes 15, the call returns 14, and line offsets 0..4 use
    // slots 14..10.
    if (n < 0) n = 0;
    SlotCount += n + 1;
    Slots.resize(static_cast<size_t>(SlotCount), 0);
    return SlotCount - 1;
}

bool TPVLStringContainer::Write(int32_t s, std::string_view t) {
    if (s <= 0 || s >= SlotCount) return false;  // slot 0 stays the empty string
    // Texts over 255 characters are cut, which is why long texts are written in 255-character
    // pieces.
    if (t.size() > 255) t = t.substr(0, 255);
    uint16_t& slot = Slots[static_cast<size_t>(s)];
    // A slot already bound to a pool entry is overwritten in place, so rewriting a line does not
    // grow the pool.
    if (slot != 0) {
        Pool[slot] = std::string(t);
        return true;
    }
    if (PoolCount >= 65535) return false;  // pool indexes are 16-bit
    ++PoolCount;
    Pool.emplace_back(t);
    // The slot keeps the 16-bit index of its new pool entry.
    slot = static_cast<uint16_t>(PoolCount);
    return true;
}

std::string TPVLStringContainer::Read(int32_t s) const {
    // Slots never written still hold 0 and read the pool's first entry.
    if (s <= 0 || s >= SlotCount) return {};
    return Pool[Slots[static_cast<size_t>(s)]];
}

// ---------------------------------------------------------------- construction

TPVLApplication::TPVLApplication(pvlhost::Host& host, std::filesystem::path appDir, std::string exeName)
    : Host(host), AppDir(std::move(appDir)), ExeName(std::move(exeName)) {
    // Empties the log file on each construction; wrp2 only appends to it.
    fileio::writeAll(AppDir / "proto2.txt", std::string());
    auto slash = ExeName.find_last_of("\\/:");
    // Keeps only the name after the last backslash, slash or drive colon.
    if (slash != std::string::npos) ExeName = ExeName.substr(slash + 1);
    // Records the clicked dialog and element before passing the click on to DblClick, if one is
    // set.
    ClickCall = [this](int d, int e) {
        ClickedDialog = d;
        ClickedElement = e;
        if (DblClick) DblClick(d, e);
    };
    // No-op defaults, so callers can invoke these without checking.
    DragCall = [](int, int) {};
    DownCall = [](int, int) {};
    Options.FontName = "Arial";
    Options.TexturePath = text::w("data\\pavlune\\");
    Options.TextColor = Options.HighlightTextColor = Options.DisabledTextColor = {1.0f, 1.0f, 1.0f, 1.0f};
    Options.DefaultColors = {0.0f, 35.0f / 99, 45.0f / 99, 70.0f / 99};
    Options.DialogColor = {0.0f, 0.0f, 33.0f / 99, 80.0f / 99};
    Options.TextFactor = 1.0f;
    Options.AspectFlags[0] = 1;
    Options.Aspect = 4.0f / 3.0f;
    // The library dialogs exist before loadcompletely runs.
    buildLibraryDialogs();
    loadcompletely();
}

TPVLApplication::~TPVLApplication() {
    // The message handler is installed only once Startup reaches state 2, so it is removed only
    // then.
    if (AppState >= 2) msgsink::setHandler(nullptr);
}

void TPVLApplication::Startup() {
    // Messages recorded before this point are not part of the startup notice.
    const size_t vorher = msgsink::recorded().size();
    event(peStartup, -1);
    // Every state file refused while loading, the library's and the program's, in one notice.
    reportRefused();
    AppState = 2;
    FrameCount = 20;
    RateTick = SmoothTick = ticks::now();
    msgButtons();
    Relayout(true);
    // Installed after the first layout: errors go to showme, and every other kind goes to a plain
    // message box.
    msgsink::setHandler([this](msgsink::Kind k, const std::string& t, const std::string& titel) {
        if (k == msgsink::Kind::Error)
            showme(t, titel);
        else
            msgbox(t, titel, 0, "", 0, false);
    });
    // What the program reported while it loaded had no box to go to yet: one notice shows it
    // now, without holding the first frame.
    std::string gesammelt;
    const auto& r = msgsink::recorded();
    constexpr size_t kHoechstens = 4;  // a box taller than the screen shows nothing
    for (size_t i = vorher; i < r.size() && i < vorher + kHoechstens; ++i)
        gesammelt += (gesammelt.empty() ? "" : "\r\r") + r[i];
    if (r.size() > vorher + kHoechstens)
        gesammelt += "\r\r(" + text::fromInt(static_cast<int64_t>(r.size() - vorher - kHoechstens)) +
                     " weitere Meldungen)";
    if (!gesammelt.empty()) msgboxThen(gesammelt, "", "", nullptr);
}

void TPVLApplication::event(int code, int arg) {
    // Without an OnEvent handler, events are dropped.
    if (OnEvent) OnEvent(code, arg);
}

float TPVLApplication::charwidth(std::string_view t) const {
    if (Hooks.charwidth) return Hooks.charwidth(t);
    // Without the font's width table: an average glyph.
    return static_cast<float>(t.size()) * 0.55f * TextWidthFactor;
}

void TPVLApplication::wrp2(std::string_view line) {
    fileio::append(AppDir / "proto2.txt", std::string(line) + "\r\n");
}

// ---------------------------------------------------------------- ids and errors

bool TPVLApplication::validElement(int d, int e) const {
    // An element id must lie within both the dialog's count and MaxElements.
    return validDialog(d) && e >= 1 && e <= DialogList.Dialogs[d].ElementCount && e <= MaxElements;
}

void TPVLApplication::idError(const char* where, int d, int e) {
    // The message names the routine and the id, for example "SetCaption: invalid id d3.e7".
    exceptme("PVLApplication Error\r" + std::string(where) + ": invalid id d" + num2(d) + ".e" + num2(e));
}

TPVLDialog* TPVLApplication::dialog(int d, const char* where) {
    // Callers must check for null; the error is already reported.
    if (!validDialog(d)) {
        idError(where, d, 0);
        return nullptr;
    }
    return &DialogList.Dialogs[d];
}

TPVLElement* TPVLApplication::element(int d, int e, const char* where) {
    if (!validElement(d, e)) {
        idError(where, d, e);
        return nullptr;
    }
    return &DialogList.Dialogs[d].el(e);
}

void TPVLApplication::stringError(int d, int e) {
    // d % 1000 strips the second-line flag before the element is looked up.
    int first = validElement(d % 1000, e) ? dlg(d % 1000).el(e).FirstSlot : 0;
    exceptme("PVLStringContainer Error\rOverflow at d" + num2(d) + ".e" + num2(e) + ".i" + num2(first));
}

// ---------------------------------------------------------------- lines

bool TPVLApplication::lineValid(int d, int e, int line) const {
    int second = d >= 1000 ? 1 : 0;
    if (d >= 1000) d -= 1000;
    if (!validElement(d, e) || line < 0) return false;
    const TPVLElement& el = DialogList.Dialogs[d].el(e);
    int offset = el.PairedLines ? 2 * line + second : line + second;
    int32_t first = el.FirstSlot;
    // offset may equal SlotReserve, because Reserve hands out SlotReserve+1 slots.
    return first >= 0 && first < Scon.SlotCount && offset <= el.SlotReserve;
}

std::string TPVLApplication::ReadLine(int d, int e, int line) const {
    // An invalid line reads as the end marker, so scanning loops stop on it.
    if (!lineValid(d, e, line)) return std::string(TPVLStringContainer::EndMarker);
    int second = d >= 1000 ? 1 : 0;
    if (d >= 1000) d -= 1000;
    const TPVLElement& el = DialogList.Dialogs[d].el(e);
    int offset = el.PairedLines ? 2 * line + second : line + second;
    // Lines run downward from FirstSlot.
    return Scon.Read(el.FirstSlot - offset);
}

bool TPVLApplication::WriteLine(int d, int e, int line, std::string_view t) {
    if (!lineValid(d, e, line)) {
        stringError(d, e);
        return false;
    }
    int second = d >= 1000 ? 1 : 0;
    int dd = d >= 1000 ? d - 1000 : d;
    const TPVLElement& el = dlg(dd).el(e);
    int offset = el.PairedLines ? 2 * line + second : line + second;
    // Fails when the pool has no room for a new entry, and reports it like a bad line.
    if (!Scon.Write(el.FirstSlot - offset, t)) {
        stringError(d, e);
        return false;
    }
    return true;
}

std::string TPVLApplication::joinLines(int d, int e, int from, int to) const {
    std::string r;
    for (int i = from; i <= to; ++i) {
        std::string l = ReadLine(d, e, i);
        // Stops at the first line that begins with this 20-character prefix, or after line `to`.
        if (l.compare(0, 20, "_pvl-stringcontainer") == 0) break;
        r += l;
    }
    return r;
}

// ---------------------------------------------------------------- creation

int TPVLApplication::CreateCustomDialog(int x, int y, int width, int height, bool exclusive,
                                        std::string_view caption, uint8_t style, uint16_t extra,
                                        std::string_view txt, float scale) {
    // Dialog numbers start at 1 and only grow; index 0 of Dialogs is not used.
    int d = ++DialogList.Count;
    CreateInDialog = d;
    DialogList.Dialogs.resize(static_cast<size_t>(d) + 1);
    // Zeroed so that every field not set below starts at 0.
    std::memset(static_cast<void*>(&DialogList.Dialogs[d]), 0, sizeof(TPVLDialog));
    TPVLDialog& g = DialogList.Dialogs[d];
    if (!txt.empty()) g.PaintFlag = 0;
    g.Exists = 1;
    g.X = i16(x);
    g.Y = i16(y);
    g.Width = i16(width);
    g.Height = i16(height);
    const TPVLColor c = Options.DefaultColors;
    g.Colors[0] = c.r;
    g.Colors[1] = c.g;
    g.Colors[2] = c.b;
    g.Colors[3] = c.a;
    g.Exclusive = exclusive ? 1 : 0;
    // -1 marks a dialog without a parent, as HideDialog tests.
    g.Parent = -1;
    g.Caption = caption.substr(0, 100);
    g.Style = style;
    g.Extra = static_cast<int16_t>(extra);
    // Keeps the original position and width for the wide layout.
    if (WideLayout) {
        g.OrigX = g.X;
        g.OrigWidth = g.Width;
    }
    // CreateInDialog was just set, so this label becomes element 1 of the new dialog. Its y offset
    // is (scale-1)*20, so scale 1.5 moves it down 10.
    if (!caption.empty() && caption != "h" && caption[0] != '#')
        CreateCustomObject(ekLabel, 0, rnd((scale - 1.0) * 20.0), caption, width, 32, 1.0f, 0.95f * scale);
    return d;
}

void TPVLApplication::SetNewDialog(int d, int16_t extra, std::string_view txt, float scale, uint8_t style) {
    TPVLDialog* g = dialog(d, "SetNewDialog");
    if (!g) return;
    // Extra is always stored; the other changes apply only with a text.
    g->Extra = extra;
    if (txt.empty()) return;
    g->PaintFlag = 0;
    g->Style = style;
    // Scale 1.5 gives shift 6: element 1 moves down 9 and takes the new scale, and every other
    // element moves down 6.
    const int shift = rnd((scale - 1.0) * 12.0);
    const int n = std::min<int>(g->ElementCount, MaxElements);
    for (int e = 1; e <= n; ++e) {
        TPVLElement& el = g->el(e);
        if (e == 1) {
            el.Scale = scale;
            el.Y = i16(el.Y + rnd(shift * 1.5));
        } else {
            el.Y = i16(el.Y + shift);
        }
    }
}

int TPVLApplication::CreateCapDialog(bool large, std::string_view caption) {
    if (large) return CreateCustomDialog(80, 50, 640, 500, true, caption, 1, 0, "", 1.0f);
    return CreateCustomDialog(300, 80, 220, 410, true, caption, 1, 0, "", 1.0f);
}

int TPVLApplication::CreateCustomObject(int kind, int x, int y, std::string_view caption, int width,
                                        int height, float option, float scale) {
    // Objects always go into the dialog last created or selected through CreateInDialog.
    int d = CreateInDialog;
    TPVLDialog* g = dialog(d, "CreateCustomObject");
    if (!g) return 0;
    if (g->ElementCount >= MaxElements) {
        exceptme("PVLApplication Error\rCreateCustomObject: more than " + num2(MaxElements) +
                 " elements in d" + num2(d));
        return 0;
    }
    int id = ++g->ElementCount;
    TPVLElement& el = g->el(id);
    std::memset(static_cast<void*>(&el), 0, sizeof(TPVLElement));
    el.Kind = static_cast<uint8_t>(kind);
    // Slot block size by kind: 200 for lists and choosers, 2000 for long texts, the width (or 2)
    // for labels, 4 for text, and 1 otherwise.
    int slots = 1;
    switch (kind) {
        case ekList:
        case ekPlainList:
        case ekChooser:
            slots = 200;
            break;
        case ekScrollText:
        case ekLongText:
            slots = 2000;
            break;
        case ekLabel:
            slots = width > 0 ? width : 2;
            break;
        case ekText:
            slots = 4;
            break;
        default:
            break;
    }
    el.FirstSlot = Scon.Reserve(slots);
    el.SlotReserve = i16(slots);
    // The caption "highlight" makes the element store two lines per entry.
    el.PairedLines = caption == "highlight" ? 1 : 0;
    el.X = i16(x);
    el.Y = i16(y);
    el.Enabled = 1;
    el.Visible = 1;
    el.Angle = -100.0f;
    el.Fade.Shown = 1;
    el.Fade.Target = 1;
    el.Fade.Alpha = 1.0f;
    el.AnimSpeed = 0.05f;
    // A caption of 25 characters or more is written into the element's slot block.
    SetCaption(d, id, caption);
    // SetCaption may have re-created the block: re-read the record.
    TPVLElement& e = dlg(d).el(id);
    e.Scale = scale;
    // -1 asks for the kind's default size.
    auto def = [](int v, int dv) { return v == -1 ? dv : v; };
    switch (kind) {
        case ekButton:
            e.Width = def(width, 140);
            e.Height = def(height, 36);
            break;
        case ekLabel:
        case ekText: {
            const int w = width == -1 ? 58 : width;
            // Label widths are divided by TextWidthFactor, so wider fonts get narrower records.
            e.Width = rnd(w / static_cast<double>(TextWidthFactor));
            e.Height = def(height, 17);
            e.AnimSpeed = 0.0f;
            if (option == 1.0f) e.TopIndex = 1;
            break;
        }
        case ekCheckBox:
            // The caption argument: a long one is only "@scon" in the record by now.
            e.Width = rnd(charwidth(caption) * 11.5 + 42);
            e.Height = def(height, 26);
            e.AnimSpeed = 0.015f;
            e.Checked = 0;
            break;
        case ekArrow:
            e.Width = 25;
            e.Height = 25;
            break;
        case ekVBar:
            e.Width = 25;
            e.Height = height;
            break;
        case ekHBar:
            e.Width = width;
            e.Height = height;
            break;
        case ekImage:
            e.Width = width == -1 ? 0 : width;
            // A height of 0 makes the image square.
            e.Height = height == 0 ? e.Width : height;
            e.Ti = i16(height);
            break;
        case ekEdit:
            e.Width = def(width, 200);
            e.Height = 26;
            e.Ti = i16(height);
            e.SelIndex = 0;
            e.TextView = i16(e.Width / 13);
            // An option of 0 gives 20 lines, and TextLimit follows the same count.
            e.VisibleLines = i16(option == 0.0f ? 20 : rnd(option));
            e.TopIndex = 0;
            e.TextLimit = e.VisibleLines;
            e.AnimSpeed = 0.015f;
            break;
        case ekList:
        case ekPlainList:
        case ekScrollText:
        case ekChooser:
            e.Width = def(width, 200);
            e.Height = def(height, 128);
            e.AnimSpeed = 0.015f;
            break;
        case ekContainer:
        case ekPagedContainer:
            e.Width = def(width, 100);
            e.Height = def(height, 100);
            e.AnimSpeed = 0.0f;
            if (option == 1.0f) e.TopIndex = 1;
            if (kind == ekPagedContainer) {
                e.VisibleLines = 2;
                e.Ti = i16(rnd(option));
            }
            break;
        default:
            break;
    }
    if (kind == ekButton || kind == ekImage) {
        if (option == -1.0f)
            e.AnimSpeed = 0.0f;
        else if (option != 0.0f)
            e.AnimSpeed = option;
    }
    if (kind == ekList || kind == ekPlainList || kind == ekScrollText || kind == ekChooser) {
        // Line height depends on scale, so a 128-high list at scale 1 shows 128/24 = 5 lines.
        e.LineHeight = scale <= 0.9f ? 19 : 24;
        e.VisibleLines = kind == ekChooser ? 1 : i16(e.Height / e.LineHeight);
        // Lists and choosers always get ListOption 1; scroll texts take it from the rounded
        // option.
        e.ListOption = (kind == ekList || kind == ekChooser) ? 1 : i16(rnd(option));
    }
    if (WideLayout) {
        e.ElemOrigX = e.X;
        e.ElemOrigWidth = e.Width;
    }
    // Compound kinds bring their children; they are made with the list's own geometry.
    const int w = e.Width, h = e.Height;
    auto attach = [&](int c) {
        if (c > 0) AddChild(id, c);
        return c;
    };
    if (kind == ekList || kind == ekScrollText) {
        // For a list at (10,20) sized 200x128, Up goes to (210,22), Down to (210,121), and the bar
        // to (212,48) with height 70.
        attach(CreateObject(ekArrow, x + w, y + 2, "Up"));
        int dn = attach(CreateObject(ekArrow, x + w, y + h - 27, "Down"));
        // Of each arrow pair, the second (Down, Right) is marked with Checked = 1.
        if (dn > 0) dlg(d).el(dn).Checked = 1;
        attach(CreateCustomObject(ekVBar, x + w + 2, y + 28, "UpDown", -1, h - 58, 0.0f, 1.0f));
    } else if (kind == ekChooser) {
        // "HorList2" puts its arrows on the top row and uses only the text image, without a bar.
        int yo = caption == "HorList2" ? 0 : 28;
        attach(CreateObject(ekArrow, x + 6, y + yo, "Left"));
        int r = attach(CreateObject(ekArrow, x + w + 6, y + yo, "Right"));
        if (r > 0) dlg(d).el(r).Checked = 1;
        if (caption == "HorList2") {
            attach(CreateSpecialObject(ekImage, x + 35, y, w - 29, 25, 0, "ListText"));
        } else {
            attach(CreateCustomObject(ekHBar, x + 34, y + 28, "LeftRight", w - 30, h + 4, 0.0f, 1.0f));
            attach(CreateSpecialObject(ekImage, x + 36, y, w - 30, h + 4, 0, "ListText"));
        }
    }
    if (kind == ekArrow || kind == ekVBar || kind == ekHBar) {
        // The record is read again after the children were created.
        TPVLElement& f = dlg(d).el(id);
        if (kind != ekHBar) f.Width = 25;
        if (kind == ekArrow) f.Height = 25;
        f.AnimSpeed = 0.01f;
        if (WideLayout) f.ElemOrigWidth = f.Width;
    }
    return id;
}

int TPVLApplication::CreateSpecialObject(int kind, int x, int y, int width, int height, uint8_t subKind,
                                         std::string_view caption) {
    int d = CreateInDialog;
    TPVLDialog* g = dialog(d, "CreateSpecialObject");
    if (!g) return 0;
    if (g->ElementCount >= MaxElements) {
        exceptme("PVLApplication Error\rCreateSpecialObject: more than " + num2(MaxElements) +
                 " elements in d" + num2(d));
        return 0;
    }
    int id = ++g->ElementCount;
    TPVLElement& el = g->el(id);
    std::memset(static_cast<void*>(&el), 0, sizeof(TPVLElement));
    el.Kind = static_cast<uint8_t>(kind);
    el.X = i16(x);
    el.Y = i16(y);
    el.Visible = 1;
    el.Enabled = 1;
    SetCaption(d, id, caption);
    // The record is read again after SetCaption, as in CreateCustomObject.
    TPVLElement& e = dlg(d).el(id);
    e.SlotReserve = 0;
    e.AnimSpeed = 0.05f;
    e.SubKind = subKind;
    e.Scale = 1.0f;
    if (kind == ekImage) {
        if (subKind == skLibIcon) {
            e.Width = e.Height = 22;
            e.AnimSpeed = 0.01f;
        } else if (subKind == skImage) {
            e.Width = width;
            e.Height = height;
            e.AnimSpeed = 0.0001f;
        } else if (caption == "ListText") {
            e.Width = width;
            e.Height = height;
            e.AnimSpeed = 0.01f;
            e.Ti = -1;
        } else {
            e.Width = e.Height = 22;
            e.AnimSpeed = 0.005f;
        }
    }
    if (WideLayout) {
        e.ElemOrigX = e.X;
        e.ElemOrigWidth = e.Width;
    }
    return id;
}

int TPVLApplication::CreateCustomSpecialObject(int kind, int x, int y, int width, int height, uint8_t subKind,
                                               std::string_view caption, std::string_view, int textView,
                                               int shift, int selIndex, int topIndex, float scale) {
    // The object is moved left and widened by shift. The option 0.04 becomes the AnimSpeed of
    // buttons and images.
    int id = CreateCustomObject(kind, x - shift, y, caption, width + shift, height, 0.04f, 1.0f);
    if (id <= 0) return id;
    TPVLElement& e = dlg(CreateInDialog).el(id);
    if (subKind == skCaptionButton) {
        // Sized from the caption with a floor of 140. A charwidth of 10 at scale 1 gives
        // 10*11.5+83 = 198.
        int w = rnd(charwidth(caption) * 11.5 * scale + 83);
        e.Width = w <= 140 ? 140 : w;
    }
    e.TextView = i16(textView);
    // VisibleLines holds the shift here.
    e.VisibleLines = i16(shift);
    e.SelIndex = i16(selIndex);
    e.Scale = scale;
    e.SubKind = subKind;
    e.TopIndex = i16(topIndex);
    // A no-focus object takes its animation speed from textView, so 50 gives 0.5.
    if (subKind == skNoFocus) e.AnimSpeed = textView / 100.0f;
    if (WideLayout) e.ElemOrigWidth = e.Width;
    return id;
}

void TPVLApplication::AddString(int e, std::string_view t, int position) {
    int d = CreateInDialog;
    TPVLElement* el = element(d, e, "AddString");
    if (!el) return;
    if (position == -1) {
        int n = el->LineCount;
        if (!lineValid(d, e, n + 1)) {
            stringError(d, e);
            return;
        }
        for (int i = n; i >= 1; --i) WriteLine(d, e, i + 1, ReadLine(d, e, i));
        WriteLine(d, e, 1, t);
        el->LineCount = i16(n + 1);
    } else if (position == 0) {
        // 0 appends after the last line; a failed write leaves LineCount unchanged.
        int n = el->LineCount + 1;
        if (!WriteLine(d, e, n, t)) return;
        el->LineCount = i16(n);
    } else {
        // Any other position writes the second line of that pair and does not change LineCount.
        WriteLine(d + 1000, e, position, t);
    }
    el->ScrollLimit = el->LineCount;
    if (el->Kind == ekScrollText)
        el->ScrollLimit = i16(el->ListOption != 0 ? el->LineCount / el->ListOption - 2 : 0);
}

void TPVLApplication::AddChild(int parent, int child) {
    TPVLElement* p = element(CreateInDialog, parent, "AddChild");
    TPVLElement* c = element(CreateInDialog, child, "AddChild");
    if (!p || !c) return;
    // Children are kept in a fixed array of MaxChildren ids.
    if (p->ChildCount >= MaxChildren) {
        exceptme("PVLApplication Error\rAddChild: more than " + num2(MaxChildren) + " children at d" +
                 num2(CreateInDialog) + ".e" + num2(parent));
        return;
    }
    p->Children[p->ChildCount] = static_cast<int8_t>(child);
    p->ChildCount = static_cast<int8_t>(p->ChildCount + 1);
    // Unlike AddBaby, AddChild also records the back link to the parent.
    c->ParentElement = i16(parent);
}

void TPVLApplication::AddBaby(int parent, int child) {
    TPVLElement* p = element(CreateInDialog, parent, "AddBaby");
    if (!p || !element(CreateInDialog, child, "AddBaby")) return;
    if (p->ChildCount >= MaxChildren) {
        exceptme("PVLApplication Error\rAddBaby: more than " + num2(MaxChildren) + " children at d" +
                 num2(CreateInDialog) + ".e" + num2(parent));
        return;
    }
    // Adds the child to the list without setting its ParentElement.
    p->Children[p->ChildCount] = static_cast<int8_t>(child);
    p->ChildCount = static_cast<int8_t>(p->ChildCount + 1);
}

// ---------------------------------------------------------------- showing and hiding

void TPVLApplication::ShowDialog(int d) {
    TPVLDialog* g = dialog(d, "ShowDialog");
    if (!g) return;
    g->Visible = 1;
    // The shown dialog becomes the current and keyboard dialog even when keyboard navigation is
    // off.
    CurrentDialog = d;
    DialogList.KeyDialog = d;
    if (!KbdNavigation) return;
    for (int e = 1; e <= g->ElementCount; ++e) {
        const TPVLElement& el = g->el(e);
        static const int focusable[] = {0, 4, 7, 8, 9, 10, 12, 13, 15, 17};
        // Only the kinds listed here can take the keyboard focus.
        if (std::find(std::begin(focusable), std::end(focusable), el.Kind) == std::end(focusable)) continue;
        if (el.SubKind == skNoFocus) continue;
        // A hidden button (the OK of a yes/no box) must not take Enter.
        if (!el.Visible || !el.Enabled) continue;
        bool captionButton = el.Kind == ekImage && el.SubKind == skCaptionButton;
        // A caption button takes the focus. If the focus is already on, the first eligible element
        // takes it.
        if (captionButton || KbdFocusOn) {
            KbdFocusOn = 1;
            KbdFocusElement = e;
            KbdFocusDialog = d;
            g->Focused = i16(e);
            break;
        }
    }
}

void TPVLApplication::CallDialog(int d) {
    TPVLDialog* g = dialog(d, "CallDialog");
    if (!g) return;
    int cur = CurrentDialog;
    // Walks the visible parent chain from the current dialog, for at most 100 steps, to find
    // whether d is already open below it.
    for (int steps = 0; steps < 100; ++steps) {
        if (cur == 0 || cur == -1 || !validDialog(cur) || !dlg(cur).Visible || cur == d) break;
        cur = dlg(cur).Parent;
    }
    if (cur == d && g->Visible) {
        // If d is open, the dialogs above it are hidden until d is current again. A dialog with
        // Stay stops the unwinding.
        for (int guard = 0; guard < 1000 && CurrentDialog != d && validDialog(CurrentDialog); ++guard) {
            if (dlg(CurrentDialog).Stay) break;
            HideDialog(CurrentDialog);
        }
        if (CurrentDialog == d) return;
    }
    // Otherwise d is stacked on the current dialog, which becomes its parent.
    g->Parent = i16(CurrentDialog);
    ShowDialog(d);
}

void TPVLApplication::HideDialog(int d) {
    TPVLDialog* g = dialog(d, "HideDialog");
    if (!g) return;
    g->Visible = 0;
    // Hiding returns to the parent and gives the keyboard focus back to that parent's remembered
    // element.
    if (g->Parent != -1) {
        int p = g->Parent;
        CurrentDialog = p;
        DialogList.KeyDialog = p;
        g->Parent = -1;
        KbdFocusOn = 0;
        if (KbdNavigation && validDialog(p)) {
            KbdFocusDialog = p;
            KbdFocusElement = dlg(p).Focused;
            KbdFocusOn = 1;
        }
    }
    // If the resulting dialog is not a visible exclusive one, FallbackDialog takes over.
    if (!(validDialog(CurrentDialog) && dlg(CurrentDialog).Visible && dlg(CurrentDialog).Exclusive)) {
        CurrentDialog = FallbackDialog;
        DialogList.KeyDialog = FallbackDialog;
    }
}

void TPVLApplication::VsbDialog(int d, uint8_t visible) {
    if (TPVLDialog* g = dialog(d, "VsbDialog")) g->Visible = visible == 1 ? 1 : 0;
}

void TPVLApplication::fadeStep(TPVLFade& f, bool target, uint32_t now) {
    f.Target = target ? 1 : 0;
    // A fade starts only when the wish changes: state 1 fades in and state 2 fades out.
    if (target && !f.Shown) {
        f.Start = now;
        f.Duration = FadeDuration;
        f.State = 1;
    } else if (!target && f.Shown) {
        f.Start = now;
        f.Duration = FadeDuration;
        f.State = 2;
    }
    if (f.State != 0) {
        // With a duration of 400 and 100 elapsed, alpha is 0.25 fading in or 0.75 fading out. A
        // zero duration finishes at once.
        double frac = f.Duration > 0 ? ticks::elapsed(f.Start, now) / static_cast<double>(f.Duration) : 1.0;
        frac = num::clamp(frac, 0.0, 1.0);
        f.Alpha = static_cast<float>(f.State == 1 ? frac : 1.0 - frac);
        if (frac > 0.99999) f.State = 0;
    }
    f.Shown = f.Target;
}

void TPVLApplication::DialogBlendCheck() {
    const uint32_t now = ticks::now();
    for (int d = 1; d <= DialogList.Count; ++d) {
        TPVLDialog& g = dlg(d);
        // Exclusive dialogs behind the current one, and dialogs captioned "#", fade out. Elements
        // follow their dialog.
        bool wish = !(g.Caption == "#") && g.Exists && g.Visible && (d == CurrentDialog || !g.Exclusive);
        fadeStep(g.Fade, wish, now);
        for (int e = 1; e <= g.ElementCount && e <= MaxElements; ++e)
            fadeStep(g.el(e).Fade, wish && g.el(e).Visible, now);
    }
}

// ---------------------------------------------------------------- properties

bool TPVLApplication::isChecked(int d, int e) {
    TPVLElement* el = element(d, e, "isChecked");
    return el && el->Checked;
}
void TPVLApplication::SetBoolean(int d, int e, bool v) {
    if (TPVLElement* el = element(d, e, "SetBoolean")) el->Checked = v ? 1 : 0;
}
bool TPVLApplication::isEnabled(int d, int e) {
    TPVLElement* el = element(d, e, "isEnabled");
    return el && el->Enabled;
}
void TPVLApplication::SetEnabled(int d, int e, bool v) {
    if (TPVLElement* el = element(d, e, "SetEnabled")) el->Enabled = v ? 1 : 0;
}
bool TPVLApplication::isVisible(int d, int e) {
    TPVLElement* el = element(d, e, "isVisible");
    return el && shownOrFading(el->Visible, el->Fade);
}
bool TPVLApplication::dialogDrawn(int d) const {
    if (d < 1 || d > DialogList.Count) return false;
    const TPVLDialog& g = DialogList.Dialogs[d];
    if (!g.Exists) return false;
    // "#" dialogs and exclusive dialogs that are not current count as hidden, so they are drawn
    // only while a fade remains.
    if (g.Caption == "#" || (g.Exclusive && d != CurrentDialog)) return shownOrFading(0, g.Fade);
    return shownOrFading(g.Visible, g.Fade);
}
void TPVLApplication::SetVisible(int d, int e, bool v) {
    if (TPVLElement* el = element(d, e, "SetVisible")) el->Visible = v ? 1 : 0;
}
void TPVLApplication::SetVisibleAbsolute(int d, int e, bool v) {
    if (TPVLElement* el = element(d, e, "SetVisibleAbsolute")) {
        // Unlike SetVisible, this sets the fade to its end state directly, with no animation.
        el->Visible = el->Fade.Shown = el->Fade.Target = v ? 1 : 0;
        el->Fade.State = 0;
        el->Fade.Alpha = v ? 1.0f : 0.0f;
    }
}

std::string TPVLApplication::GetCaption(int d, int e, bool zeroIfEmpty) {
    TPVLElement* el = element(d, e, "GetCaption");
    if (!el) return zeroIfEmpty ? "0" : "";
    std::string t = el->Caption.str();
    if (t == "@scon") t = joinLines(d, e, 0, 5);
    return t.empty() && zeroIfEmpty ? "0" : t;
}

// The hint (block 1) or the highlight (block 2): the record's short text, or the long text in
// the element's own block when the record only holds "@scon".
std::string TPVLApplication::shortOrLong(int d, int e, int which, const char* routine, bool zeroIfEmpty) {
    TPVLElement* el = element(d, e, routine);
    if (!el) return zeroIfEmpty ? "0" : "";
    std::string t = (which == 1 ? el->Hint : el->Highlight).str();
    if (t == "@scon") t = readLongText(d, e, which);
    return t.empty() && zeroIfEmpty ? "0" : t;
}

std::string TPVLApplication::GetHint(int d, int e, bool zeroIfEmpty) {
    return shortOrLong(d, e, 1, "GetHint", zeroIfEmpty);
}

std::string TPVLApplication::GetHighlight(int d, int e, bool zeroIfEmpty) {
    return shortOrLong(d, e, 2, "GetHighlight", zeroIfEmpty);
}

std::string TPVLApplication::GetText(int d, int e, bool zeroIfEmpty) {
    TPVLElement* el = element(d, e, "GetText");
    if (!el) return zeroIfEmpty ? "0" : "";
    // The line at TopIndex is the current text.
    std::string t = ReadLine(d, e, el->TopIndex);
    if (t.compare(0, 20, "_pvl-stringcontainer") == 0) t.clear();
    return t.empty() && zeroIfEmpty ? "0" : t;
}

void TPVLApplication::ReadSelIndex(int d, int e, int& v) {
    TPVLElement* el = element(d, e, "ReadSelIndex");
    v = el ? el->SelIndex : 0;
}
void TPVLApplication::ReadTopIndex(int d, int e, int& v) {
    TPVLElement* el = element(d, e, "ReadTopIndex");
    v = el ? el->TopIndex : 0;
}
void TPVLApplication::SetSelIndex(int d, int e, int v) {
    TPVLElement* el = element(d, e, "SetSelIndex");
    if (!el) return;
    el->SelIndex = static_cast<int16_t>(v);
    if (el->Kind == ekEdit) {
        // A selection held on this field is dropped before the view is recomputed.
        if (d == SelDialog && e == SelElement) SelElement = 0;
        editView(d, e, GetCaption(d, e, false), v, el->TopIndex);
    }
}
void TPVLApplication::SetTopIndex(int d, int e, int v) {
    if (TPVLElement* el = element(d, e, "SetTopIndex")) el->TopIndex = static_cast<int16_t>(v);
}
void TPVLApplication::chooseLine(int d, int e, int line) {
    TPVLElement* p = element(d, e, "chooseLine");
    if (!p) return;
    // TopIndex is held to 1..LineCount, and the caption shows the first 24 characters of that
    // line.
    if (p->LineCount >= 1) p->TopIndex = i16(num::clamp(line, 1, static_cast<int>(p->LineCount)));
    p->Caption = ReadLine(d, e, p->TopIndex).substr(0, 24);
    // A chooser's third child is its bar, after the two arrows.
    const int h = p->ChildCount >= 3 ? p->child(3) : 0;
    if (validElement(d, h) && dlg(d).el(h).Kind == ekHBar) {
        TPVLElement& bar = dlg(d).el(h);
        // A chooser of one line has nowhere to move its bar.
        bar.TopIndex = p->LineCount > 1 ? i16(rnd(static_cast<double>(p->TopIndex) / (p->LineCount - 1) *
                                                  (bar.Width - bar.AnimValue)))
                                        : 0;
    }
}
bool TPVLApplication::chooseLineWhere(int d, int e, const std::function<bool(const std::string&)>& passt) {
    TPVLElement* p = element(d, e, "chooseLineWhere");
    if (!p) return false;
    // The first matching line is chosen, and the search ends there.
    for (int i = 1; i <= p->LineCount; ++i)
        if (passt(GetLine(d, e, i))) {
            chooseLine(d, e, i);
            return true;
        }
    return false;
}
bool TPVLApplication::chooseLimitLine(int d, int e, int wert, int ohne,
                                      const std::function<int(const std::string&, int)>& lesen) {
    // -1 marks the line without a number: no list offers a limit of -1
    const int gesucht = wert == ohne ? -1 : wert;
    // lesen receives -1 as its value for a line without a number.
    return chooseLineWhere(d, e, [&](const std::string& t) { return lesen(t, -1) == gesucht; });
}
void TPVLApplication::SetTi(int d, int e, int v) {
    if (TPVLElement* el = element(d, e, "SetTi")) el->Ti = static_cast<int16_t>(v);
}

void TPVLApplication::SetPageIndex(int d, int e, int page) {
    TPVLElement* el = element(d, e, "SetPageIndex");
    if (!el) return;
    el->PageIndex = static_cast<int16_t>(page);
    // Only paged containers switch children. A child with PageIndex 0 is left alone on every page.
    if (el->Kind != ekPagedContainer) return;
    for (int i = 1; i <= el->ChildCount; ++i) {
        int c = el->child(i);
        if (!validElement(d, c) || dlg(d).el(c).PageIndex == 0) continue;
        bool v = dlg(d).el(c).PageIndex == page;
        SetVisible(d, c, v);
        // A child's own children follow its visibility.
        VsbChilds(d, c, v);
    }
}

void TPVLApplication::SetCaption(int d, int e, std::string_view t) {
    TPVLElement* el = element(d, e, "SetCaption");
    if (!el) return;
    // Texts under 25 characters stay in the record.
    if (t.size() < 25) {
        el->Caption = t;
    } else {
        if (el->SlotReserve < 4) {
            Scon.SlotCount += 4;  // these four are skipped for good: slot numbers depend on it
            Scon.Slots.resize(static_cast<size_t>(Scon.SlotCount), 0);
            el->SlotReserve = 4;
            el->FirstSlot = Scon.Reserve(4);
        }
        size_t pieces = (t.size() + 254) / 255;
        if (!lineValid(d, e, static_cast<int>(pieces))) {
            // No room for the text and its end line: report and keep the old caption.
            stringError(d, e);
            return;
        }
        el->Caption = "@scon";
        for (size_t i = 0; i < pieces; ++i) WriteLine(d, e, static_cast<int>(i), t.substr(i * 255, 255));
        WriteLine(d, e, static_cast<int>(pieces), TPVLStringContainer::EndMarker);
    }
    if (el->Kind == ekImage && el->SubKind == skCaptionButton)
        el->Width = rnd(charwidth(t) * 11.5 * el->Scale + 83);
    if (el->Kind == ekEdit) {
        // A text the program puts in is shown whole as far as it fits, not cut to the count of
        // what was typed before, and a selection of the old text goes with it.
        if (d == SelDialog && e == SelElement) SelElement = 0;
        editView(d, e, t, el->SelIndex, el->TopIndex);
    }
}

void TPVLApplication::setLongText(int d, int e, int which, std::string_view t) {
    TPVLElement* el = element(d, e, which == 1 ? "SetHint" : "SetHighlight");
    if (!el) return;
    ShortString<24>& field = which == 1 ? el->Hint : el->Highlight;
    if (t.size() < 25) {
        field = t;
        return;
    }
    int pieces = static_cast<int>((t.size() + 254) / 255);
    // Hint and highlight texts get their own block, kept per element and kind in longTexts_.
    LongText& lt = longTexts_[{d, e, which}];
    // A new block is taken only when more pieces are needed. Reserve(pieces) gives pieces+1 slots,
    // so the end line fits: 300 characters make 2 pieces and put the end line at firstSlot-2.
    if (lt.reserve < pieces) {
        lt.reserve = static_cast<int16_t>(pieces);
        lt.firstSlot = Scon.Reserve(pieces);
    }
    for (int i = 0; i < pieces; ++i)
        Scon.Write(lt.firstSlot - i, t.substr(static_cast<size_t>(i) * 255, 255));
    Scon.Write(lt.firstSlot - pieces, TPVLStringContainer::EndMarker);
    field = "@scon";
}

std::string TPVLApplication::readLongText(int d, int e, int which) const {
    auto it = longTexts_.find({d, e, which});
    if (it == longTexts_.end()) return {};
    std::string r;
    // Reads at most reserve+1 lines and stops at the end line.
    for (int i = 0; i <= it->second.reserve; ++i) {
        std::string l = Scon.Read(it->second.firstSlot - i);
        if (l.compare(0, 20, "_pvl-stringcontainer") == 0) break;
        r += l;
    }
    return r;
}

void TPVLApplication::SetHint(int d, int e, std::string_view t) { setLongText(d, e, 1, t); }
void TPVLApplication::SetHighlight(int d, int e, std::string_view t) { setLongText(d, e, 2, t); }

void TPVLApplication::ChangeCaption(int d, int e, std::string_view t) {
    // Changes only the short record text and leaves the block untouched.
    if (TPVLElement* el = element(d, e, "ChangeCaption")) el->Caption = t.substr(0, 24);
}

void TPVLApplication::DelStrings(int d, int e, bool reset) {
    TPVLElement* el = element(d, e, "DelStrings");
    if (!el) return;
    // Only the counts are reset; the old strings stay in their slots.
    el->LineCount = 0;
    el->ScrollLimit = 0;
    if (!reset) return;
    el->SelIndex = el->TopIndex = el->TextView = 0;
    if (el->Kind != ekList) return;
    // A list resets the scroll state of its arrows and bar as well.
    for (int i = 1; i <= el->ChildCount; ++i) {
        int c = el->child(i);
        if (!validElement(d, c)) continue;
        TPVLElement& ch = dlg(d).el(c);
        ch.SelIndex = ch.TopIndex = ch.TextView = 0;
    }
}

std::string TPVLApplication::GetLine(int d, int e, int line) {
    std::string t = ReadLine(d, e, line);
    // The end marker of an invalid line is returned as an empty string.
    return t == TPVLStringContainer::EndMarker ? std::string() : t;
}

void TPVLApplication::WriteString(int d, int e, std::string_view t, int line) {
    TPVLElement* el = element(d % 1000, e, "WriteString");
    if (el && line >= 0 && line <= el->LineCount) WriteLine(d, e, line, t);
}

void TPVLApplication::DrehDialog(int value, bool set, bool reverse) {
    // Negative values give 0, and 40 gives 2. With set, the value is replaced by -100 (reverse) or
    // 0.
    TurnAngle = std::max(0.0f, value / 20.0f);
    if (set) TurnAngle = reverse ? -100.0f : 0.0f;
}

void TPVLApplication::SetPaintCall(int d, int e, TPVLPaintCall call) {
    if (!element(d, e, "SetPaintCall")) return;
    // An empty call removes the painter for that element.
    if (call)
        painters_[{d, e}] = std::move(call);
    else
        painters_.erase({d, e});
}

const TPVLPaintCall* TPVLApplication::PaintCallOf(int d, int e) const {
    auto it = painters_.find({d, e});
    // Null when no painter is registered for the element.
    return it == painters_.end() ? nullptr : &it->second;
}

}  // namespace pvl
