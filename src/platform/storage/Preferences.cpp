/*
 * Keeps a map of small typed values in memory and mirrors it to one JSON file in a folder. The
 * constructor loads the file, getters and setters then work on the map alone, and `changed_`
 * records whether the map may differ from what was last handed over for saving. The destructor
 * flushes through `folder_`, so the folder must outlive this object.
 */
#include "platform/storage/Preferences.h"

#include "platform/storage/Folder.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pinvale {
namespace {

constexpr std::string_view fileName = "preferences.json";

/// With float as its number type, 0.3f is written "0.3", and 2.0f as "2.0" so that it reads back as a float.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

std::string encode(const Preferences::Values& values) {
    Json object = Json::object();
    for (const auto& [key, value] : values)
        object[key] = std::visit([](const auto& held) { return Json(held); }, value);
    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw and lose the save.
    return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// All or nothing: a single null, boolean, array or nested object makes the whole file count as
// damaged.
std::optional<Preferences::Values> decode(const std::string& text) {
    const Json object = Json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    Preferences::Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            values[key] = value.get<float>();
        } else if (value.is_number_integer() && value == value.get<int>()) {
            // The comparison rejects integers that an int cannot hold: 3000000000 would come back
            // as -1294967296, which is not equal.
            values[key] = value.get<int>();
        } else {
            return std::nullopt;
        }
    }
    return values;
}

} // namespace

Preferences::Preferences(Folder& folder) : folder_(folder) {
    const auto text = folder_.read(fileName);
    if (!text) return;
    if (auto values = decode(*text)) {
        values_ = std::move(*values);
    } else {
        folder_.setAside(fileName, "not a JSON object of numbers and texts");
    }
}

Preferences::~Preferences() {
    flush();
}

template <class T>
const T* Preferences::find(std::string_view key) const {
    const auto entry = values_.find(key);
    // `get_if` gives null when the entry holds another kind, so a stored int 1 read as a float
    // yields the fallback.
    return entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::getText(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}

void Preferences::setFloat(std::string_view key, float value) {
    // JSON has neither infinity nor NaN, and one such value must not cost the player the whole file.
    constexpr float largest = std::numeric_limits<float>::max();
    set(key, std::isnan(value) ? 0.0f : std::clamp(value, -largest, largest));
}

void Preferences::setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

// Values of different kinds compare unequal, so int 1 is replaced by float 1.0. Storing an equal
// value leaves `changed_` alone and causes no save.
void Preferences::set(std::string_view key, Value value) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) {
        values_.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    changed_ = true;
}

bool Preferences::has(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_ = true;
}

void Preferences::clear() {
    values_.clear();
    changed_ = true;
}

void Preferences::flush() {
    if (!std::exchange(changed_, false)) return;
    // The lambda owns a copy of the map, so later changes, or the end of this object, cannot
    // affect what gets encoded.
    folder_.writeLater(fileName, [values = values_] { return encode(values); });
}

} // namespace pinvale
