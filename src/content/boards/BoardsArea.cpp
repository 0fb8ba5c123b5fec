#include "competitions/LeaderboardManager.h"
#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildBoards(Stage& stage) { // PENDING
    stage.addManager<LeaderboardManager>("LeaderboardManager");
}

void wireBoards(Stage&) {} // PENDING

} // namespace pinvale::content
