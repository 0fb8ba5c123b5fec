/*
 * Serves flags and numbers from a local file through the interface of a remote service. fetch()
 * reads the file into a staging map, activate() copies that into the live one, and lookups try the
 * live map before the defaults. Completion callbacks go through the answer queue, so none runs
 * inside the call that asked.
 */
#include "platform/services/FileRemoteSettings.h"

#include "platform/core/Log.h"
#include "platform/services/AnswerQueue.h"
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

namespace pinvale {
namespace {

constexpr std::string_view fileName = "remote-config.json";

template <class T>
std::optional<T> valueAs(const RemoteSettings::Value& value) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    const auto* whole = std::get_if<std::int64_t>(&value);
    // A whole number passes as a double, 3 as 3.0, but as a flag only when it is 0 or 1; 2 gives
    // nothing.
    if (whole && (!std::is_same_v<T, bool> || *whole == 0 || *whole == 1)) return static_cast<T>(*whole);
    return std::nullopt;
}

} // namespace

void FileRemoteSettings::checkAvailable(std::function<void(bool)> done) {
    answers_.post([done = std::move(done)] { done(true); });
}

void FileRemoteSettings::setDefaults(Values defaults, Done done) {
    defaults_ = std::move(defaults);
    answers_.post(std::move(done));
}

void FileRemoteSettings::fetch(Done done) {
    // Starting from an empty map drops keys that have left the file, and holding a map at all is
    // what lastFetchSucceeded() reports.
    Values& values = fetched_.emplace();
    const nlohmann::json file = readJsonObject(folder_, fileName);
    for (const auto& [key, value] : file.items()) {
        if (value.is_boolean()) {
            values[key] = value.get<bool>();
        } else if (value.is_number_integer()) {
            values[key] = value.get<std::int64_t>();
        } else if (value.is_number_float()) {
            values[key] = value.get<double>();
        } else {
            logging::warning("{}: \"{}\" is neither a flag nor a number", fileName, key);
        }
    }
    answers_.post(std::move(done));
}

void FileRemoteSettings::activate(Done done) {
    if (fetched_) active_ = *fetched_;
    answers_.post(std::move(done));
}

template <class T>
T FileRemoteSettings::lookUp(const std::string& key) const {
    // A live value of the wrong kind is logged and passed over: with 2 live and true as the
    // default, a flag reads true.
    for (const Values* values : {&active_, &defaults_}) {
        const auto entry = values->find(key);
        if (entry == values->end()) continue;
        if (const auto value = valueAs<T>(entry->second)) return *value;
        logging::warning("{}: \"{}\" holds the wrong kind of value", fileName, key);
    }
    return T{};
}

bool FileRemoteSettings::flag(const std::string& key) const {
    return lookUp<bool>(key);
}

std::int64_t FileRemoteSettings::wholeNumber(const std::string& key) const {
    return lookUp<std::int64_t>(key);
}

double FileRemoteSettings::number(const std::string& key) const {
    return lookUp<double>(key);
}

} // namespace pinvale
