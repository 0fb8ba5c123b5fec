// clang-format off
#include "levelcode/levelCreator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void levelCreator::validateLevel() {} // PENDING
void levelCreator::nextLevel() {} // PENDING
void levelCreator::backToLevelCodeMenu() {} // PENDING
void levelCreator::writeAndSave(bool solved) {} // PENDING
void levelCreator::setSolvedPanelCreative() {} // PENDING
void levelCreator::activatePublishButton2() {} // PENDING

} // namespace pinvale
