#pragma once

#include "platform/Platform.h"

namespace pinvale {

/// The pin board that pays the classic mode's daily reward.
class ClassicRewardManager : public Manager {
public:
    std::array<int, 20> rewards{}; ///< The coins on each pin.
};

} // namespace pinvale
