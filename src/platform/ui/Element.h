#pragma once

#include "platform/render/Text.h"

namespace pinvale {

/// A rectangle of UI, centred on its object; an object has at most one. Layouts place the children that have one and
/// leave the others alone. The sprites on the same object take its size. Live elements are laid out at the end of
/// each frame.
class Element : public Component {
public:
    explicit Element(Vec2 size = Vec2(0)) : size(size) {}

    Vec2 size;
    glm::bvec2 stretch{false}; ///< On these axes it takes the room that its parent's layout has left.
    glm::bvec2 fit{false};     ///< On these axes it takes the size of its content.
    bool floating = false;     ///< Its parent's layout ignores it.

    /// Brings its size and its content up to date now, live or not.
    void layOut();

    /// For layouts. Moves the object only when `position` is new, so that code may shake or slide it meanwhile.
    void placeAt(Vec2 position);
    /// For a parent that lays this element out itself, in place of the element's own turn in this frame.
    void layOutAsChild();
    /// For layouts that lack room: gets no wider than `maxWidth` until it is next laid out, if it can.
    virtual void squeeze(float /*maxWidth*/) {}

    void onRealFrame() override;

protected:
    /// Fits `size` to the content and the content to `size`.
    virtual void arrange() {}

private:
    Vec2 slot_{0};
    bool placed_ = false;
    bool managed_ = false;
};

/// Sizes the Text on its object. It wraps or shrinks on an axis that does not `fit`.
class Label : public Element {
public:
    explicit Label(Ref<Text> text) : text_(text) { fit = glm::bvec2(true); }

    void squeeze(float maxWidth) override;

protected:
    void arrange() override;

private:
    /// Measuring is slow, so it is repeated only when one of these has changed.
    struct Measurement {
        std::string text;
        float fontSize = 0;
        float wrapWidth = 0;
        Vec2 size{0};
    };

    Vec2 naturalSize();

    Ref<Text> text_;
    Measurement measured_;
};

/// Lays out every live element on and below `root` now, for code that needs positions before the frame's end.
void layOutBelow(Object& root);

} // namespace pinvale
