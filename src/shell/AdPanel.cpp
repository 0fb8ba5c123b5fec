/*
 * Copies the ad service's state onto the panel on every real frame, and passes the close button on
 * to the service.
 */
#include "shell/AdPanel.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {

void AdPanel::onStart() {
    closeButton->onClick.add([] { services().ads->closeEarly(); });
}

void AdPanel::onRealFrame() {
    const RewardedAds& ads = *services().ads;
    // Taken only while the panel is still hidden, so during an ad it keeps the length that the
    // progress bar is measured against.
    if (!panel->isActive()) length_ = ads.secondsLeft();
    panel->setActive(ads.showing());
    if (!ads.showing()) return;
    progress->fillAmount = fractionBetween(length_, 0, ads.secondsLeft());
    // Rounded up, so 0.2 seconds left still shows as 1.
    secondsText->text = fmt::format("{}", std::ceil(ads.secondsLeft()));
}

} // namespace pinvale
