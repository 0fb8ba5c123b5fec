#include "play/obstacles/reflectingObstacle.h"

#include "play/BallLouncher.h"

namespace pinvale {

void reflectingObstacle::ResetObject() {
    setActive(true);
    get<BoxCollider>()->setEnabled(true);
}

void reflectingObstacle::onTriggerBegin(Ref<Collider> other) {
    if (other->objectName() != "center") return;
    Movement2& play = *Movement2::instance;
    const Ref<Body> body = other->body();
    const bool isPlayers = body == play.Ball;
    if (isPlayers && !play.ballLounched) return;

    play.releaseMirror();
    play.reflectingObstacle = this;
    get<BoxCollider>()->setEnabled(false);
    play.LauncherScript->forgetStartWalls();

    body->setVelocity(glm::reflect(body->velocity(), direction(object()->angle())));
    if (isPlayers) play.collisionPoints.emplace_back(body->object()->position());
}

} // namespace pinvale
