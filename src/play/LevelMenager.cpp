/*
 * Sets up a room of the classic mode, opens its exit and plays the solver's shot. A room comes
 * from the generator or from a typed code; either way the code text and the launcher follow at
 * once, while the walls wait for a call to SetWalls. The solver runs on one countdown in onFrame
 * and steers by the aim kept in made_.
 */
#include "play/LevelMenager.h"

#include "platform/core/Random.h"
#include "play/BallLouncher.h"
#include "shell/SoundMaker.h"

namespace pinvale {

namespace {

constexpr float ballDepth = -0.2f;
constexpr float exitDepth = -0.15f;
constexpr float greenWallGap = 0.4f;

/// The index in `Walls` of each RoomSide.
constexpr int sides[] = {3, 1, 0, 2};

/// Stretches a wall between two points of its middle line, and `overhang` beyond each.
void span(Object& wall, Vec2 from, Vec2 to, int axis, float halfThickness, float overhang = 0) {
    // A wall is 2 long at scale 1, so half the distance is its scale: from x = -3 to x = 1 gives
    // 2, centred on -1.
    Vec2 scale(halfThickness);
    scale[axis] = std::abs(to[axis] - from[axis]) / 2 + overhang;
    wall.setLocalPosition((from + to) / 2.0f);
    wall.setLocalScale(scale);
}

} // namespace

void LevelMenager::RandomizeLevel(int requestedBounces) {
    made_ = generateRoom(requestedBounces, rng());
    SetBoundries(room().code());
}

void LevelMenager::takeRoom(const ClassicRoom& typed, std::string typedCode) {
    made_.room = typed;
    SetBoundries(std::move(typedCode));
}

void LevelMenager::SetBoundries(std::string code) {
    codeText->text = std::move(code);
    louncher->object()->setLocalPosition(Vec3(room().ballPosition(), ballDepth));
}

void LevelMenager::SetWalls() {
    constexpr Vec2 half = ClassicRoom::halfSize;
    // The first corner is repeated so that wall k can run from corner k to k + 1. Even walls lie
    // along x, odd ones along y.
    const Vec2 corners[] = {-half, {half.x, -half.y}, half, {-half.x, half.y}, -half};
    for (int k = 0; k < 4; ++k) span(*Walls[k], corners[k], corners[k + 1], k % 2, WallsWidth, WallsWidth);

    // The walls run counter-clockwise, so the top and the left one meet the exit's far end first.
    const int cut = sides[static_cast<int>(room().side)];
    const int axis = room().exitAxis();
    const Rect exit = room().exit();
    // Without an overhang the piece ends flush with the exit. The neighbouring walls still
    // overhang, so the corners stay filled.
    span(*Walls[cut], corners[cut], cut < 2 ? exit.min : exit.max, axis, WallsWidth);
    span(*Walls.back(), cut < 2 ? exit.max : exit.min, corners[cut + 1], axis, WallsWidth);
    span(*RedWall, exit.min, exit.max, axis, WallsWidth);
    RedWall->setZ(exitDepth);
    RedWall->get<Collider>()->setEnabled(true);

    Vec2 beyond(0);
    // The sign of the coordinate points outwards: an exit at -3 puts the trigger at -3.4, one at 3
    // puts it at 3.4.
    beyond[1 - axis] = exit.min[1 - axis] + std::copysign(greenWallGap, exit.min[1 - axis]);
    greenWall->setLocalPosition(beyond);
    greenWall->setLocalScale(axis == 1 ? Vec2(10, 0.1f) : Vec2(0.1f, 10));
}

bool LevelMenager::retractExit() {
    const int axis = room().exitAxis();
    Vec3 scale = RedWall->localScale();
    Vec3 position = RedWall->localPosition();
    if (scale[axis] <= 0) return false;
    scale[axis] = std::max(scale[axis] - LaserSpeed, 0.0f);
    // Less scale shortens both ends by LaserSpeed. Moving the middle by as much holds the max end
    // still, so the exit opens from its min end.
    position[axis] += LaserSpeed;
    RedWall->setLocalScale(scale);
    RedWall->setLocalPosition(position);
    return true;
}

void LevelMenager::revealCode() {
    setClipboardText(codeText->text);
    SoundMaker::instance->playClickSound();
}

void LevelMenager::startSolver() {
    AIStatus = Solver::Waiting;
    AITimer = AITime;
}

void LevelMenager::onFrame() {
    if (AIStatus == Solver::Done) return;
    AITimer -= frameSeconds;
    // With the default times the solver waits 0.5 seconds, pulls for 1 and then lets go. Being
    // Done afterwards keeps it to one shot.
    if (AITimer < 0) {
        stopSolver();
        louncher->Up();
    } else if (AITimer < AI_Delay) {
        pull();
    }
}

void LevelMenager::pull() {
    const Vec2 ball = louncher->Ball->position();
    // Only the first pull presses the pointer down. Later ones just drag, each one step against
    // the aim from where the ball is now, and a step that would leave pullBox is skipped.
    if (std::exchange(AIStatus, Solver::Pulling) == Solver::Waiting) louncher->Down(mainCamera().worldToScreen(ball));
    const Vec2 target = ball - AISpeed * normalized(made_.aim);
    if (pullBox.contains(target)) louncher->Drag(mainCamera().worldToScreen(target), true);
}

} // namespace pinvale
