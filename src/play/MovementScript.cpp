/*
 * Plays a run of rooms in which each asks for one bounce more than the last, and single rooms
 * typed in as a code. A room goes through phases: in `InField` contacts count as bounces, the
 * green wall's trigger starts `Leaving`, and `onFrame` moves on to `Solved` and `Over` as
 * `timeRemaining` runs out, a clock that both waits share. The red wall or one bounce too many
 * leads to `PrepareRestart` instead. `beginAttempt` returns everything to `InField`.
 */
#include "play/MovementScript.h"

#include "economy/background.h"
#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "play/BallSkins.h"
#include "play/LevelMenager.h"
#include "play/levelProgressManager.h"
#include "shell/Countdown.h"
#include "shell/DarkMode.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"

namespace pinvale {

namespace {

constexpr float pauseAfterSolve = 1.3f;

// The counter flashes up at each further room, and fades by so much in a frame.
constexpr float colorAddition = 0.3f;
// From 0.3 down by 0.01 a frame, a flash lasts about 30 frames.
constexpr float colorSpeed = 0.01f;

} // namespace

void MovementScript::onStart() {
    StartLevel(1);
    HightScore->text = std::to_string(prefs().getInt("HighScore"));
    SwichLightMode();
}

void MovementScript::SwichLightMode() {
    for (const Ref<Object>& wall : LevelScript->Walls) wall->get<Sprite>()->color = DarkMode::instance->wallColor();
}

void MovementScript::PlayGame() {
    StartPanel->hide();
    if (prizeMode) return startDoubleOrNothing();
    gamePanel->show();
    prizePanel->hide();
    Restart();
}

bool MovementScript::PlayGameWithCode() {
    const auto typed = ClassicRoom::fromCode(codeInput->text());
    // An unreadable code leaves the present run and its panels as they are, since nothing has been
    // changed yet.
    if (!typed) return false;
    codeMode = true;
    beginRun();
    RequestedBounce = typed->bounces;
    LevelScript->takeRoom(*typed, codeInput->text());
    enterRoom();
    StartPanel->hide();
    gamePanel->show();
    return true;
}

void MovementScript::Restart() {
    beginRun();
    StartLevel(1);
}

void MovementScript::RestartNormal() {
    // The condition does the work: in code mode it builds the room again from the text in the
    // input, and `Restart` is reached only outside that mode or when the text cannot be read.
    if (!codeMode || !PlayGameWithCode()) Restart();
}

void MovementScript::GoBackToStart() {
    codeMode = false;
    Restart();
    gamePanel->hide();
    StartPanel->show();
}

void MovementScript::beginRun() {
    AiSolving = revived = false;
    LevelScript->stopSolver();
    ghost->hide();
    // `PerformBounce` only raises the total; storing it waits until the next run begins.
    levelProgressManager::Instance->storeTotalBounces();
}

void MovementScript::StartLevel(int requestedBounces) {
    // `moveOn` asks for one more bounce each time, so after the largest room the count stays at
    // `mostBounces` instead of growing past it.
    RequestedBounce = std::clamp(requestedBounces, 1, ClassicRoom::mostBounces);
    if (RequestedBounce > 1) counterFlash_ = colorAddition;
    LevelScript->RandomizeLevel(RequestedBounce);
    enterRoom();
}

void MovementScript::enterRoom() {
    ReqBounceText->text = fmt::format("room {}", RequestedBounce);
    LauncherScript->NextPositions();
    beginAttempt();
}

void MovementScript::beginAttempt() {
    phase_ = Phase::InField;
    Bounces = 0;
    reviveTimer = 0;
    redWallOpened = false;
    LevelScript->SetWalls();
    showCounter();
    setAllActive({RestartPanel, revivePanel, prizeLosePanel, multiplyLosePanel}, false);
}

void MovementScript::showCounter() {
    // The bounce that is one too many would otherwise show as -1.
    counterText->text = std::to_string(std::max(RequestedBounce - Bounces, 0));
}

void MovementScript::onContactBegin(Ref<Collider> other) {
    const BallLouncher& launcher = *LauncherScript;
    // The walls beside the launch do not count as bounces. The first hit on another wall that is
    // not red makes the launcher forget its start walls.
    const bool isStartWall = other == launcher.collWall || std::ranges::count(launcher.wallsStartCollisions, other) > 0;
    // A corner gives two contacts in one step, and a run must end only once.
    if (phase_ != Phase::InField || isStartWall || other->objectName() == "SpiderColider") return;
    if (other->object() == LevelScript->RedWall) return PrepareRestart(false);
    LauncherScript->forgetStartWalls();
    PerformBounce();
}

void MovementScript::PerformBounce() {
    // Brings `previousVelocity` up to date before the skins receive it, so that they get the
    // motion from before the hit.
    trackVelocity();
    tellBallSkins(&skin::OnBallCollision, previousVelocity);
    ++Bounces;
    ++levelProgressManager::Instance->totalBounces;
    showCounter();
    SoundMaker::instance->playHitSound();

    // If 3 bounces are asked for, the third one switches off the red wall's collider and so lets
    // the ball through, while a fourth ends the run.
    if (Bounces == RequestedBounce) LevelScript->RedWall->get<Collider>()->setEnabled(false);
    if (Bounces > RequestedBounce) PrepareRestart(false);
}

void MovementScript::trackVelocity() {
    constexpr float negligible = 1e-5f;
    const Vec2 velocity = LauncherScript->rbBall->velocity();
    // When a hit turns (3, 4) into (3, -4), the former becomes `previousVelocity`. Unchanged or
    // nearly unchanged values are skipped, so a second call in the same step does not overwrite
    // it.
    if (glm::distance(velocity, currentVelocity) >= negligible)
        previousVelocity = std::exchange(currentVelocity, velocity);
}

void MovementScript::onTriggerBegin(Ref<Collider> other) {
    if (phase_ != Phase::InField || other->objectName() != "GreenWall" || Bounces != RequestedBounce) return;
    // Leaving `InField` also makes later contacts count for nothing, so a solved room cannot be
    // lost on the way out.
    phase_ = Phase::Leaving;
    timeRemaining = timer;
}

void MovementScript::onFrame() {
    trackVelocity();
    updateMultiplyRoom();

    if (counterFlash_ > 0) {
        counterFlash_ = moveTowards(counterFlash_, 0.0f, colorSpeed);
        colorCounter();
    }

    if (countDown(reviveTimer)) openRestartPanel();
    reviveImage->fillAmount = reviveTimer / reviveTime;

    // The order matters: the flag is set only once `retractExit` has returned true, so the sound
    // comes then, and once per attempt. `beginAttempt` arms it again.
    if (Bounces == RequestedBounce && LevelScript->retractExit() && !std::exchange(redWallOpened, true)) {
        SoundMaker::instance->playDoorOpen();
    }

    // The `else` keeps the pause that `leaveRoom` has just set from being counted down in the same
    // frame.
    if (phase_ == Phase::Leaving && countDown(timeRemaining)) {
        leaveRoom();
    } else if (phase_ == Phase::Solved && countDown(timeRemaining)) {
        moveOn();
    }
}

void MovementScript::leaveRoom() {
    // A typed room and one played by the solver are followed by no further room, so they stop here
    // without the shine or the pause.
    if (codeMode || AiSolving) return PrepareRestart(codeMode);
    phase_ = Phase::Solved;
    timeRemaining = pauseAfterSolve;
    // Two shines at once would both move the same object and blend the same colour.
    stopSequence(shine_);
    shine_ = run(shineCounter());
}

void MovementScript::moveOn() {
    // Set first, because `StartLevel` puts the phase back to `InField`. When a panel is shown
    // instead, `Over` keeps contacts and timers from acting.
    phase_ = Phase::Over;
    if (prizeMode) {
        doublePrize();
    } else if (multiplyLevel) {
        multiplyScorePanel->show();
        SoundMaker::instance->playWheelReward1();
    } else {
        StartLevel(RequestedBounce + 1);
    }
}

// A coroutine that does one frame's work per pass and then waits. The blend rises while `left`
// runs from 1.5 to 1, reaching its peak after eight frames, and falls during the last second.
Sequence MovementScript::shineCounter() {
    constexpr Vec2 start{-200, 0};
    constexpr float duration = 1.5f;
    constexpr float fadesBelow = 1;
    constexpr float blendStep = 0.125f;

    counterShine->setLocalPosition(start);
    counterShine->show();
    counterColorFloat = 0;
    bool playShine = true;
    for (float left = duration; left >= 0; left -= frameSeconds) {
        counterShine->setPosition(counterShine->position() + shineSpeedVector * frameSeconds);
        counterColorFloat = clamp01(counterColorFloat + (left >= fadesBelow ? blendStep : -blendStep));
        colorCounter();
        // `std::exchange` is evaluated only once the shine has passed the middle, so the sound
        // plays a single time.
        if (counterShine->position().x > 0 && std::exchange(playShine, false)) SoundMaker::instance->playShineSound();
        co_await nextFrame();
    }
    counterShine->hide();
}

void MovementScript::colorCounter() {
    const auto backdrop = shop::Instance->selectedBackground;
    if (!backdrop) return;
    const Color color = blend(backdrop->counterNormalColor, backdrop->counterShineColor, counterColorFloat);
    // The flash adds to the opacity alone: 0.5 with a flash of 0.3 gives 0.8, and sums above 1 are
    // cut to 1.
    counterText->color = color.withAlpha(clamp01(color.a + counterFlash_));
}

} // namespace pinvale
