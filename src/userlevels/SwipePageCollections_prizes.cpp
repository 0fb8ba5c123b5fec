/*
 * Settles what follows a solve or a skip in collection play: coins, records, the multiply offer
 * and the completion bonus. Each path first stores the level's record, then `openNextOrComplete`
 * unlocks the next level or opens the completion panel. The slide onwards starts at once only if
 * neither a panel nor an offer is waiting for the player; otherwise the button that answers it
 * starts the slide or leaves for the classic mode. `multiplyPrize` and `bonusPrize` carry the
 * amounts from the moment of the offer to that answer.
 */
#include "userlevels/SwipePageCollections.h"

#include "backend/BackEndManager.h"
#include "backend/SolvedLevelsManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/CurrencyManager.h"
#include "economy/SpinningWheel.h"
#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/MovementScript.h"
#include "shell/AdMenager.h"
#include "shell/AnalyticsEventManager.h"
#include "shell/AttributionEventManager.h"
#include "shell/ClickBinding.h"
#include "shell/GameModeChanger.h"
#include "shell/GameSettings.h"
#include "shell/Messages.h"
#include "shell/SoundMaker.h"
#include "shell/UIManager.h"
#include "userlevels/CollectionProgress.h"

namespace pinvale {
namespace {

constexpr const char* skipsKey = "skips";
// Marks that the free skips were handed out, so that a count that has run down to 0 is not filled
// up again at the next start.
constexpr const char* skipsGrantedKey = "SkipsSet";
constexpr int freeSkips = 3;

constexpr const char* solverSkin = "SolvedItBall";
constexpr int solvesForSkin = 100;

// Values of the server's "bonusSetback" that switch double or nothing off.
constexpr float stakeRefused = -1;
constexpr float stakeHidden = -2;

// Seconds that the slide waits longer, for coins in flight.
constexpr float coinFlightTime = 1;
constexpr float bonusFlightTime = 0.5f;

/// A prize that adds to the bonus sends a second flight of coins to the bonus counter.
float flightTime(bool addsToBonus) {
    return addsToBonus ? 2 * coinFlightTime : coinFlightTime;
}

std::shared_ptr<LevelCollection> currentCollection() {
    return Mode2LevelMenager::instance->GetCurrentCollection();
}

// Fractions of a coin are dropped.
int prizeOf(const BackEnd::UGCLevel& level) {
    return truncateToInt(level.displayProperty.prize);
}

void refuseRoom() {
    messages::error("Unable to load the level, check your internet connection");
}

void awardSolverSkin() {
    if (BackEnd::SolvedLevelsManager::instance->GetLevelsSolvedCount() >= solvesForSkin &&
        prefs().getInt(solverSkin) == 0) {
        shop::Instance->unlockSkin(solverSkin, false);
    }
}

} // namespace

void SwipePageCollections::onStart() {
    if (prefs().getInt(skipsGrantedKey) == 0) {
        prefs().setInt(skipsKey, freeSkips);
        prefs().setInt(skipsGrantedKey, 1);
    }
    // Reads the stored count, so it comes after the first grant.
    SetSkips();
    wireButtons();
}

void SwipePageCollections::wireButtons() {
    addClick(*homeButton, [this] { goHome(); });
    lockButton->onClick.add([this] { lockUnlock(true, true); });
    addClick(*updateCollectionButton, [this] { updateCollection(); });
    addClick(*deleteButton, [this] { DeleteLevel(); });
    addClick(*skipButton, [this] { requestSkip(); });
    // False is right here too: with no skips left `skipALevel` shows the ad, and calls itself with
    // true once the reward is earned.
    addClick(*WatchToSkipButton, [this] { skipALevel(false); });
    addClick(*closeSkipPanelButton, [this] { skipPopUp->hide(); });
    // The handlers hold a reference, so a click uses the settings of that moment, and the settings
    // must outlive the buttons.
    const multiplySettings& rooms = MovementScript::instance->multiplySettings;
    addClick(*doubleButton, [this, &rooms] { playMultiplyLevel(rooms.factor1, rooms.bounces1, rooms.time1); });
    addClick(*tripleButton, [this, &rooms] { playMultiplyLevel(rooms.factor2, rooms.bounces2, rooms.time2); });
    addClick(*closeMultiplyButton, [this] { claimMultiply(); });
    addClick(*doubleOrNothingButton, [this] { PlayDoubleOrNothing(); });
    addClick(*claimBonusButton, [this] { ClaimBonus(); });
}

// Solves

void SwipePageCollections::OnLevelSolved() {
    releaseAutomaticLock();
    const auto level = currentLevel();
    const auto record = solvedRecordOf(*level);
    const bool unpaid = !isCollected(*level);
    // A level already paid and counted in collection play changes nothing any more; the page just
    // moves on.
    if (!unpaid && record->fromCollection) return startSwipeTransition();

    // Whether the bonus is still open is noted now, before this solve is recorded, and travels
    // with the prize until it is paid.
    const Prize prize{prizeOf(*level), level->displayProperty.levelObjects, !isBonusSettled(*currentCollection())};
    const bool completes = onLastOfCollection() && prize.addsToBonus;
    // A solve that completes the collection gets the completion panel instead of an offer, and
    // does not advance `levelCounter`.
    const bool offered = !completes && countSolveForOffer();
    if (offered) {
        // Nothing is paid yet; the coins wait in `multiplyPrize` for the player's choice.
        offerMultiply(prize);
    } else if (unpaid) {
        pay(prize);
    }
    if (unpaid) reportSolve(prize);

    if (record) {
        adoptSolvedRecord(*level, prize.coins);
    } else {
        addSolvedRecord(prize.levelID, prize.coins, true);
    }
    awardSolverSkin();

    // `bonusPrize` is set while the completion panel opens, so it can be logged only after this
    // call. With the panel or an offer open no slide starts here.
    if (openNextOrComplete()) {
        AnalyticsEventManager::Instance->LogCollectionCompleted(currentCollection()->name, bonusPrize);
    } else if (!offered) {
        slideOnAfter(unpaid ? flightTime(prize.addsToBonus) : 0);
    }
}

// Works on the slot in view, so it must run before the page slides on; its callers start any slide
// afterwards.
void SwipePageCollections::pay(const Prize& prize) const {
    CurrencyManager& wallet = *CurrencyManager::Instance;
    wallet.ClaimPrize(prize.coins, LevelSlots::at(LevelSlots::Current).prizeHolder(), true, prize.addsToBonus, false,
                      wallet.GetXPFromPrize(prize.coins), prize.levelID);
}

void SwipePageCollections::reportSolve(const Prize& prize) const {
    const char* section = onlyCollection ? "collections_isolated" : "collections";
    AnalyticsEventManager::Instance->LogLevelSolved(prize.levelID, section, prize.coins);
    AttributionEventManager::Instance->LogLevelSolved(BackEnd::SolvedLevelsManager::instance->GetLevelsSolvedCount());
}

/// Follows up the new record of the level in view. True when the completion panel has opened.
bool SwipePageCollections::openNextOrComplete() {
    // The callers have just stored the record, and the level is given it here. The unlock then
    // precedes the buttons, because the skip button depends on the next level's lock.
    currentLevel()->sfd = solvedRecordOf(*currentLevel());
    unlockNext();
    showLevelButtons();
    if (!onLastOfCollection()) return false;

    Mode2LevelMenager::instance->setCurrentCollection();
    if (isBonusSettled(*currentCollection())) return false;
    OpenCollectionCompletePanel();
    return true;
}

void SwipePageCollections::slideOnAfter(float extraSeconds) {
    startSwipeTransition();
    // Lengthens the countdown that was just started, so the order matters. With the default 1.5
    // seconds and two flights of coins the slide comes after 3.5.
    completeAnimTimer += extraSeconds;
}

// The multiply offer

bool SwipePageCollections::countSolveForOffer() {
    const GameSettings& settings = *GameSettings::Instance;
    // The server's frequency counts once its settings are applied, and the local rate until then.
    const int frequency =
        settings.settingsApplied ? settings.multiplyFrequency : MovementScript::instance->multiplySettings.rate;
    ++levelCounter;
    // A frequency of 3 makes the offer at solves 3, 6 and 9. Below 1 there is none, and testing
    // that first also avoids a division by zero.
    return frequency >= 1 && levelCounter % frequency == 0;
}

void SwipePageCollections::offerMultiply(const Prize& prize) {
    const multiplySettings& rooms = MovementScript::instance->multiplySettings;
    multiplyPrize = prize;
    for (const auto& text : {multiplyEarnedText, doubleOffer.coinsText, tripleOffer.coinsText}) {
        text->text = std::to_string(prize.coins);
    }
    doubleOffer.timeText->text = fmt::format("{} bounces - {} seconds", rooms.bounces1, rooms.time1);
    tripleOffer.timeText->text = fmt::format("{}bounces - {} seconds", rooms.bounces2, rooms.time2);
    keepText->text = fmt::format("Keep {}", prize.coins);
    multiplyPopup->show();
    CurrencyManager& wallet = *CurrencyManager::Instance;
    // The prize is put on hold while the player decides; `claimMultiply` releases it before paying
    // it out.
    wallet.HoldPrize({prize.levelID, prize.coins, wallet.GetXPFromPrize(prize.coins)});
}

void SwipePageCollections::claimMultiply() {
    multiplyPopup->hide();
    CurrencyManager::Instance->ReleaseHeldPrize();
    pay(multiplyPrize);
    slideOnAfter(flightTime(multiplyPrize.addsToBonus));
}

void SwipePageCollections::playMultiplyLevel(float factor, int bounces, float time) {
    // Checked before anything closes, so a refused player still has the pop-up and can keep the
    // prize.
    if (!BackEnd::BackEndManager::instance->logedIn) return refuseRoom();
    multiplyPopup->hide();
    leaveForClassic();
    // A factor of 1.5 on 25 coins gives 37.5, which is cut to a stake of 37.
    const int stake = truncateToInt(factor * static_cast<float>(multiplyPrize.coins));
    MovementScript::instance->PlayMultiplyLevel(stake, bounces, time);
}

// Unlike `goHome`, this neither resets `onlyCollection` nor moves the chain, so the player can
// come back to the same place.
void SwipePageCollections::leaveForClassic() {
    closeUserLevelsPage();
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::classicMode);
}

// Skips

void SwipePageCollections::SetSkips() {
    skips = prefs().getInt(skipsKey);
    skipCountText->text = std::to_string(skips);
    // The button shows either the number of skips left or the ad icon, never both.
    skipCountText->setActive(skips > 0);
    skipAdIcon->setActive(skips <= 0);
}

void SwipePageCollections::requestSkip() {
    if (skips > 0) {
        skipALevel(false);
    } else {
        skipPopUp->show();
    }
}

void SwipePageCollections::skipALevel(bool fromAd) {
    const auto level = currentLevel();
    // A level with a record, whether solved or skipped, must not use up another skip.
    if (solvedRecordOf(*level)) return;
    if (skips <= 0) {
        return AdMenager::instance->showRewardedAdFor("skip", [this] {
            // The earned skip exists only in memory. The second call gets past the test above with
            // it and then stores 1 - 1 = 0.
            skips = 1;
            skipALevel(true);
        });
    }

    const std::string& levelID = level->displayProperty.levelObjects;
    AnalyticsEventManager::Instance->LogLevelSkipped(levelID, prizeOf(*level), fromAd ? "ADS" : "FREE");
    prefs().setInt(skipsKey, skips - 1);
    SetSkips();
    skipPopUp->hide();
    // A skip leaves a record worth 0 coins, which has to exist before `openNextOrComplete` looks
    // it up.
    addSolvedRecord(levelID, 0, true);

    CurrencyManager& wallet = *CurrencyManager::Instance;
    // The reward is at most half the prize: a prize of 25 allows 12, so a setting of 10 pays 10. A
    // prize of 1 halves to 0 and pays nothing.
    const int consolation = std::min(wallet.rewardSettings.skipRewardAmount, prizeOf(*level) / 2);
    if (consolation >= 1) {
        wallet.ClaimPrize(consolation, BackEnd::ChallangeManager::Instance->coinSpawnPoint, false, false, false, 0, "");
    }
    if (!openNextOrComplete()) startSwipeTransition();
}

// The completion bonus

void SwipePageCollections::OpenCollectionCompletePanel() {
    if (MovementScript::instance->bonusSetBack == stakeHidden) doubleOrNothingButton->setActive(false);
    // Fixed here for the claim, the stake and the log, which all use this amount.
    bonusPrize = truncateToInt(Mode2LevelMenager::instance->GetCurrentBonus());
    collectionCompletedNameText->text = currentCollection()->name;
    bonusPrizeText->text = "+" + shop::GetCoinsText(bonusPrize);
    collectionCompletedPanel->show();
    normalRewardPanel->show();
    SoundMaker::instance->playWheelReward1();

    // The wheel needs a skin to offer. Without one the normal reward panel, already shown, is left
    // to serve alone.
    if (!shop::Instance->GetRandomSkin()) return;
    SpinningWheel& wheel = *BackEnd::BackEndManager::instance->collectionsRewardWheel;
    wheel.SetCoins(bonusPrize);
    wheel.OpenWheel();
}

void SwipePageCollections::ClaimBonus() {
    CurrencyManager::Instance->ClaimCollectionPrize(bonusPrize, sideCoinSpawnPoint);
    collectionCompletedPanel->hide();
    // The slide held back while the panel was open starts now, half a second later than usual for
    // the coins.
    slideOnAfter(bonusFlightTime);
    UIManager::instance->OpenReviewPanel();
}

void SwipePageCollections::PlayDoubleOrNothing() {
    MovementScript& classic = *MovementScript::instance;
    if (!BackEnd::BackEndManager::instance->logedIn || classic.bonusSetBack == stakeRefused) return refuseRoom();
    collectionCompletedPanel->hide();
    // Remembered because the outcome arrives after this screen has closed, when `OnPrizeLost` has
    // to know whose bonus was staked.
    currentBonusCollection = currentCollection();
    leaveForClassic();
    // The mode and the stake are set before the game starts.
    classic.prizeMode = true;
    classic.prize = bonusPrize;
    classic.PlayGame();
}

void SwipePageCollections::OnPrizeLost() {
    // Without a staked collection, or with its bonus settled already, there is nothing to record,
    // so a repeated call adds no second entry.
    if (currentBonusCollection && !isBonusSettled(*currentBonusCollection)) {
        addSolvedRecord(currentBonusCollection->completionRecordID(), 0, false);
    }
}

} // namespace pinvale
