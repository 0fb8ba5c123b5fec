/*
 * Opens the speedruns grid after up to two searches in a row. TryOpenSpeedrunsView() looks up the
 * daily speedrun, onDailyFound() stores it and fetches the normal ones if none are loaded yet, and
 * OpenSpeedrunsView() shows the grid and builds it the first time. The waiting state spans the
 * whole sequence, so each way out has to end it. From a tile the player can start the speedrun or
 * open its leaderboard.
 */
#include "userlevels/speedrunViewCreator.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "competitions/dailySpeedrunManager.h"
#include "competitions/leaderboardsManager.h"
#include "competitions/speedrunManager.h"
#include "platform/core/Numbers.h"
#include "play/Mode2LevelMenager.h"
#include "shell/ClickBinding.h"
#include "shell/Messages.h"
#include "shell/SoundMaker.h"
#include "userlevels/GridTile.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {

// The tap test comes first, so a rejected click neither plays the sound nor runs the action.
void speedrunViewCreator::addGridTap(Button& button, Action action) {
    button.onClick.add([action = std::move(action)] {
        if (!instance->wasTap()) return;
        SoundMaker::instance->playClickSound();
        action();
    });
}

void speedrunViewCreator::onStart() {
    addClick(*speedrunsButton, [this] { TryOpenSpeedrunsView(); });
    addClick(*backToHomeButton, [this] { GoBackToHome(); });
}

void speedrunViewCreator::TryOpenSpeedrunsView() {
    // Handed to the search to be filled in and captured by the success callback, which keeps it
    // alive until the answer.
    const auto daily = std::make_shared<BackEnd::UGCSpeedrun>();
    // Set before the request, so that whichever callback answers is the one that clears it.
    showWaiting(true);
    BackEnd::UGCManager::Instance->SearchSpeedrun(
        daily, [this, daily] { onDailyFound(daily); }, [this] { showWaiting(false); });
}

// Swaps the icon for the animation and shows the wait panel as one state. It has to be cleared on
// a failed search, on a missing login and on opening the grid.
void speedrunViewCreator::showWaiting(bool waiting) {
    startMenuSpeedrunsIcon->setActive(!waiting);
    startMenuLoadingAnimation->setActive(waiting);
    swipePageLogic::instance->waitPanel->setActive(waiting);
}

void speedrunViewCreator::onDailyFound(std::shared_ptr<BackEnd::UGCSpeedrun> daily) {
    dailySpeedrunManager& dailyRun = *dailySpeedrunManager::instance;
    dailyCard->updateObject->setActive(daily->displayProperty.version > dailyRun.dailySpeedrunVersion);
    // The date is optional. Without one, the leaderboard's time is left as it was.
    if (daily->creationDate) {
        leaderboardsManager::instance->ugcTime = *daily->creationDate;
        leaderboardsManager::instance->setEndsInTime();
    }
    // Checked after the badge and the end time are updated, so these are refreshed for a player
    // who is offline to the backend as well. The method stops before storing the daily speedrun or
    // opening the grid.
    if (!BackEnd::BackEndManager::instance->logedIn) {
        showWaiting(false);
        return messages::error("Must be online to play speedruns");
    }

    // From here on daily is empty, so its fields have to be read above this line.
    dailyRun.dailySpeedrun = std::move(daily);
    const auto& published = speedrunManager::instance->speedruns;
    // The list is kept between openings: once it has entries, the second search is skipped. The
    // waiting state stays on through that search, until OpenSpeedrunsView() or the failure
    // callback ends it.
    if (!published->empty()) return OpenSpeedrunsView();
    BackEnd::UGCManager::Instance->SearchNormalSpeedruns(
        published, [this] { OpenSpeedrunsView(); }, [this] { showWaiting(false); });
}

void speedrunViewCreator::OpenSpeedrunsView() {
    showWaiting(false);
    show();
    // Later openings show the tiles and the daily miniature as first built, even if a newer daily
    // speedrun has been stored since.
    if (std::exchange(speedrunsUISet, true)) return;

    const auto& daily = dailySpeedrunManager::instance->dailySpeedrun;
    dailyCard->buildMiniature(daily ? daily->displayProperty.hintCode : "");
    build(std::ssize(*speedrunManager::instance->speedruns));
}

void speedrunViewCreator::fillTile(Object& tile, int index) {
    // A shared pointer of its own, which the click handlers below capture, so each handler holds
    // on to its speedrun and does not depend on the list's order later.
    const auto speedrun = speedrunManager::instance->speedruns->at(index);
    const auto& properties = speedrun->displayProperty;
    const auto caption = tile.get<SpeedrunUIPart>();
    // Links the speedrun back to its tile, so that code that holds the speedrun can reach the
    // caption.
    speedrun->speedrunUIPart = caption;

    caption->speedrunNameText->text = properties.levelTitle;
    caption->levelsText->text = fmt::format("{} LEVELS", speedrun->levelIDsList.size());
    caption->updateObject->setActive(properties.version > speedrunManager::instance->speedrunVersion);
    caption->playButton->onClick.set([speedrun] { speedrunManager::instance->playSpeedrun(speedrun); });
    caption->scoresButton->onClick.set([this, speedrun] { openBoard(speedrun); });
    caption->buildMiniature(properties.hintCode); // A speedrun's thumbnail travels in this field.
}

void speedrunViewCreator::openBoard(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun) const {
    if (!wasTap()) return;
    SoundMaker::instance->playClickSound();
    leaderboardsManager& boards = *leaderboardsManager::instance;
    // The board's ID and the current speedrun are both set before the panel opens, so that it does
    // not start out with those of the speedrun viewed before.
    boards.speedrunLeaderboardID = formatShortest(speedrun->displayProperty.category);
    Mode2LevelMenager::instance->setSpeedrun(*speedrun);
    boards.openSpeedrunLeaderboardPanel(false);
}

} // namespace pinvale
