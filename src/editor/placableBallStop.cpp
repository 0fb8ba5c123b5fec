/*
 * Scales the stop spot evenly by one factor, then restores the mark's size and derives the pull
 * distance.
 */
#include "editor/placableBallStop.h"

#include "play/obstacles/ballStop.h"

namespace pinvale {

void placableBallStop::changeScaleX(float scaleChange, bool) {
    constexpr float ballRadius = 0.2f;
    object()->setLocalScale(takeChangeX(scaleChange) * Vec2(startScaleX, startScaleY));
    markSize_.restore(*mark);
    // Read after scaling: a parent scale of 1 gives a tolerance of 0.8.
    if (const auto spot = mark->get<ballStop>()) spot->tolerance = mark->parent()->localScale().x - ballRadius;
}

void placableBallStop::remeberScale() {
    placableObject::remeberScale();
    markSize_.remember(*mark);
}

} // namespace pinvale
