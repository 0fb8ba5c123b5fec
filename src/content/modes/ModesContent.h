#pragma once

#include "content/Stage.h"

namespace pinvale {
class Movement2;
}

// The pieces of the modes area.
namespace pinvale::content {

/// The controls and the dialogs of the speedruns and of the attempt and no-fail modes.
void buildRunPanels(Stage& stage, Movement2& play);

/// The way into each season's speedrun, on the last page of its levels.
void buildSeasonalRuns(Stage& stage, Movement2& play);

/// The countdown, the chaser and the finish line.
void buildRace(Stage& stage, Movement2& play);

/// The room, its panels, and the start screen's button to it.
void buildTutorial(Stage& stage);

} // namespace pinvale::content
