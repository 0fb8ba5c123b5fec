/*
 * Answers a control's questions about itself by asking the UI system for its state and walking the
 * object tree for its text and canvas. Without a UI system, a control is simply not hovered,
 * pressed or focused.
 */
#include "platform/ui/Control.h"

#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace pinvale {
namespace {

// Searches depth first, the object's own text before its children's; an inactive child hides its
// whole subtree.
const Text* firstShownText(const Object& object) {
    const Text* own = object.get<Text>().get();
    if (own && own->isEnabled() && !own->text.empty()) return own;
    for (const Object* child : object.childNodes()) {
        if (!child->isActive()) continue;
        if (const Text* found = firstShownText(*child)) return found;
    }
    return nullptr;
}

} // namespace

bool Control::isHovered() const {
    return UiSystem::exists() && uiSystem().hoveredControl() == this;
}

bool Control::isPressed() const {
    return UiSystem::exists() && uiSystem().pressedControl() == this;
}

bool Control::isFocused() const {
    return UiSystem::exists() && uiSystem().focusedControl() == this;
}

void Control::focus() {
    uiSystem().setFocus(this);
}

std::string Control::caption() const {
    const Text* text = firstShownText(*object());
    return text ? text->text : std::string();
}

Ref<Canvas> Control::canvas() const {
    Ref<Canvas> outermost;
    for (Ref<Object> node = object(); node; node = node->parent()) {
        // The walk goes on to the root, so the outermost of nested canvases wins.
        if (const Ref<Canvas> found = node->get<Canvas>()) outermost = found;
    }
    return outermost;
}

Vec2 Control::toLocal(Vec2 screenPosition) const {
    const Ref<Canvas> root = canvas();
    const bool inWorld = root && root->space == Canvas::Space::World;
    // A world canvas is placed in world units, so the pixel position goes through the camera
    // first.
    return object()->transform().inversePoint(inWorld ? mainCamera().screenToWorld(screenPosition) : screenPosition);
}

void DragArea::handleDrag(const Drag& drag) {
    if (drag.delta != Vec2(0)) onDrag.emit(drag);
}

} // namespace pinvale
