/*
 * Writes a path as a hint code, and reads a code back as legs by sliding a window of two points
 * along its digits.
 */
#include "play/HintCode.h"

#include "levelformat/LevelCode.h"

namespace pinvale::hintcode {
namespace {

constexpr std::size_t mostPoints = 49;
constexpr std::size_t digitsPerPoint = 4;
constexpr Vec2 fieldReach{4, 8};

/// The mark of a jump lies in the field's corner, where no ball comes.
bool isBreak(Vec2 point) {
    return point.x < -3.9f && point.y < -7.9f;
}

} // namespace

std::string write(const std::vector<Vec2>& path) {
    if (path.size() > mostPoints) return {};
    std::string code = "a";
    for (const Vec2 point : path) {
        // The limits themselves are allowed, so a mark right in the corner at (-4, -8) passes.
        if (std::abs(point.x) > fieldReach.x || std::abs(point.y) > fieldReach.y) {
            logging::warning("no hint: the path leaves the field");
            return {};
        }
        code += levelcode::getCodeFromPosition(point);
    }
    return code;
}

std::vector<Leg> legsFromExit(std::string_view code) {
    if (code.empty() || isText(code)) return {};
    std::vector<Leg> legs;
    // A code with fewer than two points has no leg.
    for (code.remove_prefix(1); code.size() >= 2 * digitsPerPoint; code.remove_prefix(digitsPerPoint)) {
        const Leg leg{levelcode::getPositionFromCode(code.substr(0, digitsPerPoint)),
                      levelcode::getPositionFromCode(code.substr(digitsPerPoint, digitsPerPoint))};
        // Both windows that touch a mark are dropped: the points A, B, mark, C, D leave A-B and
        // C-D, which are returned as C-D, A-B.
        if (!isBreak(leg.from) && !isBreak(leg.to)) legs.push_back(leg);
    }
    std::ranges::reverse(legs);
    return legs;
}

} // namespace pinvale::hintcode
