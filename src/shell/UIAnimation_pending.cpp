// clang-format off
#include "shell/UIAnimation.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void UIAnimation::StartAnimation() {} // PENDING
void UIAnimation::ResetAnimation() {} // PENDING
auto UIAnimation::IsVisible() const -> bool { return {}; } // PENDING
void UIAnimation::onEnable() {} // PENDING
void UIAnimation::onStart() {} // PENDING
void UIAnimation::onFrame() {} // PENDING
void UIAnimation::advance() {} // PENDING

} // namespace pinvale
