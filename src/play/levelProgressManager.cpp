/*
 * Counts solved levels, converts them to and from a text of digits, and keeps the bounce total.
 * onStart must load the total before storeTotalBounces runs, or the saved number is replaced by
 * one that started at 0.
 */
#include "play/levelProgressManager.h"

#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "play/LevelProgress.h"
#include "play/Movement2.h"

namespace pinvale {
namespace {

/// The progress text and the seasonal counts reach one level past the end of their list.
constexpr int spareLevel = 1;

constexpr int bouncesForCrackedBall = 5000;

} // namespace

void levelProgressManager::onStart() {
    totalBounces = prefs().getInt("totalBounces");
}

void levelProgressManager::storeTotalBounces() const {
    // The stored CrackedBall value keeps the unlock from being repeated at each later store.
    if (totalBounces >= bouncesForCrackedBall && prefs().getInt("CrackedBall") == 0) {
        shop::Instance->unlockSkin("CrackedBall", false);
    }
    prefs().setInt("totalBounces", totalBounces);
}

int levelProgressManager::getTotalLevelProgress() const {
    // Stops at the last built-in level, so the spare one that the text includes isn't counted.
    return countSolvedLevels(0, builtInLevelCount);
}

int levelProgressManager::getChristmasProgressNumber() const {
    return countSolvedLevels(0, seasonalLevelCount + spareLevel, christmasSuffix);
}

int levelProgressManager::getHalloweenProgressNumber() const {
    return countSolvedLevels(0, seasonalLevelCount + spareLevel, halloweenSuffix);
}

std::string levelProgressManager::getTotalLevelProgressString() const {
    std::string text;
    for (int index = 0; index < builtInLevelCount + spareLevel; ++index) text += isLevelSolved(index) ? '1' : '0';
    return text;
}

void levelProgressManager::setTotalLevelProgressFromString(std::string_view levelsSolvedString) {
    noteProgressMade();
    int index = 0;
    // Overwrites in both directions: "101" solves levels 0 and 2, clears level 1 and leaves those
    // from 3 on alone.
    for (const char state : levelsSolvedString) setLevelSolved(index++, {}, state != '0');
    for (const char* key : {"speedrunText1", "speedrunText2", "speedrunText3"}) prefs().setFlag(key, true);
    // Follows the loop so that the slider is updated after the levels are set.
    movement2->updateSlider(false);
}

} // namespace pinvale
