/*
 * Takes the player from the start button into the daily speedrun and sends the time at the end. A
 * start passes the sign-in gate, looks up the current item, fetches its levels unless they are
 * loaded already, reads the record and only then hands over to Movement2. Playing again joins this
 * path after the gate. dailySpeedrunID and levelCount describe the loaded levels, and SubmitScore
 * relies on both to decide whether a time counts.
 */
#include "competitions/dailySpeedrunManager.h"

#include "backend/SignInGate.h"
#include "backend/UGCManager.h"
#include "competitions/leaderboardsManager.h"
#include "platform/core/Strings.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Messages.h"
#include "shell/NotificationsManager.h"
#include "userlevels/speedrunViewCreator.h"

namespace pinvale {
namespace {

using BackEnd::UGCSpeedrun;

void findDaily(online::OnSuccess<std::shared_ptr<UGCSpeedrun>> onFound, Action onNotFound) {
    // The search fills this shared item; the callback holds it too, so it outlives this call.
    const auto speedrun = std::make_shared<UGCSpeedrun>();
    BackEnd::UGCManager::Instance->SearchSpeedrun(
        speedrun, [=] { onFound(speedrun); }, onNotFound);
}

// Keeps the order and any repeats: the text "a b a" gives three ids.
std::vector<std::string> levelIDsOf(const UGCSpeedrun& speedrun) {
    return split(speedrun.levelIDs, ' ', EmptyPieces::Drop);
}

} // namespace

void dailySpeedrunManager::onStart() {
    speedrunViewCreator::addGridTap(*startDailySpeedrunButton, [this] { onStartButton(); });
    addClick(*speedrunResetButton, [this] { ResetSpeedrun(); });
}

void dailySpeedrunManager::onStartButton() {
    constexpr int minutesInDay = 1440;
    tryToStartDailySpeedrun();
    NotificationsManager::Instance->SendNotification("dailySpeedrun_notification", "Daily Speedrun is here!",
                                                     "Be the fastest and earn the crown", minutesInDay);
    prefs().setInt("dailySpeedrun", 1);
}

void dailySpeedrunManager::tryToStartDailySpeedrun() {
    BackEnd::SignInGate{.onReady = [this] { startDailySpeedrunCheckAds(); },
                        .showBusy = [this](bool busy) { startButtonBusy.show(busy); }}
        .enter();
}

void dailySpeedrunManager::startDailySpeedrunCheckAds() {
    if (!dailySpeedrunAllowed) return refuse("Daily Speedrun is temporary disabled", startButtonBusy);
    // Playing again skips the gate, so the busy look is turned on here as well.
    startButtonBusy.show(true);
    findDaily(std::bind_front(&dailySpeedrunManager::load, this),
              [this] { refuse("something went wrong", startButtonBusy); });
}

void dailySpeedrunManager::load(std::shared_ptr<UGCSpeedrun> speedrun) {
    // Checked before anything changes: with 3 as the highest version, 3 plays, while 4 is refused
    // and leaves the period and the loaded levels as they were.
    if (speedrun->displayProperty.version > dailySpeedrunVersion) {
        return refuse("In order to play the Daily Speedrun, please update the game", startButtonBusy);
    }
    leaderboardsManager::instance->beginPeriod(speedrun->creationDate);
    dailySpeedrun = speedrun;
    // The same item needs no second fetch, but its record is read again, as it may have been
    // beaten since.
    if (speedrun->itemID == dailySpeedrunID) return onSpeedrunLevelsSet();

    fetchLevels(levelIDsOf(*speedrun), startButtonBusy, [this, speedrun](const BackEnd::UGCLevels& levels) {
        levelCount = static_cast<int>(levels.size());
        speedrun->levels = levels;
        Mode2LevelMenager::instance->setDailySpeedrun(*speedrun);
        // Set only once the levels have arrived, so that after a failed fetch the next start tries
        // again.
        dailySpeedrunID = speedrun->itemID;
        onSpeedrunLevelsSet();
    });
}

void dailySpeedrunManager::onSpeedrunLevelsSet() {
    // The completed panel is hidden only when the run starts, so a failed read leaves it in view.
    readRecord(leaderboardsManager::dailyStatistic, startButtonBusy, [this] {
        Movement2::instance->startDailySpeedrun();
        speedrunCompletedPanel->hide();
    });
}

void dailySpeedrunManager::ResetSpeedrun() {
    Movement2& play = *Movement2::instance;
    // Both flags are copied before the run is taken down, so that the choice below rests on the
    // run that was in play, whatever the calls in between do to them.
    const bool published = play.otherSpeedrun;
    const bool picked = play.myPickDailySpeedrun;
    play.BactToSelect();
    Mode2LevelMenager::instance->ResetLevelPosition();
    play.Restart();
    play.endSpeedrun();
    play.setCameraToStartPosition();
    play.deactivateFinishLine();
    if (published) return play.startSpeedrun();
    play.startDailySpeedrun();
    play.myPickDailySpeedrun = picked;
}

void dailySpeedrunManager::SubmitScore(int score) {
    // levelCount includes repeats, so a run over A, B, A must have reached 3.
    if (Movement2::instance->speedrunLvlProgress != levelCount) return;
    // The id is copied now, because another daily could be loaded while the search is under way.
    const auto onFound = [score, played = dailySpeedrunID](const std::shared_ptr<UGCSpeedrun>& current) {
        leaderboardsManager& boards = *leaderboardsManager::instance;
        boards.beginPeriod(current->creationDate);
        if (current->itemID == played) return boards.SubmitScore(score, {}, {}, true);
        messages::info("The new daily leaderboard has already started!");
        boards.RequestLeaderboard();
    };
    findDaily(onFound, {});
}

void dailySpeedrunManager::levelInSpeedrun(const std::string& levelID, Action onLevelFoundInSpeedrun,
                                           Action onLevelNotFoundInSpeedrun) {
    const auto look = [=](const std::shared_ptr<UGCSpeedrun>& speedrun) {
        const auto ids = levelIDsOf(*speedrun);
        callIfSet(std::ranges::find(ids, levelID) != ids.end() ? onLevelFoundInSpeedrun : onLevelNotFoundInSpeedrun);
    };
    findDaily(look, onLevelFoundInSpeedrun);
}

} // namespace pinvale
