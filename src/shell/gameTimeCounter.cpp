/*
 * Adds each frame's time to the stored total, saves it periodically, reports milestones and
 * unlocks a skin after long play.
 */
#include "shell/gameTimeCounter.h"

#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "shell/Countdown.h"
#include "shell/remoteConfigManager.h"

namespace pinvale {
namespace {

constexpr double milestoneMinutes = 5;

} // namespace

void gameTimeCounter::onStart() {
    sessionMinutes_ = prefs().getFloat("sessionMinutes");
    storeTimer = storePeriod;
    // The first multiple of 5 above the total: 12 minutes give floor(2.4) + 1 = 3, hence 15.
    nextMilestone = (std::floor(sessionMinutes_ / milestoneMinutes) + 1) * milestoneMinutes;
}

void gameTimeCounter::onFrame() {
    sessionMinutes_ += frameSeconds / 60.0;
    if (countDown(storeTimer)) store();
    // After a jump through raiseMinutesTo, this catches up one milestone a frame.
    if (sessionMinutes_ > nextMilestone) {
        nextMilestone += milestoneMinutes;
        remoteConfigManager::Instance->UpdateTotalTime(static_cast<float>(nextMilestone));
    }
}

void gameTimeCounter::store() {
    storeTimer = storePeriod;
    prefs().setFloat("sessionMinutes", GetTotalMinutes());
    // unlocked_ is set only once the minutes suffice, so the skin is checked once a run.
    if (sessionMinutes_ < watchSkinMinutes || std::exchange(unlocked_, true)) return;
    if (prefs().getInt("Watch") == 0) shop::Instance->unlockSkin("Watch", true);
}

} // namespace pinvale
