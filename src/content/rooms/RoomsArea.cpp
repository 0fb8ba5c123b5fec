#include "competitions/ChallangeManager.h"
#include "competitions/MatchmakingManager.h"
#include "content/Areas.h"
#include "content/Stage.h"

namespace pinvale::content {

void buildRooms(Stage& stage) { // PENDING
    stage.addManager<BackEnd::MatchmakingManager>("MatchmakingManager");
    stage.addManager<BackEnd::ChallangeManager>("ChallangeManager")->coinSpawnPoint =
        stage.layer(Layer::Top)->addChild("coinSpawnPoint", Vec3(screenSize / 2.0f, 0));
}

void wireRooms(Stage&) {} // PENDING

} // namespace pinvale::content
