/*
 * Records where the object has been, one timed point per animation call, and draws the points as a
 * ribbon that passes from its start to its end values with age.
 */
#include "platform/render/Trail.h"

#include "platform/render/Painter.h"
#include "platform/scene/Scene.h"

namespace pinvale {

void Trail::onAnimate() {
    const float now = scene().time();
    std::erase_if(points_, [&](const Point& point) { return now - point.time > duration; });

    const Vec2 position = object()->position();
    // An object at rest renews its last point instead of piling up copies of it.
    if (!points_.empty() && points_.back().position == position) points_.pop_back();
    points_.push_back({position, now});
}

void Trail::draw(Painter& painter) const {
    static std::vector<Painter::RibbonPoint> ribbon;
    ribbon.clear();
    for (const Point& point : points_) {
        const float age = fractionBetween(0, duration, scene().time() - point.time);
        ribbon.push_back({point.position, blend(startWidth, endWidth, age), blend(startColor, endColor, age) * color});
    }
    painter.ribbon(ribbon);
}

} // namespace pinvale
