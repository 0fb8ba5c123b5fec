#pragma once

#include "levelformat/CodeDigits.h"
#include "levelformat/ObjectKind.h"
#include "platform/core/Math.h"

#include <optional>
#include <vector>

// What a level code says, as plain values. Lengths are in the level's own units, before its zoom; the classic field
// spans x -2 to 2 and y -4 to 4. Every field has a sensible default, so a level is written by naming what matters:
//
//     const LevelDescription level{
//         .bounces = 2,
//         .exit = {.side = ExitSide::Top, .position = 0.8f, .halfLength = 0.7f},
//         .ballHolder = {.position = {0, -2.5f}},
//         .objects = {{ObjectKind::Wall, {0.5f, 1}, 30},
//                     {.kind = ObjectKind::Cross, .motion = Motion{.spin = spinFraction(90)}}},
//     };
namespace pinvale {

/// The newest layout, and the only one that is written.
inline constexpr int levelCodeVersion = 3;

/// The zoom index of scale 1; each step is 1.05 times larger.
inline constexpr int defaultZoomIndex = 30;

/// A code from elsewhere may hold any other digit here.
enum class ExitSide { Left, Right, Bottom, Top };

/// What an object waits for before it leaves for a keyframe.
enum class StartMode { AtOnce, OnHit, OnButton };

/// What a path does at its last point.
enum class PathMode { BackAndForth, Loop, Stop };

/// Times are fractions of the time curve (see MovementCurves.h); 0.22 is one second.
struct PathKeyframe {
    Vec2 position{0};
    float rotation = 0; ///< Degrees, whole turns included.
    Vec2 scale{1};
    float time = 0.22f; ///< Of the segment that arrives here going forward.
    StartMode start = StartMode::AtOnce;
    float returnTime = 0.22f;
    StartMode returnStart = StartMode::AtOnce;
};

/// Keyframes, constant rotation and freezing.
struct Motion {
    std::vector<PathKeyframe> keyframes;
    PathMode mode = PathMode::BackAndForth;
    int loopIndex = 0;
    int speedRatio = 1;    ///< Against the partner's path: n times as fast, or for -n, n times as slow.
    float spin = 0;        ///< A fraction of the rotation curve of the code's version.
    int spinDirection = 1; ///< 1 is clockwise.
    bool freezeOnHit = false;
    bool freezeOnButton = false;
    float freezeTime = 1; ///< A fraction of the time curve; 1 is for ever.
};

/// The first path format: points travelled at one speed. Fewer than two points are no path.
struct PointPath {
    std::vector<Vec2> points;
    float speed = 0.5f; ///< A fraction.
    PathMode mode = PathMode::BackAndForth;
    int activationMode = 0; ///< Anything but 0 waits for a hit.
};

struct ObjectDescription {
    ObjectKind kind = ObjectKind::Wall;
    Vec2 position{0};   ///< For a member of a group, relative to the group.
    float rotation = 0; ///< Degrees, counter-clockwise.
    Vec2 scale{1};      ///< Factors on the kind's template, 0.2 to 50.

    /// The kind's own digit: a hue, screw size or turning range (see `unitToDigit`), an ornament or a line style.
    /// Without one the template's value holds.
    std::optional<int> detail;

    std::optional<Motion> motion;
    std::optional<PointPath> pointPath; ///< Takes the place of `motion` and `links`.
    std::vector<int> links;             ///< IDs of the objects that a button drives or a group carries.
    std::optional<int> partner;         ///< ID of the object whose path this one's keeps time with.
    std::optional<int> id;              ///< Written as the object's index when empty.

    levelcode::StepMemory stepsRead;
};

struct ExitDescription {
    ExitSide side = ExitSide::Top; ///< On the classic frame.
    float position = 0;            ///< Along its wall, from the middle.
    float halfLength = 1;
    int segment = 0; ///< On a custom frame: the index of the wall segment.
};

struct BallHolderDescription {
    Vec2 position{0, -3};
    float scale = 1;
};

struct LevelDescription {
    int bounces = 0;
    ExitDescription exit;
    BallHolderDescription ballHolder;

    /// In order: portals and switching walls pair off as they come, a key opens the next door, and a piece belongs
    /// to the last button of its kind.
    std::vector<ObjectDescription> objects;

    /// The outline of a custom frame; empty for the classic one. A repeated point ends a line.
    std::vector<Vec2> frame;

    /// Where the ball leaves a custom frame, which only a solve can tell.
    ExitSide customExitSide = ExitSide::Left;

    int zoomIndex = defaultZoomIndex;

    /// These two are read but never written. The version is -1 for the oldest codes.
    int version = levelCodeVersion;
    std::optional<Vec2> spider;

    levelcode::StepMemory stepsRead;

    bool hasCustomFrame() const { return !frame.empty(); }
    ExitSide exitSide() const { return hasCustomFrame() ? customExitSide : exit.side; }
};

/// The scale of a level's root at a zoom index.
inline float zoomScale(int zoomIndex) {
    constexpr float stepFactor = 1.05f;
    float scale = 1;
    for (int i = zoomIndex; i < defaultZoomIndex; ++i) scale /= stepFactor;
    for (int i = defaultZoomIndex; i < zoomIndex; ++i) scale *= stepFactor;
    return scale;
}

/// The largest zoom index, at the default or above, whose scale is at most `scale`.
inline int largestZoomWithin(float scale) {
    constexpr int mostZoom = 61;
    int index = defaultZoomIndex;
    while (index < mostZoom && zoomScale(index + 1) <= scale) ++index;
    return index;
}

} // namespace pinvale
