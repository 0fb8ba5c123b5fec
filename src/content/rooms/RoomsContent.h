#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale::BackEnd {
class ChallangeManager;
class MatchmakingManager;
} // namespace pinvale::BackEnd

// The pieces of the rooms' area.
namespace pinvale::content {

/// With both its faces: matchmaking, and private rooms.
void buildVersusScreen(const Ui& layer, BackEnd::ChallangeManager& rooms, BackEnd::MatchmakingManager& matchmaking);
/// Creating a room, waiting in it, leaving it, and its results.
void buildRoomPanels(const Ui& layer, BackEnd::ChallangeManager& rooms);

} // namespace pinvale::content
