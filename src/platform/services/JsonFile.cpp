/*
 * Reads a file as a JSON object, so callers can look up keys without checking its shape.
 */
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

namespace pinvale {

nlohmann::json readJsonObject(Folder& folder, std::string_view name) {
    if (const auto text = folder.read(name)) {
        // Malformed text yields a discarded value instead of an exception, and is_object() is
        // false for it.
        nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
        if (parsed.is_object()) return parsed;
        folder.setAside(name, "not a JSON object");
    }
    return nlohmann::json::object();
}

} // namespace pinvale
