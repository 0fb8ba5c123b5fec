// clang-format off
#include "backend/NicknamePanel.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale::BackEnd {

void NicknamePanel::allowConfirm(bool allowed) {} // PENDING
void NicknamePanel::onWake() {} // PENDING
void NicknamePanel::clearInput() {} // PENDING

} // namespace pinvale::BackEnd
