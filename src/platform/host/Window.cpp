/*
 * Moves SDL's events into the current Input and drives the engine at the pace that a FramePacer
 * sets. Each turn of run() sleeps until the next frame is due, drains the event queue, runs the
 * due engine frames and then presents, so a frame sees the input that came before it. Pointer
 * positions pass through toScreen() on their way to Input, and finger_ keeps the pointer to one
 * finger at a time. openInBrowser() stands apart and uses no window state.
 */
#include "platform/host/Window.h"

#include <SDL.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/host/Engine.h"
#include "platform/host/FramePacer.h"

namespace pinvale {
namespace {

// keyFor() asks this only while Ctrl is down, so Ctrl with another letter yields no key at all.
std::optional<Key> shortcutFor(SDL_Keycode code) {
    switch (code) {
    case SDLK_a:
        return Key::SelectAll;
    case SDLK_c:
        return Key::Copy;
    case SDLK_x:
        return Key::Cut;
    case SDLK_v:
        return Key::Paste;
    default:
        return std::nullopt;
    }
}

std::optional<Key> keyFor(const SDL_Keysym& pressed) {
    // These keys match whatever modifiers are down, so Ctrl+Left is still Left. They are looked up
    // before the shortcuts.
    static const std::map<SDL_Keycode, Key> keys{
        {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape},
        {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    };
    if (const auto key = keys.find(pressed.sym); key != keys.end()) return key->second;
    // A letter without Ctrl gives nothing here, because its character arrives separately as
    // SDL_TEXTINPUT.
    return pressed.mod & KMOD_CTRL ? shortcutFor(pressed.sym) : std::nullopt;
}

} // namespace

Window::Window(Engine& engine, const std::string& title, Color background)
    : engine_(engine), display_({.offscreen = false, .title = title, .background = background}) {
    // SDL would otherwise also report a touch as a mouse event, and one tap would reach Input
    // twice, here and through onFinger().
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window focus then counts as a press too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StartTextInput();
}

void Window::run() {
    FramePacer pacer(FramePacer::Time::clock::now());
    while (!closed_) {
        std::this_thread::sleep_until(pacer.nextFrameAt());
        takeEvents();
        // The count can be 0 or more than 1. With 2 due, both frames run before the single
        // present() below, so a slow display does not slow the game down.
        for (int due = pacer.takeFrames(FramePacer::Time::clock::now()); due > 0; --due) engine_.runFrame();
        if (!display_.isMinimised()) display_.present();
    }
    // closed_ is tested only at the top of the loop, so the turn that sees the close still runs
    // its due frames before the engine quits.
    engine_.quit();
}

// Blocks the caller for up to about a second. A failed start or a bad exit within that time gives
// false; a clean exit, or an opener that is still running, gives true.
bool Window::openInBrowser(const std::string& address) {
    // SDL's own opener reports success as soon as it has started the program, and so cannot tell a desktop without a
    // browser; this one waits for the program's verdict.
    constexpr auto verdictTime = std::chrono::seconds(1);
    constexpr auto pollPeriod = std::chrono::milliseconds(10);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "xdg-open";
    // The argument array needs writable characters, hence the local copies. The address is one
    // argument of its own and no shell parses it, so a space or an ampersand in it has no special
    // meaning.
    std::string argument = address;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t opener = 0;
    const int started = posix_spawnp(&opener, program.c_str(), &quiet, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    // posix_spawnp returns the error number itself and does not set errno for it.
    if (started != 0) {
        logging::info("cannot open {}: no {}", address, program);
        return false;
    }

    for (const auto until = std::chrono::steady_clock::now() + verdictTime; std::chrono::steady_clock::now() < until;) {
        int status = 0;
        // With WNOHANG the result is 0 while the opener still runs, and the loop goes on polling.
        if (waitpid(opener, &status, WNOHANG) == opener) {
            // An opener killed by a signal has no exit status, so WIFEXITED is tested first and
            // such an end counts as a failure.
            const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!opened) logging::info("cannot open {}: no program took it", address);
            return opened;
        }
        std::this_thread::sleep_for(pollPeriod);
    }
    // Still busy: it has started a browser that it waits for.
    std::thread([opener] { waitpid(opener, nullptr, 0); }).detach();
    // The detached thread collects the opener's exit status whenever it comes, so that no zombie
    // process is left behind.
    return true;
}

void Window::takeEvents() {
    Input& input = Input::current();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
        // SDL also turns SIGINT and SIGTERM into this event, which is how they end run().
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            onWindowEvent(event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerDown(toScreen({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.pointerUp(toScreen({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION:
            // While a finger is down, the mouse may not pull the pointer away from it.
            if (!finger_) input.pointerMove(toScreen({event.motion.x, event.motion.y}));
            break;
        case SDL_MOUSEWHEEL:
            input.turnWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            onFinger(event);
            break;
        case SDL_TEXTINPUT:
            // The key field keeps its default, Enter, so a reader has to look at the text first.
            input.type({.text = event.text.text});
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and repeats are let through, so a held
            // Backspace goes on deleting.
            if (const auto key = keyFor(event.key.keysym)) {
                input.type({.key = *key, .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0});
            }
            break;
        }
    }
}

void Window::onWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_LEAVE:
        Input::current().pointerLeft();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
        display_.invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        inBackground_ = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        // The exchange makes this fire only after a loss of focus. The first gain, when the window
        // opens, finds false and does nothing.
        if (std::exchange(inBackground_, false)) engine_.returnToForeground();
        break;
    }
}

void Window::onFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return; // A touchpad is a mouse.
    if (touch.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
    // An empty finger_ equals no id, so a motion or lift without an adopted finger ends here. If
    // finger 5 is down and 7 joins, 7 stays ignored even after 5 lifts, since only a new touch
    // down is adopted.
    if (finger_ != touch.fingerId) return;

    Input& input = Input::current();
    // SDL gives touch positions as fractions of the window: (0.5, 0.25) in a 1280 by 720 window is
    // (640, 180).
    const Vec2 position = toScreen(Vec2(touch.x, touch.y) * display_.windowSize());
    if (touch.type == SDL_FINGERDOWN) {
        input.pointerDown(position, Input::Device::Touch);
    } else if (touch.type == SDL_FINGERMOTION) {
        input.pointerMove(position, Input::Device::Touch);
    } else {
        input.pointerUp(position, Input::Device::Touch);
        finger_.reset();
    }
}

Vec2 Window::toScreen(Vec2 position) const {
    // The letterbox is built anew from the current window size, so a resize counts from the next
    // event on.
    return Letterbox(display_.windowSize()).screenToWindow.inversePoint(position);
}

} // namespace pinvale
