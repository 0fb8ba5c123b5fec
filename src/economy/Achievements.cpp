/*
 * Works out how far the player has come towards an item, as a share of its goal.
 * achievementProgress looks the ID up in the streak table, then in the rank table, then among
 * single cases. A match reads its count afresh from the preferences or a manager, so nothing is
 * cached, and the managers it reads must already exist.
 */
#include "economy/Achievements.h"

#include "backend/SolvedLevelsManager.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/GameSettings.h"
#include "shell/gameTimeCounter.h"

namespace pinvale {
namespace {

constexpr std::pair<std::string_view, int> streakGoals[] = {
    {"HotBall", 3}, {"HotterBall", 10}, {"FireBall", 30}, {"Donut", 100}, {"FireEffect", 365}};

/// With the index of the rank's threshold.
constexpr std::pair<std::string_view, int> rankGoals[] = {{"IronBg", 0},      {"BronzeBg", 1},   {"SilverBg", 2},
                                                          {"GoldBg", 3},      {"PlatinumBg", 4}, {"DiamondBg", 5},
                                                          {"DiamondBall_", 5}};

/// A goal that is not above 0 was never set, and cannot be reached.
float share(double reached, int goal) {
    // The count is a double, so 12 of 30 days gives 0.4 and not an integer 0, while 45 of 30 stops
    // at 1.
    return goal > 0 ? clamp01(static_cast<float>(reached / goal)) : 0;
}

int solvedLevels() {
    const auto& records = *BackEnd::SolvedLevelsManager::instance;
    const bool builtInFirst = GameSettings::Instance->selectionStyle == GameSettings::BuiltInLevels;
    return builtInFirst ? records.GetOldProgress() : records.GetLevelsSolvedCount();
}

} // namespace

std::optional<float> achievementProgress(std::string_view itemID) {
    for (const auto& [id, days] : streakGoals) {
        if (id == itemID) return share(prefs().getInt("streaks"), days);
    }
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    // The index counts thresholds, not ranks: GoldBg has 3, and nextRankValue[3] is the XP that
    // leaves silver and so enters gold.
    for (const auto& [id, rank] : rankGoals) {
        if (id == itemID) return share(wallet.xp, wallet.nextRankValue[rank]);
    }

    if (itemID == "CrackedBall") return share(levelProgressManager::Instance->totalBounces, goal::bounces);
    if (itemID == "SolvedItBall") return share(solvedLevels(), goal::solvedLevels);
    if (itemID == "OldBall") {
        return share(BackEnd::SolvedLevelsManager::instance->GetOldProgress(), goal::builtInLevels);
    }
    if (itemID == "Watch") {
        return share(gameTimeCounter::instance->GetTotalMinutes(), gameTimeCounter::watchSkinMinutes);
    }
    if (itemID == "8Ball") return share(prefs().getInt("HighScore"), goal::classicScore);
    if (itemID == glitchSkinID) return share(shop::Instance->GetUnlockedCount(), shop::Instance->glitchGoal);
    // Differs from 0, which stands for a goal without progress or one that was never set.
    return std::nullopt;
}

} // namespace pinvale
