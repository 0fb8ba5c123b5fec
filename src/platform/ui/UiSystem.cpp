/*
 * Finds the control under the pointer and carries each press through to a click, a drag or a turn
 * of the wheel, then gives the keys to the focused control. A press belongs to one control in
 * `pressed_` until it is released or a drag is taken over by an enclosing control, which then also
 * stands in `dragged_`. The handlers may disable or remove controls, so usability is checked again
 * between steps. The two list methods lay out and scan the tree afresh, and leave the state of the
 * press alone.
 */
#include "platform/ui/UiSystem.h"

#include <optional>

#include "platform/scene/Scene.h"

namespace pinvale {
namespace {

bool isUsable(Ref<Control> control) {
    return control && control->isRunning() && control->interactable;
}

Ref<Control> enclosingControl(Ref<Control> control) {
    const Ref<Object> parent = control->object()->parent();
    return parent ? parent->getAbove<Control>() : nullptr;
}

bool hasArea(const Rect& rect) {
    return rect.size().x > 0 && rect.size().y > 0;
}

/// A place where a press reaches the control of `surface`: its middle, unless something lies over that.
std::optional<Vec2> findOpenPlace(const HitMap& map, const HitMap::Surface& surface) {
    const Rect visible = surface.visibleRect();
    if (!hasArea(visible)) return std::nullopt;
    // The middle comes first, then the quarters, then places close to the edges, so a partly
    // covered control is still found if one of these 25 places is open.
    constexpr std::array shares{0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    for (const float y : shares) {
        for (const float x : shares) {
            const Vec2 place = visible.min + visible.size() * Vec2(x, y);
            const HitMap::Surface* hit = map.at(place);
            if (hit && hit->control == surface.control) return place;
        }
    }
    return std::nullopt;
}

HitMap scanLaidOut(HitMap::Texts texts) {
    // The scan reads places and sizes, so what was changed since the last layout has to be laid
    // out first.
    if (const Ref<Object> root = scene().root()) layOutBelow(*root);
    HitMap map;
    map.scan(texts);
    return map;
}

} // namespace

void UiSystem::update() {
    const Pointer& now = pointer();
    if (focused_ && !isUsable(focused_)) setFocus(nullptr);

    // A pointer at rest is not looked up, so that a steady frame does not walk the tree.
    const bool busy = now.held || now.released || now.wheel != 0;
    if (busy || now.position != lastPosition_) {
        hitMap_.scan();
        const HitMap::Surface* hit = hitMap_.at(now.position);
        const Ref<Control> target = hit ? hit->control : nullptr;
        pointerOverUi_ = hit != nullptr;
        hovered_ = target;
        // What a release opens or closes is looked up once more in the next frame.
        lastPosition_ = busy ? Vec2(-1) : now.position;

        guarded("the UI", [&] {
            // This order lets a press and its release in the same frame still make a click.
            if (now.pressed) press(target, now.pressPosition);
            if (now.held || now.released) continuePress(now);
            if (now.released) release(target);
            if (now.wheel != 0) turnWheel(target, now.wheel);
        });
    }
    // Cleared only after the press was handled, since a pointer that can't hover still needs its
    // target.
    if (!now.hovering) hovered_ = nullptr;

    for (const KeyInput& input : Input::current().keys()) {
        // Checked for each key, because the one before may have moved or dropped the focus.
        if (focused_) guarded("the UI", [&] { focused_->handleKey(input); });
    }
}

void UiSystem::setFocus(Ref<Control> control) {
    if (control == focused_) return;
    // The focus is exchanged before the handler runs, so code called from there already sees the
    // new one.
    if (const Ref<Control> previous = std::exchange(focused_, control)) previous->handleFocus(false);
    // A listener of the previous control may have sent the focus elsewhere.
    if (control && focused_ == control) control->handleFocus(true);
}

void UiSystem::press(Ref<Control> target, Vec2 position) {
    // Set first, so that the control losing the focus can tell where the press went.
    pressed_ = target;
    dragged_ = nullptr;
    drag_ = {position, position};
    if (target != focused_) setFocus(nullptr);
    if (isUsable(target)) target->handlePress(position);
    // Skipped if `handlePress` has put the focus somewhere itself; that choice stands.
    if (isUsable(target) && !focused_) setFocus(target);
}

void UiSystem::continuePress(const Pointer& pointer) {
    if (pressed_ && !pressed_->isRunning()) pressed_ = nullptr;
    if (!dragged_) {
        Ref<Control> taker = pressed_;
        while (taker && !(isUsable(taker) && taker->takesDrags())) taker = enclosingControl(taker);
        // Only a drag that takes a click away from a child has to prove itself first.
        const float threshold = taker == pressed_ ? 0 : dragThreshold;
        if (!taker || glm::distance(pointer.position, drag_.pressPosition) <= threshold) return;
        // The press moves to the taker too, so the child no longer counts as pressed and gets no
        // click.
        pressed_ = dragged_ = taker;
        dragged_->handleDragBegin({drag_.pressPosition, pointer.position});
    }
    // In a drag's first step this is measured from the press, so the way to the threshold is not
    // lost.
    drag_.delta = pointer.position - drag_.position;
    drag_.position = pointer.position;
    if (isUsable(dragged_)) dragged_->handleDrag(drag_);
}

void UiSystem::release(Ref<Control> target) {
    // Both are emptied before a handler runs, so the press is already over for whatever the
    // handler calls.
    const Ref<Control> pressed = std::exchange(pressed_, nullptr);
    if (const Ref<Control> dragged = std::exchange(dragged_, nullptr)) {
        dragged->handleDragEnd(drag_);
    } else if (pressed == target && isUsable(pressed)) {
        // A click needs the release over the control that was pressed, and no drag in between.
        pressed->handleClick();
    }
}

void UiSystem::turnWheel(Ref<Control> target, float notches) {
    while (target && !(isUsable(target) && target->handleWheel(notches))) target = enclosingControl(target);
}

std::vector<UiSystem::Reachable> UiSystem::reachableControls() const {
    const HitMap map = scanLaidOut(HitMap::Texts::Skip);
    std::vector<Reachable> reachable;
    for (const HitMap::Surface& surface : map.surfaces()) {
        if (!surface.isControl || !surface.control->interactable) continue;
        if (const std::optional<Vec2> place = findOpenPlace(map, surface)) {
            reachable.push_back({surface.control, surface.control->objectName(), surface.control->caption(), *place});
        }
    }
    return reachable;
}

std::vector<std::string> UiSystem::readableTexts() const {
    const HitMap map = scanLaidOut(HitMap::Texts::Include);
    const std::vector<HitMap::Surface>& surfaces = map.surfaces();
    std::vector<std::string> texts;
    for (auto surface = surfaces.begin(); surface != surfaces.end(); ++surface) {
        const Rect visible = surface->visibleRect();
        if (!surface->text || !hasArea(visible)) continue;
        const auto hides = [&](const HitMap::Surface& other) { return other.opaque && other.covers(visible.center()); };
        // Surfaces run from back to front, so only later ones can hide this text. Its visible
        // centre decides: a text covered only at its edge counts as readable.
        if (std::none_of(surface + 1, surfaces.end(), hides)) texts.push_back(surface->text->text);
    }
    return texts;
}

} // namespace pinvale
