/*
 * Stretches a laser door by scaling and moving its parts, mirrored by a hand of -1 or 1. Both
 * directions multiply the half lengths noted by remeberScale(), which therefore has to run before
 * each new stretch.
 */
#include "editor/PlacableDoor.h"

#include "levelcode/ObjectSizes.h"

namespace pinvale {
namespace {

constexpr float holderInset = objectSize::doorPostInset;
constexpr float colliderThickness = 0.16f;

void setX(Object& part, float x) {
    part.setLocalPosition(Vec2(x, part.localPosition().y));
}

} // namespace

void PlacableDoor::changeScaleX(float scaleChange, bool fromMovement) {
    float change = takeChangeX(scaleChange);
    change /= snapping(totalChangeX, fromMovement);
    const float opening = change * mainHandleScale;
    setScaleX(*mainHandle, opening);
    // `opening` is half the laser's length, while the collider takes the whole.
    if (parentCollider) parentCollider->size = {2 * opening, colliderThickness};

    // Each bar starts where the laser ends. With an opening of 1 and a half length of 0.5, the
    // right bar is centred at 1.5 and ends at 2, and its holder stands `holderInset` short of
    // that.
    const auto layOut = [opening](Object& bar, Object& holder, float halfLength, float hand) {
        setScaleX(bar, halfLength);
        setX(bar, hand * (opening + halfLength));
        setX(holder, hand * (opening + 2 * halfLength - holderInset));
    };
    layOut(*leftbar, *leftHandleHolder, change * leftBarScale, -1);
    layOut(*rightbar, *rightHandleHolder, change * rightBarScale, 1);
}

void PlacableDoor::changeScaleY(float scaleChange, bool fromMovement) {
    // Pulling the handles in past their limit leaves the bare laser.
    const bool hasSides = startChangeY * scaleChange >= minScaleY;
    for (const Ref<Object>& part : {leftHandle, rightHandle, leftbar, rightbar}) part->setActive(hasSides);

    float change = takeChangeY(scaleChange);
    change /= snapping(totalChangeY, fromMovement);
    // Moving a handle by its own half length keeps its inner end on the holder: at 0.5 it reaches
    // from 0 to 1.
    const auto layOut = [](Object& handle, float halfLength, float hand) {
        setScaleX(handle, halfLength);
        setX(handle, hand * halfLength);
    };
    layOut(*leftHandle, change * leftHandleScale, -1);
    layOut(*rightHandle, change * rightHandleScale, 1);
}

// Notes the parts as they now stand, together with the totals so far, so that the next change
// counts from here and not from the door's first size.
void PlacableDoor::remeberScale() {
    mainHandleScale = mainHandle->localScale().x;
    leftBarScale = leftbar->localScale().x;
    rightBarScale = rightbar->localScale().x;
    leftHandleScale = leftHandle->localScale().x;
    rightHandleScale = rightHandle->localScale().x;
    startChangeX = totalChangeX;
    startChangeY = totalChangeY;
}

} // namespace pinvale
