/*
 * Turns XP into ranks and plays the gain on the start panel. When the panel opens with more XP
 * than was last shown, a timer launches five stars; each one that lands calls ChangeSlider, which
 * moves the bar a fifth of the gain through SetRank. Passing a threshold starts the throne
 * animation, and EndThroneAnimation then swaps the throne and schedules the unlocks. Closing the
 * panel midway cancels all of this and shows the final state. Timers at zero are off, which is how
 * a sequence is stopped.
 */
#include "competitions/leaderboardsManager.h"
#include "economy/CurrencyManager.h"
#include "economy/RewardFlight.h"
#include "economy/shop.h"
#include "economy/skin.h"
#include "platform/core/Numbers.h"
#include "platform/storage/Preferences.h"
#include "shell/ClickBinding.h"
#include "shell/Countdown.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

constexpr int topRank = CurrencyManager::rankCount - 1;
constexpr int unknownThreshold = 100000; ///< Until the server has sent the real ones.
constexpr const char* shownXpKey = "xp";

/// From iron up.
constexpr std::array rankBackgrounds{"IronBg", "BronzeBg", "SilverBg", "GoldBg", "PlatinumBg", "DiamondBg"};
constexpr const char* topRankSkin = "DiamondBall_";

constexpr int starsPerGain = 5;
constexpr float starSettlingPerFrame = 0.5f;
constexpr int unreportedXpAllowed = 10;

// Seconds
constexpr float reportInterval = 100;
constexpr float longestThroneAnimation = 10;
constexpr float spotlightDelay = 1;
constexpr float backgroundUnlockDelay = 2;
constexpr float skinUnlockDelay = 8;

// Alpha a frame
constexpr float spotlightRise = 0.01f;
constexpr float spotlightFall = 0.05f;

// The division truncates toward zero, so a small prize still earns a point. With 50 coins a point,
// 10 gives trunc(-39 / 50) + 1 = 1, 98 gives trunc(49 / 50) + 1 = 1 and 99 gives trunc(50 / 50) +
// 1 = 2. A divisor of 0 turns the reward off.
int xpOfPrize(int prize, int coinsPerPoint, int mostPoints) {
    if (coinsPerPoint == 0) return 0;
    const double points = std::trunc((static_cast<double>(prize) - coinsPerPoint + 1) / coinsPerPoint) + 1;
    return std::min(mostPoints, truncateToInt(points));
}

void showOnly(const CurrencyManager::PerRank<Ref<Object>>& objects, int rank) {
    for (int i = 0; i < CurrencyManager::rankCount; ++i) objects[i]->setActive(i == rank);
}

/// True for the second step that this device ever animates.
bool timeToExplainStars() {
    constexpr const char* key = "addingCount";
    const int stepsSeen = prefs().getInt(key);
    if (stepsSeen <= 1) prefs().setInt(key, stepsSeen + 1);
    return stepsSeen == 1;
}

} // namespace

int CurrencyManager::GetXPFromPrize(int prize) const {
    return xpOfPrize(prize, levelsXP, levelsXPMax);
}

int CurrencyManager::GetXPFromPrizeLotd(int prize) const {
    return xpOfPrize(prize, lotdXP, lotdXPMax);
}

int CurrencyManager::GetXPFromPrizeClassic(int prize) const {
    return xpOfPrize(prize, classicXP, classicXPMax);
}

// The rank is the index of the first threshold above the points, which needs thresholds in
// ascending order. With 100 and 300 at the front, 99 is rank 0 and exactly 100 is rank 1. Past the
// last threshold it is the array's size.
int CurrencyManager::rankOf(int points) const {
    const auto next = std::ranges::find_if(nextRankValue, [points](int threshold) { return threshold > points; });
    return static_cast<int>(next - nextRankValue.begin());
}

// The thrones must be swapped and the thresholds loaded before SetRank, which reads both. The
// throne's resting position is taken here, before any animation can move it.
void CurrencyManager::setUpRanks() {
    if (GameSettings::IsHalloween()) {
        thrones = thronesHalloween;
        throneLayers = throneLayersHalloween;
    }
    throneStartPosition = throneAnimator->object()->localPosition();
    xpTimer = reportInterval;
    bindClick(*openStarsPanelButton, [this] { starsPanel->show(); });
    bindClick(*closeStarsPanelButton, [this] { starsPanel->hide(); });

    const bool received = prefs().getInt("diamondXP") > 0;
    for (std::size_t i = 0; i < nextRankValue.size(); ++i) {
        nextRankValue[i] =
            received ? prefs().getInt(fmt::format("{}XP", BackEnd::RankSettings::names[i])) : unknownThreshold;
    }
    SetRank(prefs().getInt(shownXpKey), false);
}

void CurrencyManager::reportXp() {
    if (!countDown(xpTimer)) return;
    xpTimer = reportInterval;
    // With 200 reported, 210 XP is not sent and 211 is.
    if (prefs().getInt("reportedXP") < xp - unreportedXpAllowed) {
        leaderboardsManager::instance->SubmitRankScore(xp, {}, {}, true);
    }
}

// The display

void CurrencyManager::SetRank(int shownXp, bool adding) {
    const int rankBefore = std::exchange(currentRank, rankOf(shownXp));
    const int reached = currentRank > 0 ? nextRankValue[currentRank - 1] : 0;
    // At the top rank there is no next threshold, so the goal shows the XP itself and the bar is
    // full. Otherwise, between 100 and 300, 150 XP fills 50 / 200 = 0.25. Equal thresholds, as
    // with the placeholders, would divide by zero and also give a full bar.
    const int goal = currentRank < topRank ? nextRankValue[currentRank] : shownXp;
    xpProgressBar->fillAmount = currentRank < topRank && goal > reached
                                    ? static_cast<float>(shownXp - reached) / static_cast<float>(goal - reached)
                                    : 1;
    xpText->text = shop::GetCoinsText(shownXp);
    xpGoalText->text = std::to_string(goal);

    if (adding) {
        // The old throne stays up during the animation; EndThroneAnimation calls showRank.
        if (currentRank > rankBefore) startThroneAnimation();
        if (timeToExplainStars()) starsPanel->show();
    } else {
        showRank();
        UnlockBackgrounds();
    }
}

void CurrencyManager::showRank() {
    showOnly(thrones, currentRank);
    showOnly(throneLayers, currentRank);
    showOnly(rankNames, currentRank);
    showOnly(rankLeaderboardTitles, currentRank);
    ranksButton->setActive(currentRank > 0);
    if (currentRank > 0) {
        for (const Ref<Image>& frame : leaderboardFrames) frame->picture = leaderboardSprites[currentRank];
    }
    const Ref<skin> worn = shop::Instance->selectedSkin;
    EnableThroneLayer(worn && !worn->notSitting);
}

void CurrencyManager::UnlockBackgrounds() const {
    // Entry i belongs to rank i + 1, since rank 0 has no background.
    for (int i = 0; i < currentRank; ++i) shop::Instance->unlockBackground(rankBackgrounds[i], true);
}

// The stars

void CurrencyManager::OnStartPanelEnable() {
    const auto showAtOnce = [this](int balance) {
        xp = balance;
        SetRank(xp, false);
        prefs().setInt(shownXpKey, xp);
    };
    // A negative balance is raised to zero by adding its opposite. The negation is done in double
    // because the lowest int has no positive counterpart.
    if (xp < 0) return AddXP(truncateToInt(-static_cast<double>(xp)), showAtOnce, {}, true);

    xpStart = prefs().getInt(shownXpKey);
    if (xp < xpStart) showAtOnce(xp);
    if (xp > xpStart) {
        starIndex = starCount = 0;
        starAnimTimer = starAnimTime;
        // Saved before the stars fly, so a gain that is interrupted is not played again next time.
        prefs().setInt(shownXpKey, xp);
    }
}

void CurrencyManager::launchStar() {
    const Ref<Star> star = instantiate(starPrefab, flightLayer)->get<Star>();
    star->object()->setPosition(Vec2(starSpawnTransform->position()));
    star->endTarget = starEndTransform;
    activeStars.push_back(star);
    // Re-arms the timer until the fifth star is out.
    if (++starCount < starsPerGain) starAnimTimer = starAnimTime;
}

void CurrencyManager::ChangeSlider() {
    const double gain = static_cast<double>(xp) - xpStart;
    // From 100 to 150 XP the stars show 110, 120, 130, 140 and 150. Multiplying before dividing
    // makes the fifth star land exactly on `xp`; the index then wraps to 0.
    SetRank(truncateToInt(xpStart + gain * ++starIndex / starsPerGain), true);
    starIndex %= starsPerGain;
}

void CurrencyManager::OnStartPanelDisable() {
    if (!throneAnimator || (starAnimTimer <= 0 && activeStars.empty() && throneAnimation <= 0)) return;

    starAnimTimer = 0;
    // The list is emptied first, then its stars are destroyed without arriving, so none of them
    // moves the bar.
    for (const Ref<Star>& star : std::exchange(activeStars, {})) {
        if (star) star->object()->destroy();
    }
    stopThroneAnimation();
    spotlightRenderer->setAlpha(0);
    spotlightRenderer->setActive(false);
    SetRank(xp, false);
}

// The throne

void CurrencyManager::startThroneAnimation() {
    // One gain can pass several ranks.
    if (!throneAnimator->isEnabled()) {
        throneAnimator->setEnabled(true);
        throneAnimator->replay();
    }
    throneAnimation = longestThroneAnimation;
    spotlightRenderer->setActive(true);
    SoundMaker::instance->playRankSound();
}

void CurrencyManager::stopThroneAnimation() {
    throneAnimation = 0;
    throneAnimator->setEnabled(false);
    Object& throne = *throneAnimator->object();
    // The animator leaves the throne wherever it stopped, so the resting pose is put back by hand.
    throne.setLocalPosition(throneStartPosition);
    throne.setLocalScale(1);
    throne.setLocalAngle(0);
}

void CurrencyManager::EndThroneAnimation() {
    stopThroneAnimation();
    showRank();
    dust->show();

    shop& catalogue = *shop::Instance;
    // Only the newest rank's background is scheduled here. Those of ranks passed in the same gain
    // are unlocked by the next SetRank that is not adding.
    if (currentRank > 0)
        catalogue.UnlockBackgroundAfterTime(rankBackgrounds[currentRank - 1], false, backgroundUnlockDelay);
    if (currentRank == topRank) catalogue.UnlockSkinAfterTime(topRankSkin, false, skinUnlockDelay);
}

void CurrencyManager::animateRanks() {
    // Star::arrive enlarges the target; this shrinks it back a step each frame and stops at
    // starEndScale.
    starEndTransform->setLocalScale(std::max(starEndTransform->localScale().x - starSettlingPerFrame, starEndScale));

    Sprite& spotlight = *spotlightRenderer;
    if (throneAnimation > 0) {
        countDown(throneAnimation);
        // The timer runs down from 10, so the light begins to rise once it is below 9, one second
        // in.
        const bool lit = throneAnimation < longestThroneAnimation - spotlightDelay;
        if (lit) spotlight.setAlpha(clamp01(spotlight.color.a + spotlightRise));
    } else if (spotlight.isActive() && !onAccountPage) {
        spotlight.setAlpha(clamp01(spotlight.color.a - spotlightFall));
        spotlight.setActive(spotlight.color.a > 0);
    }

    if (countDown(starAnimTimer)) launchStar();
}

} // namespace pinvale
