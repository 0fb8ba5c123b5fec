#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "levelformat/FrameGeometry.h"
#include "levelformat/LevelDescription.h"
#include "play/LevelList.h"

namespace pinvale::drive {

/// One bit for each of a level's first 64 objects.
using ObjectSet = std::uint64_t;

constexpr ObjectSet objectBit(std::size_t index) {
    return index < 64 ? ObjectSet{1} << index : 0;
}

/// The launches of one attempt: the first from the holder, each further one from the stop spot that caught the ball.
struct ShotPlan {
    std::vector<float> angles; ///< 0 is to the right and 90 is up.
    float time = 0;            ///< Of the first press.
    float pull = 1;            ///< The share of the longest pull.
};

/// What the player's other gestures have done to the level.
struct Handiwork {
    bool doorsOpen = false;
    ObjectSet removed = 0;
    std::optional<float> holdAfter; ///< The hold buttons are down from this long after the launch.
};

struct Flight {
    enum class End { Solved, Failed, Caught };

    /// The ball meeting the frame, with what it had done before.
    struct FrameHit {
        int wall; ///< Into `frameWalls`.
        Vec2 point;
        Vec2 heading;
        int bounces;
        int obstacleBounces;
        ObjectSet used;
        float distance;
    };

    End end = End::Failed;
    int bounces = 0;
    int obstacleBounces = 0;
    ObjectSet used = 0; ///< Bounced off or set off; for what can only be dodged, passed closely.
    float distance = 0;
    float endTime = 0;
    std::vector<FrameHit> frameHits;
    std::vector<Gesture> gestures;

    bool solved() const { return end == End::Solved; }
};

/// The uncut walls of a level's frame; the classic ones in the order of ExitSide.
std::vector<WallSpan> frameWalls(const LevelDescription& level);

WallSpan exitSpan(const LevelDescription& level);

/// Traces shots by geometry alone, a thousand times faster than the game plays them. It only tells which shots are
/// worth playing: it knows no zoom, takes levers for walls, ignores other balls and follows only a path's first leg.
class Forecast {
public:
    /// With `Exit::None` the frame is closed, and the flight ends at its first bounce beyond `level.bounces`.
    enum class Exit { Cut, None };

    explicit Forecast(const LevelDescription& level, Handiwork handiwork = {}, Exit exit = Exit::Cut);

    Flight fly(const ShotPlan& plan) const;

    /// How near any object but those in `except` comes to `point`, wherever its path takes it.
    float clearance(Vec2 point, ObjectSet except = 0) const;

    /// How far `point` is from the frame.
    float frameClearance(Vec2 point) const;

private:
    enum class Shape { Box, Disc, Ellipse };
    enum class Role {
        Frame,
        Barrier,
        Finish,
        Solid,
        Uncounted,
        Deadly,
        Vanishing,
        Appearing,
        Switching,
        HeldSolid,
        HeldOpen,
        DoorBeam,
        Key,
        Portal,
        PortalBack,
        Mirror,
        Minimizer,
        StopSpot,
        Inert,
    };

    struct Pose {
        Vec2 center{0};
        Vec2 axis{1, 0};
    };

    /// How an object, or the group that carries it, moves.
    struct Carrier {
        Vec2 position{0};
        float angle = 0;
        Vec2 travel{0};       ///< To the far end of its path.
        float legSeconds = 0; ///< 0 for no path.
        float headStart = 0;  ///< In legs.
        float spin = 0;       ///< Degrees a second, counter-clockwise.

        bool moves() const { return legSeconds > 0 || spin != 0; }
    };

    struct Piece {
        Role role;
        Shape shape;
        Vec2 halfSize;
        int owner; ///< The index of its object or frame wall.
        Pose local;
        Carrier carrier;
        Pose resting;
        bool startsOn = true;
        bool dodged = false;
        int partner = -1; ///< The other portal or switching wall, or a key's beam.

        Pose poseAt(float time) const;
        Vec2 nearestTo(Vec2 point, float time) const;
    };

    class Tracer;

    static Carrier carrierOf(const ObjectDescription& object);
    void addFrame(const LevelDescription& level, Exit exit);
    void addObject(const LevelDescription& level, int index);
    void pairUp();

    std::vector<Piece> pieces_;
    BallHolderDescription holder_;
    int bounces_;
    Handiwork handiwork_;
    bool hasMotion_ = false;
};

} // namespace pinvale::drive
