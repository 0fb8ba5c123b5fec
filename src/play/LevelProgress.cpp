/*
 * Keeps the state of each level as a number in the preferences, under its index followed by the
 * suffix of its list. Presents use the same key scheme with a suffix of their own, so they never
 * touch a level's state.
 */
#include "play/LevelProgress.h"

#include "platform/host/Environment.h"
#include "platform/storage/Preferences.h"

namespace pinvale {
namespace {

// Stored as numbers, so changing a value would misread existing records. Seeded does not count as
// solved.
enum LevelState { Unsolved = 0, Seeded = 1, Solved = 2 };

void seedFirstLevels(std::string_view suffix) {
    constexpr int seededLevels = 10;
    for (int index = 0; index < seededLevels; ++index) {
        if (!isLevelSolved(index, suffix)) prefs().setInt(levelStateKey(index, suffix), Seeded);
    }
}

std::string presentKey(int index) {
    return levelStateKey(index, "present");
}

} // namespace

std::string levelStateKey(int index, std::string_view suffix) {
    return std::to_string(index).append(suffix);
}

bool isLevelSolved(int index, std::string_view suffix) {
    return prefs().getInt(levelStateKey(index, suffix)) == Solved;
}

void setLevelSolved(int index, std::string_view suffix, bool solved) {
    prefs().setInt(levelStateKey(index, suffix), solved ? Solved : Unsolved);
}

int countSolvedLevels(int first, int count, std::string_view suffix) {
    int solved = 0;
    for (int index = first; index < first + count; ++index) solved += isLevelSolved(index, suffix);
    return solved;
}

void seedLevelStates() {
    // Until noteProgressMade is called, each call seeds this list again; solved levels keep their
    // state. The Halloween list is seeded on the first call only.
    if (!prefs().getFlag("LevelProgress")) seedFirstLevels({});
    if (!prefs().getFlag("halloweenFirst")) seedFirstLevels(halloweenSuffix);
    prefs().setFlag("halloweenFirst", true);
}

void noteProgressMade() {
    prefs().setFlag("LevelProgress", true);
}

bool isPresentWrapped(int index) {
    // The flag records that the present was shown, hence the negation.
    return !prefs().getFlag(presentKey(index));
}

void unwrapPresent(int index) {
    prefs().setFlag(presentKey(index), true);
}

} // namespace pinvale
