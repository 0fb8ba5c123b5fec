/*
 * Turns what a motif draws into level objects, mirrored or turned over by one flip that is picked
 * at construction. Positions pass through placed once on their way in, so callers use unflipped
 * coordinates throughout. Objects are kept twice under the same index: in level as they start, and
 * in prepared as the shot finds them. Gestures before the shot push its time back as they are
 * added.
 */
#include "Sketch.h"

#include "levelcode/MovementCurves.h"

namespace pinvale::levels {
namespace {

// These kinds keep the rotation they are given; the flip moves only their position.
bool staysUpright(ObjectKind kind) {
    using enum ObjectKind;
    return isActionButton(kind) || kind == Key || kind == ActivationButton || kind == DeactivationButton ||
           kind == RoundWall || kind == Peg || kind == AdditionBlock || kind == SlidingWall;
}

} // namespace

Sketch::Sketch(Random& random, bool mayTurnOver) : random_(random) {
    flip_.x = pick({-1.0f, 1.0f});
    // One sketch in four is turned over, if that is allowed.
    if (mayTurnOver) flip_.y = pick({1.0f, 1.0f, 1.0f, -1.0f});
    // Must follow the picks above, as placeHolder applies the flip.
    placeHolder({pick({0.0f, 0.0f, 0.9f, -0.9f}), -2.9f});
}

// An angle of 30 becomes -30 when mirrored, 150 when turned over, and 210 before wrapping when
// both.
float Sketch::turned(float angle) const {
    if (flip_.x < 0) angle = -angle;
    return wrapDegrees(flip_.y < 0 ? 180 - angle : angle);
}

int Sketch::add(ObjectDescription object) {
    object.position = placed(object.position);
    if (!staysUpright(object.kind)) object.rotation = turned(object.rotation);
    if (object.pointPath) {
        for (Vec2& point : object.pointPath->points) point = placed(point);
    }
    level.objects.push_back(object);
    prepared.push_back(object);
    return static_cast<int>(level.objects.size()) - 1;
}

int Sketch::bar(ObjectKind kind, Vec2 center, float halfLength, float angle) {
    return add({kind, center, angle, {halfLength, 1}});
}

// The template is two units long, so the scale is half the distance: from x = -1 to x = 2 gives
// center 0.5 and half length 1.5.
int Sketch::bar(ObjectKind kind, Vec2 from, Vec2 to) {
    return bar(kind, (from + to) / 2.0f, glm::distance(from, to) / 2, angleOf(to - from));
}

void Sketch::wallWithGap(float y, float gapX, float gapHalfWidth) {
    constexpr float shortestWall = 0.4f;
    for (const float hand : {-1.0f, 1.0f}) {
        const Vec2 inner{gapX + hand * gapHalfWidth, y}, outer{hand * fieldHalfSize.x, y};
        // A piece of 0.4 or less is left out, and the gap then reaches the side wall.
        if (glm::distance(inner, outer) > shortestWall) bar(ObjectKind::Wall, inner, outer);
    }
    needExitBeyond(y + 0.5f);
}

// Needs at least one corner. The first is repeated at the end to close the line.
void Sketch::outline(std::vector<Vec2> corners) {
    corners.push_back(corners.front());
    for (const Vec2 corner : corners) level.frame.push_back(placed(corner));
}

void Sketch::placeHolder(Vec2 position) {
    level.ballHolder = {placed(position), 0.9f};
}

// The object's position was flipped when it was added, so only the target is flipped here. Call
// leaveAt after this, since the whole prepared copy is overwritten. The returned reference may
// dangle once another object is added.
Motion& Sketch::shuttle(int index, Vec2 target, float seconds) {
    ObjectDescription& object = level.objects[index];
    const auto keyframeAt = [&](Vec2 position) {
        const float time = timeFraction(seconds);
        return PathKeyframe{position, object.rotation, object.scale, time, StartMode::AtOnce, time};
    };
    object.motion = Motion{.keyframes = {keyframeAt(object.position), keyframeAt(placed(target))}};
    prepared[index] = object;
    return *object.motion;
}

void Sketch::spin(int index, float degreesPerSecond) {
    level.objects[index].motion = prepared[index].motion =
        Motion{.spin = spinFraction(std::abs(degreesPerSecond)), .spinDirection = degreesPerSecond < 0 ? 1 : -1};
}

// Gestures run one after another: with a hold of 0.2 and a settling of 0.3, the first press comes
// at 0.3 and the next press, or the shot, at 0.8.
void Sketch::prepare(Vec2 press, Vec2 release, float hold, float settling) {
    constexpr float firstPress = 0.3f; // Objects start in the level's first frame, and take no press before.
    shotTime = std::max(shotTime, firstPress);
    preparations.push_back({shotTime, placed(press), placed(release), hold});
    shotTime += hold + settling;
}

void Sketch::holdInFlight(Vec2 button) {
    // A slow shot leaves the hand time to get from the ball to the button.
    pull = 0.5f;
    handiwork.holdAfter = 0.6f;
    heldButton = placed(button);
}

void Sketch::leaveAt(int index, Vec2 position, float angle) {
    prepared[index].position = placed(position);
    prepared[index].rotation = turned(angle);
}

} // namespace pinvale::levels
