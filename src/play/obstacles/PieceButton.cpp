/*
 * A press gives the colliders the opposite of their resting state and a release restores it, while
 * the sprites fade after them. Index i pairs a collider with its sprite, so both lists must keep
 * one order.
 */
#include "play/obstacles/PieceButton.h"

#include "play/Registry.h"
#include "play/obstacles/FadingWall.h"
#include "shell/DarkMode.h"

namespace pinvale {
namespace {

constexpr Fade fade;

} // namespace

void PieceButton::onStart() {
    FieldButton::onStart();
    const Color atRest = DarkMode::instance->wallColor().withAlpha(solidAtRest_ ? 1 : fade.faintAlpha);
    forEachExisting(sprites, [atRest](Sprite& sprite) { sprite.color = atRest; });
}

void PieceButton::onFrame() {
    for (std::size_t i = 0; i < colliders.size(); ++i) fade.advance(*sprites[i], *colliders[i]);
}

void PieceButton::setSolid(bool solid) {
    forEachExisting(colliders, [solid](Collider& collider) { collider.setEnabled(solid); });
}

} // namespace pinvale
