/*
 * Halves the launched ball and its trail on entry, then ignores further entries until that pass is
 * over.
 */
#include "play/obstacles/minimizer.h"

#include "play/BallLouncher.h"
#include "play/Movement2.h"
#include "play/obstacles/Touchers.h"

namespace pinvale {
namespace {

float radiusOf(const Object& ball) {
    return ball.worldScale().x * ball.get<CircleCollider>()->radius;
}

} // namespace

void minimizer::onTriggerBegin(Ref<Collider> other) {
    if (passingRadius_ || !isLaunchedBall(*other)) return;
    Object& ball = *other->object();
    passingRadius_ = radiusOf(ball);
    ball.setLocalScale(ball.localScale() / 2.0f);

    Trail& trail = *Movement2::instance->trail_;
    trail.startWidth /= 2;
    trail.endWidth /= 2;
}

void minimizer::onStep() {
    constexpr float clearance = 0.02f;
    if (!passingRadius_) return;
    const Object& ball = *Movement2::instance->ballTransform;
    const Vec2 center = ball.position();
    // A ball of radius 0.2 shrinks to 0.1, so it can enter the trigger again further in. The pass
    // lasts until its centre is more than 0.22 away.
    const bool isClear = glm::distance(get<Collider>()->nearestPoint(center), center) > *passingRadius_ + clearance;
    // A ball that has its old size back ends the pass too, wherever it is.
    const bool wasRestored = radiusOf(ball) >= *passingRadius_;
    if (isClear || wasRestored) passingRadius_.reset();
}

} // namespace pinvale
