/*
 * Keeps a capped count of lives that refills over time, and beside it an uncapped store of
 * additional lives, both mirrored in the preferences. Applying the settings turns the time since
 * the stored period start into lives and leaves the rest on the timer; from then on the countdown
 * adds one life per period. Spending takes regular lives first and starts the timer if it is idle.
 * The settings must be applied first, because adding and consuming regular lives does nothing
 * until lives mode is on.
 */
#include "economy/CurrencyManager.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "shell/AdMenager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"

namespace pinvale {
namespace {

constexpr const char* livesKey = "lives";
constexpr const char* additionalLivesKey = "additionalLives";
// When the current refill period began, which is not always when the count last changed.
constexpr const char* periodStartKey = "livesUpdated";
constexpr const char* inGameKey = "InGame";
constexpr int secondsPerMinute = 60;

// A stored zero or negative value leaves the current setting alone. For livesRefreshTime this
// keeps a stored zero from becoming the divisor in refillLives.
template <class Number>
void takeIfPositive(Number& setting, Number stored) {
    if (stored > 0) setting = stored;
}

// The date form must match the one refillLives parses with, or the stamp is discarded there.
void storePeriodStart(TimePoint time) {
    prefs().setText(periodStartKey, formatDate(time, DateForm::UsDayAndTime));
}

} // namespace

void CurrencyManager::ApplyLivesSettings(float serverTime) {
    livesMode = prefs().getFlag("livesMode");
    if (!livesMode) return;
    takeIfPositive(startLives, prefs().getInt("startLives"));
    takeIfPositive(maxLives, prefs().getInt("maxLives"));
    takeIfPositive(adLivesAmount, prefs().getInt("adLivesAmount"));
    takeIfPositive(livesRefreshTime, prefs().getFloat("livesRefreshTime"));

    lives = prefs().getInt(livesKey);
    additionalLives = prefs().getInt(additionalLivesKey);
    livesObject->show();
    // Cleared so that AddLives starts a full period if lives are lacking; refillLives then
    // shortens it by the time already served.
    livesTimer = 0;
    if (const std::string stamp = prefs().getText(periodStartKey); stamp.empty()) {
        grantStartLives();
    } else {
        refillLives(stamp, serverTime);
    }

    // Works back from the time left: with a period of 600 seconds and 300 left, the period began
    // 300 seconds ago. It is stored only if later than the start just read, so the stored start
    // does not move back.
    const TimePoint periodStart = addSeconds(deviceClock().now(), livesTimer - livesRefreshTime);
    if (periodStart > livesUpdatedTime) storePeriodStart(periodStart);

    // Quitting in the middle of an attempt does not save its life.
    if (prefs().getFlag(inGameKey)) ConsumeLives(1);
}

// What exceeds the cap goes to the additional store: 7 start lives with a maximum of 5 give 5
// regular and 2 additional.
void CurrencyManager::grantStartLives() {
    if (startLives > maxLives) AddAdditionalLives(startLives - maxLives);
    AddLives(std::min(startLives, maxLives));
}

void CurrencyManager::refillLives(const std::string& stamp, float serverTime) {
    const TimePoint now = deviceClock().now();
    const auto periodStart = parseDate(stamp, DateForm::UsDayAndTime);
    // An unreadable stamp is replaced by the present time, so nothing is refilled and a new period
    // begins.
    if (!periodStart) storePeriodStart(now);
    livesUpdatedTime = periodStart.value_or(now);

    // The server's clock keeps a device clock that was set ahead from buying lives.
    auto away = static_cast<float>(secondsBetween(livesUpdatedTime, now));
    // `serverTime` is in minutes. With 10 minutes and a period of 600 seconds, at most 1200
    // seconds count. Zero or less leaves the device clock as the only measure.
    if (serverTime > 0) away = std::min(away, serverTime * secondsPerMinute + livesRefreshTime);
    // A clock set back gives a negative time. Adding zero lives still applies the cap, starts the
    // timer and updates the texts.
    if (away <= 0) return AddLives(0);

    // Only whole periods give lives: 1500 seconds at 600 each make 2, and the 300 left over leave
    // 300 on the timer. The timer is set after AddLives because it depends on the new count and
    // replaces the full period started there.
    AddLives(std::min(truncateToInt(away / livesRefreshTime), maxLives));
    if (lives < maxLives) livesTimer = livesRefreshTime - std::fmod(away, livesRefreshTime);
}

// Also takes lives away when `amount` is negative; only the upper end is limited here.
void CurrencyManager::AddLives(int amount) {
    if (!livesMode) return;
    lives = std::min(lives + amount, maxLives);
    prefs().setInt(livesKey, lives);
    // A running timer is left alone, so losing another life does not restart the wait.
    if (lives < maxLives && livesTimer <= 0) livesTimer = livesRefreshTime;
    timerText->setActive(lives < maxLives);
    showLivesTimer();
    showLives();
}

void CurrencyManager::AddAdditionalLives(int amount) {
    additionalLives += amount;
    prefs().setInt(additionalLivesKey, additionalLives);
    showLives();
}

// Takes the whole amount or nothing.
bool CurrencyManager::ConsumeLives(int amount) {
    if (!livesMode || GetTotalLives() < amount) return false;

    // Must come before AddLives, which may start the timer and so hide that it was idle.
    if (livesTimer <= 0) storePeriodStart(deviceClock().now());
    // With 3 regular lives and an amount of 5, 3 come from here and the other 2 from the
    // additional store.
    const int regular = std::min(amount, lives);
    AddLives(-regular);
    if (amount > regular) AddAdditionalLives(regular - amount);

    inGame = false;
    // Clearing the flag keeps the next start from charging the same attempt again.
    prefs().setFlag(inGameKey, false);
    return true;
}

// Once started it runs on, period after period, also with full lives.
void CurrencyManager::countDownToNextLife() {
    if (livesTimer <= 0) return;
    if (!countDown(livesTimer)) return showLivesTimer();

    // Reset before AddLives, which would restart the timer only while lives are lacking.
    livesTimer = livesRefreshTime;
    AddLives(1);
    // A device clock that was turned back leaves the stored start where it is.
    if (const TimePoint now = deviceClock().now(); now > livesUpdatedTime) {
        livesUpdatedTime = now;
        storePeriodStart(now);
    }
}

// Rounds up, so 0:00 appears only when no time is left: 59.2 seconds show as 1:00 and 125.3 as
// 2:06.
std::string CurrencyManager::GetLivesTimerText(float timer) {
    const int whole = ceilToInt(timer);
    return fmt::format("{}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

void CurrencyManager::showLives() {
    livesText->text = livesText2->text = std::to_string(GetTotalLives());
}

void CurrencyManager::showLivesTimer() {
    timerText->text = timerText2->text = GetLivesTimerText(livesTimer);
}

// The panel

void CurrencyManager::bindLivesPanel() {
    bindClick(*closeLivesPanelButton, [this] { closeLivesPanel(); });
    bindClick(*livesAdButton, [this] {
        AdMenager::instance->showRewardedAdFor("lives", [this] {
            // Given as additional lives because the regular count would cut them off at its
            // maximum.
            AddAdditionalLives(adLivesAmount);
            closeLivesPanel();
        });
    });
}

// Takes the focus from the game while the panel is open; closeLivesPanel gives it back, so the
// panel should be closed through that method.
void CurrencyManager::OpenLivesPanel() {
    adButtonText->text = fmt::format("+{}", adLivesAmount);
    livesPanel->show();
    BallLouncher::gameFocus = false;
}

void CurrencyManager::closeLivesPanel() {
    livesPanel->hide();
    BallLouncher::gameFocus = true;
}

} // namespace pinvale
