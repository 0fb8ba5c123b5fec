/*
 * Subscribes to the ad service at start and passes on the revenue of RevenuePaid events, and of no
 * others, to the derived class.
 */
#include "shell/AdRevenueListener.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {

// A derived class that overrides this must call it, or it hears of no revenue.
void AdRevenueListener::onStart() {
    services().ads->addListener([self = Ref(this)](const AdEvent& event) {
        if (self && event.kind == AdEvent::Kind::RevenuePaid) self->onRevenuePaid(event.revenue);
    });
}

} // namespace pinvale
