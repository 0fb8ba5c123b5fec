#pragma once

#include <string>

namespace pinvale {

/// The server setting "reviewSettings".
struct ReviewSettings {
    std::string reviewID; ///< The catalog item that receives the players' ratings.
    int reviewTime = 0;   ///< Minutes. The prompt itself follows GameSettings::reviewTime.
};

} // namespace pinvale
