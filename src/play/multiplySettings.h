#pragma once

#include <string>

namespace pinvale {

/// The server setting "multiplySettings": the two offers of the multiply room.
struct multiplySettings {
    int rate = 0; ///< Collection levels between offers.

    std::string text1;
    float factor1 = 0;
    int bounces1 = 0;
    float time1 = 0;

    std::string text2;
    float factor2 = 0;
    int bounces2 = 0;
    float time2 = 0;
};

} // namespace pinvale
