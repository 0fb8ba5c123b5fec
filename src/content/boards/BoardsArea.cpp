#include "competitions/LeaderboardManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "competitions/speedrunManager.h"
#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildBoards(Stage& stage) { // PENDING
    stage.addManager<LeaderboardManager>("LeaderboardManager");
    stage.addManager<leaderboardsManager>("leaderboardsManager");
    stage.addManager<dailySpeedrunManager>("dailySpeedrunManager");
    stage.addManager<speedrunManager>("speedrunManager");
    const auto daily = stage.addManager<levelOfTheDayManager>("levelOfTheDayManager");
    daily->lotdCoinObject = daily->object()->addChild("lotdCoin");     // PENDING
    daily->lotdSolvedObject = daily->object()->addChild("lotdSolved"); // PENDING
}

void wireBoards(Stage&) {} // PENDING

} // namespace pinvale::content
