/*
 * Sets up the game modes in two passes over the shared Movement2 instance. buildModes() fills the
 * range tables and creates the panels, race objects and tutorial. wireModes() then connects them
 * to other managers, looking some of them up by object name, so it has to run after buildModes()
 * and once those managers and their panels exist.
 */
#include "competitions/dailySpeedrunManager.h"
#include "content/Areas.h"
#include "content/kit/Ui.h"
#include "content/modes/ModesContent.h"
#include "play/BallLouncher.h"
#include "play/LevelProgress.h"
#include "play/Movement2.h"
#include "shell/GameModeChanger.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale::content {
namespace {

constexpr int selectableRanges = 3;
// Integer division: 100 levels would give ranges of 33 and leave the last level out of them, so
// the count should divide by three.
constexpr int rangeLength = builtInLevelCount / selectableRanges;

void fillRangeTables(Movement2& play) {
    // The three lists run in parallel, and their shared index is the range's number. Levels count
    // from 0 and the end is inclusive: first 50 and count 50 give 50 to 99, shown as "Levels 51 -
    // 100".
    const auto add = [&play](int first, int count, std::string name) {
        play.speedrunStartLevels.push_back(first);
        play.speedrunEndLevels.push_back(first + count - 1);
        play.speedrunNames.push_back(std::move(name));
    };
    // Stops at halloweenRange so that the Halloween entry lands on exactly that index, with
    // Christmas right after it.
    for (int range = 0; range < Movement2::halloweenRange; ++range) {
        const int first = range * rangeLength;
        add(first, rangeLength, fmt::format("Levels {} - {}", first + 1, first + rangeLength));
    }
    add(0, seasonalLevelCount, "Halloween");
    add(0, seasonalLevelCount, "Christmas");
}

Refs<Image> findRangeDots(const Object& page) {
    Refs<Image> dots;
    for (int range = 0; range < selectableRanges; ++range) {
        // The page must hold rangeDot0 to rangeDot2; their order here makes a dot's index its
        // range.
        dots.push_back(page.find(fmt::format("rangeDot{}", range))->get<Image>());
    }
    return dots;
}

} // namespace

void buildModes(Stage& stage) {
    Movement2& play = *Movement2::instance;
    fillRangeTables(play);
    buildRunPanels(stage, play);
    buildSeasonalRuns(stage, play);
    buildRace(stage, play);
    buildTutorial(stage);
}

void wireModes(Stage&) {
    Movement2& play = *Movement2::instance;
    play.SpeedrunsPanel = speedrunViewCreator::instance->panel;
    play.LauncherScript->disclaimerPanel1 = play.speedrunDisclaimerPanel;
    play.LauncherScript->disclaimerPanel2 = play.attemptDisclaimerPanel;

    GameModeChanger& modes = *GameModeChanger::instance;
    play.rangeSelectionDots = findRangeDots(*modes.speedrunRangePanel);
    play.failCountRangeSelectionDots = findRangeDots(*modes.FailCountRangePanel);
    play.selectionColors = {theme::well, theme::mint};
    // Copies the references as they are now, so all six panels must already be built.
    modes.panels.insert(modes.panels.end(),
                        {play.speedrunDisclaimerPanel, play.attemptDisclaimerPanel, play.noFailDisclaimerPanel,
                         play.completedSpeedrunPanel, play.completedAttemptPanel, play.completedNoFailPanel});

    dailySpeedrunManager& daily = *dailySpeedrunManager::instance;
    // Relies on the button's name in buildSpeedrunPanels(); a rename there has to be repeated
    // here.
    daily.speedrunResetButton = play.speedrunGamePanel->find("speedrunReset")->get<Button>();
    daily.crownNameText = play.chaserTransform->getBelow<Text>();
}

} // namespace pinvale::content
