// clang-format off
#include "play/Mode2LevelMenager.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void Mode2LevelMenager::onStart() {} // PENDING
void Mode2LevelMenager::onStep() {} // PENDING
void Mode2LevelMenager::onFrame() {} // PENDING
void Mode2LevelMenager::setLevelsNormal(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setLevelsHalloween(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setLevelsChristmas(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setBestOfLevels(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setBestOfLevelsHardest(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setBestOfLevelsSatisfying(int numOfLvls) {} // PENDING
void Mode2LevelMenager::setBestOfLevelsAttractive(int numOfLvls) {} // PENDING
void Mode2LevelMenager::leaveSeason() {} // PENDING
auto Mode2LevelMenager::listEntry(int index) const -> std::shared_ptr<LevelsSetting> { return {}; } // PENDING
auto Mode2LevelMenager::returnSufix() const -> std::string { return {}; } // PENDING
auto Mode2LevelMenager::getCurrentLevel() const -> std::shared_ptr<LevelsSetting> { return {}; } // PENDING
auto Mode2LevelMenager::getPreviousLevelObject() const -> Ref<Object> { return {}; } // PENDING
auto Mode2LevelMenager::levelHasCode() const -> bool { return {}; } // PENDING
auto Mode2LevelMenager::SetFirstLevel(std::shared_ptr<LevelsSetting> level, int SelectedLevel) -> bool { return {}; } // PENDING
auto Mode2LevelMenager::SetLevel(std::shared_ptr<LevelsSetting> level, int levelIndex, int Side) -> bool { return {}; } // PENDING
void Mode2LevelMenager::makeACopy() {} // PENDING
void Mode2LevelMenager::makeACopyLevelMode() {} // PENDING
void Mode2LevelMenager::putLevelInPlace() {} // PENDING
void Mode2LevelMenager::ResetLevelPosition() {} // PENDING
void Mode2LevelMenager::resetSpiderLauncher() {} // PENDING
auto Mode2LevelMenager::getSideFromBallPosition(Vec2 ballExitPos) -> int { return {}; } // PENDING
void Mode2LevelMenager::OpenCollections() {} // PENDING
void Mode2LevelMenager::setCurrentCollection() {} // PENDING
void Mode2LevelMenager::ChangeCollection(int dir, bool save) {} // PENDING
void Mode2LevelMenager::NextCollectionPrefs() {} // PENDING
auto Mode2LevelMenager::GetCurrentCollection() const -> std::shared_ptr<LevelCollection> { return {}; } // PENDING
auto Mode2LevelMenager::GetNextCollection() const -> std::shared_ptr<LevelCollection> { return {}; } // PENDING
auto Mode2LevelMenager::GetCurrentCollectionIndex() const -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetCollectionFirstLevelIndex(int index) const -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetTotalLevelsCount() const -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetCurrentBonus() const -> float { return {}; } // PENDING
auto Mode2LevelMenager::GetMaxBonus() const -> float { return {}; } // PENDING
auto Mode2LevelMenager::isCollectionSolved(const LevelCollection& collection) -> bool { return {}; } // PENDING
auto Mode2LevelMenager::GetCurrentLevelIndex(const LevelCollection& levelCollection) -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetCollectionProgressLevels(const LevelCollection& levelCollection) -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetCollectionProgressCoins(const LevelCollection& levelCollection) -> int { return {}; } // PENDING
auto Mode2LevelMenager::GetSpeedrunLevels() const -> const LevelSettings& { throw std::logic_error("not built yet"); } // PENDING
void Mode2LevelMenager::TryHint() {} // PENDING
void Mode2LevelMenager::Hint(int additionalHint) {} // PENDING
void Mode2LevelMenager::addHints(int amount) {} // PENDING
void Mode2LevelMenager::setHintDisplay() {} // PENDING
void Mode2LevelMenager::closeHintPanel() {} // PENDING
void Mode2LevelMenager::ActivateHintLines(LevelsSetting& level, int index) {} // PENDING
void Mode2LevelMenager::disableHints() {} // PENDING
void Mode2LevelMenager::setLevels(const LevelSettings& levels, int numOfLvls) {} // PENDING
void Mode2LevelMenager::setLevelsOnlyCode(const std::vector<std::string>& levels, int numOfLvls, std::string suffix) {} // PENDING
void Mode2LevelMenager::markCurrentLevelSolved() {} // PENDING
auto Mode2LevelMenager::buildEntry(const std::shared_ptr<LevelsSetting>& entry, int index, std::optional<int> slideSide) -> bool { return {}; } // PENDING
void Mode2LevelMenager::placeLevel(LevelsSetting& level, Vec3 position) {} // PENDING
void Mode2LevelMenager::slide() {} // PENDING
void Mode2LevelMenager::endSlide() {} // PENDING
void Mode2LevelMenager::handOverSlide() {} // PENDING
void Mode2LevelMenager::showPresent(int levelIndex, Vec3 position) {} // PENDING
void Mode2LevelMenager::openPresent() {} // PENDING
auto Mode2LevelMenager::standingLevel(int index) const -> std::shared_ptr<LevelsSetting> { return {}; } // PENDING
void Mode2LevelMenager::startCollections() {} // PENDING
void Mode2LevelMenager::showOnCard(int index) {} // PENDING
auto Mode2LevelMenager::collectionAt(int index) const -> std::shared_ptr<LevelCollection> { return {}; } // PENDING
auto Mode2LevelMenager::firstIncompleteCollection() const -> std::optional<int> { return {}; } // PENDING
void Mode2LevelMenager::startHints() {} // PENDING
void Mode2LevelMenager::updateHints() {} // PENDING
void Mode2LevelMenager::prepareHintTracks(LevelsSetting& level) {} // PENDING

} // namespace pinvale
