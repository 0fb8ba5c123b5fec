// clang-format off
#include "shell/ChangeSprite.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void ChangeSprite::SetButtonSkin() {} // PENDING
void ChangeSprite::ChangeButtonSkin() {} // PENDING

} // namespace pinvale
