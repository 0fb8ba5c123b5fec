/*
 * Catches the launched ball when its centre comes near and makes the spot the new launching place.
 * `Movement2::ballStop` names the one spot that holds the ball. Both the test for a catch and the
 * colour read it, so it must change before any colour is reset. A catch also starts the path of
 * the parent.
 */
#include "play/obstacles/ballStop.h"

#include "platform/core/Random.h"
#include "play/BallLouncher.h"
#include "play/obstacles/MovementBehaviourV2.h"
#include "play/obstacles/Touchers.h"
#include "play/obstacles/movementBehaviour.h"
#include "shell/DarkMode.h"
#include "shell/GameModeChanger.h"
#include "shell/SoundMaker.h"

namespace pinvale {
namespace {

constexpr float catchDistance = 0.3f;

struct SpotLook {
    float size; ///< In diameters of its trigger.
    float freeAlpha;
    float holdingAlpha;
};
constexpr SpotLook plainLook{1, 70 / 255.0f, 20 / 255.0f};
constexpr SpotLook webLook{1.3f, 230 / 255.0f, 100 / 255.0f};

bool isWeb() {
    return GameModeChanger::instance->skin == 1;
}

const SpotLook& look() {
    return isWeb() ? webLook : plainLook;
}

} // namespace

void ballStop::ResetObject() {
    setActive(true);
    get<Collider>()->setEnabled(true);
    resetColor();
}

void ballStop::onEnable() {
    Registered::onEnable();
    dress();
    resetColor();
}

// Checked throughout the overlap, since the ball can touch the trigger before its centre is within
// `catchDistance`: at 0.4 it flies on, at 0.2 it is caught.
void ballStop::onTriggerStay(Ref<Collider> other) {
    const Movement2& play = *Movement2::instance;
    if (!isLaunchedBall(*other) || play.ballStop == this || play.ballFixedPoint || play.restartPanelsActive()) return;
    if (glm::distance(Vec2(other->object()->position()), Vec2(object()->position())) >= catchDistance) return;
    catchBall();
    startPathOfParent(other);
}

void ballStop::catchBall() {
    Movement2& play = *Movement2::instance;
    const Vec2 place = object()->position();
    play.releaseMirror();
    play.LauncherScript->ResetPositions(place);
    play.LauncherScript->Tolerance = tolerance;
    play.collisionPoints.push_back(place);
    SoundMaker::instance->playAppearing();

    // The swap comes first because `ResetObject` picks the colour by comparing `ballStop` with
    // itself; the old spot then shows as free and can catch again.
    if (const auto previous = std::exchange(play.ballStop, this)) previous->ResetObject();
    get<Collider>()->setEnabled(false);
    resetColor();
    if (isWeb()) setActive(false);
}

// The parent may carry a path in either format: the first only needs its flag set, the second is
// told of the hit.
void ballStop::startPathOfParent(Ref<Collider> ball) const {
    const Object& parent = *object()->parent();
    if (const auto path = parent.get<movementBehaviour>()) path->start = true;
    if (const auto path = parent.get<MovementBehaviourV2>()) path->OnHit(ball);
}

void ballStop::dress() {
    Sprite& sprite = *get<Sprite>();
    // Tested before the picture is replaced, so a web gets its random angle once and keeps it when
    // enabled again.
    if (isWeb() && sprite.picture != webSprite) object()->setLocalAngle(static_cast<float>(rng().range(0, 180)));
    sprite.picture = isWeb() ? webSprite : normalSpotSprite;
    // A radius of 0.5 gives a plain spot 1 across and a web 1.3, wider than its trigger.
    sprite.size = Vec2(2 * get<CircleCollider>()->radius * look().size);
}

void ballStop::resetColor() {
    const bool holdsBall = Movement2::instance->ballStop == this;
    get<Sprite>()->color =
        DarkMode::instance->wallColor().withAlpha(holdsBall ? look().holdingAlpha : look().freeAlpha);
}

} // namespace pinvale
