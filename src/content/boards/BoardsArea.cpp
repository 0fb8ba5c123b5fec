#include "competitions/LeaderboardManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "competitions/speedrunManager.h"
#include "content/Areas.h"
#include "content/Stage.h"
#include "play/Movement2.h"

namespace pinvale::content {

void buildBoards(Stage& stage) { // PENDING
    stage.addManager<LeaderboardManager>("LeaderboardManager");
    stage.addManager<leaderboardsManager>("leaderboardsManager");
    const auto runs = stage.addManager<dailySpeedrunManager>("dailySpeedrunManager");
    runs->speedrunCompletedPanel = runs->object()->addChild("board"); // PENDING
    runs->speedrunCompletedPanel->hide();
    runs->againButton = runs->speedrunCompletedPanel->add<Button>();
    Movement2::instance->dailySpeedrunCompletedPanel = runs->speedrunCompletedPanel;
    Movement2::instance->dailySpeedrunCompletedTimer = runs->speedrunCompletedPanel->add<Text>();
    stage.addManager<speedrunManager>("speedrunManager");
    const auto daily = stage.addManager<levelOfTheDayManager>("levelOfTheDayManager");
    daily->lotdCoinObject = daily->object()->addChild("lotdCoin");     // PENDING
    daily->lotdSolvedObject = daily->object()->addChild("lotdSolved"); // PENDING
}

void wireBoards(Stage&) {} // PENDING

} // namespace pinvale::content
