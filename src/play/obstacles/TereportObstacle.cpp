/*
 * Sends balls from one portal to its partner. A trigger contact leads to `TeleportAction`, which
 * checks the ball and its direction, and the partner's `spawnObject` then places and turns it.
 * `Movement2` holds what both ends share: the portal that the player's ball came out of, and its
 * path points, which must be added in the order entry, break, exit.
 */
#include "play/obstacles/TereportObstacle.h"

#include "play/BallLouncher.h"
#include "play/obstacles/Touchers.h"
#include "play/obstacles/movementBehaviour.h"
#include "shell/Countdown.h"
#include "shell/DarkMode.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void TereportObstacle::ResetObject() {
    back().get<Sprite>()->color = DarkMode::instance->wallColor();
}

void TereportObstacle::onEnable() {
    Registered::onEnable();
    teleported = true;
    ResetObject();
}

void TereportObstacle::onFrame() {
    countDown(teleportCooldown);

    // The ball may come out overlapping the back, which must not count as a bounce.
    const Movement2& play = *Movement2::instance;
    back().get<Collider>()->setIgnoring(play.LauncherScript->coll, play.teleport == this);
}

void TereportObstacle::onTriggerStay(Ref<Collider> other) {
    if (teleportCooldown <= 0) TeleportAction(*other);
}

void TereportObstacle::TeleportAction(const Collider& collider) {
    constexpr float cooldown = 0.1f;
    teleportCooldown = cooldown;
    Movement2& play = *Movement2::instance;
    play.releaseMirror();
    if (!otherTeleport || !(isPlayerBall(collider) || isReactableExtraBall(collider))) return;

    const Vec2 inwards = back().position() - object()->position();
    // A ball moving away from the back is on its way out. Without this test, one that has just
    // arrived could be sent straight back.
    if (glm::dot(collider.body()->velocity(), inwards) <= 0) return;

    teleported = true;
    if (isPlayerBall(collider)) {
        play.teleport = otherTeleport;
        play.collisionPoints.emplace_back(collider.object()->position());
        play.collisionPoints.push_back(Movement2::pathBreak);
    }
    const Vec2 offset = offsetOf(*collider.object());
    // The sideways offset is mirrored to match the half turn of the velocity, while the depth
    // keeps its sign, so that a ball entering in front also comes out in front.
    otherTeleport->spawnObject(collider, {-offset.x, offset.y}, object()->angle());
}

Vec2 TereportObstacle::offsetOf(const Object& body) const {
    constexpr float deepestOffset = 0.5f;
    const Vec2 reach{std::abs(object()->worldScale().x), deepestOffset};
    return glm::clamp(rotated(body.position() - teleportationPoint->position(), -object()->angle()), -reach, reach);
}

void TereportObstacle::spawnObject(const Collider& collider, Vec2 spawnDistance, float sourceAngle) {
    forEachExisting(BallLouncher::instances, [](BallLouncher& launcher) { launcher.forgetStartWalls(); });

    Body& body = *collider.body();
    const Vec2 place = Vec2(teleportationPoint->position()) + rotated(spawnDistance, object()->angle());
    body.object()->setPosition(place);
    // With both portals at angle 0, a ball that enters with (3, -5) leaves with (-3, 5).
    body.setVelocity(rotated(body.velocity(), object()->angle() - sourceAngle + 180));
    SoundMaker::instance->playTeleport();

    if (isPlayerBall(collider)) {
        Movement2::instance->trail_->clear();
        Movement2::instance->collisionPoints.push_back(place);
    }
}

void teleportBack::onContactBegin(Ref<Collider> other) {
    const auto path = object()->parent()->get<movementBehaviour>();
    if (path && startsPaths(*other)) path->start = true;
}

} // namespace pinvale
