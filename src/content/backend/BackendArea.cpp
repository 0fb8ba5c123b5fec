#include "backend/BackEndManager.h"
#include "backend/BackendStarter.h"
#include "backend/FriendsManager.h"
#include "backend/LikesManager.h"
#include "backend/NicknamePanel.h"
#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "content/Areas.h"
#include "content/Stage.h"
#include "levelcode/LevelCode.h"
#include "shell/GameStarter.h"

namespace pinvale::content {
namespace {

using namespace BackEnd;

/// An empty room with more bounces than anyone will wait for, shown in place of what needs a newer game.
std::string updateNeededLevel() {
    LevelDescription level;
    level.bounces = 61;
    return *levelcode::encode(level);
}

// PENDING: the nickname panel, and the name with its edit control on the start screen.
void buildNicknameControls(Stage& stage, loginManager& login) {
    const auto panel = stage.layer(Layer::Message)->addChild("nicknamePanel");
    panel->hide();
    login.nicknamePanel = panel->add<NicknamePanel>();
    login.nicknamePanel->errorText = panel->addChild("error")->add<Text>();

    const auto name = stage.layer(Layer::Screen)->addChild("username");
    name->hide();
    login.usernameTextHomePage = name->add<Text>("Username");
    login.editUsernameButton = name->addChild("editUsername");
}

} // namespace

void buildBackend(Stage& stage) {
    stage.addManager<BackEndManager>("BackEndManager")->titleId = "A1B2C";
    stage.addManager<SolvedLevelsManager>("SolvedLevelsManager");
    stage.addManager<LikesManager>("LikesManager");
    stage.addManager<FriendsManager>("FriendsManager");
    stage.addManager<UGCManager>("UGCManager")->placeholderCode = updateNeededLevel();

    const auto login = stage.addManager<loginManager>("loginManager");
    login->freeUsernameChangeTries = 3;
    login->reservedName = "search";
    buildNicknameControls(stage, *login);
}

void wireBackend(Stage&) {
    GameStarter::instance->backendStarter->add<BackendStarter>();
}

} // namespace pinvale::content
