/*
 * Takes a tap on a speedrun tile through to the run: set its board, fetch its levels if it has
 * none yet, read the player's record, then set the speedrun and start the movement. Both waits use
 * the busy look of the tapped tile, so the spinner shows there.
 */
#include "competitions/speedrunManager.h"

#include "competitions/leaderboardsManager.h"
#include "platform/core/Numbers.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "userlevels/GridTile.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale {
namespace {

BusyLook busyLookOf(const BackEnd::UGCSpeedrun& speedrun) {
    const auto tile = speedrun.speedrunUIPart->get<SpeedrunUIPart>();
    return {.icons = {tile->playIcon}, .spinners = {tile->loadingAnimation}};
}

} // namespace

void speedrunManager::playSpeedrun(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun) {
    if (!speedrunViewCreator::instance->wasTap()) return;
    // Must come first: GetScoreAndPlay gets the statistic to read from the same manager.
    leaderboardsManager::instance->speedrunLeaderboardID = formatShortest(speedrun->displayProperty.category);
    const BusyLook busy = busyLookOf(*speedrun);
    busy.show(true);
    if (!speedrun->levels.empty()) return GetScoreAndPlay(speedrun);

    // The shared pointer keeps the speedrun alive during the fetch, and the levels stored on it
    // let a later tap skip this step.
    fetchLevels(speedrun->levelIDsList, busy, [this, speedrun](const BackEnd::UGCLevels& levels) {
        speedrun->levels = levels;
        GetScoreAndPlay(speedrun);
    });
}

void speedrunManager::GetScoreAndPlay(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun) {
    readRecord(leaderboardsManager::instance->speedrunStatistic(), busyLookOf(*speedrun), [speedrun] {
        Mode2LevelMenager::instance->setSpeedrun(*speedrun);
        Movement2::instance->startSpeedrun();
    });
}

} // namespace pinvale
