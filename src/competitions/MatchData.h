#pragma once

#include <string>
#include <utility>
#include <vector>

namespace pinvale::BackEnd {

/// The server setting "matchSettings". Times are seconds.
struct MatchData {
    bool matchEnabled = false;
    std::vector<std::pair<std::string, int>> matches; ///< Queue name and entry fee, in the order they are offered.
    float pollTime = 0;
    float joinTime = 0;     ///< The joiner's extra delay.
    float maxStartTime = 0; ///< The start window of a matched room.
};

} // namespace pinvale::BackEnd
