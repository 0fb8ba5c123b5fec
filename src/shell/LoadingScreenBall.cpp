/*
 * Picks one random diagonal step at the start, then moves the ball by it in each physics step and
 * reverses an axis, with a sound, when the next position would cross an edge.
 */
#include "shell/LoadingScreenBall.h"

#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"

namespace pinvale {

void LoadingScreenBall::onStart() {
    constexpr float steepest = 2;
    Vec2 heading;
    // Redraws until neither component exceeds twice the other, so the path is never nearly flat or
    // upright: (0.9, 0.3) is refused because 0.9 > 0.6, while (0.6, 0.4) is kept.
    do {
        heading.x = rng().value();
        heading.y = rng().value();
    } while (heading.x > steepest * heading.y || heading.y > steepest * heading.x);
    direction_ = normalized(heading) * speed;
}

void LoadingScreenBall::onStep() {
    const Vec2 position = object()->localPosition();
    const Vec2 reach = Vec2(screenAspect, 1) * mainCamera().size - object()->localScale().x;
    for (const int axis : {0, 1}) {
        const float next = position[axis] + direction_[axis];
        // Only the edge ahead is tested, so a ball that is already past an edge but moving back is
        // not reversed again.
        if (direction_[axis] < 0 ? next < -reach[axis] : next > reach[axis]) {
            direction_[axis] = -direction_[axis];
            bounceSound->play();
        }
    }
    object()->setLocalPosition(position + direction_);
}

} // namespace pinvale
