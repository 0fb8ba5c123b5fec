#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/core/Current.h"
#include "platform/core/Math.h"

namespace pinvale {

/// The one touch, or the mouse with its left button, as of this frame. It is seen over UI too.
struct Pointer {
    Vec2 position{0};      ///< Logical pixels from the bottom left.
    Vec2 pressPosition{0}; ///< Where the current or last press began.
    bool pressed = false;  ///< It went down in this frame.
    bool held = false;     ///< It is down; also true in the frame of the press.
    bool released = false; ///< It came up in this frame, which is never the frame of its press.
    bool hovering = false; ///< A mouse is over the window.
    float wheel = 0;       ///< Notches turned in this frame; positive is away from the player.

    /// `position` as the camera sees it now.
    Vec2 worldPosition() const;
};

enum class Key { Enter, Escape, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

/// Typed text, or else an editing key.
struct KeyInput {
    std::string text;
    Key key = Key::Enter;
    bool shift = false;
};

/// Collects events from the window or the driver and turns them into one state a frame.
class Input : public Current<Input> {
public:
    /// A pressed mouse reads as still until it has moved this many logical pixels.
    static constexpr float mouseDeadZone = 4;

    enum class Device { Mouse, Touch };

    const Pointer& pointer() const { return pointer_; }
    const std::vector<KeyInput>& keys() const { return keys_; }

    // For the host. Positions are logical pixels from the bottom left.
    void pointerDown(Vec2 position, Device device = Device::Mouse);
    void pointerMove(Vec2 position, Device device = Device::Mouse);
    void pointerUp(Vec2 position, Device device = Device::Mouse);
    void pointerLeft();
    void turnWheel(float notches);
    void type(KeyInput input);

    /// For the engine: takes in the waiting events, up to one press or release, so that no edge is lost.
    void beginFrame();

private:
    struct PointerEvent {
        enum class Kind { Down, Move, Up, Left } kind;
        Vec2 position;
        Device device;
    };

    void apply(const PointerEvent& event);

    Pointer pointer_;
    std::vector<KeyInput> keys_;
    std::deque<PointerEvent> waitingEvents_;
    std::vector<KeyInput> waitingKeys_;
    float waitingWheel_ = 0;
    bool inDeadZone_ = false;
};

inline const Pointer& pointer() {
    return Input::current().pointer();
}

/// UTF-8. Without a window the clipboard is the process's own.
std::string clipboardText();
void setClipboardText(const std::string& text);

} // namespace pinvale
