/*
 * Runs the chaser that replays a record time through the levels of a speedrun, and the camera's
 * move to the finish line. lineUpChaser prepares the race by collecting the exit side of each
 * level and sharing the time out evenly. On each call runRace counts down, sends the chaser on and
 * moves it. finishRaceIfOver starts the finish phase after the last level, and endFinishPhase puts
 * the background back.
 */
#include "play/Movement2.h"

#include "economy/background.h"
#include "economy/shop.h"
#include "levelformat/LevelCode.h"
#include "play/Mode2LevelMenager.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

/// Seconds from the last exit to the result, in which the camera follows the ball to the finish line.
constexpr float finishDelay = 2.5f;

bool isVertical(int side) {
    return side == static_cast<int>(ExitSide::Bottom) || side == static_cast<int>(ExitSide::Top);
}

/// The tile in view and the spare one; none while no background is selected.
Refs<Object> backgroundParts() {
    const auto backdrop = shop::Instance->selectedBackground;
    return backdrop ? backdrop->backgroundParts : Refs<Object>();
}

} // namespace

void Movement2::lineUpChaser(int recordTime) {
    // Ends a finish still in progress first, so the background is back in place before a new race
    // begins.
    endFinishPhase();
    deactivateFinishLine();
    Level2Sc->chaserParentTransform->setPosition(Vec2(0));
    chaserTransform->setPosition(startChaserPosition);
    chaserTime = recordTime;
    chaserEndPos.reset();
    if (!hasChaser()) return;

    levelSides.clear();
    for (const auto& level : Level2Sc->GetSpeedrunLevels()) {
        level->Side = Mode2LevelMenager::slideSide(levelcode::readSide(level->code));
        levelSides.push_back(level->Side);
    }
    chaserCurrLvl = 0;
    // levelSides must be filled by now, since the time per level is divided by its size.
    chaserLevelTimer = chaserSecondsPerLevel();
    chaserTransform->setActive(hasBoard());
}

float Movement2::chaserSecondsPerLevel() const {
    // The record counts in hundredths: 6000 over 4 levels gives 15 seconds each. levelSides must
    // not be empty.
    return static_cast<float>(chaserTime) / 100 / static_cast<float>(levelSides.size());
}

// Along the fixed axis of the side, wherever the scene puts the next level.
Vec3 Movement2::velocityTowards(int side) const {
    const float speed = Level2Sc->MovingSpeed;
    switch (static_cast<ExitSide>(side)) {
    case ExitSide::Left:
        return {-speed, 0, 0};
    case ExitSide::Right:
        return {speed, 0, 0};
    case ExitSide::Bottom:
        return {0, -speed, 0};
    case ExitSide::Top:
        return {0, speed, 0};
    }
    // A side outside the four cases gives no movement.
    return Vec3(0);
}

void Movement2::runRace() {
    if (chaserCurrLvl < std::ssize(levelSides)) {
        // Without a record the timer starts at 0 and never runs out.
        if (!isPlaying321Go() && countDown(chaserLevelTimer)) sendChaserOn();
        // sendChaserOn restarts the timer as the move begins, so the time for the next level
        // already runs while the chaser travels.
        if (chaserEndPos) moveChaser();
    }
    if (finishPhase) panToFinishLine();
}

void Movement2::sendChaserOn() {
    const int side = levelSides[chaserCurrLvl];
    const Vec2 chaserStartPos = chaserTransform->localPosition();
    const Vec2 offset = Level2Sc->SetPositions.at(side);
    const bool toFinishLine = chaserCurrLvl + 1 == std::ssize(levelSides) && isVertical(side);
    // On a last level with a top or bottom exit, the offset's y is taken as the position itself
    // and x is kept: from (1, 3) with offset (0, 10) the end is (1, 10), not (1, 13).
    chaserEndPos = toFinishLine ? Vec2(chaserStartPos.x, offset.y) : chaserStartPos + offset;
    MovingVector = velocityTowards(side);
    chaserLevelTimer = chaserSecondsPerLevel();
    showChaserIfNear();
}

void Movement2::moveChaser() {
    const Vec2 position = chaserTransform->localPosition() + MovingVector * frameSeconds;
    // Once the end is reached or passed, the remaining way no longer points along the velocity.
    // Moving up to y 10, a step to 10.2 leaves -0.2, so the chaser is set exactly on 10 however
    // long the frame was.
    const bool arrived = glm::dot(*chaserEndPos - position, Vec2(MovingVector)) <= 0;
    chaserTransform->setLocalPosition(arrived ? *chaserEndPos : position);
    if (!arrived) return;
    // Without an end position moveChaser is not called, so the chaser waits until the timer sends
    // it on.
    chaserEndPos.reset();
    ++chaserCurrLvl;
}

void Movement2::showChaserIfNear() {
    const int lead = speedrunLvlProgress - chaserCurrLvl;
    // The chaser is visible on the player's level or one level behind it, and hidden when it is
    // ahead or further back.
    chaserTransform->setActive(hasBoard() && (lead == 0 || lead == 1));
}

void Movement2::finishRaceIfOver() {
    // Progress counts from 0, so in a race of 4 levels this passes at 3.
    if (!hasChaser() || speedrunLvlProgress + 1 != std::ssize(levelSides)) return;
    const int side = levelSides.back();
    finishPhase = true;
    finishVector = velocityTowards(side);
    timer = finishDelay;
    speedrunLvlProgressText->text = progressText(speedrunLvlProgress + 1, speedrunLvlProgress + 1);

    chaserTransform->setActive(hasBoard());
    finishLineTransform->setPosition(Level2Sc->SetPositions.at(side) + Vec3(0, 0, 1));
    // The line lies flat across a top or bottom exit and is turned upright for a left or right
    // one.
    finishLineTransform->setAngle(isVertical(side) ? 0 : 90);
    finishLineTransform->show();

    if (const auto parts = backgroundParts(); !parts.empty()) {
        // Kept so that endFinishPhase can restore it. The list must hold two parts whenever it is
        // not empty.
        prevBackgroundPos = parts[0]->position();
        parts[1]->hide();
    }
}

void Movement2::panToFinishLine() {
    Vec3& camera = mainCamera().position;
    const Vec2 line = finishLineTransform->position();
    // For a left or right exit the camera keeps its own height and moves just sideways.
    const Vec2 target = isVertical(levelSides.back()) ? line : Vec2(line.x, camera.y);
    camera = Vec3(moveTowards(Vec2(camera), target, glm::length(finishVector) * frameSeconds), camera.z);

    if (const auto parts = backgroundParts(); !parts.empty()) {
        // The tile follows the camera at a fixed distance, so it stays in view during the pan.
        parts[0]->setPosition(Vec2(camera.x, camera.y - raceCameraY));
    }
}

void Movement2::endFinishPhase() {
    finishPhase = false;
    // Taking the position out makes a repeated call harmless to the background: without a saved
    // position nothing is moved or shown.
    const auto home = std::exchange(prevBackgroundPos, std::nullopt);
    if (const auto parts = backgroundParts(); home && !parts.empty()) {
        parts[0]->setPosition(*home);
        parts[1]->show();
    }
}

void Movement2::deactivateFinishLine() {
    chaserTransform->hide();
    finishLineTransform->hide();
}

void Movement2::setCameraToStartPosition() {
    // Depth is kept; just x and y return to 0.
    mainCamera().position = {0, 0, mainCamera().position.z};
}

} // namespace pinvale
