/*
 * Reads the operator's settings and fills each gap with the address of a shipped page or with
 * empty text.
 */
#include "platform/services/LocalSettings.h"

#include "platform/core/Paths.h"
#include "platform/core/Strings.h"
#include "platform/services/JsonFile.h"

#include <nlohmann/json.hpp>

namespace pinvale {
namespace {

std::string shippedPage(std::string_view name) {
    std::string path = (assetPath("pages") / name).string();
    // The percent sign must go first: "a b" becomes "a%20b", which a later pass over "%" would
    // turn into "a%2520b".
    for (const auto& [raw, escaped] : {std::pair{"%", "%25"}, {" ", "%20"}, {"#", "%23"}, {"?", "%3F"}}) {
        path = replaceAll(path, raw, escaped);
    }
    return "file://" + path;
}

} // namespace

LocalSettings LocalSettings::load(Folder& folder) {
    const nlohmann::json file = readJsonObject(folder, "settings.json");
    const auto text = [&](const char* key, const std::string& fallback = {}) {
        const auto entry = file.find(key);
        // A value that is not a string counts as absent, but an empty string is kept and does not
        // bring in the fallback.
        return entry != file.end() && entry->is_string() ? entry->get<std::string>() : fallback;
    };
    return {.termsUrl = text("termsUrl", shippedPage("terms.html")),
            .privacyUrl = text("privacyUrl", shippedPage("privacy.html")),
            .communityUrl = text("communityUrl"),
            .adSdkKey = text("adSdkKey"),
            .adUnitId = text("adUnitId")};
}

} // namespace pinvale
