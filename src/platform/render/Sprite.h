#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Picture.h"

namespace pinvale {

/// A picture stretched over a rectangle centred on its object, tinted by `color`.
class Sprite : public Drawable {
public:
    explicit Sprite(Picture picture = {}, Vec2 size = Vec2(2), Color tint = untinted)
        : picture(std::move(picture)), size(size) {
        color = tint;
    }

    Picture picture;
    Vec2 size;      ///< In the object's units, before its scale.
    Vec2 offset{0}; ///< Of the rectangle's centre.
    bool flipX = false;
    bool flipY = false;

    /// Rounds the plain rectangle. The corners stay circular however the object is stretched: the radius follows the
    /// smaller of its two scales and stops at half the shorter side, so a large one gives a capsule.
    float cornerRadius = 0;

    void draw(Painter& painter) const override;
    bool hidesItsClip(Painter& painter) const override;
};

} // namespace pinvale
