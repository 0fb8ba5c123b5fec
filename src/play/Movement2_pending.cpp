// clang-format off
#include "play/Movement2.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Movement2::playLevelOfTheDay(const BackEnd::UGCLevel& level) {} // PENDING
void Movement2::backFromLevelOfTheDay() {} // PENDING
void Movement2::playLevelChallangeLevel(const BackEnd::UGCLevel& level) {} // PENDING
void Movement2::QuitChallange() {} // PENDING
void Movement2::generateHintCode() {} // PENDING
void Movement2::createHintLines(LevelsSetting& level) {} // PENDING

} // namespace pinvale
