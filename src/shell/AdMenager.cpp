/*
 * Runs the rewarded ad as a cycle driven by the ad service's events: an ad is loaded at
 * initialisation and again after each one closes or fails to display, and a failed load is retried
 * after a growing delay. Showing an ad and paying for it are separate steps, linked only by
 * `currentReward`, which must be set before the ad is shown and is read when the Rewarded event
 * arrives. Ads watched for tickets are counted in the preferences.
 */
#include "shell/AdMenager.h"

#include "platform/services/OutsideServices.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/MovementScript.h"
#include "shell/ObjectLists.h"

namespace pinvale {
namespace {

constexpr int hintsPerAd = 3;
constexpr int adsPerTicket = 3;
constexpr int mostRetryDoublings = 6;

} // namespace

void AdMenager::onStart() {
    // Range speedruns need no ticket.
    setAllActive(ticketObjects, false);
    setAllActive(noTicketObjects, true);
    // Registered before `start`, so that the Initialised event, which triggers the first load,
    // cannot be missed. The Ref is tested on each event, before it is used.
    services().ads->addListener([self = Ref(this)](const AdEvent& event) {
        if (self) self->onAdEvent(event);
    });
    services().ads->start(services().settings.adSdkKey);
    writeTicketLine();
}

void AdMenager::ShowRewardedAd(const std::string& placementName) {
    if (services().ads->isReady()) services().ads->show(placementName);
}

void AdMenager::showRewardedAdFor(const std::string& placementName, Action action) {
    currentReward = Reward::OtherAction;
    rewardedAction = std::move(action);
    ShowRewardedAd(placementName);
}

void AdMenager::onAdEvent(const AdEvent& event) {
    using enum AdEvent::Kind;
    switch (event.kind) {
    case Initialised:
    case DisplayFailed:
    case Hidden:
        // The ad is used up or could not be shown, so the next one is requested at once.
        return loadRewardedAd();
    case LoadFailed:
        return retryLater();
    case Rewarded:
        return giveReward();
    case Loaded:
        // The next run of failures starts again from the shortest wait.
        rewardedRetryAttempt = 0;
        return;
    case Displayed:
    case RevenuePaid:
        return;
    }
}

void AdMenager::loadRewardedAd() {
    if (!test) services().ads->load(services().settings.adUnitId);
}

void AdMenager::retryLater() {
    // Waits 2 s after the first failure, 4 s after the second and 64 s from the sixth on. The cap
    // also keeps the shift below in range.
    rewardedRetryAttempt = std::min(rewardedRetryAttempt + 1, mostRetryDoublings);
    runAfter(static_cast<float>(1 << rewardedRetryAttempt), [this] { loadRewardedAd(); });
}

void AdMenager::giveReward() {
    switch (currentReward) {
    case Reward::Revive:
        return MovScript1->SecondChance();
    case Reward::Hints:
        return levelMenagerScript->addHints(hintsPerAd);
    case Reward::AI:
        return MovScript1->AI();
    case Reward::Tokens:
        return countTicketAd();
    case Reward::OtherAction:
        return callIfSet(Action(rewardedAction)); // A copy, as it may set the next one.
    }
}

// The count is never reset; each multiple of three earns a token, so the third and the sixth ad
// both pay. It is stored before the line is written, because `writeTicketLine` reads it back from
// the preferences.
void AdMenager::countTicketAd() {
    const int watched = prefs().getInt("ticketAds") + 1;
    prefs().setInt("ticketAds", watched);
    writeTicketLine();
    if (watched % adsPerTicket == 0) MovScript2->addTokens(1);
}

void AdMenager::writeTicketLine() {
    // Runs from 3 down to 1 and never reaches 0: a count of 4 leaves 2 to go, and a count of 6
    // starts over at 3.
    const int missing = adsPerTicket - prefs().getInt("ticketAds") % adsPerTicket;
    ticketText->text = "Watch " + std::to_string(missing) +
                       (missing == 1 ? " more ad to get speedrun ticket" : " more ads to get speedrun ticket");
}

} // namespace pinvale
