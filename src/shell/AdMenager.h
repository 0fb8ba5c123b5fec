#pragma once

#include "platform/Platform.h"

namespace pinvale {

class Mode2LevelMenager;
class Movement2;
class MovementScript;
struct AdEvent;

/// What a completed rewarded ad gives.
enum class Reward { Revive, Hints, AI, Tokens, OtherAction };

/// Keeps one rewarded ad loaded, and hands out its reward. The game shows no other ads.
class AdMenager : public Manager {
public:
    static inline Ref<AdMenager> instance;

    // Set by the caller before it shows an ad.
    Reward currentReward = Reward::Revive;
    Action rewardedAction; ///< For OtherAction.

    bool test = false; ///< No ad is ever requested.
    Ref<MovementScript> MovScript1;
    Ref<Movement2> MovScript2;
    Ref<Mode2LevelMenager> levelMenagerScript;
    Ref<Text> ticketText;
    Refs<Object> ticketObjects;
    Refs<Object> noTicketObjects;

    // From the server settings; neither affects rewarded ads.
    float CreatorTimeFactor = 1;
    float startAdsTimer = 0;

    int rewardedRetryAttempt = 0; ///< Failed loads in a row; the next retry waits 2 to the power of this, at most 64 s.

    /// With no ad ready, and when the ad is closed early, nothing happens and nobody is called back.
    void ShowRewardedAd(const std::string& placementName);
    /// Shows an ad whose reward is `action`.
    void showRewardedAdFor(const std::string& placementName, Action action);
    void setReward(int i) { currentReward = static_cast<Reward>(i); }

    void ShowInterstitial(const Action& postAdAction = {}, bool /*waitForTime*/ = false) { callIfSet(postAdAction); }
    void hideBanner() {}
    void showBanner() {}
    void DisableBanner() {}

    void onStart() override;

private:
    void onAdEvent(const AdEvent& event);
    void loadRewardedAd();
    void retryLater();
    void giveReward();
    void countTicketAd();
    void writeTicketLine();
};

} // namespace pinvale
