/*
 * Pays level and collection prizes and plays the coins that fly to the counter. A claim queues
 * coins with their landing actions, starts the launch timer and sends the grant; animatePrizes
 * then launches the coins one by one, and each landing raises a running count on screen. That
 * count is separate from the real balance and is brought back to it once no coins are under way. A
 * prize can also be held in the preferences, to be paid by a later run.
 */
#include "backend/SolvedLevelsManager.h"
#include "competitions/levelOfTheDayManager.h"
#include "economy/CurrencyManager.h"
#include "economy/PrizeGrant.h"
#include "economy/RewardFlight.h"
#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "shell/Countdown.h"
#include "shell/SoundMaker.h"
#include "userlevels/LevelCollection.h"
#include "userlevels/LevelSlots.h"
#include "userlevels/swipePageLogic.h"

namespace pinvale {
namespace {

using BackEnd::SolvedLevelsManager;

constexpr const char* heldCoinsKey = "heldPrize";
constexpr const char* heldXpKey = "heldPrizeXP";
constexpr const char* heldLevelKey = "heldPrizeLevel";

// The coin amount decides whether a prize is held at all; below 1 the other two keys are ignored.
std::optional<PrizeGrant> storedHeldPrize() {
    const int coins = prefs().getInt(heldCoinsKey);
    if (coins < 1) return std::nullopt;
    return PrizeGrant{prefs().getText(heldLevelKey), coins, prefs().getInt(heldXpKey)};
}

constexpr int counterCoinCount = 5;
constexpr int bonusCoinCount = 3;

// Seconds
constexpr float coinGap = 0.1f;
constexpr float pauseBeforeBonus = 1.2f;
constexpr float feedCounterStay = 0.5f;

constexpr float pulse = 0.1f; ///< Added to an icon's scale by a coin that lands on it.
constexpr float pulseDecayPerFrame = 0.01f;

Vec2 screenPointOf(const Object& object) {
    const Ref<Canvas> canvas = object.getAbove<Canvas>();
    const Vec2 point = object.position();
    // A position on a screen-space canvas is already a screen point; others are projected through
    // the main camera.
    return canvas && canvas->space == Canvas::Space::Screen ? point : mainCamera().worldToScreen(point);
}

// Takes one fixed step per call, so a pulse of 0.1 is gone after about ten calls, whatever the
// frame rate.
void shrinkTo(Object& icon, float restScale) {
    if (icon.localScale().x > restScale) icon.setLocalScale(icon.localScale().x - pulseDecayPerFrame);
}

/// Makes the coin do `action` too as it lands.
void alsoOnLanding(AnimatedCoin& queued, Action action) {
    // The old action is moved into the new one and runs first. It is called unchecked, so the
    // queued coin must already have a landing action.
    queued.endAction = [first = std::move(queued.endAction), action = std::move(action)] {
        first();
        action();
    };
}

} // namespace

void CurrencyManager::ClaimPrize(int prize, Ref<Object> coinSpawnTransform, bool collectionAnim, bool bonusPrize,
                                 bool fromStartMenu, int xp_amount, const std::string& levelID) {
    startMenu = fromStartMenu;
    if (collectionAnim && bonusPrize) prepareBonusBar();
    if (collectionAnim && !lotdPrize) {
        // A copy is kept so that turnSolvedBadge still reaches this level if the current slot has
        // since been given another.
        animatingLevel = std::make_shared<userLevel>(LevelSlots::at(LevelSlots::Current));
        animatingLevel->solvedBadgeCollections->hide();
        animatingLevel->prizeHolder()->show();
    }

    const Vec2 from = screenPointOf(*coinSpawnTransform);
    // The flag is read at the landing, not now. While a collection prize is being counted, the
    // running count has been restarted from the balance, and late level coins must not add to it
    // again.
    queueCounterCoins(from, [this, share = static_cast<float>(prize) / counterCoinCount] {
        if (!collectionBonus) ChangeCoinText(share);
    });
    if (bonusPrize) {
        // Attached before the bonus coins are queued, while the back of the queue is still the
        // last counter coin. The bar thus starts to appear before the first bonus coin flies.
        alsoOnLanding(animatedCoins.back(), [this] { fadeInBonusBar(); });
        queueBonusCoins(from, prize);
    } else {
        alsoOnLanding(animatedCoins.back(), [this] {
            // Starts the wait after which animatePrizes hides the feed's counter, checking once
            // more that the page is open.
            if (swipePageLogic::instance->onSwipePage) disableCoinTimer = feedCounterStay;
        });
    }
    // The back is now the last coin of the whole claim, bonus coins included, so the badge turns
    // as that one takes off.
    if (collectionAnim) animatedCoins.back().startAction = [this] { turnSolvedBadge(); };
    startCoinStorm();

    AddLocalCoins(prize, true);
    // The count starts short by the prize and the landings make it up: with `coins` at 130 and a
    // prize of 50 it starts at 80 and gains 10 five times.
    mainScreenCoins = static_cast<float>(coins - prize);
    grantPrize(prize, xp_amount, levelID);
}

// A level whose grant fails is paid after the next sign-in.
void CurrencyManager::grantPrize(int prize, int xp_amount, const std::string& levelID) {
    // Shared by both callbacks, because a failure may be reported and a second attempt still
    // succeed. The success then takes the level off the failed list again, and does so only if
    // this grant put it there.
    const auto queued = std::make_shared<bool>(false);
    const auto onPaid = [this, prize, levelID, queued](int balance) {
        if (*queued) SolvedLevelsManager::instance->removeUploadFailID(levelID);
        OnCoinsModified(balance, true);
        mainScreenCoins = static_cast<float>(coins - prize);
    };
    const auto onFailure = [levelID, queued](const online::Error&) {
        *queued = true;
        SolvedLevelsManager::instance->AddUploadFailID(levelID);
    };
    PrizeGrant{levelID, prize, xp_amount}.send(onPaid, onFailure);
}

// The prize held

void CurrencyManager::HoldPrize(const PrizeGrant& prize) {
    // The coins are written last: storedHeldPrize goes by them, so a prize counts as held only
    // once its level and XP are in place.
    prefs().setText(heldLevelKey, prize.itemID);
    prefs().setInt(heldXpKey, prize.xp);
    prefs().setInt(heldCoinsKey, prize.coins);
}

void CurrencyManager::ReleaseHeldPrize() {
    for (const char* key : {heldCoinsKey, heldXpKey, heldLevelKey}) prefs().remove(key);
}

// Must run before this run calls HoldPrize, which overwrites the same keys and would pass for the
// last run's prize.
void CurrencyManager::notePrizeHeldByLastRun() {
    heldByLastRun_ = storedHeldPrize();
}

// Until it is paid, the prize stays stored, unless this run holds another.
void CurrencyManager::payPrizeHeldByLastRun() {
    // Emptied as it is read, so a second call pays nothing.
    const std::optional<PrizeGrant> held = std::exchange(heldByLastRun_, std::nullopt);
    if (!held) return;
    const std::optional<PrizeGrant> stored = storedHeldPrize();
    // The keys may by now hold a prize of this run, which must stay. They are cleared before the
    // grant is sent; from then on a failure is recorded by grantPrize under the item's id.
    if (stored && stored->itemID == held->itemID && stored->coins == held->coins) ReleaseHeldPrize();
    AddLocalCoins(held->coins, false);
    grantPrize(held->coins, held->xp, held->itemID);
}

void CurrencyManager::ClaimCollectionPrize(int prize, Ref<Object> coinSpawnTransform) {
    const std::string recordID = Mode2LevelMenager::instance->GetCurrentCollection()->completionRecordID();
    // The completion is recorded before the grant is sent, so it does not depend on the answer.
    SolvedLevelsManager::instance->AddSolvedData(std::make_shared<BackEnd::SolvedFileData>(BackEnd::SolvedFileData{
        .solvedDate = formatDate(deviceClock().now(), DateForm::UsDayAndTime),
        .itemID = recordID,
        .collected = prize,
        .fromCollection = true,
    }));

    const auto onPaid = [this, prize](int balance) {
        OnCoinsModified(balance, true);
        mainScreenCoins = static_cast<float>(coins - prize);
        // Coins still in the air will add their shares, so the text steps back to the balance
        // without the prize.
        if (coinsUnderWay()) coinsTextGame->text = shop::GetCoinsText(coins - prize);
    };
    const auto onFailure = [recordID](const online::Error&) {
        SolvedLevelsManager::instance->AddUploadFailID(recordID);
    };
    PrizeGrant{recordID, prize}.send(onPaid, onFailure);

    startMenu = false;
    collectionBonus = true;
    // Unlike ClaimPrize, nothing is added to the local balance here, so the count starts at
    // `coins` itself. Once the answer has come, `onPaid` restarts it at the new balance less the
    // prize.
    mainScreenCoins = static_cast<float>(coins);
    queueCounterCoins(screenPointOf(*coinSpawnTransform),
                      [this, share = static_cast<float>(prize) / counterCoinCount] { ChangeCoinText(share); });
    // Level coins may count again once the last collection coin has landed.
    alsoOnLanding(animatedCoins.back(), [this] { collectionBonus = false; });
    startCoinStorm();
}

// The coins

void CurrencyManager::queueCounterCoins(Vec2 from, Action onLanding) {
    // Appended at the end, so a claim made during an earlier flight waits its turn. Callers rely
    // on the last coin of this batch being at the back when they attach further actions.
    animatedCoins.insert(animatedCoins.end(), counterCoinCount, {from, counterIcon(), coinGap, onLanding, {}});
}

// Half of a level's prize joins its collection's bonus.
void CurrencyManager::queueBonusCoins(Vec2 from, int prize) {
    // Integer division drops an odd coin: a prize of 25 gives 12, or 4 for each of the three
    // coins.
    const int half = prize / 2;
    const Action onLanding = [this, share = static_cast<float>(half) / bonusCoinCount] { ChangeCoinTextBonus(share); };
    for (int i = 0; i < bonusCoinCount; ++i) {
        // A coin's timer counts from the launch before it, so only the first bonus coin has the
        // long wait.
        animatedCoins.push_back({from, bonusCoinTransform, i == 0 ? pauseBeforeBonus : coinGap, onLanding, {}});
    }
    // Twice the fade time: the bar stays fully visible for the first half and fades during the
    // second.
    alsoOnLanding(animatedCoins.back(), [this] { bonusFadeOutTimer = 2 * fadeTime; });
}

// The queue must not be empty, since its front sets the first wait.
void CurrencyManager::startCoinStorm() {
    SoundMaker::instance->playCoinStorm();
    coinAnimTimer = animatedCoins.front().timer;
}

void CurrencyManager::launchCoin() {
    // Moved out before the pop, which destroys the element.
    const AnimatedCoin next = std::move(animatedCoins.front());
    animatedCoins.pop_front();
    if (!animatedCoins.empty()) coinAnimTimer = animatedCoins.front().timer;

    const Ref<coin> flier = instantiate(coinPrefab, flightLayer)->get<coin>();
    flier->object()->setPosition(next.spawnPoint);
    flier->endTarget = next.goalTransform;
    flier->endAction = [this, onLanding = next.endAction] {
        // The landing action comes first, so that the correction below has the last word on the
        // text.
        onLanding();
        --coinsInFlight_;
        // Truncated fifths, late answers and overlapping prizes can all leave the running count off the balance.
        if (!coinsUnderWay()) showCoins(false);
    };
    ++coinsInFlight_;
    callIfSet(next.startAction);
}

// Keeps the fraction and cuts it only for display: from 100, a prize of 12 in shares of 2.4 shows
// 102, 104, 107 and 109 on the way to 112.
void CurrencyManager::ChangeCoinText(float addition) {
    counterIcon()->setLocalScale(1 + pulse);
    mainScreenCoins += addition;
    (startMenu ? coinsText : coinsTextGame)->text = shop::GetCoinsText(truncateToInt(mainScreenCoins));
}

void CurrencyManager::turnSolvedBadge() {
    // The flag serves one claim and is cleared as it is read, so the next claim turns its own
    // level's badge.
    if (std::exchange(lotdPrize, false)) {
        levelOfTheDayManager::Instance->lotdSolvedObject->show();
        levelOfTheDayManager::Instance->lotdCoinObject->hide();
    } else if (animatingLevel) {
        animatingLevel->solvedBadgeCollections->show();
        animatingLevel->prizeHolder()->hide();
    }
}

// The bonus bar

void CurrencyManager::prepareBonusBar() {
    const Mode2LevelMenager& sequence = *Mode2LevelMenager::instance;
    bonusCoins = sequence.GetCurrentBonus();
    // Set before showBonus, which divides by it to fill the bar.
    maxBonusCoins = sequence.GetMaxBonus();
    bonusPopupCollectionNameText->text = sequence.GetCurrentCollection()->name;
    showBonus(truncateToInt(bonusCoins));
}

void CurrencyManager::ChangeCoinTextBonus(float addition) {
    bonusCoinTransform->setLocalScale(bonusIconScale + pulse);
    bonusCoins += addition;
    // Rounded, because three thirds may add up to just under the whole: 11 in three shares could
    // otherwise end at 10.
    showBonus(roundToInt(bonusCoins));
}

void CurrencyManager::showBonus(int amount) {
    bonusCoinsText->text = shop::GetCoinsText(amount);
    // The bar follows the unrounded amount, and a maximum of zero leaves it empty.
    bonusCoinsFill->fillAmount = maxBonusCoins > 0 ? bonusCoins / maxBonusCoins : 0;
}

void CurrencyManager::fadeInBonusBar() {
    // The texts of an earlier level may still be faded.
    if (levelFadingText) setBonusBarAlpha(0);
    const userLevel& level = LevelSlots::at(LevelSlots::Current);
    levelFadingText = level.levelNameText;
    levelFadingCreditsText = level.levelCreditsText;
    bonusFadeInTimer = fadeTime;
}

// Fades the bar against the level's texts, home button and lives. Both texts must have been set by
// fadeInBonusBar, as they are used unchecked.
void CurrencyManager::setBonusBarAlpha(float alpha) {
    bonusCanvas->alpha = alpha;
    levelFadingText->setAlpha(1 - alpha);
    levelFadingCreditsText->setAlpha(1 - alpha);
    homeButtonImage->alpha = livesGroup->alpha = 1 - alpha;
}

void CurrencyManager::animatePrizes() {
    // The countdown stands first in the condition so that it runs on even when the page is closed.
    if (countDown(disableCoinTimer) && swipePageLogic::instance->onSwipePage) swipePageLogic::instance->DisableCoin();

    shrinkTo(*coinTransform, 1);
    shrinkTo(*startMenuCoinTransform, 1);
    shrinkTo(*bonusCoinTransform, bonusIconScale);

    if (bonusFadeOutTimer > 0) {
        countDown(bonusFadeOutTimer);
        // If fadeTime were 0.5, the timer would start at 1; nothing changes until it falls below
        // 0.5, and at 0.25 the bar is half faded.
        if (bonusFadeOutTimer < fadeTime) setBonusBarAlpha(clamp01(bonusFadeOutTimer / fadeTime));
    }
    if (bonusFadeInTimer > 0) {
        countDown(bonusFadeInTimer);
        // Comes after the fade-out, so if both timers run, the fade-in decides the alpha.
        setBonusBarAlpha(1 - clamp01(bonusFadeInTimer / fadeTime));
    }
    // At most one coin leaves per call; launchCoin sets the timer for the next one.
    if (countDown(coinAnimTimer)) launchCoin();
}

} // namespace pinvale
