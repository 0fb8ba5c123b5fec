/*
 * Takes the player through sign-in and brings the device and the service into agreement. Login
 * passes a successful answer to continueSignIn, which adopts the stored player data, counts the
 * session, merges level progress, starts the record loaders and settles the display name. These
 * steps share `userProfileData`, and their order matters because later ones build on values that
 * earlier ones set. Failure, a switched-off service and success all lead to a refill of lives,
 * differing in the minutes of absence they report.
 */
#include "backend/loginManager.h"

#include "backend/BackEndManager.h"
#include "backend/LikesManager.h"
#include "backend/SolvedLevelsManager.h"
#include "backend/UGCManager.h"
#include "competitions/ChallangeManager.h"
#include "competitions/leaderboardsManager.h"
#include "economy/CurrencyManager.h"
#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/services/OnlineService.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "play/levelProgressManager.h"
#include "shell/UIManager.h"
#include "shell/gameTimeCounter.h"

namespace pinvale::BackEnd {
namespace {

void refillLives(float minutesAway) {
    CurrencyManager::Instance->ApplyLivesSettings(minutesAway);
}

// Measures the absence against the server's time, so changing the device clock does not lengthen
// it. A previous sign-in 5400 seconds ago gives 90 minutes. A first sign-in counts as 0, and so
// does a failure to get the server's time.
void refillLivesSince(std::optional<TimePoint> previousSignIn) {
    const auto onTime = [previousSignIn](TimePoint now) {
        refillLives(previousSignIn ? static_cast<float>(secondsBetween(*previousSignIn, now) / 60) : 0);
    };
    UGCManager::Instance->getBackendTime(onTime, [](const online::Error&) { refillLives(0); });
}

// Moves the stored value upwards only: with 40 on the device, 25 from the service changes nothing
// and 60 replaces it.
void raisePreference(std::string_view key, int value) {
    if (value > prefs().getInt(key)) prefs().setInt(key, value);
}

} // namespace

void loginManager::Login(Action onLoginSuccess, OnText onLoginFailure, online::OnError onLoginFailureBackendError) {
    const auto onSignedIn = [=, this](const online::SignIn& signIn) {
        continueSignIn(signIn, onLoginSuccess, onLoginFailure);
    };
    BackEndManager::instance->Login(onSignedIn, [=](const online::Error& error) {
        // Cleared before the callbacks, so that they already see the player as signed out.
        BackEndManager::instance->logedIn = false;
        callIfSet(onLoginFailure, error.report);
        callIfSet(onLoginFailureBackendError, error);
        refillLives(0);
    });
}

void loginManager::continueSignIn(const online::SignIn& signIn, const Action& onLoginSuccess,
                                  const OnText& onLoginFailure) {
    // Data that could not be read is not empty data: reconciling with it would overwrite the real history.
    if (userProfileData.dataIsCurrent) {
        // Has to run before countSession, which builds on the `totalMinutes` and `sessionNumber`
        // set here. The other way round, the stored values would overwrite the newly counted ones.
        adoptPlayerData();
        SolvedLevelsManager::instance->syncOldProgress();
        countSession();
        mergeProgress();
    }

    // Tested after the reconciling above, which therefore happens even when the service is off.
    // What is skipped is the identity, the record loaders and the display name.
    if (!BackEndManager::instance->serviceActive) {
        callIfSet(onLoginFailure, "");
        UIManager::instance->showMessage(serviceOffMessage, ErrorMessage, true);
        refillLives(0);
        return;
    }

    BackEndManager::instance->setIdentity(signIn);
    tellOfReplacedDeviceId();
    userProfileData.accountId = signIn.playerId;
    userProfileData.newlyCreated = signIn.newlyCreated;
    // Provisional: settleDisplayName sets the real value once the account answer arrives. Until
    // then a ban seen in an earlier sign-in does not linger.
    userProfileData.isBanned = false;

    // Login does not wait for the loaders, so `onLoginSuccess` may run before the player's records
    // have arrived.
    run(LoadAllDataSequentially());
    settleDisplayName(onLoginSuccess, onLoginFailure);
    refillLivesSince(signIn.previousSignIn);
}

// The two notices are independent of each other, and both can appear in one sign-in.
void loginManager::tellOfReplacedDeviceId() {
    if (const auto kept = dataFolder().takeReplacedDeviceId()) {
        UIManager::instance->showMessage(fmt::format(replacedDeviceIdMessage, kept->string()), InfoMessage, true);
    }
    if (const auto replaced = dataFolder().takeReplacedFolder()) {
        UIManager::instance->showMessage(
            fmt::format(replacedFolderMessage, replaced->first.string(), replaced->second.string()), InfoMessage, true);
    }
}

// Called from onFrame on each frame, hence the quick return when no notice is waiting. The two
// kinds handled first have messages of their own; what remains is reported as restored from a
// copy.
void loginManager::tellOfDataNotice() {
    using enum online::DataNotice::Kind;
    const auto notice = onlineService().takeDataNotice();
    if (!notice) return;
    if (notice->kind == DamagedInUse) return UIManager::instance->showMessage(dataDamagedMessage, ErrorMessage, true);
    if (notice->kind == Replaced) {
        return UIManager::instance->showMessage(fmt::format(dataReplacedMessage, notice->keptAs), ErrorMessage, true);
    }
    // Shifts the time to the player's local time for display: with an offset of two hours, 10:00
    // becomes 12:00. A missing copy time falls back to the clock's epoch.
    const TimePoint copyTime = notice->copyTime.value_or(TimePoint{}) + deviceClock().utcOffset();
    UIManager::instance->showMessage(
        fmt::format(dataRestoredMessage, formatDate(copyTime, DateForm::DayAndTime), notice->keptAs), InfoMessage,
        true);
}

void loginManager::adoptPlayerData() {
    const auto number = [&](const std::string& key) { return parseInt(userProfileData.value(key)); };
    // A missing key leaves the target untouched, while a key whose text is not a number sets it to
    // 0. `sessionNumber` below differs: it becomes 0 in both cases.
    const auto readIfPresent = [&](const std::string& key, int& target) {
        if (userProfileData.record(key)) target = number(key).value_or(0);
    };

    totalMinutes = parseFloat(userProfileData.value("totalMinutes")).value_or(0);
    sessionNumber = number("sessionNumber").value_or(0);
    // The presence of the key is what counts, not its value. The flag is raised here but never
    // lowered.
    if (userProfileData.record("sharedDataCreated")) ChallangeManager::Instance->sharedDataCreated = true;
    readIfPresent("multiplayerPermission", ChallangeManager::Instance->multiplayerPermission);
    readIfPresent("oldLevelProgress", SolvedLevelsManager::instance->oldLevelProgress);

    raisePreference("totalBonusPrize", number("totalBonusPrizeBackend").value_or(0));
    raisePreference("totalBonusScore", number("totalBonusScoreBackend").value_or(0));

    const auto vsCoinStats = number("vsCoinStats");
    // The service's figure is taken over only while the flag is unset. The flag is then set even
    // if the service had no figure, so from that point the device's own value stands.
    if (vsCoinStats && !prefs().getFlag("vsCoinsStatsSet")) prefs().setInt("vsCoinStats", *vsCoinStats);
    prefs().setFlag("vsCoinsStatsSet", true);
}

void loginManager::countSession() {
    // The counter is given the service's total first and read back afterwards, so `totalMinutes`
    // ends up as the counter's figure, not the stored one.
    gameTimeCounter::instance->raiseMinutesTo(totalMinutes);
    totalMinutes = gameTimeCounter::instance->GetTotalMinutes();
    // Stops at the largest int, because going past it would be signed overflow, which is
    // undefined.
    if (sessionNumber < std::numeric_limits<int>::max()) ++sessionNumber;
}

// The side with more solved levels replaces the other whole.
void loginManager::mergeProgress() {
    const auto device = levelProgressManager::Instance;
    const std::string stored = userProfileData.value("levelProgress");
    // Each '1' stands for a solved level, and missing data counts as 0. "1101" on the service
    // against "1000" on the device is 3 to 1, so the device takes the service's string. With
    // "1100" against "0011" the counts tie and the device keeps its own.
    const auto solvedOnService = std::ranges::count(stored, '1');
    const auto solvedOnDevice = std::ranges::count(device->getTotalLevelProgressString(), '1');

    BackEndManager::instance->setUserLevelProgress(solvedOnService < solvedOnDevice);
    if (solvedOnDevice < solvedOnService) device->setTotalLevelProgressFromString(stored);
}

// The pauses only spread the requests; no loader waits for another's answer.
Sequence loginManager::LoadAllDataSequentially() {
    // The loaders start at about 0, 0.5, 1.5 and 2.5 seconds.
    SolvedLevelsManager::instance->LoadSolved();
    co_await seconds(0.5f);
    shop::Instance->LoadPurchaseData();
    co_await seconds(1);
    leaderboardsManager::instance->GetRecordHolderBothAfterTime();
    co_await seconds(1);
    LikesManager::instance->LoadLikes();
}

// Ends the sign-in in one of three ways. A failed account request reports to `onLoginFailure`, a
// missing but required name leaves the outcome to the nickname panel, and otherwise
// `onLoginSuccess` runs at once.
void loginManager::settleDisplayName(const Action& onLoginSuccess, const OnText& onLoginFailure) {
    const auto onClosed = [onLoginFailure] {
        callIfSet(onLoginFailure, "pop up closed");
        UIManager::instance->showMessage(nameNeededMessage, ErrorMessage, true);
    };
    const auto onAccount = [this, onLoginSuccess, onClosed](const online::Account& account) {
        userProfileData.isBanned = account.banned;
        // The panel now holds both outcomes: an accepted name runs `onLoginSuccess`, and closing
        // the panel runs `onClosed`, which reports the failure.
        if (!account.displayName && displayNameAlwaysRequired) return openNicknamePanel({onLoginSuccess, onClosed});
        setNickname(account.displayName);
        callIfSet(onLoginSuccess);
    };
    BackEndManager::instance->GetUserInfo(onAccount, reportTo(onLoginFailure));
}

} // namespace pinvale::BackEnd
