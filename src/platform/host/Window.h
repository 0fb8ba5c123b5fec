#pragma once

#include <cstdint>
#include <optional>

#include "platform/render/Display.h"

union SDL_Event;

namespace pinvale {

class Engine;

/// The host that players use: it shows an engine on the desktop and feeds it the mouse, the touch and the keyboard.
class Window {
public:
    /// Throws one line, fit to show the user, when there is no display.
    Window(Engine& engine, const std::string& title, Color background);

    /// Runs 60 frames a second, whatever the display's rate, until the window is closed or SIGTERM or SIGINT arrives.
    void run();

    /// For EngineOptions::openLink. False when the desktop has no opener, or its opener finds no program for it.
    static bool openInBrowser(const std::string& address);

private:
    void takeEvents();
    void onWindowEvent(const SDL_Event& event);
    void onFinger(const SDL_Event& event);
    /// From the window's coordinates to logical pixels from the bottom left.
    Vec2 toScreen(Vec2 position) const;

    Engine& engine_;
    Display display_;
    std::optional<std::int64_t> finger_; ///< The first one down. Others are ignored until it lifts.
    bool inBackground_ = false;
    bool closed_ = false;
};

} // namespace pinvale
