// clang-format off
#include "play/LevelsSetting.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto LevelsSetting::fromCode(std::string code) -> std::shared_ptr<LevelsSetting> { return {}; } // PENDING
void LevelsSetting::resolveParts() {} // PENDING

} // namespace pinvale
