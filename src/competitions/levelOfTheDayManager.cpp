/*
 * Starts the level of the day, watches for a newer one while it is in play, and handles a solve.
 * begin notes the ID of the started level and clears the flags, while levelOfTheDay moves on with
 * later fetches; comparing the two IDs tells whether the level in play is still the current one. A
 * solve of the current level goes through extendStreak, which writes the streak and then pays the
 * prize unless the level is already recorded as solved. Fetches and streak reads answer through
 * callbacks, so the order of steps is kept by chaining them.
 */
#include "competitions/levelOfTheDayManager.h"

#include "backend/SignInGate.h"
#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "economy/CurrencyManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "play/Movement2.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/Messages.h"
#include "shell/NotificationsManager.h"

namespace pinvale {

using BackEnd::SolvedLevelsManager;

void levelOfTheDayManager::onStart() {
    wireButtons();
}

void levelOfTheDayManager::wireButtons() {
    addClick(*levelOfTheDayButton, [this] {
        tryToPlayLevelOfTheDay();
        prefs().setInt("lotd", 1);
    });
    addClick(*openStrikesPanelButton, [this] { tryOpeningStrikesPanel(); });
    for (const Ref<Button>& button : {closeStrikePanelButton, keepPlayingSolvedBtn}) {
        addClick(*button, [this] { keepPlaying(strikesPanel); });
    }
    for (const Ref<Button>& button : {keepPlayingBtn, closeNewAvailablePanelBtn}) {
        addClick(*button, [this] { keepPlaying(newOneAvailablePanel); });
    }
    addClick(*playNewOneSolvedBtn, [this] {
        playNewOne();
        strikesPanel->hide();
    });
    addClick(*playNewOneBtn, [this] {
        playNewOne();
        newOneAvailablePanel->hide();
    });
    addClick(*freezeStreakButton, [this] { FreezeStreak(); });
    addClick(*streakFreezePurchaseBtn, [this] { buyStreakFreeze(); });
    addClick(*closeFreezePanelButton, [this] { CloseStreakFreezeShop(); });
}

void levelOfTheDayManager::keepPlaying(const Ref<Object>& panel) const {
    // The streaks panel can also be opened outside the level, and then there is nothing to
    // restart.
    if (Movement2::instance->onLevelOfTheDay) Movement2::instance->Restart();
    panel->hide();
}

void levelOfTheDayManager::onFrame() {
    countDown(endsInTimeLotd);
    if (strikesPanel->isActive()) setEndsInTimeTextStrikes();
    // The check timer stands still while another level is played, because countDown is not reached
    // then.
    if (Movement2::instance->onLevelOfTheDay && countDown(checkForNewTimer)) checkForNewLevel();
}

void levelOfTheDayManager::fetchLevel(online::OnSuccess<Level> onFound, Action onNotFound) {
    const auto level = std::make_shared<BackEnd::UGCLevel>();
    BackEnd::UGCManager::Instance->SearchLevelOfTheDay(
        level, [=] { onFound(level); }, onNotFound);
}

bool levelOfTheDayManager::isPlayable(const BackEnd::UGCLevel& level) const {
    return level.displayProperty.version <= levelOfTheDayVersion;
}

// Starting

void levelOfTheDayManager::tryToPlayLevelOfTheDay() {
    BackEnd::SignInGate{.onReady = [this] { playLevelOfTheDay(); },
                        .showBusy = [this](bool busy) { playButtonBusy.show(busy); }}
        .enter();
}

void levelOfTheDayManager::playLevelOfTheDay() {
    // Each refusal must also end the busy look, which otherwise stays on until begin has its
    // answer about the streak.
    const auto refuse = [this](const std::string& message) {
        messages::error(message);
        playButtonBusy.show(false);
    };
    if (!levelOfTheDayAllowed) return refuse("Level of the day is temporary disabled");

    const auto onFound = [=, this](const Level& level) {
        levelOfTheDay = level;
        if (!isPlayable(*level)) return refuse("In order to play Level of the day, please update the game");
        begin(level, [this] {
            playButtonBusy.show(false);
            checkForNewTimer = checkForNewTime;
        });
    };
    fetchLevel(onFound, [refuse] { refuse("something went wrong"); });
}

void levelOfTheDayManager::playNewOne() {
    // Uses the level that an earlier fetch left in levelOfTheDay, so it needs one to have
    // succeeded.
    begin(levelOfTheDay, {});
}

void levelOfTheDayManager::begin(const Level& level, Action then) {
    alreadyPublished = false; // A new period may have begun, even with the same level.
    onOldLevel = false;
    levelOfTheDayID = level->itemID;
    // The callback runs whether or not the streak could be read, so a failed read does not keep
    // the player from the level.
    RequestMyStrikes([level, then] {
        Movement2::instance->playLevelOfTheDay(*level);
        callIfSet(then);
    });
}

void levelOfTheDayManager::showPrize(const BackEnd::UGCLevel& level) const {
    const bool solved = SolvedLevelsManager::instance->GetSFD(level.itemID) != nullptr;
    lotdPrizeText->text = std::to_string(truncateToInt(level.displayProperty.prize));
    lotdBonusText->text = fmt::format("+{}", myStreaks);
    lotdCoinObject->setActive(!solved);
    lotdSolvedObject->setActive(solved);
}

// A newer level

void levelOfTheDayManager::checkForNewLevel() {
    // Once a newer level has been offered, the checks stop until begin clears the flag; otherwise
    // the panel would come back at each check.
    if (onOldLevel) return;
    // Set before the fetch, so that a failed one, which has no handler here, is simply followed by
    // the next check.
    checkForNewTimer = checkForNewTime;
    fetchLevel([this](const Level& level) {
        levelOfTheDay = level;
        // The player may have left the level while the fetch was under way.
        if (level->itemID != levelOfTheDayID && Movement2::instance->onLevelOfTheDay) offerNewLevel();
    });
}

/// False when this build cannot play it.
bool levelOfTheDayManager::offerNewLevel() {
    if (!isPlayable(*levelOfTheDay)) {
        constexpr float notAgainToday = 100'000;
        messages::error("There's a new level available. In order to play it, please update the game");
        // At 100,000 seconds the next check is more than 27 hours off, so the message does not
        // return every checkForNewTime seconds. Starting the level from its button sets the normal
        // interval again.
        checkForNewTimer = notAgainToday;
        return false;
    }
    onOldLevel = true;
    newOneAvailablePanel->show();
    return true;
}

// The solve

void levelOfTheDayManager::reportLevelSolved() {
    constexpr int minutesInDay = 1440;
    NotificationsManager::Instance->SendNotification("lotd_notification", "Level of the day is here",
                                                     "Don't lose your streaks!", minutesInDay);
    // Opened from a game, the panel does not load the streak and board itself; the paths below do
    // that, after the write where there is one.
    openStrikesPanel(true);
    if (onOldLevel || alreadyPublished) return reloadStreakAndBoard();

    // Fetched again because the level may have been replaced while it was played; a solve of a
    // replaced level earns no streak and no prize.
    fetchLevel([this](const Level& level) {
        setEndsInTimeStrikes(*level);
        levelOfTheDay = level;
        if (level->itemID == levelOfTheDayID) return extendStreak();
        if (!offerNewLevel()) return;
        strikesPanel->hide();
        reloadStreakAndBoard();
    });
}

// Reads the streak afresh instead of trusting myStreaks. With 4 from the previous period and
// nothing yet in this one, it writes 5 under the current period; with no streak at all, it writes
// 1. A period that is already recorded is left as it is and pays nothing.
void levelOfTheDayManager::extendStreak() {
    const auto tellFailure = [](const online::Error&) {
        messages::error("Something went wrong when trying to report a score");
    };
    const auto onWritten = [this] {
        RequestLeaderboardAfterTime();
        // The reload above is delayed, so the bonus is still worked out from myStreaks as read
        // before this solve.
        if (!isPrizeTaken()) payPrize();
    };
    const auto onStreak = [=, this](const Streak& streak) {
        if (!streak.recorded) return SubmitScore(streak.length + 1, streak.period, onWritten, tellFailure);
        alreadyPublished = true;
        reloadStreakAndBoard();
    };
    readStreak(onStreak, [=, this](const online::Error& error) {
        tellFailure(error);
        reloadStreakAndBoard();
    });
}

/// Gives the board a moment to take in the new streak.
void levelOfTheDayManager::RequestLeaderboardAfterTime() {
    constexpr float rankingDelay = 1;
    runAfter(rankingDelay, [this] { reloadStreakAndBoard(); });
}

int levelOfTheDayManager::streakBonus(int prize, int streak) {
    constexpr float step = 5;
    // The product is taken in 64 bits, as prize times streak could overflow an int. For a prize of
    // 120 and a streak of 10 it is 1200, which is 12 coins or 2.4 steps; that rounds up to 3
    // steps, so the bonus is 15.
    const auto hundredths = static_cast<float>(std::int64_t{prize} * streak);
    return truncateToInt(std::ceil(hundredths / 100 / step) * step);
}

void levelOfTheDayManager::payPrize() {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    const int prize = truncateToInt(levelOfTheDay->displayProperty.prize);
    const int total = prize + streakBonus(prize, myStreaks);
    // Only the base prize is recorded as collected, though the wallet is given the total with the
    // bonus.
    takePrize(prize);
    wallet.lotdPrize = true;
    wallet.ClaimPrize(total, lotdCoinObject, /*collectionAnim=*/true, /*bonusPrize=*/false, /*startMenu=*/false,
                      wallet.GetXPFromPrizeLotd(total), "");
}

bool levelOfTheDayManager::isPrizeTaken() const {
    return SolvedLevelsManager::instance->GetSFD(levelOfTheDay->itemID) != nullptr;
}

/// Records the level as solved, so that it never pays again.
void levelOfTheDayManager::takePrize(int collected) {
    // Runs before the solve is recorded, so the coin badge still shows, and payPrize hands that
    // object to ClaimPrize.
    showPrize(*levelOfTheDay);
    lotdBonusText->text = std::to_string(myStreaks);
    levelOfTheDay->sfd = std::make_shared<BackEnd::SolvedFileData>(BackEnd::SolvedFileData{
        .solvedDate = formatDate(deviceClock().now(), DateForm::UsDayAndTime),
        .itemID = levelOfTheDay->itemID,
        .collected = collected,
    });
    SolvedLevelsManager::instance->AddSolvedData(levelOfTheDay->sfd);
}

} // namespace pinvale
