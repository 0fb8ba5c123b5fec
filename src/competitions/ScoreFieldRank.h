#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// One row of the rank board: a row of scores whose score is XP, shortened as coins are.
class ScoreFieldRank : public Component {
public:
    void setScoreField(int position, const std::string& username, int xp, bool myScore);
};

} // namespace pinvale
