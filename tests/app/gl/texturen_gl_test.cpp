// The card and table textures in a real GL context: a rebuilt context (event -4) reloads only
// what is not registered yet: the faces keep their numbers and the cache is not cut again; and
// going through the options again and again leaves no texture and no memory behind.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/dialoge.h"
#include "app/gl/programm_gl.h"
#include "gui/glstate.h"
#include "platform/image.h"
#include "table/render.h"

#if defined(__SANITIZE_ADDRESS__)
#define KS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KS_ASAN 1
#endif
#endif
#ifdef KS_ASAN
// The sanitizer runtime's own count (GCC ships no header for it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fs = std::filesystem;

namespace {

using programm_gl::imHauptmenue;

TEST(Texturen, ANewContextKeepsTheRegisteredTexturesAndTheCache) {
    std::string warum;
    const bool lief = imHauptmenue(
        [](glapp::Tglapp& app) {
            const fs::path kb11 = fs::current_path() / "cache" / "kartenspiele" / "kb11.tmp";
            const int registriert = glstate::gl().Count;
            const uint32_t gesicht = glu::tex.face[1][1], tisch = glu::tex.tisch;
            EXPECT_NE(gesicht, 0u);
            EXPECT_NE(tisch, 0u);
            ASSERT_TRUE(fs::exists(kb11));
            const auto geschnitten = fs::last_write_time(kb11);
            app.event(pvl::peLoadTextures, -4);
            EXPECT_EQ(glstate::gl().Count, registriert) << "textures were registered anew";
            EXPECT_EQ(glu::tex.face[1][1], gesicht);
            EXPECT_EQ(glu::tex.tisch, tisch);
            EXPECT_EQ(fs::last_write_time(kb11), geschnitten) << "the faces were cut again";
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    EXPECT_TRUE(lief) << warum;
}

// Live texture names: the library's (counted from 1), the program's (from 1001) and those the
// platform layer makes with glGenTextures all lie below 4096.
int lebendeTexturen() {
    int n = 0;
    for (GLuint t = 1; t < 4096; ++t) n += glIsTexture(t) == GL_TRUE;
    return n;
}

// Bytes the heap holds, the GL driver's texture memory among them.
size_t heap() {
#ifdef KS_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    // Blocks of 128 KiB and more are mapped one by one and counted apart.
    return m.uordblks + m.hblkhd;
#endif
}

// One trip through the options as a user makes it: another texture detail applied in the
// settings (a new context, every texture again), the display applied in the graphics dialog,
// and another table, card back and card picture applied in "Anzeige"; then a few frames.
// Registered files whose name holds no picture: a name that something else took and deleted
// (files unloaded on purpose, the pictures of a room or detail left, have none).
int ohneBild() {
    const auto& g = glstate::gl();
    int n = 0;
    for (int i = 1; i <= g.Count; ++i)
        n += !g.Unloaded[i] && glIsTexture(static_cast<GLuint>(g.Ids[i])) != GL_TRUE;
    return n;
}

void optionenReise(glapp::Tglapp& app, int k) {
    const dialoge::Ids& d = dialoge::ids();
    app.dlg(app.GraphicsDialog).el(app.Lib.texture).TopIndex = static_cast<int16_t>(k % 2 == 0 ? 1 : 3);
    app.CreateClickEvent(app.SettingsDialog, app.Lib.apply);
    app.CreateClickEvent(app.GraphicsDialog, app.Lib.change);
    app.dlg(d.anzeige).el(d.umgebung).TopIndex = static_cast<int16_t>(1 + k % 2);
    app.dlg(d.anzeige).el(d.rueckseite).TopIndex = static_cast<int16_t>(1 + k % 2);
    app.dlg(d.anzeige).el(d.kartenbild).TopIndex = static_cast<int16_t>(1 + k % 2);
    app.CreateClickEvent(d.anzeige, 2);
    for (int i = 0; i < 3; ++i) app.Mainloop(true);
}

TEST(Texturen, GoingThroughTheOptionsAgainAndAgainLeavesNothingBehind) {
    std::string warum;
    int texturenVorher = 0, texturenNachher = 0, tot = 0;
    // The heap swings by several hundred KiB from one trip to the next (blocks the driver holds
    // for a while), so each side is the least of three readings, three trips apart.
    size_t heapVorher = SIZE_MAX, heapNachher = SIZE_MAX;
    const bool lief = imHauptmenue(
        [&](glapp::Tglapp& app) {
            // Three trips first: by then each table has been loaded at each texture detail (the
            // detail changes before the table does), so everything is registered once.
            for (int k = 0; k < 3; ++k) {
                optionenReise(app, k);
                tot += ohneBild();
            }
            texturenVorher = lebendeTexturen();
            for (int k = 3; k < 9; ++k) {
                optionenReise(app, k);
                tot += ohneBild();
                size_t& seite = k < 6 ? heapVorher : heapNachher;
                seite = std::min(seite, heap());
            }
            texturenNachher = lebendeTexturen();
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
    EXPECT_GT(texturenVorher, 50);
    EXPECT_EQ(tot, 0) << "registered textures without their picture";
    EXPECT_EQ(texturenNachher, texturenVorher) << "textures left behind by six trips";
    // Trips that each left one card face (512 KiB) behind would hold 1.5 MB more three trips on.
    const long gewachsen = static_cast<long>(heapNachher) - static_cast<long>(heapVorher);
    EXPECT_LT(gewachsen, 768 * 1024) << "the heap grew by " << gewachsen << " bytes in three trips";
}

// The registered files below `ordner`: how many there are, and how many of them have their
// picture in the context.
struct Stand {
    int registriert = 0, geladen = 0;
};
Stand imOrdner(const fs::path& ordner) {
    const auto& g = glstate::gl();
    const std::string vorne = (ordner / "").string();
    Stand st;
    for (int i = 1; i <= g.Count; ++i) {
        if (g.Names[i].compare(0, vorne.size(), vorne) != 0) continue;
        ++st.registriert;
        st.geladen += glIsTexture(static_cast<GLuint>(g.Ids[i])) == GL_TRUE;
    }
    return st;
}

// The room and the texture detail left keep no pictures, not even after a new context (the
// window mode changed); chosen again they come back under the numbers they had, drawn.
TEST(Texturen, ARoomOrDetailLeftIsUnloadedAndComesBackUnderItsNumbers) {
    std::string warum;
    const bool lief = imHauptmenue(
        [](glapp::Tglapp& app) {
            const dialoge::Ids& d = dialoge::ids();
            const fs::path bilder = fs::current_path() / "data" / "bilder";
            auto raum = [&](int topIndex) {
                app.dlg(d.anzeige).el(d.umgebung).TopIndex = static_cast<int16_t>(topIndex);
                app.CreateClickEvent(d.anzeige, 2);
                app.Mainloop(true);
            };
            auto neuerKontext = [&](int detailIndex) {
                app.dlg(app.GraphicsDialog).el(app.Lib.texture).TopIndex = static_cast<int16_t>(detailIndex);
                app.CreateClickEvent(app.SettingsDialog, app.Lib.apply);
                app.CreateClickEvent(app.GraphicsDialog, app.Lib.change);
                app.Mainloop(true);
            };
            neuerKontext(3);  // "Hoch": detail folder 3
            raum(1);
            ASSERT_EQ(app.Options.TextureDetail, 3);
            const fs::path raum1 = bilder / "3" / "env1", raum2 = bilder / "3" / "env2";
            const uint32_t tisch1 = glu::tex.tisch, gesicht = glu::tex.face[2][3];
            ASSERT_NE(tisch1, 0u);
            // The faces of folder 3 (cells of 178 x 290) are cached at their texture's size.
            image::Image face;
            ASSERT_TRUE(image::readJpeg(fs::current_path() / "cache" / "kartenspiele" / "kb23.tmp", face));
            EXPECT_EQ(face.width, 128);
            EXPECT_EQ(face.height, 256);
            EXPECT_GT(imOrdner(raum1).geladen, 5);

            raum(2);
            EXPECT_NE(glu::tex.tisch, tisch1);
            EXPECT_EQ(glIsTexture(glu::tex.tisch), GL_TRUE);
            EXPECT_EQ(imOrdner(raum1).geladen, 0) << "the room left keeps pictures";
            const Stand zwei = imOrdner(raum2);
            EXPECT_EQ(zwei.geladen, zwei.registriert);

            neuerKontext(3);
            EXPECT_EQ(imOrdner(raum1).geladen, 0) << "a new context brought the room left back";
            EXPECT_EQ(imOrdner(raum2).geladen, zwei.registriert);
            EXPECT_EQ(glu::tex.face[2][3], gesicht);
            EXPECT_EQ(glIsTexture(gesicht), GL_TRUE);

            raum(1);
            EXPECT_EQ(glu::tex.tisch, tisch1) << "the room came back under another number";
            EXPECT_EQ(glIsTexture(tisch1), GL_TRUE);
            EXPECT_EQ(imOrdner(raum2).geladen, 0);

            // "Niedrig": every picture of folder 3 goes, those of folder 1 are drawn.
            neuerKontext(1);
            ASSERT_EQ(app.Options.TextureDetail, 1);
            const Stand drei = imOrdner(bilder / "3"), eins = imOrdner(bilder / "1");
            EXPECT_GT(drei.registriert, 5);
            EXPECT_EQ(drei.geladen, 0) << "the detail left keeps pictures";
            EXPECT_GT(eins.geladen, 5);
            EXPECT_EQ(eins.geladen, eins.registriert);
            EXPECT_EQ(glIsTexture(glu::tex.face[2][3]), GL_TRUE);

            neuerKontext(3);
            EXPECT_EQ(glu::tex.tisch, tisch1);
            EXPECT_EQ(glIsTexture(tisch1), GL_TRUE);
            EXPECT_EQ(imOrdner(bilder / "1").geladen, 0);
            EXPECT_EQ(imOrdner(raum1).geladen, imOrdner(raum1).registriert);
        },
        warum);
    if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
    ASSERT_TRUE(lief) << warum;
}

// A start loads the textures once: the first start's graphics test draws the table in the
// context the start then keeps, full screen or window, and a later start has no test. Every
// picture registered is in the context at the main menu, the library's among them.
TEST(Texturen, AStartLoadsEachTextureOnce) {
    struct Fall {
        const char* name;
        bool spaeterStart;
    };
    const Fall faelle[] = {{"first start, after the graphics test", false}, {"later start", true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int ladungen = 0;
        bool testLief = false;
        std::string warum;
        const bool lief = imHauptmenue(
            [&](glapp::Tglapp&) {
                EXPECT_EQ(ladungen, 1) << "texture loads in the start";
                const Stand alle = imOrdner(fs::current_path());
                EXPECT_GT(alle.registriert, 50);
                EXPECT_EQ(alle.geladen, alle.registriert);
                EXPECT_EQ(glIsTexture(static_cast<GLuint>(glstate::gl().LibTextures[0])), GL_TRUE);
                EXPECT_EQ(glIsTexture(glu::tex.tisch), GL_TRUE);
            },
            warum, {}, {}, {"02"},
            [&](glapp::Tglapp& app) {
                if (f.spaeterStart) app.SetCaption(app.SettingsDialog, app.Lib.marker, "second");
                const auto weiter = app.OnEvent;
                app.OnEvent = [&, weiter](int code, int arg) {
                    ladungen += code == pvl::peLoadTextures;
                    testLief = testLief || code == pvl::peWindowInit;
                    weiter(code, arg);
                };
            });
        if (!lief && warum != "the main menu never drew") GTEST_SKIP() << warum;
        ASSERT_TRUE(lief) << warum;
        EXPECT_EQ(testLief, !f.spaeterStart);
    }
}

}  // namespace
