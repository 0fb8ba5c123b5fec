/*
 * Keeps the streak statistic and shows it: the player's own section, the board and the freeze.
 * readStreak is the common source, used before a level starts, after a solve and before a freeze,
 * and SubmitScore writes the result back under the period that was read. The board is built from
 * the current and the previous period together, since a streak not yet extended today lives only
 * in the previous one. A successful write sets alreadyPublished, which makes a later solve skip
 * its own write and prize.
 */
#include "competitions/levelOfTheDayManager.h"

#include "backend/RetryOnce.h"
#include "backend/SignInGate.h"
#include "competitions/scoreField.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/Preferences.h"
#include "shell/GameSettings.h"
#include "shell/Messages.h"

namespace pinvale {
namespace {

constexpr const char* streakStatistic = "Strikes";

// A reward for reaching a streak, with the shop method that grants this kind of item.
struct Milestone {
    int streak;
    const char* item;
    void (shop::*unlock)(const std::string& item, bool noPopUp);
};

constexpr Milestone milestones[] = {
    {3, "HotBall", &shop::unlockSkin}, {10, "HotterBall", &shop::unlockSkin},    {30, "FireBall", &shop::unlockSkin},
    {100, "Donut", &shop::unlockSkin}, {365, "FireEffect", &shop::unlockEffect},
};

// Gives 0 for an empty board too, so a missing row and a value of 0 both count as no streak.
int firstValue(const online::Board& board) {
    return board.rows.empty() ? 0 : board.rows.front().value;
}

} // namespace

// The statistic

void levelOfTheDayManager::readStreak(online::OnSuccess<Streak> onStreak, online::OnError onError) {
    // The first request names no version and learns the current period from the answer. If period
    // 12 has no value but 11 holds 4, the result is length 4, not recorded, period 12. If the last
    // value is in period 10, the length is 0: a period without a solve or a freeze ends the
    // streak.
    const auto onCurrent = [=](const online::Board& current) {
        const std::uint32_t period = current.version;
        if (firstValue(current) != 0) return onStreak({firstValue(current), true, period});
        const auto onPrevious = [=](const online::Board& previous) { onStreak({firstValue(previous), false, period}); };
        onlineService().getLeaderboardAroundPlayer(streakStatistic, 1, period - 1, onPrevious, onError);
    };
    onlineService().getLeaderboardAroundPlayer(streakStatistic, 1, {}, onCurrent, onError);
}

void levelOfTheDayManager::SubmitScore(int playerScore, std::uint32_t version, Action successAction,
                                       online::OnError failureAction) {
    const auto onWritten = [this, successAction] {
        alreadyPublished = true;
        successAction();
    };
    // The version ties the write to the period that was read, so a change of period in between
    // cannot put the value into the wrong one.
    const auto send = [=](online::OnError onError) {
        onlineService().updateStatistic(streakStatistic, playerScore, version, onWritten, onError);
    };
    BackEnd::retryOnce(send, failureAction);
}

void levelOfTheDayManager::RequestMyStrikes(Action onFinishAction) {
    const auto onStreak = [=, this](const Streak& streak) {
        myStreaks = streak.length;
        setStrikesSection();
        onFinishAction();
    };
    // On failure myStreaks and the section keep their old values, but the action still runs, as
    // the start of a level and the loading of the board wait for it.
    readStreak(onStreak, [onFinishAction](const online::Error&) { onFinishAction(); });
}

// The panel

void levelOfTheDayManager::tryOpeningStrikesPanel() {
    BackEnd::SignInGate{.onReady = [this] { openStrikesPanel(false); },
                        .showBusy = [this](bool busy) { strikesButtonBusy.show(busy); }}
        .enter();
}

void levelOfTheDayManager::openStrikesPanel(bool fromGame) {
    strikesButtonBusy.show(false);
    strikesPanel->setActive(levelOfTheDayAllowed);
    if (!levelOfTheDayAllowed) return messages::error("Level of the day is temporary disabled");

    // Hidden until a fetched level with a creation date supplies the time left.
    endsInTimeTextStrikes->setActive(false);
    clearStrikesUI();
    // Only after a newer level has been found does levelOfTheDay hold something for playNewOne to
    // switch to.
    playNewOneSolvedBtn->setActive(fromGame && onOldLevel);
    keepPlayingSolvedBtn->setActive(fromGame);
    discordObject->setActive(!UIManager::instance->discordLink.empty());

    // After a solve, reportLevelSolved sees to the reload; loading here as well could show the
    // streak from before the write.
    if (!fromGame) reloadStreakAndBoard();
    // The level is used for its end time only. Storing it in levelOfTheDay would change what the
    // prize and solved checks refer to.
    fetchLevel([this](const Level& level) { setEndsInTimeStrikes(*level); },
               [this] {
                   messages::error("Something went wrong");
                   strikesMenuLoadingAnimation->hide();
               });
}

void levelOfTheDayManager::reloadStreakAndBoard() {
    RequestMyStrikes([this] { RequestStrikesLeaderboard(); });
}

void levelOfTheDayManager::clearStrikesUI() const {
    strikesContent->destroyChildren();
    strikesMenuLoadingAnimation->show();
    strikeSection->hide();
}

void levelOfTheDayManager::setStrikesSection() const {
    strikeSection->show();
    strikesText->text = fmt::format("{}{}", myStreaks, myStreaks == 1 ? " streak" : " streaks");
    // A streak of 15 fills half the bar, and from 30 on it stays full.
    strikesSlider->fillAmount = clamp01(static_cast<float>(myStreaks) / fullBarStreak);
    prefs().setInt("streaks", myStreaks);
    // The whole table is walked at each successful read, so a streak of 30 asks for the first
    // three items every time, including those already unlocked.
    for (const Milestone& milestone : milestones) {
        if (myStreaks >= milestone.streak) std::invoke(milestone.unlock, *shop::Instance, milestone.item, false);
    }
}

void levelOfTheDayManager::setEndsInTimeStrikes(const BackEnd::UGCLevel& level) {
    // Without a creation date the label and the running countdown stay as they are.
    if (!level.creationDate) return;
    endsInTimeLotd = secondsUntilEnd(*level.creationDate, durationInHoursLotd);
    endsInTimeTextStrikes->setActive(true);
}

void levelOfTheDayManager::setEndsInTimeTextStrikes() const {
    endsInTimeTextStrikes->text = endsInTimeLotd > 0
                                      ? "new level in " + scoreField::returnTimeText(truncateToInt(endsInTimeLotd))
                                      : "new level in few minutes";
}

// The board

void levelOfTheDayManager::RequestStrikesLeaderboard() {
    const auto RequestLeaderboardFailureCallback = [this](const online::Error& error) {
        logBoardError(error);
        strikesMenuLoadingAnimation->hide();
    };
    // The previous period is counted back from the version in this answer, so the two requests
    // must run one after the other.
    const auto onCurrent = [=, this](const online::Board& current) {
        const auto onPrevious = [=, this](const online::Board& previous) {
            DisplayStrikesLeaderboard(mergeStreaks(current.rows, previous.rows));
        };
        onlineService().getLeaderboard(streakStatistic, 0, BoardLists::topCount, current.version - 1, onPrevious,
                                       RequestLeaderboardFailureCallback);
    };
    readTop(streakStatistic, BoardLists::topCount, onCurrent, RequestLeaderboardFailureCallback);
}

// Rows are matched by display name, and the current one wins. With A 5 and B 2 now, and A 4 and C
// 7 before, the result is C 7, A 5, B 2.
std::vector<online::BoardRow> levelOfTheDayManager::mergeStreaks(std::vector<online::BoardRow> current,
                                                                 const std::vector<online::BoardRow>& previous) {
    for (const online::BoardRow& row : previous) {
        const auto listed = std::ranges::find(current, row.displayName, &online::BoardRow::displayName);
        if (listed == current.end()) current.push_back(row);
    }
    // The stable sort keeps current rows ahead of previous ones with the same value.
    std::ranges::stable_sort(current, std::greater(), &online::BoardRow::value);
    // The minimum matters for a short list, which resize would otherwise pad with empty rows.
    current.resize(std::min<std::size_t>(current.size(), BoardLists::topCount));
    return current;
}

void levelOfTheDayManager::DisplayStrikesLeaderboard(const std::vector<online::BoardRow>& rows) const {
    strikesMenuLoadingAnimation->hide();
    // A reload after a solve does not go through clearStrikesUI, so earlier rows may still be
    // here.
    strikesContent->destroyChildren();
    int place = 0;
    for (const online::BoardRow& row : rows) {
        // Places are counted anew, because the merged rows come from two boards.
        instantiate(scoreFieldPrefab, strikesContent)
            ->get<scoreField>()
            ->setScoreField(++place, nameOf(row), row.value, isOwn(row), false, false, 0, false);
    }
}

// The freeze

void levelOfTheDayManager::FreezeStreak() {
    if (CurrencyManager::Instance->streakFreezes <= 0) return OpenStreakFreezeShop();
    if (std::exchange(freezing_, true)) return; // A second press would spend a second freeze.

    const auto onError = [this](const online::Error&) {
        freezing_ = false;
        messages::error("Unable to freeze the streaks, something went wrong");
    };
    const auto onFrozen = [this] {
        freezing_ = false;
        // The freeze is spent only once the streak is written, so a failed write costs the player
        // nothing.
        CurrencyManager::Instance->SubtractStreakFreeze(
            1, [](int balance) { CurrencyManager::Instance->OnStreakFreezeModified(balance); }, {});
        // Recording the level as solved with 0 collected is what gives up the prize: isPrizeTaken
        // holds from then on.
        if (levelOfTheDay && !isPrizeTaken()) takePrize(0);
    };
    const auto onStreak = [=, this](const Streak& streak) {
        // A streak of 4 is written as 4 again, which carries it into this period. With no streak,
        // or with this period already recorded, nothing is written or spent.
        if (!streak.recorded && streak.length > 0) return SubmitScore(streak.length, streak.period, onFrozen, onError);
        freezing_ = false;
        if (streak.recorded) alreadyPublished = true;
    };
    readStreak(onStreak, onError);
}

void levelOfTheDayManager::OpenStreakFreezeShop() {
    if (!freezePrice_) freezePrice_ = truncateToInt(GameSettings::Instance->advancedSettings.streakFreezePrice);
    streakFreezePriceText->text = shop::GetCoinsText(*freezePrice_);
    streakFreezePanel->show();
}

void levelOfTheDayManager::buyStreakFreeze() const {
    // The price is the one shown by OpenStreakFreezeShop, which must have run before, as value()
    // throws on an empty optional.
    CurrencyManager::Instance->PurchaseStreakFreeze(1, freezePrice_.value());
}

} // namespace pinvale
