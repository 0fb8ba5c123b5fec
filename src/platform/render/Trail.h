#pragma once

#include <vector>

#include "platform/render/Drawable.h"

namespace pinvale {

/// A ribbon along the way that its object has come, in world units whatever the object's scale.
class Trail : public Drawable {
public:
    float duration = 0.3f;   ///< Seconds that a point lasts.
    float startWidth = 0.3f; ///< At the object.
    float endWidth = 0;
    Color startColor = untinted;
    Color endColor = transparent;

    void clear() { points_.clear(); }

    void onAnimate() override;
    void onDisable() override { clear(); }
    void draw(Painter& painter) const override;

private:
    struct Point {
        Vec2 position;
        float time;
    };

    std::vector<Point> points_;
};

} // namespace pinvale
