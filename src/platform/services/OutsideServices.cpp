/*
 * Builds the set of outside services from the data folder, the clock and the answer queue, and
 * passes each frame's time on to the ads and the notifications.
 */
#include "platform/services/OutsideServices.h"

#include "platform/services/EventJournal.h"
#include "platform/services/FileRemoteSettings.h"
#include "platform/services/HouseAds.h"
#include "platform/services/StoredNotifications.h"
#include "platform/storage/DataFolder.h"

namespace pinvale {

OutsideServices::OutsideServices(DataFolder& data, const Clock& clock, AnswerQueue& answers)
    : settings(LocalSettings::load(data.shared())),
      remoteSettings(std::make_unique<FileRemoteSettings>(data.shared(), answers)),
      analytics(std::make_unique<EventJournal>(data.path() / "analytics.jsonl", clock)),
      attribution(std::make_unique<EventJournal>(data.path() / "attribution.jsonl", clock)),
      ads(std::make_unique<HouseAds>(answers)),
      notifications(std::make_unique<StoredNotifications>(data.shared(), clock)),
      storeReview(std::make_unique<NoStoreReview>(answers)) {}

void OutsideServices::update(float realSeconds) {
    // This is real time, not game time, because game time stands still while an ad is showing and
    // the ad's countdown would stop with it.
    ads->update(realSeconds);
    notifications->update();
}

} // namespace pinvale
