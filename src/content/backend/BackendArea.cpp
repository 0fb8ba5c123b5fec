/*
 * Creates the backend managers and the two pieces of interface that loginManager drives: the name
 * panel and the name line on the start screen. Building sets up the managers and puts the panel on
 * the message layer. The name line waits for wiring, as its slot and the object that carries
 * BackendStarter belong to the shell.
 */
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
#include "content/shell/StartScreen.h"
#include "levelformat/LevelCode.h"
#include "shell/GameStarter.h"

namespace pinvale::content {
namespace {

using namespace BackEnd;

constexpr int longestName = 24; // The service refuses more characters.

/// An empty room with more bounces than anyone will wait for, shown in place of what needs a newer game.
std::string updateNeededLevel() {
    LevelDescription level;
    level.bounces = 61;
    // Encoded at start-up rather than kept as text, so the placeholder follows the level format of
    // this build.
    return *levelcode::encode(level);
}

// It lies over the wait panel of the feature that asks for a name, and under the message box.
void buildNicknamePanel(const Ui& ui, loginManager& login) {
    const auto card = ui.dialog("nicknamePanel", "Your username");
    card.root()->setSiblingIndex(0);
    // The manager and this function share the one panel, so the parts set below are reached
    // through the manager's pointer as well.
    const auto panel = login.nicknamePanel = card.root()->add<NicknamePanel>();

    card.emblem("account", theme::sky);
    card.caption("Other players see it on your levels and on the leaderboards");
    panel->nicknameInput = card.field("nicknameInput", "Enter a nickname");
    panel->nicknameInput->characterLimit = longestName;
    panel->errorText = card.tint(theme::coral).caption("", "nicknameError");
    panel->confirmButton = card.primary("confirmNickname", "Confirm");
    panel->closeButton = card.closeButton("closeNickname");
}

void buildNameLine(const Ui& slot, loginManager& login) {
    const auto pill = slot.pill("username");
    pill.width(24).tint(theme::sky).icon("account");
    login.usernameTextHomePage = pill.size(190, 32).text("Username", "usernameText");

    const auto edit = pill.box("edit", {24, 24});
    edit.width(24).tint(theme::dim).icon("pencil");
    // The pencil is 24 wide, so the hotspot gives it a touch area of theme::minTarget.
    login.editUsernameButton = edit.hotspot("editUsername", Vec2(theme::minTarget));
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
    buildNicknamePanel(Ui(stage.layer(Layer::Message)), *login);
}

void wireBackend(Stage&) {
    // Added in the second step, so whatever the component does from here on, the managers of the
    // other areas have been created.
    GameStarter::instance->backendStarter->add<BackendStarter>();
    buildNameLine(startSlot("nameSlot"), *loginManager::instance);
}

} // namespace pinvale::content
