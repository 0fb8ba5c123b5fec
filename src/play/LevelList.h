#pragma once

#include "platform/core/Math.h"
#include "platform/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

// The levels that ship with the game, as the files in assets/levels hold them (see the README there).
namespace pinvale {

/// One press of the pointer. Points are in the world, with the level at the origin.
struct Gesture {
    float time = 0; ///< Seconds from the start of the attempt to the press.
    Vec2 press{0};
    Vec2 release{0};
    float hold = 0; ///< Seconds from the press to the release.

    bool operator==(const Gesture&) const = default;
};

struct ListedLevel {
    std::string code;
    int side = 0; ///< Where the ball leaves; see ExitSide.
    std::string hintCode;
    std::vector<Gesture> solution;

    // Only in a collection
    std::string id; ///< The key of its solved record.
    int prize = 0;

    bool operator==(const ListedLevel&) const = default;
};

struct ListedCollection {
    std::string name;
    int startIndex = 0; ///< The number of its first level, which also names its completion record.
    int difficulty = 0;
    int category = 0;
    std::vector<ListedLevel> levels;

    bool operator==(const ListedCollection&) const = default;
};

Result<std::vector<ListedLevel>> parseLevelList(std::string_view json);
Result<std::vector<ListedCollection>> parseCollections(std::string_view json);
std::string writeLevelList(const std::vector<ListedLevel>& levels);
std::string writeCollections(const std::vector<ListedCollection>& collections);

/// Reads assets/levels/<name>.json. A file that cannot be read is logged and gives no levels.
std::vector<ListedLevel> loadLevelList(std::string_view name);
std::vector<ListedCollection> loadCollections();

} // namespace pinvale
