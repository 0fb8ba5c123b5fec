// clang-format off
#include "levelcode/levelCreator.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

// The members defined here have empty bodies, so a call returns at once and leaves the creator and
// its level as they were. The two with a result give a value-initialised one whatever is passed
// in: `touchLinkPanels` answers false, so a caller sees no touch as handled, and `grabKeyframe`
// returns a default-made `Ref`. The parameters keep their names though no body reads them, which
// is why the unused-parameter warning is switched off above. They share no state and need no order
// of calls.
void levelCreator::OpenConnectPanel() {} // PENDING
void levelCreator::ChangeConnectionStyle() {} // PENDING
auto levelCreator::touchLinkPanels(const Refs<Collider>& touched) -> bool { return {}; } // PENDING
void levelCreator::OpenConnectToParentPanel() {} // PENDING
void levelCreator::OpenMoveCenterPanel() {} // PENDING
void levelCreator::dragGroupCenter() {} // PENDING
void levelCreator::DisconnectParentObject(Ref<class placableParent> group, Ref<placableObject> member) {} // PENDING
void levelCreator::touchSyncPanel(const Refs<Collider>& touched) {} // PENDING
void levelCreator::fadeSyncText() {} // PENDING
void levelCreator::activateAnimatePanel() {} // PENDING
auto levelCreator::grabKeyframe(Ref<Object> pick, const Refs<Collider>& touched) -> Ref<Object> { return {}; } // PENDING
void levelCreator::followKeyframe() {} // PENDING
void levelCreator::releaseKeyframe(Ref<Object> grab) {} // PENDING
void levelCreator::guardPathEditor() {} // PENDING
void levelCreator::editMovement() {} // PENDING
void levelCreator::deleteMovement() {} // PENDING
void levelCreator::addPointHandle(placableObject& placable, int index) {} // PENDING
void levelCreator::removeLastPointHandle() {} // PENDING
void levelCreator::showPointPathModes(const placableObject& placable) {} // PENDING
void levelCreator::MoveAllPoints(Ref<placableObject> placable, Vec3 move, bool showRotator) {} // PENDING
void levelCreator::RotateAllPoints(Ref<placableObject> placable) {} // PENDING
void levelCreator::ScaleAllPoints(Ref<placableObject> placable) {} // PENDING
void levelCreator::activateRotatePanel() {} // PENDING

} // namespace pinvale
