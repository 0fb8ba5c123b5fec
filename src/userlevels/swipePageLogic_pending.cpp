// clang-format off
#include "userlevels/swipePageLogic.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void swipePageLogic::OnLevelSolved() {} // PENDING
void swipePageLogic::lockUnlock(bool withSound, bool manual) {} // PENDING
void swipePageLogic::saveCurrentCode() {} // PENDING
void swipePageLogic::saveCurrentCodeLevelCreator() {} // PENDING
void swipePageLogic::deactivateAllLoadingScreens() {} // PENDING
void swipePageLogic::deactivateLoadingScreensLevelCreator() {} // PENDING
void swipePageLogic::setNicknameTexts() {} // PENDING
void swipePageLogic::activateSwipePageUI() {} // PENDING
void swipePageLogic::OpenUserLevelsPage(bool refresh) {} // PENDING
void swipePageLogic::goToMyAccountFromPost() {} // PENDING

} // namespace pinvale
