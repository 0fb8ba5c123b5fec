/*
 * Builds a prize wheel from weighted settings, spins it, and pays out what it lands on. SetupWheel
 * must succeed before either way of opening works; it fills two parallel lists, the rewards as
 * drawn and their fields, and a landing picks the same index from both. StartSpin runs the spin
 * sequence, which ends in land. From there the daily wheel grants through a timer in onFrame,
 * while the collection's wheel waits for the continue button, except for a mystery ball, which
 * takes the timer too.
 */
#include "economy/SpinningWheel.h"

#include "backend/BackEndManager.h"
#include "backend/UGCManager.h"
#include "backend/loginManager.h"
#include "competitions/ChallangeManager.h"
#include "economy/CurrencyManager.h"
#include "economy/MisteryBallAnimation.h"
#include "economy/WheelField.h"
#include "economy/shop.h"
#include "economy/skin.h"
#include "platform/core/Dates.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/storage/Preferences.h"
#include "play/BallLouncher.h"
#include "shell/AdMenager.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameSettings.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {
namespace {

// Degrees
constexpr float fullTurn = 360;
constexpr float shortestSpin = 7 * fullTurn;
// 2846 is 7 * 360 + 326, within the range of a random spin, so it looks like any other. Where it
// ends depends on the wheel starting at 0, which showPanel sees to, and on the order of the
// sectors.
constexpr float welcomeSpin = 2846; ///< A device's first on the collection's wheel; it ends on the mystery ball.

// Seconds
constexpr float grantDelay = 1;
constexpr float resultStay = 3;

constexpr float blinkGain = 1.5f;
constexpr const char* anySkin = "x";

// Fast at first, then slowing to a stop: half the time covers 1 - 0.125 = 0.875 of the way. The
// clamp keeps the wheel from passing its target.
float easeOutCubic(float t) {
    const float left = 1 - t;
    return clamp01(1 - left * left * left);
}

// Works on a copy, so the settings stay as they came. When a prize is not available, its type
// alone changes and the entry's own amount becomes the number of coins.
WheelReward winnable(WheelReward reward) {
    const shop& catalogue = *shop::Instance;
    bool available = true;
    if (reward.type == WheelRewardType::misteryBall) {
        available = static_cast<bool>(catalogue.GetRandomSkin());
    } else if (reward.type == WheelRewardType::skin && reward.name == anySkin) {
        const Ref<skin> drawn = catalogue.GetRandomSkin();
        available = static_cast<bool>(drawn);
        // The drawn id replaces the "x" here, so that the sector shows the very skin that is later
        // named and granted. A mystery ball is merely checked now and drawn when it is revealed.
        if (drawn) reward.name = drawn->itemID;
    } else if (reward.type == WheelRewardType::skin) {
        available = !catalogue.GetSPD(reward.name);
    }
    if (!available) reward.type = WheelRewardType::coins;
    return reward;
}

/// Lets the player claim a collection's bonus without the wheel.
void offerPlainBonus() {
    SwipePageCollections::Instance->collectionCompletedPanel->show();
    SwipePageCollections::Instance->normalRewardPanel->show();
}

} // namespace

void SpinningWheel::onStart() {
    spinButton->onClick.add([this] { StartSpin(); });
    bindClick(*spinAgainButton, [this] { SpinAgain(); });
    bindClick(*continueButton, [this] { takeReward(); });
    bindClick(*closeButton, [this] {
        // A refused close must not bring up the bonus panels, hence the test of the result first.
        // The daily wheel has no bonus to fall back on.
        if (CloseWheel() && !dailySpin) offerPlainBonus();
    });

    const bool halloween = GameSettings::IsHalloween();
    skull->setActive(halloween);
    halloweenBackground->setActive(halloween && dailySpin);
    normalBackground->setActive(!halloweenBackground->isActive());
}

void SpinningWheel::onFrame() {
    // land starts both timers. The grant follows one second after the landing, and the result text
    // gives way to the daily text after three.
    if (countDown(rewardTimer)) GrantReward();
    if (countDown(congratsTimer)) showResult(false);
}

// The sectors

float SpinningWheel::GetRewardsCount() const {
    float total = 0;
    for (const WheelReward& entry : wheelSettings.rewards) total += entry.size;
    return total;
}

void SpinningWheel::SetupWheel() {
    // This has to come before the fields are filled, because WheelField::SetField fetches the
    // currency pictures through Instance.
    Instance = this;
    const float total = GetRewardsCount();
    // Settings newer than this build understands leave the wheel invalid: the daily one then stays
    // shut and the collection's one offers the plain bonus. The test of the total also guards the
    // division below.
    if (codeVersion < wheelSettings.rewardsVersion || total <= 0) return;

    float angle = 0;
    for (const WheelReward& entry : wheelSettings.rewards) {
        const float share = entry.size / total;
        const Ref<WheelField> field = instantiate(wheelFieldPrefab, wheelTransform)->get<WheelField>();
        field->image->fillAmount = share;
        field->object()->setLocalAngle(angle);
        // A field's disc fills clockwise from the bottom, while its contents sit at the top until
        // turned. For a share of 1/8 the middle lies 22.5 degrees past the bottom, which is 157.5
        // from the top: (1 - 1/8) * 180.
        field->centar->setLocalAngle((1 - share) * fullTurn / 2);
        // The reward is stored and drawn in one step, so rewards_ and wheelFields keep matching
        // indices; SetCoins and land rely on that.
        field->SetField(rewards_.emplace_back(winnable(entry)));
        wheelFields.push_back(field);
        angle -= share * fullTurn;
    }
    valid = true;
}

void SpinningWheel::SetCoins(int amount) {
    for (std::size_t i = 0; i < rewards_.size(); ++i) {
        rewards_[i].amount = amount;
        wheelFields[i]->SetField(rewards_[i]);
    }
}

int SpinningWheel::sectorAt(float angle, int sectorCount) {
    // Sector 0 starts at the bottom, half a turn from the pointer, hence the added 180. With 8
    // sectors of 45 degrees, angle 0 gives 180 / 45 = 4, and angle 100 gives 280 / 45, rounded
    // down to 6. The remainder drops whole turns. There must be at least one sector, and an angle
    // below -180 can give a negative index.
    return floorToInt((angle + fullTurn / 2) / (fullTurn / static_cast<float>(sectorCount))) % sectorCount;
}

// Opening and closing

void SpinningWheel::TryOpenWheel() {
    if (!valid) return;
    const TimePoint today = startOfDay(BackEnd::UGCManager::Instance->backendTime);
    // Whole server days are compared. A stored day that lies ahead of today also keeps the wheel
    // shut, and no known day at all lets it open.
    if (const auto played = lastPlayedDay(); played && today <= *played) return;

    // The day is stored first, so that quitting after a poor spin earns no other.
    BackEnd::BackEndManager::instance->SetUserData({{playedKey, formatDate(today, DateForm::Day)}}, [this, today] {
        openedOn_ = today;
        showPanel();
    });
}

std::optional<TimePoint> SpinningWheel::lastPlayedDay() const {
    // The player data read at sign-in does not see the day that this run stored.
    const auto stored = parseDate(BackEnd::loginManager::instance->userProfileData.value(playedKey), DateForm::Day);
    // With one of the two days missing, the other decides; with both missing the result is empty.
    if (!stored || !openedOn_) return stored ? stored : openedOn_;
    return std::max(*stored, *openedOn_);
}

void SpinningWheel::OpenWheel() {
    if (!valid) return offerPlainBonus();
    SwipePageCollections::Instance->normalRewardPanel->hide();
    showPanel();
    BallLouncher::gameFocus = false;
}

void SpinningWheel::showPanel() {
    firstSpin = true;
    spinButton->setActive(true);
    spinAgainButton->setActive(false);
    continueButton->setActive(false);
    // Later spins start from wherever the wheel stands, but the welcome spin needs to start from
    // 0.
    wheelTransform->setLocalAngle(0);
    wheelPanel->show();
    wheelPanel->moveToFront();
}

bool SpinningWheel::CloseWheel() {
    // Callers must check the result: on false the panel is still open and nothing has been undone.
    // During the grant delay the daily prize is still owed, so the wheel has to stay.
    if (spinning || rewardTimer > 0) return false;
    wheelPanel->hide();
    StopBlinking();
    showResult(false);
    BallLouncher::gameFocus = true;
    return true;
}

// Spinning

void SpinningWheel::StartSpin() {
    constexpr const char* welcomedKey = "firstSpin";
    const bool welcome = !dailySpin && !prefs().getFlag(welcomedKey);
    // The flag is set before the wheel turns, so a spin that is cut short still counts as the
    // welcome. The daily wheel neither reads nor sets it.
    if (welcome) prefs().setFlag(welcomedKey, true);
    const float turn = welcome ? welcomeSpin : shortestSpin + rng().range(0.0f, fullTurn);

    spinning = true;
    for (const Ref<Button>& button : {spinButton, spinAgainButton, continueButton}) button->setActive(false);
    SoundMaker::instance->playSpin();
    run(spin(wheelTransform->localAngle(), wheelTransform->localAngle() + turn));
}

void SpinningWheel::SpinAgain() {
    AdMenager::instance->showRewardedAdFor("spin", [this] {
        // The blinking has to stop while reward and rewardField still describe the old sector,
        // since its colour is restored from them. Clearing firstSpin before the new landing is
        // what prevents a third spin. All of this waits for the ad's callback, so until then the
        // first prize stands.
        StopBlinking();
        firstSpin = false;
        StartSpin();
    });
}

Sequence SpinningWheel::spin(float startAngle, float targetAngle) {
    int prevRewardIndex = 0;
    for (float elapsed = spinStartTime; elapsed < spinDuration; elapsed += frameSeconds) {
        wheelTransform->setLocalAngle(startAngle + easeOutCubic(elapsed / spinDuration) * (targetAngle - startAngle));
        // The sector is noted on every frame and the last one counts. By then the easing has
        // almost stopped, so the final step to the target is tiny.
        prevRewardIndex = sectorAt(wheelTransform->localAngle(), static_cast<int>(rewards_.size()));
        co_await nextFrame();
    }
    wheelTransform->setLocalAngle(targetAngle);
    land(prevRewardIndex);
}

void SpinningWheel::land(int sector) {
    spinning = false;
    reward = rewards_[sector];
    rewardField = wheelFields[sector];

    // A collection's mystery ball is taken without asking.
    const bool final = !dailySpin && reward.type == WheelRewardType::misteryBall;
    // The timer makes onFrame call GrantReward. Other prizes of the collection's wheel are left
    // for takeReward, so that a second spin can still replace them.
    if (dailySpin || final) rewardTimer = grantDelay;
    spinAgainButton->setActive(firstSpin && !final);
    continueButton->setActive(!final);

    showResult(true);
    congratsTimer = resultStay;
    prizeText->text = prizeWords(reward);
    if (reward.type == WheelRewardType::nothing) {
        resultText->text = firstSpin ? "TRY AGAIN" : "";
        // An empty sector gets neither blinking nor a sound. On the daily wheel the timer still
        // runs out, but GrantReward does nothing for this type.
        return;
    }
    resultText->text = "CONGRATULATIONS!";
    StartBlinking();
    if (reward.type == WheelRewardType::skin) {
        SoundMaker::instance->playWheelReward2();
    } else {
        SoundMaker::instance->playWheelReward1();
    }
}

std::string SpinningWheel::prizeWords(const WheelReward& reward) {
    const auto counted = [&](std::string_view one, std::string_view many) {
        // An amount of 1 takes the singular: "You won 1 coin", but "You won 5 coins".
        return fmt::format("You won {} {}", shop::GetCoinsText(reward.amount), reward.amount == 1 ? one : many);
    };
    switch (reward.type) {
    case WheelRewardType::coins:
        return counted("coin", "coins");
    case WheelRewardType::speedrunSeconds:
        return counted("speedrun second", "speedrun seconds");
    case WheelRewardType::streakFreze:
        return counted("streak freeze", "streak freezes");
    case WheelRewardType::skin: {
        const Ref<skin> prize = shop::Instance->GetSkin(reward.name);
        return prize ? "You won " + prize->skinName : "You won a ball";
    }
    case WheelRewardType::misteryBall:
        return "You won a mystery ball";
    case WheelRewardType::nothing:
        return "";
    }
    return "";
}

void SpinningWheel::showResult(bool shown) {
    resultText->setActive(shown);
    prizeText->setActive(shown);
    // The daily text shares its place with the result text, so one must be hidden whenever the
    // other shows.
    dailyText->setActive(!shown);
}

void SpinningWheel::StartBlinking() {
    blinking_ = run(blink());
}

Sequence SpinningWheel::blink() {
    // The gain would alter the alpha as well, so the original one is put back. A channel of 0.4
    // blinks at 0.6.
    const Color brightColor = (reward.color * blinkGain).withAlpha(reward.color.a);
    // This loop has no end of its own; StopBlinking has to stop the sequence.
    for (bool bright = true;; bright = !bright) {
        rewardField->image->color = bright ? brightColor : reward.color;
        co_await seconds(blinkInterval);
    }
}

void SpinningWheel::StopBlinking() {
    stopSequence(blinking_);
    // The sequence may be stopped in its bright half, so the plain colour is put back. Before the
    // first landing there is no field, yet CloseWheel still comes through here.
    if (rewardField) rewardField->image->color = reward.color;
}

// Granting

void SpinningWheel::takeReward() {
    // On the daily wheel the button merely closes, as the timer does the granting. On the other,
    // coins are paid as the collection's bonus, while any different prize is granted on top of the
    // plain bonus, which is offered afterwards.
    if (!CloseWheel() || dailySpin) return;
    if (reward.type == WheelRewardType::coins) return SwipePageCollections::Instance->ClaimBonus();
    GrantReward();
    offerPlainBonus();
}

void SpinningWheel::GrantReward() {
    const Ref<CurrencyManager> wallet = CurrencyManager::Instance;
    switch (reward.type) {
    case WheelRewardType::coins:
        return wallet->ClaimPrize(reward.amount, BackEnd::ChallangeManager::Instance->coinSpawnPoint,
                                  /*collectionAnim=*/false, /*bonusPrize=*/false, /*startMenu=*/true, 0, "");
    case WheelRewardType::skin:
        return shop::Instance->unlockSkin(reward.name, false);
    case WheelRewardType::speedrunSeconds:
        return wallet->AddSpeedrunSeconds(
            reward.amount, [wallet](int balance) { wallet->OnSpeedrunSecondsModified(balance); }, {}, true);
    case WheelRewardType::streakFreze:
        return wallet->AddStreakFreeze(
            reward.amount, [wallet](int balance) { wallet->OnStreakFreezeModified(balance); }, {}, true);
    case WheelRewardType::misteryBall:
        return revealMysteryBall();
    case WheelRewardType::nothing:
        return;
    }
}

void SpinningWheel::revealMysteryBall() {
    shop& catalogue = *shop::Instance;
    // Drawn anew at this moment, because the skins still to be won may have changed since the
    // sectors were built.
    const Ref<skin> prize = catalogue.GetRandomSkin();
    // With no skin left the wheel stays open, and its close button leads on.
    if (!prize) return;

    CloseWheel();
    SwipePageCollections::Instance->collectionCompletedPanel->hide();
    // Unlocking comes before the animation, so the prize does not depend on the animation being
    // watched to its end.
    catalogue.unlockSkin(prize->itemID, true);
    catalogue.misteryBallAnimation->StartAnimation(prize, dailySpin);
}

} // namespace pinvale
