#include "play/obstacles/reflectingObstacle.h"

#include "play/BallLouncher.h"
#include "play/obstacles/reactableObject.h"

namespace pinvale {
namespace {

/// A snowball that waits to be thrown, or has only just left the finger, passes a mirror untouched, as it passes every
/// other obstacle. A hanging ball is turned even before it is thrown.
bool passesUntouched(const Body& body) {
    const auto marker = body.get<reactableObject>();
    return marker && !marker->reactable && body.objectName() != "SpiderColider";
}

} // namespace

void reflectingObstacle::ResetObject() {
    setActive(true);
    get<BoxCollider>()->setEnabled(true);
}

void reflectingObstacle::onTriggerBegin(Ref<Collider> other) {
    if (other->objectName() != "center") return;
    Movement2& play = *Movement2::instance;
    const Ref<Body> body = other->body();
    const bool isPlayers = body == play.Ball;
    if ((isPlayers && !play.ballLounched) || passesUntouched(*body)) return;

    play.releaseMirror();
    play.reflectingObstacle = this;
    get<BoxCollider>()->setEnabled(false);
    play.LauncherScript->forgetStartWalls();

    body->setVelocity(glm::reflect(body->velocity(), direction(object()->angle())));
    if (isPlayers) play.collisionPoints.emplace_back(body->object()->position());
}

} // namespace pinvale
