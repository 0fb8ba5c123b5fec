/*
 * Queues what the host reports and lets beginFrame() turn it into one Pointer state and one list
 * of keys per frame. Events are applied in order of arrival, and those left over wait for the next
 * frame.
 */
#include "platform/input/Input.h"

#include <utility>

#include "platform/render/Camera.h"

namespace pinvale {

Vec2 Pointer::worldPosition() const {
    return mainCamera().screenToWorld(position);
}

void Input::pointerDown(Vec2 position, Device device) {
    waitingEvents_.push_back({PointerEvent::Kind::Down, position, device});
}

void Input::pointerMove(Vec2 position, Device device) {
    waitingEvents_.push_back({PointerEvent::Kind::Move, position, device});
}

void Input::pointerUp(Vec2 position, Device device) {
    waitingEvents_.push_back({PointerEvent::Kind::Up, position, device});
}

void Input::pointerLeft() {
    waitingEvents_.push_back({PointerEvent::Kind::Left, Vec2(0), Device::Mouse});
}

void Input::turnWheel(float notches) {
    waitingWheel_ += notches;
}

void Input::type(KeyInput input) {
    waitingKeys_.push_back(std::move(input));
}

void Input::beginFrame() {
    keys_.clear();
    // The swap hands over the waiting keys and leaves the emptied list to collect the next ones.
    keys_.swap(waitingKeys_);
    pointer_.wheel = std::exchange(waitingWheel_, 0.0f);
    pointer_.pressed = pointer_.released = false;

    // Stops after a press or a release: Down, Up, Down arriving together take three frames.
    while (!waitingEvents_.empty() && !pointer_.pressed && !pointer_.released) {
        apply(waitingEvents_.front());
        waitingEvents_.pop_front();
    }
}

void Input::apply(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    pointer_.hovering = event.device == Device::Mouse && event.kind != Kind::Left;
    // Leaving the window keeps the position and the hold, so a drag can go on outside.
    if (event.kind == Kind::Left) return;

    // After a press at (100, 100), a move to (103, 100) is 3 pixels and leaves the position alone;
    // (100, 105) is 5, ends the dead zone for this press, and the position jumps there.
    if (glm::distance(event.position, pointer_.pressPosition) >= mouseDeadZone) inDeadZone_ = false;
    if (!inDeadZone_) pointer_.position = event.position;

    // A second Down while held is ignored, as is an Up without a hold.
    if (event.kind == Kind::Down && !pointer_.held) {
        pointer_.pressed = pointer_.held = true;
        pointer_.pressPosition = event.position;
        inDeadZone_ = event.device == Device::Mouse;
    } else if (event.kind == Kind::Up && pointer_.held) {
        pointer_.released = true;
        pointer_.held = inDeadZone_ = false;
    }
}

} // namespace pinvale
