/*
 * Turns events, user properties and ad revenue into one record shape, which append() writes as a
 * line of JSON after moving a full file aside.
 */
#include "platform/services/EventJournal.h"

#include "platform/core/Dates.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace pinvale {

void EventJournal::setUserProperty(const std::string& name, const std::string& value) {
    append("property", {name, {{"value", value}}});
}

void EventJournal::logAdRevenue(const std::string& network, const std::string& currency, double amount) {
    append("adRevenue", {network, {{"currency", currency}, {"amount", amount}}});
}

void EventJournal::append(const char* kind, const AnalyticsEvent& event) {
    using Json = nlohmann::ordered_json;
    Json entry{{"time", formatDate(clock_.now(), DateForm::Iso)}, {kind, event.name}, {"parameters", Json::object()}};
    for (const auto& [name, value] : event.parameters) {
        entry["parameters"][name] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path_, error);
    // At the default limit of 1048576, a file of 1048500 bytes and a line of 100 cause a rename
    // first; a missing file sets the error and skips it.
    if (!error && size + line.size() > maxBytes_) std::filesystem::rename(path_, path_.string() + ".1", error);
    std::ofstream(path_, std::ios::app) << line;
}

} // namespace pinvale
