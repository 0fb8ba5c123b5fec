#pragma once

namespace pinvale {

/// The server setting "dailySpeedrunRewards": coins by place on the daily board.
struct PrizeTable {
    int firstPlace = 0;
    int secondPlace = 0;
    int thirdPlace = 0;
    int top10 = 0;
};

} // namespace pinvale
