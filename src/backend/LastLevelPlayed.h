#pragma once

#include <string>

namespace pinvale::BackEnd {

/// The last level played in the feeds or the editor.
struct LastLevelPlayed {
    std::string levelID; ///< Empty for a level that is not published.
    std::string code;
};

} // namespace pinvale::BackEnd
