#include "play/obstacles/rotatableObstacle.h"

namespace pinvale {

void rotatableObstacle::onStart() {
    startRotation = object()->angle();
    canvasStartRotation = canvasTransform->angle();
}

void rotatableObstacle::onFrame() {
    if (pointer().pressed) grab();
    if (!pointer().held) selected = outOfBounds = false;
    if (selected) turnTowards(pointerAngle() + angleOffset);
    canvasTransform->setAngle(canvasStartRotation);
}

void rotatableObstacle::grab() {
    // A press that pulls the ball, or works a button, is not meant for a wall under it.
    for (const Ref<Collider>& collider : physics().collidersAt(pointer().worldPosition())) {
        selected = collider->object() == object();
        const bool takesPresses = std::ranges::any_of(collider->object()->components(),
                                                      [](const auto& part) { return part->hasHook(Hook::Pointer); });
        if (selected || takesPresses) break;
    }
    screenPos = mainCamera().worldToScreen(object()->position());
    angleOffset = object()->angle() - pointerAngle();
}

void rotatableObstacle::turnTowards(float angle) {
    // Resting a little past the bound shows that it will go no further.
    constexpr float overshoot = 1;
    const float reach = rotatableArea->fillAmount * 180;
    if (reach <= 0) return;

    const float turn = shortestTurn(startRotation, angle);
    const bool wasOutOfBounds = std::exchange(outOfBounds, std::abs(turn) > reach);
    if (!outOfBounds) {
        object()->setAngle(angle);
    } else if (!wasOutOfBounds) {
        object()->setAngle(startRotation + std::copysign(reach + overshoot, turn));
    }
}

} // namespace pinvale
