/*
 * Reads the stored best score and draws it on the record bar beside the manager's world record and
 * rank.
 */
#include "competitions/LeaderboardManager.h"

#include "platform/storage/Preferences.h"

namespace pinvale {

void LeaderboardManager::setNodge() {
    myRecord_ = prefs().getInt("HighScore");
    recordBar.setNodge(myRecord_, worldRecord_, myRank_);
}

} // namespace pinvale
