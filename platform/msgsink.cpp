/*
 * Passes each consistency message and error to the installed handler, and also records its text,
 * up to 10000 entries, whether or not a handler is set. The record and the handler are globals
 * shared by the free functions and Capture. Capture sets the handler aside for a scope and puts it
 * back afterwards.
 */
#include "platform/msgsink.h"

#include <cstdio>

#include "platform/text.h"

namespace msgsink {
namespace {
std::vector<std::string> g_recorded;
Handler g_handler;

void deliver(Kind k, const std::string& t, const std::string& title = {}) {
    // Bounded so a loop of failing checks cannot eat the memory.
    if (g_recorded.size() < 10000) g_recorded.push_back(t);
    if (g_handler) g_handler(k, t, title);
}
}  // namespace

void show(const std::string& text) { deliver(Kind::Message, text); }
void show(const std::string& text, const std::string& title) { deliver(Kind::Message, text, title); }
void error(const std::string& text) { deliver(Kind::Error, text); }

void setHandler(Handler h) { g_handler = std::move(h); }
const std::vector<std::string>& recorded() { return g_recorded; }
void clear() { g_recorded.clear(); }

Capture::Capture() : saved_(std::move(g_handler)) {
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    // Messages inside the scope are then only recorded.
    g_handler = nullptr;
    g_recorded.clear();
}
Capture::~Capture() {
    g_handler = std::move(saved_);
    g_recorded.clear();
}
bool Capture::contains(const std::string& part) const {
    for (const auto& t : g_recorded)
        if (t.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace msgsink
