// clang-format off
#include "play/Mode2LevelMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Mode2LevelMenager::SetFirstLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) {} // PENDING
void Mode2LevelMenager::SetLevel(std::shared_ptr<LevelsSetting> level, int levelIndex, int Side) {} // PENDING
void Mode2LevelMenager::setLevelsNormal(int numOfLvls) {} // PENDING
void Mode2LevelMenager::OpenCollections() {} // PENDING
void Mode2LevelMenager::addHints(int amount) {} // PENDING

} // namespace pinvale
