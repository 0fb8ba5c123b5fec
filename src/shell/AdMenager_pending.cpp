// clang-format off
#include "shell/AdMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void AdMenager::ShowRewardedAd(const std::string& placementName) {} // PENDING
void AdMenager::showRewardedAdFor(const std::string& placementName, Action action) {} // PENDING
void AdMenager::onStart() {} // PENDING
void AdMenager::onAdEvent(const AdEvent& event) {} // PENDING
void AdMenager::loadRewardedAd() {} // PENDING
void AdMenager::retryLater() {} // PENDING
void AdMenager::giveReward() {} // PENDING
void AdMenager::countTicketAd() {} // PENDING
void AdMenager::writeTicketLine() {} // PENDING

} // namespace pinvale
