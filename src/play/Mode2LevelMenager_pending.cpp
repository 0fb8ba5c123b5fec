// clang-format off
#include "play/Mode2LevelMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Mode2LevelMenager::setSpeedrun(const BackEnd::UGCSpeedrun& speedrun) {} // PENDING
void Mode2LevelMenager::addSpeedrunLevel(const std::string& code, const std::string& displayName, const std::string& id) {} // PENDING
void Mode2LevelMenager::TryHint() {} // PENDING
void Mode2LevelMenager::Hint(int additionalHint) {} // PENDING
void Mode2LevelMenager::addHints(int amount) {} // PENDING
void Mode2LevelMenager::setHintDisplay() {} // PENDING
void Mode2LevelMenager::closeHintPanel() {} // PENDING
void Mode2LevelMenager::ActivateHintLines(LevelsSetting& level, int index) {} // PENDING
void Mode2LevelMenager::disableHints() {} // PENDING
void Mode2LevelMenager::startHints() {} // PENDING
void Mode2LevelMenager::updateHints() {} // PENDING
void Mode2LevelMenager::prepareHintTracks(LevelsSetting& level) {} // PENDING

} // namespace pinvale
