/*
 * Turns the player's press, drag and release into a shot of the tutorial's ball. WaitingToMove
 * admits the press and WaitingToRelease the drag and the release, so they can only follow in that
 * order. A long enough pull goes to MovScript as a launch; a shorter one ends in ResetPositions,
 * which makes the sling ready again.
 */
#include "play/tutorial/LouncherScript.h"

#include "play/Sling.h"
#include "play/tutorial/TutorialColider.h"
#include "play/tutorial/TutorialMovement.h"
#include "shell/Countdown.h"
#include "shell/ObjectLists.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

using enum TutorialMovement::Note;

constexpr float refusalSeconds = 1.5f;

} // namespace

bool LouncherScript::takesInput() const {
    return !TM->anim && !SwipePageCollections::Instance->OnLockedLevel();
}

bool LouncherScript::isPulledFarEnough() const {
    const Vec2 pull = glm::abs(Vec2(Ball->localPosition()));
    // The axes are tested apart: with a minimum of 0.15, a pull of (0.12, 0.12) is too short
    // although its length is 0.17.
    return pull.x > MinDistance || pull.y > MinDistance;
}

void LouncherScript::onPointerDown() {
    if (!takesInput() || !WaitingToMove) return;
    WaitingToMove = false;
    WaitingToRelease = BallMoving = true;
    TM->placeDots();
    for (const auto note : {TooManyBounces, TryAgain, PullTheBall, BarrierIsClosed}) TM->Insturction[note]->hide();
}

void LouncherScript::onPointerDrag() {
    if (!takesInput() || !WaitingToRelease) return;
    Ball->setLocalPosition(softPull(pointer().worldPosition() - Vec2(object()->position()), Tolerance));
    TM->placeDots();
    TM->Insturction[LetGo]->setActive(isPulledFarEnough());
    TM->Insturction[PullFurther]->setActive(!isPulledFarEnough());
}

void LouncherScript::onPointerUp() {
    if (!takesInput() || !WaitingToRelease) return;
    WaitingToRelease = false;
    setAllActive({TM->Insturction[LetGo], TM->Insturction[PullFurther]}, false);
    if (isPulledFarEnough()) {
        // The sling's collider takes the press and the ball's meets the walls, so they change over
        // here and back in ResetPositions.
        get<Collider>()->setEnabled(false);
        Ball->get<Collider>()->setEnabled(true);
        // The shot goes against the pull: from (-0.5, -0.2) the ball leaves along (0.5, 0.2).
        MovScript->AdSpeed(-Ball->localPosition().x, -Ball->localPosition().y);
    } else {
        ResetPositions();
        ToSlowText->show();
        ToSlowTextTimer = refusalSeconds;
    }
}

void LouncherScript::ResetPositions() {
    Ball->setLocalPosition(Vec2(0));
    Ball->get<Collider>()->setEnabled(false);
    get<Collider>()->setEnabled(true);
    setAllActive(TM->Balls, false);
    WaitingToMove = true;
    WaitingToRelease = BallMoving = false;
}

void LouncherScript::onFrame() {
    if (countDown(ToSlowTextTimer)) ToSlowText->hide();
}

} // namespace pinvale
