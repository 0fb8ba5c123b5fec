#pragma once

#include "platform/services/Analytics.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/LocalSettings.h"
#include "platform/services/Notifications.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/StoreReview.h"

#include <memory>

namespace pinvale {

class DataFolder;

/// Every outside service but the online backend. A test may put in its own before the scene is built.
struct OutsideServices {
    /// All three must outlive this.
    OutsideServices(DataFolder& data, const Clock& clock, AnswerQueue& answers);

    /// Call it before the frame's answers are delivered: an ad's reward then arrives before game time moves again.
    void update(float realSeconds);

    LocalSettings settings;
    std::unique_ptr<RemoteSettings> remoteSettings;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Attribution> attribution;
    std::unique_ptr<RewardedAds> ads;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<StoreReview> storeReview;
};

} // namespace pinvale
