/*
 * Assembles the play area in two passes. buildPlay adds the managers, then the field and its
 * decorations, then the screens that hold references to them. wirePlay runs later and joins the
 * result to what other areas own, such as the start screen, the shop and the level creator. It
 * dereferences their singletons at once, so all of them must exist by then.
 */
#include "content/Areas.h"
#include "content/play/PlayContent.h"
#include "content/shell/ShellTemplates.h"
#include "content/shell/StartScreen.h"
#include "economy/shop.h"
#include "levelcode/levelCreator.h"
#include "play/BallLouncher.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "play/SpiderDecoration.h"
#include "play/levelProgressManager.h"
#include "shell/GameDesignManager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStarter.h"
#include "shell/UIManager.h"

namespace pinvale::content {
namespace {

// Both RedWall and Laser start out as the level creator's one laser transform, so neither is unset
// before a level brings its own.
void wireLevelCreator(Movement2& play) {
    play.levelCreator = levelCreator::instance;
    play.levelCreator->ballLauncherObject = play.BallLouncher;
    // A restart may come before any level has been played.
    play.RedWall = play.Laser = play.levelCreator->laserLevelModeTransform;
}

void wireModeSwitch(Movement2& play, Mode2LevelMenager& sequence) {
    GameModeChanger& modes = *GameModeChanger::instance;
    // The ball object here is the carrier that buildPlayField puts directly under its world, so
    // its parent is the whole "levelMode" object with the field, counters and decorations. The
    // night sky hangs from the stage's world instead and is not part of this entry.
    modes.GameMode2Objects.push_back(sequence.Ball->parent());
    modes.halloweenObjects.push_back(sequence.spiders->object());
    modes.counter2 = sequence.Counter;
    modes.gamePanel2 = play.GamePanel;
    modes.panels.insert(modes.panels.end(), {play.LevelPanel, play.selectionPanel});
}

} // namespace

// The handler is added and replaces nothing, so a button can carry several.
Ref<Button> onTap(Ref<Button> button, Action action) {
    button->onClick.add(withClick(std::move(action)));
    return button;
}

void buildPlay(Stage& stage) {
    PageMenager& pages = *stage.addManager<PageMenager>("PageMenager");
    levelProgressManager& progress = *stage.addManager<levelProgressManager>("levelProgressManager");
    Mode2LevelMenager& sequence = *stage.addManager<Mode2LevelMenager>("Mode2LevelMenager");
    loadLevelLists(sequence);

    addNightSky(stage.world());
    const auto world = stage.gameMode()->addChild("levelMode");
    // The field has to come first: it sets the launcher in `sequence`, which the decorations
    // dereference, and the launcher and sequence in `play`, which the play screen dereferences.
    Movement2& play = *buildPlayField(world, sequence);
    buildSeasonalDecorations(world, sequence);
    progress.movement2 = pages.Mov2 = &play;
    pages.levelMenager = &sequence;

    buildPlayScreen(stage, play);
    buildHints(stage, play);
    buildLevelPages(stage, pages, play);
    buildListMenus(stage, play);
}

void wirePlay(Stage& stage) {
    Movement2& play = *Movement2::instance;
    Mode2LevelMenager& sequence = *play.Level2Sc;
    BallLouncher& launcher = *play.LauncherScript;
    wireLevelCreator(play);
    wireModeSwitch(play, sequence);
    // This waits for the second pass because it reads the managers of the level of the day and of
    // the rooms.
    buildSingleLevelPanels(stage, play);
    onTap(startButton("specials"), [&play] { play.openSpecialsPanel(true); });
    onTap(startButton("editor"), [&play] { play.openSelectionPanel(true); });

    play.StartPanel = launcher.StartPanel = PageMenager::instance->StartPanel = GameStarter::instance->StartPanel;
    play.coinTransform = GameStarter::instance->coinObject;
    launcher.LevelPanel = play.LevelPanel;
    launcher.hintPanel = sequence.hintPopUp;
    shop::Instance->ballLevelsTransform = launcher.Ball;
    UIManager::instance->blockingPanels.push_back(play.selectionPanel);
    UIManager::instance->restartPanels.push_back(play.RestartPanel);
    for (const auto& counter : {sequence.Counter, sequence.Counter_}) {
        GameDesignManager::Instance->counterTexts.push_back(counter->get<Text>());
    }
}

} // namespace pinvale::content
