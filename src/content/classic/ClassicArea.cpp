/*
 * Builds the classic mode in a world object of its own, with its panels and menu, then ties it to
 * the start panel, the mode changer, the shop and the rewards. MovementScript is the centre: the
 * builders take it, and while wiring other managers receive its parts.
 */
#include "backend/BackEndManager.h"
#include "content/Areas.h"
#include "content/classic/ClassicContent.h"
#include "content/play/Launcher.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "economy/ClassicRewardManager.h"
#include "economy/shop.h"
#include "play/BallLouncher.h"
#include "play/MovementScript.h"
#include "shell/GameDesignManager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStarter.h"

namespace pinvale::content {

void buildClassic(Stage& stage) {
    const auto world = stage.gameMode()->addChild("classicMode");
    MovementScript& classic = *buildClassicRoom(world);
    // Must be set before buildPinBoard, which is given the reward manager through this field.
    classic.rewardManager = stage.addManager<ClassicRewardManager>("ClassicRewardManager");

    addRefusalNote(stage, *classic.LauncherScript);
    buildClassicPanels(stage, classic);
    buildStakePanels(stage, classic);
    buildPinBoard(stage, world, classic, *classic.rewardManager);
    // The menu is built once, here in the capture; a tap just shows it.
    startButton("classic")->onClick.add(withClick([menu = buildClassicMenu(stage, classic)] { menu->show(); }));
    GameModeChanger::instance->GameMode1Objects.push_back(world);
}

void wireClassic(Stage&) {
    MovementScript& classic = *MovementScript::instance;
    GameModeChanger& modes = *GameModeChanger::instance;
    modes.counter1 = classic.counterText->object();
    modes.gamePanel1 = classic.gamePanel;
    // The mode and its launcher share the one start panel of GameStarter.
    classic.StartPanel = classic.LauncherScript->StartPanel = GameStarter::instance->StartPanel;
    classic.codeInput = modes.codeInput;

    BackEnd::BackEndManager::instance->rewardManager = classic.rewardManager;
    shop::Instance->ballClassicTransform = classic.object();
    GameDesignManager::Instance->counterTexts.push_back(classic.counterText);
}

} // namespace pinvale::content
