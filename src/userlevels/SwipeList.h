#pragma once

#include "backend/UGCLevel.h"

namespace pinvale {

/// The raw code of an empty level. Published levels are play forms, so none equals it.
const std::string& placeholderLevelCode();

/// An entry that stands for no level. A slot that holds one shows nothing.
std::shared_ptr<BackEnd::UGCLevel> placeholderLevel();
bool isPlaceholder(const BackEnd::UGCLevel& level);

/// The levels of a swipe screen and the player's place among them. Entry 0 is a placeholder, and is never reached.
struct SwipeList {
    using Levels = std::vector<std::shared_ptr<BackEnd::UGCLevel>>;

    Levels codes{placeholderLevel()};
    int currentCode = 1;

    int size() const { return static_cast<int>(codes.size()); }
    bool hasNext() const { return currentCode + 1 < size(); }
    bool hasLevels() const { return !isPlaceholder(*codes.back()); }

    /// A placeholder where there is no such entry.
    std::shared_ptr<BackEnd::UGCLevel> at(int index) const {
        return index >= 0 && index < size() ? codes[index] : placeholderLevel();
    }
    std::shared_ptr<BackEnd::UGCLevel> current() const { return at(currentCode); }
};

} // namespace pinvale
