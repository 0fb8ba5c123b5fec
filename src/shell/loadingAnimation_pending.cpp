// clang-format off
#include "shell/loadingAnimation.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void loadingAnimation::onEnable() {} // PENDING
void loadingAnimation::onDisable() {} // PENDING
auto loadingAnimation::startBobs() -> Sequence { co_return; } // PENDING
auto loadingAnimation::bob(std::size_t index) -> Sequence { co_return; } // PENDING

} // namespace pinvale
