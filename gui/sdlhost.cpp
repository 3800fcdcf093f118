#include "gui/sdlhost.h"

namespace sdlhost {

pvlhost::Point SdlHost::cursor() {
    // The desktop's own position: the client position plus the window's would move with a
    // window dragged under a still pointer until the next pointer message.
    int x = 0, y = 0;
    window::globalMousePos(x, y);
    return {x, y};
}

bool SdlHost::keyDown(int vk) { return window::keyHeld(vk); }

pvlhost::Rect SdlHost::window() {
    pvlhost::Rect r;
    window::getBounds(r.left, r.top, r.width, r.height);
    return r;
}

void SdlHost::setWindow(const pvlhost::Rect& r) {
    if (r.width > 0 && r.height > 0) window::setBounds(r.left, r.top, r.width, r.height);
}

pvlhost::Point SdlHost::screen() {
    const window::Mode m = window::desktopMode();
    return {m.width, m.height};
}

bool SdlHost::active() { return window::active(); }

void SdlHost::processMessages() {
    window::Event e;
    while (window::poll(e)) dispatch(e);
}

void SdlHost::waitMessage(uint32_t longestMs) {
    window::Event e;
    if (window::wait(e, static_cast<int>(longestMs))) dispatch(e);
    processMessages();
}

void SdlHost::minimize() { window::minimize(); }

void SdlHost::present() { window::swap(); }

uint32_t SdlHost::framePeriodMs() {
    // Asked again for every frame: a full-screen mode or another display may bring another rate.
    return paced_ ? window::framePeriodMs(window::refreshRate()) : 0;
}

void SdlHost::dispatch(const window::Event& e) {
    if (!app_) return;
    // Any message may change the picture (a pointer's move, an exposed or resized window).
    app_->Redraw = 1;
    switch (e.type) {
        case window::Event::Quit:
            app_->closeme();
            break;
        case window::Event::Terminate:
            // Nobody is there to answer: no game menu, no question. The shut-down still saves
            // the settings, the high scores and what the poker players learned.
            app_->AppState = 3;
            break;
        case window::Event::KeyDown:
            app_->KeyDown(e.key, e.shift, e.ctrl);
            break;
        case window::Event::KeyUp:
            app_->KeyUp(e.key);
            break;
        case window::Event::MouseDown:
            if (e.button == 1) app_->FormMouseDown(e.x, e.y);
            break;
        case window::Event::MouseUp:
            if (e.button == 1) app_->FormMouseUp(e.x, e.y);
            break;
        case window::Event::Wheel:
            app_->FormMouseWheel(e.delta);
            break;
        case window::Event::Resized:
            app_->FormResize(e.x, e.y);
            break;
        default:  // moves are read each frame; text, exposure and focus need nothing here
            break;
    }
}

}  // namespace sdlhost
