// Typing into a text field on the real window: the key events come through SDL's queue as a
// fast typist's keys arrive, several of them handled in one frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "gui/glfenster.h"
#include "gui/pvl.h"

namespace fs = std::filesystem;

namespace {

void taste(uint32_t typ, SDL_Keycode k, uint16_t mod) {
    SDL_Event e{};
    e.type = typ;
    e.key.state = typ == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// Shift pressed, the letter, Shift released: all three wait in the queue when the frame reads
// them, so the key state no longer shows Shift while the letter is handled.
void grossTippen(SDL_Keycode k) {
    taste(SDL_KEYDOWN, SDLK_LSHIFT, KMOD_LSHIFT);
    taste(SDL_KEYDOWN, k, KMOD_LSHIFT);
    taste(SDL_KEYUP, k, KMOD_LSHIFT);
    taste(SDL_KEYUP, SDLK_LSHIFT, KMOD_NONE);
}
void kleinTippen(SDL_Keycode k) {
    taste(SDL_KEYDOWN, k, KMOD_NONE);
    taste(SDL_KEYUP, k, KMOD_NONE);
}

// The library on the real window, a dialog with a text field pressed into, and SDL's queue empty.
class TippenGl : public testing::Test {
protected:
    void SetUp() override {
        const std::string why = glfenster::oeffnen("ks_tippen_gl", dir, host, app, afterPaint);
        if (!why.empty()) GTEST_SKIP() << why;
        app->Startup();
        d = app->CreateCustomDialog(100, 100, 400, 300, true, "Name", 1, 0, "", 1.0f);
    }
    void TearDown() override { glfenster::schliessen(dir, host, app); }
    int feld(const std::string& text, float maxLength) {
        const int f = app->CreateCustomObject(pvl::ekEdit, 10, 60, text, 200, 0, maxLength, 1.0f);
        app->ShowDialog(d);
        app->CreateMouseDownEvent(d, f);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        return f;
    }

    fs::path dir;
    glfenster::TestHost* host = nullptr;
    pvl::TPVLApplication* app = nullptr;
    std::function<void()> afterPaint;
    int d = 0;
};

TEST_F(TippenGl, ShiftOfTheKeyEventCountsEvenWhenReleasedInTheSameFrame) {
    const int f = feld("", 0.0f);
    // "AbC Xy" as a new user types it, all in one frame.
    grossTippen(SDLK_a);
    kleinTippen(SDLK_b);
    grossTippen(SDLK_c);
    kleinTippen(SDLK_SPACE);
    grossTippen(SDLK_x);
    kleinTippen(SDLK_y);
    host->processMessages();
    EXPECT_EQ(app->GetCaption(d, f, false), "AbC Xy");
}

// Ctrl+A, Backspace and a new name as the window reports them: Ctrl stays down around the
// letter, so the letter arrives with Ctrl's flag and selects instead of typing an "a".
TEST_F(TippenGl, CtrlAFromTheWindowSelectsTheText) {
    const int f = feld("Spiel", 24.0f);
    taste(SDL_KEYDOWN, SDLK_LCTRL, KMOD_LCTRL);
    taste(SDL_KEYDOWN, SDLK_a, KMOD_LCTRL);
    taste(SDL_KEYUP, SDLK_a, KMOD_LCTRL);
    taste(SDL_KEYUP, SDLK_LCTRL, KMOD_NONE);
    host->processMessages();
    EXPECT_EQ(app->selection(d, f), std::make_pair(0, 5));
    kleinTippen(SDLK_BACKSPACE);
    for (SDL_Keycode k : {SDLK_s, SDLK_h, SDLK_k, SDLK_1}) kleinTippen(k);
    host->processMessages();
    EXPECT_EQ(app->GetCaption(d, f, false), "shk1");
}

}  // namespace
