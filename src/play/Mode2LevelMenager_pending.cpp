// clang-format off
#include "play/Mode2LevelMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Mode2LevelMenager::setSpeedrun(const BackEnd::UGCSpeedrun& speedrun) {} // PENDING
void Mode2LevelMenager::addSpeedrunLevel(const std::string& code, const std::string& displayName, const std::string& id) {} // PENDING

} // namespace pinvale
