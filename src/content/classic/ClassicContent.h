#pragma once

#include "competitions/RecordBar.h"
#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale {
class ClassicRewardManager;
class MovementScript;
} // namespace pinvale

// The pieces of the classic area.
namespace pinvale::content {

/// The room, with the ball and the controller on it.
Ref<MovementScript> buildClassicRoom(Ref<Object> world);

/// Returns the dialog that leads into the mode.
Ref<Object> buildClassicMenu(Stage& stage, MovementScript& classic);
void buildClassicPanels(Stage& stage, MovementScript& classic);
/// Of double or nothing and of the multiply room.
void buildStakePanels(Stage& stage, MovementScript& classic);
void buildPinBoard(Stage& stage, Ref<Object> world, MovementScript& classic, ClassicRewardManager& board);

RecordBar addRecordBar(const Ui& card);

} // namespace pinvale::content
