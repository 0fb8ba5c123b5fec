#pragma once

#include "platform/input/Input.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Event.h"
#include "platform/ui/Element.h"

namespace pinvale {

/// A drag in progress, in logical pixels from the bottom left of the screen.
struct Drag {
    Vec2 pressPosition{0};
    Vec2 position{0};
    Vec2 delta{0}; ///< Since the last event.
};

/// An element that takes the pointer anywhere in its `size`. It hides the controls behind it, also while it is not
/// interactable; one that is not enabled lets the pointer through.
class Control : public Element {
public:
    using Element::Element;

    bool interactable = true;

    bool isHovered() const;
    /// The pointer went down on it and has neither come up nor turned into a parent's drag.
    bool isPressed() const;
    bool isFocused() const;
    /// Takes the focus, as a press on it does.
    void focus();

    /// What a player would call it: by default the first text that shows on it.
    virtual std::string caption() const;

protected:
    friend class UiSystem;

    /// The canvas that it draws on; empty outside any.
    Ref<Canvas> canvas() const;
    /// A screen position in the object's own coordinates.
    Vec2 toLocal(Vec2 screenPosition) const;

    virtual void handlePress(Vec2 /*screenPosition*/) {}
    /// The pointer came up on it, and no drag began.
    virtual void handleClick() {}

    /// A drag goes to the pressed control or its nearest ancestor that takes drags.
    virtual bool takesDrags() const { return false; }
    virtual void handleDragBegin(const Drag& /*drag*/) {}
    /// In every frame of the drag, moved or not.
    virtual void handleDrag(const Drag& /*drag*/) {}
    virtual void handleDragEnd(const Drag& /*drag*/) {}

    /// False passes the turn on to the ancestors.
    virtual bool handleWheel(float /*notches*/) { return false; }
    virtual void handleKey(const KeyInput& /*input*/) {}
    virtual void handleFocus(bool /*focused*/) {}
};

/// Reports the drags that begin on it or on a button below it; such a drag cancels the button's click.
class DragArea : public Control {
public:
    using Control::Control;

    Event<const Drag&> onDragBegin;
    Event<const Drag&> onDrag; ///< In each frame in which the pointer moved.
    Event<const Drag&> onDragEnd;

    std::string caption() const override { return {}; }

protected:
    bool takesDrags() const override { return true; }
    void handleDragBegin(const Drag& drag) override { onDragBegin.emit(drag); }
    void handleDrag(const Drag& drag) override;
    void handleDragEnd(const Drag& drag) override { onDragEnd.emit(drag); }
};

} // namespace pinvale
