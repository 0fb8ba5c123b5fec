/*
 * Plays a timed ad without a network: load() arms it, show() starts the countdown and update()
 * runs it down. State changes at once, while the matching event waits in the answer queue. Queued
 * events hold a pointer to this object, so it must still exist when they are delivered.
 */
#include "platform/services/HouseAds.h"

#include "platform/services/AnswerQueue.h"

namespace pinvale {

void HouseAds::start(const std::string& /*sdkKey*/) {
    announce(AdEvent::Kind::Initialised);
}

void HouseAds::load(const std::string& /*unit*/) {
    loaded_ = true;
    announce(AdEvent::Kind::Loaded);
}

void HouseAds::show(const std::string& /*placement*/) {
    if (!isReady()) return announce(AdEvent::Kind::DisplayFailed);
    loaded_ = false;
    secondsLeft_ = duration;
    announce(AdEvent::Kind::Displayed);
    // It earns nothing, but counts as an impression all the same.
    answers_.post([this] {
        notify({AdEvent::Kind::RevenuePaid, {.network = "house", .unit = "house", .format = "rewarded", .amount = 0}});
    });
}

void HouseAds::closeEarly() {
    if (showing()) close();
}

void HouseAds::update(float realSeconds) {
    if (!showing()) return;
    secondsLeft_ -= realSeconds;
    if (secondsLeft_ > 0) return;
    // Queued before Hidden, so listeners learn of the reward first; closeEarly() goes straight to
    // close() and gives none.
    announce(AdEvent::Kind::Rewarded);
    close();
}

void HouseAds::close() {
    secondsLeft_ = 0;
    announce(AdEvent::Kind::Hidden);
}

void HouseAds::announce(AdEvent::Kind kind) {
    answers_.post([this, kind] { notify({kind}); });
}

} // namespace pinvale
