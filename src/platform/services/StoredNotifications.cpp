/*
 * Holds the reminders in memory and writes the whole list to its file after each change. The
 * constructor reads the list back, and the first update() then fires whatever fell due while the
 * game was not running.
 */
#include "platform/services/StoredNotifications.h"

#include "platform/core/Dates.h"
#include "platform/core/Log.h"
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

namespace pinvale {
namespace {

using Json = nlohmann::json;

constexpr std::string_view fileName = "notifications.json";

} // namespace

StoredNotifications::StoredNotifications(Folder& folder, const Clock& clock) : folder_(folder), clock_(clock) {
    try {
        for (const Json& entry : readJsonObject(folder_, fileName).value("scheduled", Json::array())) {
            const TimePoint fireTime = parseIso8601(entry.at("time").get<std::string>()).value();
            scheduled_.push_back({entry.at("channel"), entry.at("title"), entry.at("text"), fireTime});
        }
    } catch (const std::exception& error) {
        // One bad entry gives up the whole list, including the entries already read before it, and
        // the file is set aside under another name.
        scheduled_.clear();
        folder_.setAside(fileName, error.what());
    }
}

void StoredNotifications::schedule(const Notification& notification) {
    // Permission and channels are not saved, so both must be given again in each run before this
    // accepts anything; until then a notification is dropped silently. Entries loaded from the
    // file do not pass through here.
    if (!permitted_ || !channels_.contains(notification.channel)) return;
    scheduled_.push_back(notification);
    save();
}

void StoredNotifications::cancelScheduled() {
    scheduled_.clear();
    save();
}

void StoredNotifications::update() {
    // The clock is read once, so every entry is measured against the same moment; one due exactly
    // now fires.
    const auto fireIfDue = [now = clock_.now()](const Notification& notification) {
        if (notification.fireTime > now) return false;
        logging::info("reminder: {} {}", notification.title, notification.text);
        return true;
    };
    if (std::erase_if(scheduled_, fireIfDue) > 0) save();
}

void StoredNotifications::save() {
    Json entries = Json::array();
    for (const Notification& notification : scheduled_) {
        entries.push_back({{"channel", notification.channel},
                           {"title", notification.title},
                           {"text", notification.text},
                           {"time", formatDate(notification.fireTime, DateForm::Iso)}});
    }
    folder_.write(fileName, Json{{"scheduled", entries}}.dump(2) + "\n");
}

} // namespace pinvale
