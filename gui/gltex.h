// The library's textures: image files to GL textures, the reload after every new context,
// the loading screen and the textured quads of the 800 x 600 virtual screen.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gltex {

// An image file as texture pixels: RGB, or RGBA when alpha was asked for; rows bottom-up.
struct TTexture {
    int32_t Id = 0;
    int32_t Width = 0, Height = 0;
    std::vector<uint8_t> RGB;
    std::vector<uint8_t> RGBA;
    // False when the image could not be read (the texture is then empty). A missing file
    // ends the program through the fatal hook.
    bool load(const std::filesystem::path& fileName, int id, bool withAlpha,
              const std::filesystem::path& maskFile = {});
};

// The mask file of a texture: "font.bmp" -> "fonta.bmp".
std::filesystem::path maskOf(const std::filesystem::path& fileName);

// GL filters of a texture-detail option (1..4); false for other values.
bool filterFor(int detail, int& minFilter, int& magFilter);

// Puts a picture (rows bottom-up, 3 or 4 bytes a pixel) with all its smaller levels into the
// bound texture, its sides scaled to powers of two (powerOfTwoSide), as every context takes
// them and at the size the GL utility library chose for them. The levels are built here: the
// utility library's scaling took a sixth of the start, and a software renderer's own level
// building compiles a drawing pass for each kind of texture.
void uploadLevels(int width, int height, int channels, const uint8_t* pixels);
// The power of two a side is scaled to: the largest not above it, or the next one up from
// three quarters of that on (178 -> 128, 96 -> 128, 580 -> 512, 1280 -> 1024).
int powerOfTwoSide(int side);
// A picture scaled to toW x toH, each texel the rounded mean of the source texels its area
// covers (at least one).
std::vector<uint8_t> scaleBox(const uint8_t* src, int w, int h, int channels, int toW, int toH);
// The next smaller level of a picture (w x h, rows of w x channels bytes): each texel from the
// 2 x 2 block at twice its place, their mean rounded, or with `brightest` their largest value;
// a side of 1 stays 1 and a last odd row or column is left out.
std::vector<uint8_t> halve(const uint8_t* src, int w, int h, int channels, bool brightest);

// Loads a texture into the GL name textureId, or the next library name when 0; returns it.
int ltexLoad(const std::filesystem::path& fileName, int textureId, bool forceAlpha);
// The same; `glyphs` marks a glyph atlas, filtered smoothly at every texture detail and with
// levels that keep thin strokes.
int texLoad(const std::filesystem::path& fileName, int textureId, bool forceAlpha, bool glyphs);
// Registers a program texture under the fixed names 1001, 1002, ... and loads it.
int ctexLoad(const std::filesystem::path& fileName, int detail);
// The texture number of a registered program texture file, 0 when the file is not registered.
int registered(const std::filesystem::path& fileName);
// The texture number of a program texture file, registering and loading it the first time. A
// registered file keeps its number; it is loaded again when it was unloaded, or with `fresh`
// when its content changed.
int programTexture(const std::filesystem::path& fileName, bool fresh);
// Deletes the textures of the registered files in `folder` and below (or of the one file) that
// nothing shows any more. They keep their numbers, new contexts leave them out, and the next
// programTexture of a file loads it again.
void unloadFolder(const std::filesystem::path& folder);
void unload(const std::filesystem::path& fileName);
// The library's pictures the loader cannot do without, with the masks the build draws for them
// (border.bmp marks a folder of them; logo.bmp and logo2.bmp may be left out).
extern const char* const kLibraryFiles[11];
// Which of them `dir` lacks and how they are made again, "" when none is missing.
std::string missingLibraryFiles(const std::filesystem::path& dir);
// The reload after a new context: library textures, glyph widths, tile numbers, registered
// program textures, then event -4. Returns the last library texture name. A folder lacking
// library pictures is reported once through the fatal hook and nothing is loaded (0).
int LoadText(const std::filesystem::path& path);
// Forget every texture name; call when a new context is made (names restart at 1).
void newContext();
// A name for a texture that is not loaded from a file (a copy of the screen, a render target).
// The loaders bind their fixed names without asking GL; a name GL handed out could be one of
// them, so that a loader put its picture into the screen copy and its next deletion took the
// picture with it. These names lie far above every name the loaders use.
unsigned freshName();
// Counts every picture put into a texture and every new context: what was drawn from textures
// is stale once it changed.
uint32_t stand();

void SetiCaption(const std::string& text);
// The loading screen at percent (0..100), drawn and shown at once; a step without `clear` is
// skipped when it would show the same bar, or a bar not yet full within kLoadingFrameMs of
// the last one shown: each showing costs a whole frame, and the start makes some fifty steps.
void SetPos(int percent, bool clear = false);
constexpr uint32_t kLoadingFrameMs = 40;
// Whether SetPos shows a step: `fill` the bar's pixels (0..300) now, `lastFill` (-1: none yet)
// those shown at `lastAt`.
bool loadingStepShown(bool clear, int fill, uint32_t now, uint32_t lastAt, int lastFill);

// One textured quad of the virtual screen; texture numbers 0..31 are tiles of elem.bmp,
// negative ones plain shades.
void paintquadcustom(int texture, float x, float y, float width, float height, int layerMode, bool plain,
                     float blendMode, float depth, uint8_t tileMode, float alphaFactor, float uScale);
// The same for a texture of the program by its GL name, whatever the number (names up to 31
// would be taken as tiles above): textured, opaque, at the library's quad depth.
void paintquadtexture(unsigned name, float x, float y, float width, float height);
// Three-slice quads whose ends keep their size: horizontal (button backgrounds) and vertical
// (bar backgrounds).
void paintquad3h(float x, float y, float width, float height, int layerMode, float depth, float alpha);
void paintquad3v(float x, float y, float width, float height, int layerMode, float depth, float alpha);

}  // namespace gltex
