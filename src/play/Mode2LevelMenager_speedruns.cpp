/*
 * Fills the level lists of the daily and the published speedruns from backend data, together with
 * the names of the levels' creators.
 */
#include "play/Mode2LevelMenager.h"

#include "backend/UGCSpeedrun.h"
#include "platform/core/Strings.h"

namespace pinvale {
namespace {

// Replaces both lists and fills them in step, so that credits[i] belongs to list[i].
void takeLevels(const BackEnd::UGCLevels& levels, LevelSettings& list, std::vector<std::string>& credits) {
    list.clear();
    credits.clear();
    for (const auto& level : levels) {
        list.push_back(LevelsSetting::fromCode(level->code));
        credits.push_back(level->displayProperty.creatorDisplayName);
    }
}

} // namespace

void Mode2LevelMenager::setDailySpeedrun(const BackEnd::UGCSpeedrun& speedrun) {
    takeLevels(speedrun.levels, dailySpeedrunLevels, dailySpeedrunCredits);
}

void Mode2LevelMenager::setSpeedrun(const BackEnd::UGCSpeedrun& speedrun) {
    if (!speedrun.levels.empty()) return takeLevels(speedrun.levels, speedrunLevels, speedrunCredits);
    // Without levels only the credits are replaced, cut at each '*'; speedrunLevels keeps what it
    // held.
    speedrunCredits = split(speedrun.displayProperty.levelObjects, '*');
}

} // namespace pinvale
