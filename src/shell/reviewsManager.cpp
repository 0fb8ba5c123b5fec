/*
 * Requests a ticket from the store and launches the prompt with it if one arrives.
 */
#include "shell/reviewsManager.h"

#include "platform/services/OutsideServices.h"

namespace pinvale {

void reviewsManager::RequestReview() {
    services().storeReview->request([](const Result<StoreReview::Ticket>& ticket) {
        if (ticket) services().storeReview->launch(*ticket);
    });
}

} // namespace pinvale
