#pragma once

#include "platform/render/Sprite.h"

namespace pinvale {

enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// A sprite for the UI: it can be filled in part, and keep its borders as it stretches.
class Image : public Sprite {
public:
    using Sprite::Sprite;

    Fill fill = Fill::Whole;
    float fillAmount = 1;  ///< Drawn clamped to [0, 1].
    float fillOrigin = 90; ///< The angle at which a radial fill begins; 90 is the top.

    /// Nine-slice: the outer third of the picture is drawn this wide on every side, and only the middle stretches.
    float border = 0;

    /// Whether a press on it stops here rather than reach the controls behind it.
    bool blocksPointer = false;

    void draw(Painter& painter) const override;
    bool hidesItsClip(Painter& painter) const override;

private:
    bool isWhole() const { return fill == Fill::Whole || fillAmount >= 1; }
};

} // namespace pinvale
