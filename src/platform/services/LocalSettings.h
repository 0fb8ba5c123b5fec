#pragma once

#include <string>

namespace pinvale {

class Folder;

/// What the operator of a copy may set in settings.json, under the names of these fields.
struct LocalSettings {
    static LocalSettings load(Folder& folder);

    std::string termsUrl;     ///< By default the page shipped with the game.
    std::string privacyUrl;   ///< By default the page shipped with the game.
    std::string communityUrl; ///< Empty hides the community buttons.
    std::string adSdkKey;
    std::string adUnitId;
};

} // namespace pinvale
