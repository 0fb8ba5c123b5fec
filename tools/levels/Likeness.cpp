#include "Likeness.h"

#include <algorithm>

#include "drive/Forecast.h"

namespace pinvale::levels {
namespace {

constexpr float nearby = 0.35f;   ///< World units.
constexpr float turnedAlike = 20; ///< Degrees.
constexpr float copiedShare = 0.7f;

/// What a player sees of one object, or of the holder or the exit.
struct Mark {
    int kind; ///< The kind's digit; negative for the holder and the exit.
    Vec2 position;
    std::optional<float> angle; ///< Within half a turn, for what does not look alike when turned.
};

/// The exit's mark has the bounce count in it: a level that asks for more bounces is another puzzle.
constexpr int holderMark = -1;

int exitMark(int bounces) {
    return -2 - bounces;
}

bool looksTheSameTurned(ObjectKind kind) {
    using enum ObjectKind;
    return kind == RoundWall || kind == Peg || kind == Key || kind == StopSpot || kind == Minimizer ||
           kind == Snowball || kind == LooseBall || kind == SwingingBall || kind == Group || isActionButton(kind) ||
           kind == ActivationButton || kind == DeactivationButton || kind == GravityButton;
}

float halfTurn(float degrees) {
    const float wrapped = std::fmod(degrees, 180.0f);
    return wrapped < 0 ? wrapped + 180 : wrapped;
}

std::vector<Mark> marksOf(const LevelDescription& level) {
    std::vector<Mark> marks{{holderMark, level.ballHolder.position, std::nullopt}};
    const WallSpan exit = drive::exitSpan(level);
    marks.push_back({exitMark(level.bounces), exit.center, halfTurn(exit.angle)});
    for (const ObjectDescription& object : level.objects) {
        const bool turns = !looksTheSameTurned(object.kind);
        marks.push_back(
            {typeDigit(object.kind), object.position, turns ? std::optional(halfTurn(object.rotation)) : std::nullopt});
    }
    return marks;
}

/// Mirrors a mark across the axes whose factor is -1.
Mark mirrored(Mark mark, Vec2 factors) {
    mark.position *= factors;
    if (mark.angle && factors.x * factors.y < 0) mark.angle = halfTurn(-*mark.angle);
    return mark;
}

bool alike(const Mark& first, const Mark& second) {
    if (first.kind != second.kind || glm::distance(first.position, second.position) > nearby) return false;
    if (!first.angle || !second.angle) return true;
    const float apart = std::abs(*first.angle - *second.angle);
    return std::min(apart, 180 - apart) < turnedAlike;
}

bool framesMatch(const std::vector<Vec2>& first, const std::vector<Vec2>& second, Vec2 factors) {
    const auto covers = [&](const std::vector<Vec2>& corners, const std::vector<Vec2>& others, Vec2 applied) {
        return std::ranges::all_of(corners, [&](Vec2 corner) {
            return std::ranges::any_of(others,
                                       [&](Vec2 other) { return glm::distance(corner * applied, other) <= nearby; });
        });
    };
    return covers(second, first, factors) && covers(first, second, factors);
}

/// Matches each mark of the first level with the first free one of the second that is alike.
float oneWayLikeness(const LevelDescription& first, const LevelDescription& second) {
    const std::vector<Mark> marks = marksOf(first), others = marksOf(second);
    float best = 0;
    for (const Vec2 factors : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
        if (!framesMatch(first.frame, second.frame, factors)) continue;
        std::vector<bool> taken(others.size());
        int matched = 0;
        for (const Mark& mark : marks) {
            for (std::size_t i = 0; i < others.size(); ++i) {
                if (taken[i] || !alike(mark, mirrored(others[i], factors))) continue;
                taken[i] = true;
                ++matched;
                break;
            }
        }
        best = std::max(best, static_cast<float>(matched) / static_cast<float>(std::max(marks.size(), others.size())));
    }
    return best;
}

} // namespace

float likeness(const LevelDescription& first, const LevelDescription& second) {
    // A first match is not always the best, so the order of the levels could matter.
    return std::max(oneWayLikeness(first, second), oneWayLikeness(second, first));
}

bool areNearCopies(const LevelDescription& first, const LevelDescription& second) {
    return likeness(first, second) >= copiedShare;
}

} // namespace pinvale::levels
