/*
 * Loads picture files into GL textures, keeps the registry of program textures, draws the loading
 * screen and paints the screen-space quads the drawing units share. A file is read as RGB, gets
 * alpha from its companion mask or a pure-red key, is scaled to power-of-two sides and uploaded
 * with a mipmap chain built here. LoadText runs once per GL context: it resets the names through
 * newContext, checks the library folder, measures the glyphs, loads the library pictures while
 * advancing the loading bar, and puts every registered program texture back under its old name.
 * All state lives in the record glstate::gl(), apart from the loading screen's last step and the
 * upload count.
 */
#include "gui/gltex.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include "gui/glframe.h"
#include "gui/glstate.h"
#include "platform/fileio.h"
#include "platform/image.h"
#include "platform/msgsink.h"
#include "platform/num.h"
#include "platform/sdl/glyphs.h"
#include "platform/text.h"
#include "platform/ticks.h"

namespace gltex {

namespace fs = std::filesystem;
using glstate::gl;

namespace {

// What the loading screen last showed and when.
struct Shown {
    // -1 means nothing has been shown since the last context, so the next SetPos draws whatever
    // its step.
    int fill = -1;
    uint32_t at = 0;
};
Shown shown;

// Counts uploads and new contexts; stand() returns it, so a caller holding an older value can see
// that textures have changed since.
uint32_t uploads = 0;

// The form's hook decides what a missing file means and may return, in which case the caller goes
// on with its false result; without a hook the message is shown and the program ends.
void fatal(const std::string& msg) {
    auto& g = gl();
    if (g.fatal) {
        g.fatal(msg);
        return;
    }
    msgsink::show(msg);
    std::exit(1);
}

// Converts the path's UTF-8 into the program's text encoding, for messages only.
std::string nameOf(const fs::path& p) { return text::fromUtf8(p.string()); }

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Reads the image as RGB whatever its file held.
bool readRgb(const fs::path& p, const std::string& ext, image::Image& img) {
    // Extensions arrive upper-cased; any other extension leaves ok false and the caller reports
    // the file as unreadable.
    bool ok = false;
    if (ext == ".BMP")
        ok = image::readBmp(p, img);
    else if (ext == ".JPG" || ext == ".TMP" || ext == ".DAT")
        ok = image::readJpeg(p, img);
    // A four-channel file is cut down to RGB, because alpha is built later from the mask or the
    // red key.
    if (ok && img.channels == 4) {
        std::vector<uint8_t> rgb(static_cast<size_t>(img.width) * img.height * 3);
        for (size_t i = 0, n = static_cast<size_t>(img.width) * img.height; i < n; ++i)
            for (int c = 0; c < 3; ++c) rgb[i * 3 + c] = img.pixels[i * 4 + c];
        img.pixels = std::move(rgb);
        img.channels = 3;
    }
    return ok;
}

}  // namespace

// Exactly four characters are dropped, whatever they are: "font.bmp" gives "fonta.bmp", the pairs
// listed in kLibraryFiles.
fs::path maskOf(const fs::path& fileName) {
    std::string s = fileName.string();
    // The four-character extension (".bmp", ".jpg") gives way to "a.bmp".
    if (s.size() >= 4) s.resize(s.size() - 4);
    return fs::path(s + "a.bmp");
}

// Maps the texture-detail option 1..4 to min and mag filters; any other value returns false and
// leaves both outputs untouched, so callers keep their filter.
bool filterFor(int detail, int& minFilter, int& magFilter) {
    switch (detail) {
        case 1:
            minFilter = GL_NEAREST, magFilter = GL_NEAREST;
            return true;
        case 2:
            minFilter = GL_NEAREST_MIPMAP_NEAREST, magFilter = GL_NEAREST;
            return true;
        case 3:
            minFilter = GL_LINEAR, magFilter = GL_LINEAR;
            return true;
        case 4:
            minFilter = GL_LINEAR_MIPMAP_LINEAR, magFilter = GL_LINEAR;
            return true;
        default:
            return false;
    }
}

// Width, Height and both buffers are cleared first, so a failed load leaves an empty texture with
// Width 0, which texLoad tests before uploading.
bool TTexture::load(const fs::path& fileName, int id, bool withAlpha, const fs::path& maskFile) {
    Id = id;
    Width = Height = 0;
    RGB.clear();
    RGBA.clear();
    if (!isFile(fileName)) {
        fatal(nameOf(fileName) + " not found");
        return false;
    }
    // Lets ".bmp", ".Bmp" and ".BMP" be treated alike.
    const std::string ext = text::upper(fileName.extension().string());
    image::Image img;
    if (ext == ".TGA") {
        if (!image::readTga(fileName, img)) {
            fatal(nameOf(fileName) + " - unrecognized format");
            return false;
        }
        // A TGA gives colour only; alpha asked for it is not available.
        withAlpha = false;
        if (img.channels == 4) {
            image::Image rgb = img;
            rgb.channels = 3;
            rgb.pixels.resize(static_cast<size_t>(img.width) * img.height * 3);
            for (size_t i = 0, n = static_cast<size_t>(img.width) * img.height; i < n; ++i)
                for (int c = 0; c < 3; ++c) rgb.pixels[i * 3 + c] = img.pixels[i * 4 + c];
            img = std::move(rgb);
        }
    } else if (!readRgb(fileName, ext, img)) {
        // An unreadable file is only reported, not fatal.
        msgsink::show("Error: cannot open/write " + nameOf(fileName));
        return false;
    }
    Width = img.width;
    Height = img.height;
    // An explicit mask file wins over the derived name and turns alpha on even when the caller (or
    // the TGA branch above) left it off.
    const fs::path mask = maskFile.empty() ? maskOf(fileName) : maskFile;
    if (!maskFile.empty()) withAlpha = true;
    if (!withAlpha) {
        RGB = std::move(img.pixels);
        return true;
    }
    // Alpha from the red key is filled in for every pixel first; a mask then overwrites it only
    // where it overlaps the picture, so a smaller mask leaves the red-key alpha outside its
    // extent.
    const size_t n = static_cast<size_t>(Width) * Height;
    RGBA.resize(n * 4);
    for (size_t i = 0; i < n; ++i) {
        for (int c = 0; c < 3; ++c) RGBA[i * 4 + c] = img.pixels[i * 3 + c];
        const uint8_t* p = &img.pixels[i * 3];
        // Without a mask pure red is the transparent key.
        RGBA[i * 4 + 3] = (p[0] == 255 && p[1] == 0 && p[2] == 0) ? 0 : 255;
    }
    image::Image m;
    // No mask file: the red-key alpha stands.
    if (!isFile(mask)) return true;
    // The mask is read as it is; it is never written back.
    if (!image::readBmp(mask, m)) {
        msgsink::show("Error: cannot open/write " + nameOf(mask));
        return true;
    }
    // Mask rows and columns beyond the picture are ignored.
    for (int y = 0; y < Height && y < m.height; ++y)
        for (int x = 0; x < Width && x < m.width; ++x)
            RGBA[(static_cast<size_t>(y) * Width + x) * 4 + 3] = m.at(x, y)[2];  // the blue byte
    return true;
}

namespace {

// Zero and negative numbers are not powers of two.
bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Level 0 as given, then each half-size level from the one before, down to 1 x 1.
void uploadChain(const uint8_t* pixels, int w, int h, int channels, bool brightest) {
    // Level n takes the previous level halved; the loop ends once both sides are 1, so a 256 x 64
    // picture gives levels 256x64, 128x32, ... 4x1, 2x1, 1x1, nine levels in all.
    ++uploads;
    const GLenum fmt = channels == 4 ? GL_RGBA : GL_RGB;
    // Rows are tightly packed, so RGB rows whose width is not a multiple of four bytes must not be
    // padded.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, channels, w, h, 0, fmt, GL_UNSIGNED_BYTE, pixels);
    std::vector<uint8_t> level;
    for (int n = 1; w > 1 || h > 1; ++n) {
        // The first halving reads the caller's pixels; each later one reads the level just made.
        level = halve(n == 1 ? pixels : level.data(), w, h, channels, brightest);
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        glTexImage2D(GL_TEXTURE_2D, n, channels, w, h, 0, fmt, GL_UNSIGNED_BYTE, level.data());
    }
}

}  // namespace

// Each output texel combines a 2 x 2 block, either by its rounded mean or, with brightest, by its
// largest value per channel.
std::vector<uint8_t> halve(const uint8_t* src, int w, int h, int channels, bool brightest) {
    const int w2 = std::max(1, w / 2), h2 = std::max(1, h / 2);
    // On a side of 1 the second sample repeats the first, so a 5 x 1 row halves to 2 x 1 from
    // texels 0+1 and 2+3; an odd last column or row is dropped.
    const int dx = w > 1 ? 1 : 0, dy = h > 1 ? 1 : 0;
    const size_t row = static_cast<size_t>(w) * channels;
    std::vector<uint8_t> out(static_cast<size_t>(w2) * h2 * channels);
    uint8_t* d = out.data();
    for (int y = 0; y < h2; ++y) {
        const uint8_t* r0 = src + static_cast<size_t>(y) * 2 * row;
        const uint8_t* r1 = r0 + dy * row;
        for (int x = 0; x < w2; ++x) {
            const uint8_t* a = r0 + static_cast<size_t>(x) * 2 * channels;
            const uint8_t* b = r1 + static_cast<size_t>(x) * 2 * channels;
            const int o = dx * channels;
            for (int c = 0; c < channels; ++c)
                *d++ = brightest ? std::max({a[c], a[c + o], b[c], b[c + o]})
                                 : static_cast<uint8_t>((a[c] + a[c + o] + b[c] + b[c + o] + 2) / 4);
        }
    }
    return out;
}

// Rounds a side to a power of two: 100 gives p 64, and 100 is at least 96, so 128; 90 stays at 64.
int powerOfTwoSide(int side) {
    if (side <= 1) return 1;
    int p = 1;
    while (p * 2 <= side) p *= 2;
    // Sides from three quarters of the next power on take that one.
    return side >= p + p / 2 ? p * 2 : p;
}

// Box scaling: each target texel is the rounded mean of the source block from x*w/toW to
// (x+1)*w/toW, and the same on y.
std::vector<uint8_t> scaleBox(const uint8_t* src, int w, int h, int channels, int toW, int toH) {
    std::vector<uint8_t> out(static_cast<size_t>(toW) * toH * channels);
    std::vector<int> x0(static_cast<size_t>(toW) + 1);
    // The block edges of each column are computed once and shared by all rows.
    for (int x = 0; x <= toW; ++x) x0[x] = static_cast<int>(static_cast<int64_t>(x) * w / toW);
    uint32_t sum[4];
    uint8_t* d = out.data();
    for (int y = 0; y < toH; ++y) {
        const int ya = static_cast<int>(static_cast<int64_t>(y) * h / toH);
        // Keeps every block at least one source texel wide when the picture is enlarged, e.g. w 3
        // to toW 4 gives column 0 the block [0,1) instead of an empty one.
        const int yb = std::max(ya + 1, static_cast<int>(static_cast<int64_t>(y + 1) * h / toH));
        for (int x = 0; x < toW; ++x) {
            const int xa = x0[x], xb = std::max(xa + 1, x0[x + 1]);
            for (int c = 0; c < channels; ++c) sum[c] = 0;
            for (int sy = ya; sy < yb; ++sy) {
                const uint8_t* p = src + (static_cast<size_t>(sy) * w + xa) * channels;
                for (int sx = xa; sx < xb; ++sx)
                    for (int c = 0; c < channels; ++c) sum[c] += *p++;
            }
            // Block area; never zero because of the max() above.
            const uint32_t n = static_cast<uint32_t>((yb - ya) * (xb - xa));
            for (int c = 0; c < channels; ++c) *d++ = static_cast<uint8_t>((sum[c] + n / 2) / n);
        }
    }
    return out;
}

// Uploads a picture of any size, with its levels, into the texture bound now.
void uploadLevels(int width, int height, int channels, const uint8_t* pixels) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    const int w = powerOfTwoSide(width), h = powerOfTwoSide(height);
    // A picture larger than the context takes is left to the GL utility library, which scales
    // it down until it fits.
    if (w > largest || h > largest) {
        ++uploads;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const GLenum fmt = channels == 4 ? GL_RGBA : GL_RGB;
        gluBuild2DMipmaps(GL_TEXTURE_2D, channels, width, height, fmt, GL_UNSIGNED_BYTE, pixels);
        return;
    }
    // Sides already a power of two go up unscaled; others are first box-scaled to the rounded
    // sides.
    if (w == width && h == height) return uploadChain(pixels, w, h, channels, false);
    const std::vector<uint8_t> fitted = scaleBox(pixels, width, height, channels, w, h);
    uploadChain(fitted.data(), w, h, channels, false);
}

namespace {

// The smaller levels of a glyph atlas keep the brightest texel of each 2 x 2 block instead of
// their mean: a thin stroke then never fades away or falls between the samples of small text.
// With a mask the ink is white and its coverage lies in alpha alone; coverage in both would be
// applied twice by the blend, and a stroke lying between two pixels faded to a quarter.
void uploadKeepingStrokes(TTexture& t) {
    // Three channels when the texture has no alpha buffer; the levels are then built from its RGB.
    const int channels = t.RGBA.empty() ? 3 : 4;
    std::vector<uint8_t>& level = t.RGBA.empty() ? t.RGB : t.RGBA;
    // Writes white into the texture's own RGBA buffer, so its colour is lost after this call.
    if (channels == 4)
        for (size_t i = 0; i < level.size(); i += 4) level[i] = level[i + 1] = level[i + 2] = 255;
    uploadChain(level.data(), t.Width, t.Height, channels, true);
}

}  // namespace

// The plain loader: never the glyph treatment.
int ltexLoad(const fs::path& fileName, int textureId, bool forceAlpha) {
    return texLoad(fileName, textureId, forceAlpha, false);
}

// Returns the counter after its increment, also when textureId names the texture or the load
// failed; the counter grows by one per call either way.
int texLoad(const fs::path& fileName, int textureId, bool forceAlpha, bool glyphs) {
    auto& g = gl();
    // Lets the window stay responsive through a long series of loads.
    if (g.pump) g.pump();
    g.TexCounter += 1;
    // A mask file next to the picture switches alpha on by itself.
    const bool withAlpha = forceAlpha || isFile(maskOf(fileName));
    TTexture t;
    const int name = textureId != 0 ? textureId : g.TexCounter;
    if (t.load(fileName, name, withAlpha) && t.Width > 0) {
        // Trilinear filtering unless a filter has been chosen; TexFilter 0 means none chosen.
        int minF = GL_LINEAR_MIPMAP_LINEAR, magF = GL_LINEAR;
        // Glyphs are always filtered smoothly over their levels: at the coarser texture details
        // small text lost strokes ("+" read as "-").
        if (g.TexFilter != 0 && !glyphs) {
            minF = g.TexFilter;
            // Any nearest-sampling minification pairs with nearest magnification, any other with
            // linear.
            magF =
                (minF == GL_NEAREST || minF == GL_NEAREST_MIPMAP_NEAREST || minF == GL_NEAREST_MIPMAP_LINEAR)
                    ? GL_NEAREST
                    : GL_LINEAR;
        }
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magF);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minF);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The stroke-keeping levels need power-of-two sides, as they are built without scaling;
        // other glyph pictures take the averaged levels.
        if (glyphs && powerOfTwo(t.Width) && powerOfTwo(t.Height))
            uploadKeepingStrokes(t);
        else if (!t.RGBA.empty())
            uploadLevels(t.Width, t.Height, 4, t.RGBA.data());
        else
            uploadLevels(t.Width, t.Height, 3, t.RGB.data());
    }
    return g.TexCounter;
}

// detail -1 or outside 1..4 keeps the current filter; otherwise its filter applies to this one
// load and the old value is put back afterwards.
int ctexLoad(const fs::path& fileName, int detail) {
    auto& g = gl();
    const int32_t keep = g.TexFilter;
    int minF = 0, magF = 0;
    if (detail != -1 && filterFor(detail, minF, magF)) g.TexFilter = minF;
    // Slot 0 of the three lists is unused, so they hold Count+1 entries; the first registration
    // gets index 1 and name 1001.
    g.Count += 1;
    g.Names.resize(static_cast<size_t>(g.Count) + 1);
    g.Ids.resize(static_cast<size_t>(g.Count) + 1);
    g.Unloaded.resize(static_cast<size_t>(g.Count) + 1);
    g.Unloaded[g.Count] = 0;
    g.Names[g.Count] = fileName.string();
    g.Ids[g.Count] = 1000 + g.Count;
    ltexLoad(fileName, 1000 + g.Count, false);
    g.TexFilter = keep;
    return 1000 + g.Count;
}

// Linear search by the path's string form; 0 when the file was never registered.
int registered(const fs::path& fileName) {
    const auto& g = gl();
    for (int i = 1; i <= g.Count; ++i)
        if (g.Names[i] == fileName.string()) return g.Ids[i];
    return 0;
}

// A registered file is reloaded only when fresh is asked for or its texture was deleted; an
// unknown file is registered and loaded with the current filter.
int programTexture(const fs::path& fileName, bool fresh) {
    auto& g = gl();
    for (int i = 1; i <= g.Count; ++i) {
        if (g.Names[i] != fileName.string()) continue;
        if (fresh || g.Unloaded[i]) ltexLoad(fileName, g.Ids[i], false);
        g.Unloaded[i] = 0;
        return g.Ids[i];
    }
    return ctexLoad(fileName, -1);
}

namespace {

// Entries already unloaded are skipped, so a texture is never deleted twice; entries stay in the
// list and keep their names for a later reload.
void unloadWhere(const std::function<bool(const std::string&)>& match) {
    auto& g = gl();
    for (int i = 1; i <= g.Count; ++i) {
        if (g.Unloaded[i] || !match(g.Names[i])) continue;
        const GLuint name = static_cast<GLuint>(g.Ids[i]);
        glDeleteTextures(1, &name);
        g.Unloaded[i] = 1;
    }
}

}  // namespace

void unloadFolder(const fs::path& folder) {
    // Appending "" adds a trailing separator, so folder "a/b" matches "a/b/x.bmp" but not
    // "a/bc/x.bmp".
    const std::string prefix = (folder / "").string();
    unloadWhere([&](const std::string& n) { return n.compare(0, prefix.size(), prefix) == 0; });
}

void unload(const fs::path& fileName) {
    unloadWhere([&](const std::string& n) { return n == fileName.string(); });
}

// Forgets everything the old context held: the counter restarts and the library slots read 0, so
// SetPos draws no bar or logo until they are loaded again. The registry of program textures is
// kept; LoadText reloads it.
void newContext() {
    auto& g = gl();
    ++uploads;
    // The next loading step is then always drawn.
    shown = {};
    g.TexCounter = 0;
    for (auto& t : g.LibTextures) t = 0;
    for (auto& t : g.LoadTextures) t = 0;
    for (auto& t : g.BorderTextures) t = 0;
    g.IconTexture = 0;
}

uint32_t stand() { return uploads; }

// Names counted up from 1 << 20, apart from the counter's small names and the registry's 1000 +
// index as long as those stay below it.
unsigned freshName() {
    static unsigned next = 1u << 20;
    return next++;
}

namespace {

// A file of the library registered once per run: later reloads put it back into its name.
int registerOnce(const fs::path& file) {
    // An already registered file is reloaded under its old name instead of registering a second
    // entry.
    if (const int id = registered(file)) {
        ltexLoad(file, id, false);
        return id;
    }
    return ctexLoad(file, -1);
}

// Each width is that of three copies of the character at size 32, scaled by 0.94 and rounded; a
// few letters are then rescaled and two characters set to fixed widths.
void measureGlyphs() {
    auto& g = gl();
    // Without the font the widths keep their previous values.
    if (!glyphs::load(g.FontName)) {
        msgsink::show("Error: cannot open/write " + g.FontName);
        return;
    }
    for (int c = 1; c <= 250; ++c) {
        const std::string three(3, static_cast<char>(c));
        g.GlyphWidths[c] = static_cast<int16_t>(num::round(glyphs::textWidth(three, 32) * 0.94));
    }
    const struct {
        char c;
        double f;
    } widen[] = {{'M', 1.16}, {'N', 1.11}, {'T', 0.78}, {'P', 0.9}};
    for (const auto& w : widen)
        g.GlyphWidths[static_cast<uint8_t>(w.c)] =
            static_cast<int16_t>(num::round(g.GlyphWidths[static_cast<uint8_t>(w.c)] * w.f));
    g.GlyphWidths[static_cast<uint8_t>('/')] = 70;
    g.GlyphWidths[static_cast<uint8_t>('&')] = 100;
    // The € keeps the width measured from the face, a digit's: set wider, it stood apart from
    // its amount and its full stop ("930  € .").
}

}  // namespace

// The pictures that must stand in the library folder before anything is loaded.
const char* const kLibraryFiles[11] = {"border.bmp", "elem.bmp",  "elema.bmp",  "font.bmp",
                                       "fonta.bmp",  "fonth.bmp", "fontha.bmp", "logo3.bmp",
                                       "logo3a.bmp", "load0.jpg", "load1.jpg"};

// Returns an empty string when every file is present; otherwise one message naming all missing
// files, separated by commas.
std::string missingLibraryFiles(const fs::path& dir) {
    std::string names;
    for (const char* f : kLibraryFiles)
        if (!isFile(dir / f)) names += (names.empty() ? "" : ", ") + std::string(f);
    if (names.empty()) return "";
    return text::w("Im Ordner ") + nameOf(dir) + text::w(" fehlen Bilder der Oberfläche: ") + names +
           text::w(". Der Build zeichnet sie: Bitte ./run.sh aufrufen oder das Programm bauen.");
}

// Returns the counter as it stood after the library pictures, before the registered program
// textures were reloaded, or 0 when the folder lacks files.
int LoadText(const fs::path& path) {
    auto& g = gl();
    // Every call follows a new context: the old names are gone with it.
    newContext();
    SetiCaption("PVL Texturen laden..");
    SetPos(0, true);
    // ColorBits is the sum of the four channel depths of the context, e.g. 8+8+8+8 = 32.
    GLint r = 0, gr = 0, b = 0, a = 0;
    glGetIntegerv(GL_RED_BITS, &r);
    glGetIntegerv(GL_GREEN_BITS, &gr);
    glGetIntegerv(GL_BLUE_BITS, &b);
    glGetIntegerv(GL_ALPHA_BITS, &a);
    g.ColorBits = r + gr + b + a;

    fs::path dir = path;
    // The given folder is kept if it holds border.bmp; otherwise the first of the two fall-backs
    // that holds it replaces it, and once one has, the next no longer can.
    for (const fs::path& other : {fs::path("data/pavlune"), fileio::local(g.ProgramTexturePath)})
        if ((dir.empty() || !isFile(dir / "border.bmp")) && isFile(other / "border.bmp")) dir = other;
    if (const std::string missing = missingLibraryFiles(dir); !missing.empty()) {
        // Once for the folder, and nothing loaded: each picture reported on its own held the
        // rebuild in a box that the missing font cannot draw.
        fatal(missing);
        return 0;
    }

    // Widths come before the textures, so text drawn during loading has them.
    measureGlyphs();
    int minF = 0, magF = 0;
    // A detail outside 1..4 leaves the filter as it was.
    if (filterFor(g.TextureDetail, minF, magF)) g.TexFilter = minF;

    // The bar's two pictures and the logo come first, so the following SetPos calls can draw them.
    g.LoadTextures[4] = static_cast<uint16_t>(registerOnce(dir / "load0.jpg"));
    g.LoadTextures[3] = static_cast<uint16_t>(registerOnce(dir / "load1.jpg"));
    g.LibTextures[3] = registerOnce(dir / "logo3.bmp");

    SetiCaption("Fonttexturen laden..");
    SetPos(3, true);
    g.LibTextures[0] = ltexLoad(dir / "elem.bmp", 0, false);
    // A missing optional logo stands as 1 instead of a loaded name.
    g.LibTextures[1] = isFile(dir / "logo.bmp") ? ltexLoad(dir / "logo.bmp", 0, true) : 1;
    g.LibTextures[2] = isFile(dir / "logo2.bmp") ? ltexLoad(dir / "logo2.bmp", 0, false) : 1;
    g.LibTextures[4] = 1;
    g.LibTextures[5] = 0;
    // Both glyph pictures get the stroke-keeping levels; only font.bmp is forced to carry alpha,
    // fonth.bmp only when its mask exists.
    g.LibTextures[6] = texLoad(dir / "font.bmp", 0, true, true);
    g.LibTextures[7] = texLoad(dir / "fonth.bmp", 0, false, true);

    SetiCaption("Komponententexturen laden..");
    SetPos(6, true);
    // These slots hold tile numbers of elem.bmp, which paintquadcustom maps to parts of
    // LibTextures[0], not texture names.
    g.LibTextures[8] = 6, g.LibTextures[9] = 7, g.LibTextures[14] = 8, g.LibTextures[15] = 9;
    g.LibTextures[10] = 26;
    SetPos(9);
    g.LibTextures[11] = 27, g.LibTextures[12] = 24, g.LibTextures[13] = 25;
    SetPos(12);
    g.IconTexture = 5, g.LibTextures[16] = 5;
    g.LoadTextures[0] = 12, g.LoadTextures[1] = 14;
    SetPos(15);
    g.LoadTextures[2] = 30;
    g.BorderTextures[0] = 19, g.BorderTextures[1] = 18;
    SetPos(16);
    g.BorderTextures[2] = 17, g.BorderTextures[3] = 20, g.BorderTextures[4] = 16;

    SetiCaption("Programmtexturen laden..");
    SetPos(17);
    const int result = g.TexCounter;
    SetiCaption("Custom Textures laden..");
    SetPos(18);
    // Only entries not unloaded are reloaded; an unloaded one waits until programTexture is asked
    // for it.
    for (int i = 1; i <= g.Count; ++i) {
        if (g.Unloaded[i]) continue;
        ltexLoad(g.Names[i], g.Ids[i], false);
        SetPos(19);
    }
    SetPos(20);
    // Tells the form the textures are ready, unless the developer switch suppresses the event.
    if (!g.NoTextureEvent && g.event) g.event(-4);
    return result;
}

void SetiCaption(const std::string& t) { gl().LoadingCaption = t; }

// A step is drawn when the screen is to be cleared, nothing has been shown yet, or the bar is
// full; otherwise only when the fill changed and at least kLoadingFrameMs passed since the last
// drawing.
bool loadingStepShown(bool clear, int fill, uint32_t now, uint32_t lastAt, int lastFill) {
    if (clear || lastFill < 0 || fill >= 300) return true;
    return fill != lastFill && ticks::elapsed(lastAt, now) >= kLoadingFrameMs;
}

void SetPos(int percent, bool clear) {
    auto& g = gl();
    // Values over 100 count as 100; the bar is 300 units long, so SetPos(20) fills 60 of them.
    g.LoadingPos = percent > 100 ? 100 : percent;
    const int fill = num::round(g.LoadingPos * 300 / 100.0);
    const uint32_t now = ticks::now();
    if (!loadingStepShown(clear, fill, now, shown.at, shown.fill)) return;
    shown = {fill, now};
    glClearColor(0, 0, 0, 1);
    glClearDepth(1.0);
    // Without clear the step is drawn over the previous picture.
    if (clear) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Both bar pictures are needed; the filled part uses uScale fill/300, so it shows that share
    // of the picture instead of squeezing all of it.
    if (g.LoadTextures[4] != 0 && g.LoadTextures[3] != 0) {
        paintquadcustom(g.LoadTextures[4], 250, 558, 300, 14, 0, false, 0, 0, 0, 1, 1);
        if (fill > 0)
            paintquadcustom(g.LoadTextures[3], 250, 558, fill, 14, 0, false, 0, 0, 0, 1, fill / 300.0f);
    }
    // The logo is centred on the 800 x 600 layout's middle, (400, 300).
    if (g.LibTextures[3] != 0)
        paintquadcustom(g.LibTextures[3], num::round(400 - 413 * 0.5), num::round(300 - 88 * 0.5), 413, 88, 0,
                        false, 0, 0, 0, 1, 1);
    if (g.Windowed && g.LoadTextures[2] != 0) {
        // On a 4:3 view wide is 1, so the frame starts at x -2 and is 812 wide; wider views widen
        // it and shift it left by half the gain.
        const double wide = g.ViewAspect * 3 / 4;
        glframe::shadowFrame(-2 - num::round((wide * 813 - 813) / 2), -1, num::round(wide * 812), 609, true,
                             false, true, 1);
    }
    // Nothing is shown unless the form provides the hook.
    if (g.present) g.present();
}

namespace {

// Bottom-left, bottom-right, top-right, top-left: counter-clockwise, front-facing.
void quad(float w, float h, float s0, float t0, float s1, float t1) {
    // The quad is centred on the current origin, w by h in GL units.
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(-w / 2, -h / 2);
    glTexCoord2f(s1, t0);
    glVertex2f(w / 2, -h / 2);
    glTexCoord2f(s1, t1);
    glVertex2f(w / 2, h / 2);
    glTexCoord2f(s0, t1);
    glVertex2f(-w / 2, h / 2);
    glEnd();
}

// Returns to the state the painters expect: blending off, texturing on, lighting on unless the
// option turns it off.
void endQuad() {
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    if (!gl().NoLighting) glEnable(GL_LIGHTING);
}

// Transform and blending shared by the quad painters; returns the quad's alpha.
float beginQuad(float x, float y, float width, float height, int layerMode, bool plain, float blendMode,
                float depth, uint8_t tileMode, float alphaFactor) {
    auto& g = gl();
    // Layer mode 3 draws at 0.4 opacity.
    float alpha = layerMode == 3 ? 0.4f : 1.0f;
    if (plain || g.NoBlend)
        glDisable(GL_BLEND);
    else
        glEnable(GL_BLEND);
    glDisable(GL_LIGHTING);
    // Blend mode -8 uses depth as the quad's brightness instead of a depth offset.
    if (blendMode == -8) alpha = depth;
    if (blendMode == -7)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (alphaFactor < 1) alpha *= alphaFactor;
    float z = -1.5f;
    // Layer 1 comes nearer by depth only for tile mode 0; layer 2 moves back by depth in every
    // tile mode.
    if (layerMode == 1 && tileMode == 0) z = -1.5f + depth;
    if (layerMode == 2) z = -1.5f - depth;
    glMatrixMode(GL_MODELVIEW);
    // Each quad starts from identity, so no transform carries over from the previous one.
    glLoadIdentity();
    glColor4f(1, 1, 1, alpha);
    // Moves the origin to the layout's top left; the turn hook then applies to every quad alike.
    glTranslated(-0.635, 0.476, z);
    if (g.turn) g.turn();
    // Layout units are 1/637 of a GL unit with y pointing down: x 250, width 300 puts the centre
    // 400/637 to the right.
    glTranslated((x + width / 2) / 637.0, -(y + height / 2) / 637.0, 0);
    if (tileMode == 4) {
        if (blendMode == 2) glTranslated(0, 0, -0.1);
        // Tile mode 4 spins the quad about its centre by the three animated angles.
        glRotatef(g.RotAngle[0], 1, 0, 0);
        glRotatef(g.RotAngle[1], 0, 1, 0);
        glRotatef(g.RotAngle[2], 0, 0, 1);
    }
    return alpha;
}

}  // namespace

void paintquadcustom(int texture, float x, float y, float width, float height, int layerMode, bool plain,
                     float blendMode, float depth, uint8_t tileMode, float alphaFactor, float uScale) {
    auto& g = gl();
    const float alpha =
        beginQuad(x, y, width, height, layerMode, plain, blendMode, depth, tileMode, alphaFactor);
    float s0 = 0, t0 = 0, sw = 1, th = 1;
    int name = texture;
    // Numbers 0..31, and any number in tile mode 4 (taken modulo 32, negatives as 0), are tiles of
    // elem.bmp in an 8 x 4 grid: tile 26 starts at s 0.25, t 0.75; tile 1 is two columns wide and
    // tile 5 two rows high.
    if ((texture >= 0 && texture <= 31) || tileMode == 4) {
        const int n = texture < 0 ? 0 : texture % 32;
        s0 = (n % 8) * 0.125f;
        t0 = (n / 8) * 0.25f;
        sw = n == 1 ? 0.5f : 0.125f;
        th = n == 5 ? 0.5f : 0.25f;
        name = g.LibTextures[0];
    }
    // Colour-keyed blending: the texture's brightness decides its cover, dimmed by the grey level
    // alpha.
    if (blendMode == -8) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR);
        glColor4f(alpha, alpha, alpha, 1);
    }
    if (blendMode != -8 && (plain || texture < 0)) {
        glDisable(GL_TEXTURE_2D);
        // A plain quad is untextured and takes blendMode as its red value.
        if (plain)
            glColor4f(blendMode, 0, 0, alpha);
        else
            switch (texture) {
                // Negative numbers are untextured fills in fixed colours, scaled by the quad's
                // alpha.
                case -1:
                    glColor4f(0, 0, 0, alpha * 0.4f);
                    break;
                case -2:
                    glColor4f(1, 1, 1, alpha * 0.64f - 0.08f);
                    break;
                case -3:
                    glColor4f(1, 1, 1, alpha * 0.45f);
                    break;
                case -4:
                    glColor4f(0, 0, 0.5f, alpha * 0.8f);
                    break;
                case -5:
                    glColor4f(1, 1, 1, alpha * 0.4f);
                    break;
                default:
                    glColor4f(1, 1, 1, alpha);
                    break;
            }
    } else {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
    }
    // uScale stretches only the horizontal texture span, from the tile's or picture's left edge.
    quad(width / 637.0f, height / 637.0f, s0, t0, s0 + sw * uScale, t0 + th);
    endQuad();
}

// Draws one whole texture by its GL name, opaque and without tile mapping.
void paintquadtexture(unsigned name, float x, float y, float width, float height) {
    beginQuad(x, y, width, height, 0, false, 0, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, name);
    quad(width / 637.0f, height / 637.0f, 0, 0, 1, 1);
    endQuad();
}

// A horizontal strip in three parts from elem.bmp: both end caps keep 5 units (half the width each
// when it is under 10), the middle stretches.
void paintquad3h(float x, float y, float width, float height, int layerMode, float depth, float alpha) {
    auto& g = gl();
    // Tile mode 1 keeps layer 1 at the base depth; the alpha argument acts as the alpha factor.
    const float a = beginQuad(x, y, width, height, layerMode, false, 0, depth, 1, alpha);
    glColor4f(1, 1, 1, a);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(g.LibTextures[0]));
    const float cap = (width < 10 ? width / 2 : 5) / 637.0f;
    const float l = -width / 2 / 637.0f, r = width / 2 / 637.0f, b = -height / 2 / 637.0f,
                t = height / 2 / 637.0f;
    const float xs[4] = {l, l + cap, r - cap, r};
    const float us[4] = {0.5f, 0.525f, 0.6f, 0.625f};
    glBegin(GL_QUADS);
    for (int i = 0; i < 3; ++i) {
        glTexCoord2f(us[i], 0.5f);
        glVertex2f(xs[i], b);
        glTexCoord2f(us[i + 1], 0.5f);
        glVertex2f(xs[i + 1], b);
        glTexCoord2f(us[i + 1], 0.75f);
        glVertex2f(xs[i + 1], t);
        glTexCoord2f(us[i], 0.75f);
        glVertex2f(xs[i], t);
    }
    glEnd();
    endQuad();
}

// The vertical counterpart: caps of 5 units (half the height each when it is under 10) at top and
// bottom, the middle stretched.
void paintquad3v(float x, float y, float width, float height, int layerMode, float depth, float alpha) {
    auto& g = gl();
    const float a = beginQuad(x, y, width, height, layerMode, false, 0, depth, 1, alpha);
    glColor4f(1, 1, 1, a);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(g.LibTextures[0]));
    const float cap = (height < 10 ? height / 2 : 5) / 637.0f;
    const float l = -width / 2 / 637.0f, r = width / 2 / 637.0f, b = -height / 2 / 637.0f,
                t = height / 2 / 637.0f;
    // Top to bottom: the caps at the ends of the strip keep their size.
    const float ys[4] = {t, t - cap, b + cap, b};
    // The top edge samples v 0.5 and the bottom edge v 1.0, in the texture's column from u 0.625
    // to 0.75.
    const float vs[4] = {0.5f, 0.6f, 0.9f, 1.0f};
    glBegin(GL_QUADS);
    for (int i = 0; i < 3; ++i) {
        glTexCoord2f(0.625f, vs[i + 1]);
        glVertex2f(l, ys[i + 1]);
        glTexCoord2f(0.75f, vs[i + 1]);
        glVertex2f(r, ys[i + 1]);
        glTexCoord2f(0.75f, vs[i]);
        glVertex2f(r, ys[i]);
        glTexCoord2f(0.625f, vs[i]);
        glVertex2f(l, ys[i]);
    }
    glEnd();
    endQuad();
}

}  // namespace gltex
