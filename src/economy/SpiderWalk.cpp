/*
 * Moves a spider to and fro along one side of the frame, in alternating phases of walking and
 * standing. onStart draws the first phase and puts the parent at its edge; after that onFrame
 * moves the spider, runs down the phase timer and starts the opposite phase. Bounds are compared
 * in world-axis terms through along and setAlong, while Direction refers to the local x axis.
 */
#include "economy/SpiderWalk.h"

#include "economy/Decorations.h"
#include "levelformat/LevelDescription.h"
#include "platform/core/Random.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

constexpr float edgeInset = 0.35f;

/// -1 on the sides whose local x runs against the world's axis.
float axisSign(int side) {
    return ExitSide(side) == ExitSide::Right || ExitSide(side) == ExitSide::Bottom ? -1 : 1;
}

bool tossCoin() {
    return rng().range(0, 2) == 0;
}

} // namespace

float SpiderWalk::along() const {
    return object()->localPosition().x * axisSign(side);
}

void SpiderWalk::setAlong(float place) {
    object()->setLocalPosition(Vec2(place * axisSign(side), object()->localPosition().y));
}

bool SpiderWalk::isInBounds() const {
    return along() > boundL && along() < boundR;
}

// The bounds themselves are not inside, since the test is strict; a spider clamped onto one has
// already been turned round.
void SpiderWalk::placeInBounds() {
    setAlong(blend(boundR, boundL, rng().value()));
}

void SpiderWalk::onStart() {
    randomizeSpider();
    SetPosition();
}

// The holder keeps its place within its group, which may be sliding in with a level just now.
void SpiderWalk::SetPosition() {
    Object& holder = *object()->parent();
    // With a view 10 wide, the left edge gives x = 0.35 - 5 = -4.65 and a turn of -90; the right
    // edge mirrors both. Top and bottom centre the holder and leave its angle alone.
    const float inward = edge == Edge::Left ? 1 : edge == Edge::Right ? -1 : 0;
    if (inward != 0) holder.setLocalAngle(-90 * inward);
    holder.setLocalPosition(Vec3(inward * (edgeInset - mainCamera().view().size().x / 2), 0, 0));
}

void SpiderWalk::head(int direction) {
    Direction = direction;
    object()->setLocalAngles({0, direction > 0 ? 180 : 0, 0});
}

void SpiderWalk::randomizeDirection() {
    head(tossCoin() ? 1 : -1);
}

void SpiderWalk::randomizeSpider() {
    beginPhase(tossCoin(), 0);
    randomizeDirection();
}

void SpiderWalk::beginPhase(bool walk, float extraSeconds) {
    Walk = walk;
    timer = (walk ? AverageWalkTime : AverageStopTime) + extraSeconds;
    walkingAnimation->setEnabled(walk);
    if (!walk) SpriteRenderer->picture = idleSprite;
}

void SpiderWalk::step() {
    const float stride = walkSpeed * static_cast<float>(Direction) * frameSeconds / decorationTick;
    // The sign cancels the one inside setAlong, so local x changes by the plain stride. On the
    // right side, Direction 1 therefore lowers along().
    setAlong(along() + stride * axisSign(side));
    if (isInBounds()) return;
    head(-Direction);
    setAlong(clampTo(along(), boundL, boundR));
}

void SpiderWalk::onFrame() {
    if (Walk) step();
    // A timer that the random part has brought to zero or below ends its phase on the next frame.
    if (timer > 0 && !countDown(timer)) return;
    beginPhase(!Walk, rng().range(-1.0f, 1.0f) * TimeRandomization);
    if (Walk) randomizeDirection();
}

} // namespace pinvale
