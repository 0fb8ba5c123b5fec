/*
 * Tells whether a level belongs to the daily speedrun: a search fills a shared item, whose
 * space-separated ids are then looked through. The callback shares ownership of that item, which
 * keeps it alive until the answer.
 */
#include "competitions/dailySpeedrunManager.h"

#include "backend/UGCManager.h"
#include "platform/core/Strings.h"

namespace pinvale {

void dailySpeedrunManager::levelInSpeedrun(const std::string& levelID, Action onLevelFoundInSpeedrun,
                                           Action onLevelNotFoundInSpeedrun) {
    const auto speedrun = std::make_shared<BackEnd::UGCSpeedrun>();
    const auto look = [=] {
        const auto ids = split(speedrun->levelIDs, ' ', EmptyPieces::Drop);
        callIfSet(std::ranges::find(ids, levelID) != ids.end() ? onLevelFoundInSpeedrun : onLevelNotFoundInSpeedrun);
    };
    BackEnd::UGCManager::Instance->SearchSpeedrun(speedrun, look, onLevelFoundInSpeedrun);
}

} // namespace pinvale
