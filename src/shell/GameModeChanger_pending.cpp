// clang-format off
#include "shell/GameModeChanger.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// A program may define each of these members once, so this file and GameModeChanger.cpp cannot
// both be linked into it.
void GameModeChanger::ChangeGameMode(int mode) {} // PENDING
// The braces make a value-initialised bool, which is false whatever `panels` holds.
auto GameModeChanger::allPanelsDisabled() const -> bool { return {}; } // PENDING
void GameModeChanger::activateHalloween(bool on) {} // PENDING
void GameModeChanger::activateChristmas(bool on) {} // PENDING
void GameModeChanger::setHalloween() {} // PENDING
void GameModeChanger::DisabeleSpiders(int direction) {} // PENDING
void GameModeChanger::DisabeleBloodWall(int direction) {} // PENDING
void GameModeChanger::goToTrophyView() {} // PENDING
void GameModeChanger::goBackToStart() {} // PENDING
void GameModeChanger::openTrophyPanel() {} // PENDING
void GameModeChanger::closeTrophyPanel() {} // PENDING
void GameModeChanger::setSpeedrunPanel() {} // PENDING
void GameModeChanger::openRangeSelection() {} // PENDING
void GameModeChanger::openRangeSelectionFailCount() {} // PENDING
void GameModeChanger::openSpeedGoBackPopUp() {} // PENDING
void GameModeChanger::openAttemptPopUp() {} // PENDING
void GameModeChanger::openNoFailPopUp() {} // PENDING
void GameModeChanger::openSpeedrunYayPopUp() {} // PENDING
void GameModeChanger::openCodePopUp() {} // PENDING
void GameModeChanger::onStart() {} // PENDING
void GameModeChanger::onFrame() {} // PENDING
// Motion is a private nested type. It can be named unqualified here because the parameter list
// follows the class name.
void GameModeChanger::open(Motion& motion, Object& panel) {} // PENDING
void GameModeChanger::scale(Motion& motion, Object& panel, Object& card, float fullScale) const {} // PENDING

} // namespace pinvale
