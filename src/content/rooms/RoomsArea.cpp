/*
 * Sets up the rooms in two passes: buildRooms adds both managers and then builds the versus screen
 * and the room dialogs around them, and wireRooms later connects the manager to the start screen.
 * The second pass needs GameStarter and the "versus" button to exist already.
 */
#include "competitions/ChallangeManager.h"
#include "competitions/MatchmakingManager.h"
#include "content/Areas.h"
#include "content/rooms/RoomsContent.h"
#include "content/shell/StartScreen.h"
#include "shell/GameStarter.h"

namespace pinvale::content {

void buildRooms(Stage& stage) {
    auto& matchmaking = *stage.addManager<BackEnd::MatchmakingManager>("MatchmakingManager");
    auto& rooms = *stage.addManager<BackEnd::ChallangeManager>("ChallangeManager");
    rooms.amountValues = {50, 100, 200, 300, 500, 750, 1000, 2000, 5000, 10000};
    rooms.coinSpawnPoint = stage.layer(Layer::Top)->addChild("coinSpawnPoint", Vec3(screenSize / 2.0f, 0));

    buildVersusScreen(Ui(stage.layer(Layer::Screen)), rooms, matchmaking);
    buildRoomPanels(Ui(stage.layer(Layer::Dialog)), rooms);
}

void wireRooms(Stage&) {
    auto& rooms = *BackEnd::ChallangeManager::Instance;
    rooms.startPanel = GameStarter::instance->StartPanel;
    rooms.openChallangesButton = startButton("versus");
}

} // namespace pinvale::content
