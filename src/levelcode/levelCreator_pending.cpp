// clang-format off
#include "levelcode/levelCreator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

auto levelCreator::writeCode() -> bool { return {}; } // PENDING
auto levelCreator::isCodeValid(std::string_view codeSample) -> bool { return {}; } // PENDING
auto levelCreator::isCodeValid() -> bool { return {}; } // PENDING
auto levelCreator::isCodeNewVersion(std::string_view codeSample) -> bool { return {}; } // PENDING
auto levelCreator::readSide(std::string_view codeSample) -> int { return {}; } // PENDING
auto levelCreator::CompressText(std::string_view text) -> std::string { return {}; } // PENDING
auto levelCreator::DecompressText(std::string_view compressedText) -> Result<std::string> { throw std::logic_error("not built yet"); } // PENDING
auto levelCreator::getCodeFromPosition(Vec2 pos) -> std::string { return {}; } // PENDING
auto levelCreator::getPositionFromCode(std::string_view positionCode) -> Vec2 { return {}; } // PENDING
auto levelCreator::readCode(std::string_view levelCode, int levelIndex) -> bool { return {}; } // PENDING
auto levelCreator::readLevelLevelMode(int levelIndex, std::string_view levelCode, bool first, int slideSide, int levelSide) -> bool { return {}; } // PENDING
auto levelCreator::readCodeJustSprites(std::string_view levelCode, userLevel& slot) -> std::optional<int> { return {}; } // PENDING
void levelCreator::setPerformanceRating(float rating) {} // PENDING
void levelCreator::placeFieldCorners(float scale) {} // PENDING
auto levelCreator::describeLevel() -> LevelDescription { return {}; } // PENDING
auto levelCreator::parseCode(std::string_view levelCode) -> std::optional<LevelDescription> { return {}; } // PENDING
auto levelCreator::openCode(std::string_view levelCode) -> std::optional<LevelDescription> { return {}; } // PENDING
void levelCreator::playRealLevel() {} // PENDING

} // namespace pinvale
