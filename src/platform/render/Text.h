#pragma once

#include <string>

#include "platform/render/Drawable.h"

namespace pinvale {

enum class Align { Start, Center, End };

/// Plain UTF-8 text in a box centred on its object. Nothing in it is markup; "\n" starts a line.
class Text : public Drawable {
public:
    explicit Text(std::string text = {}, float fontSize = 20, Color tint = untinted, Vec2 size = Vec2(0))
        : text(std::move(text)), fontSize(fontSize), size(size) {
        color = tint;
    }

    std::string text;
    float fontSize; ///< The em, in the object's units: pixels in the UI, world units in the world.
    Vec2 size;      ///< The box. A side of 0 is unbounded, and the text is then aligned on the object itself.
    Align align = Align::Center;         ///< Start is left.
    Align verticalAlign = Align::Center; ///< Start is top.
    bool wrap = false;

    /// A text too large for its box shrinks, down to this share of `fontSize`; past that it ends in an ellipsis.
    float minShrink = 0.6f;

    /// The size that the text takes at `fontSize`, wrapped to the box's width if it wraps.
    Vec2 naturalSize() const;
    /// The width of `line` at `fontSize`.
    float widthOf(std::string_view line) const;

    void draw(Painter& painter) const override;
};

} // namespace pinvale
