#pragma once

#include "content/Stage.h"
#include "content/kit/Ui.h"

namespace pinvale {
struct BusyLook;
}

namespace pinvale::content {

void buildLeaderboards(Stage& stage);
void wireLeaderboards(Stage& stage);
void buildStreaks(Stage& stage);
void wireStreaks();
void buildPicks(Stage& stage);

/// A screen that keeps presses from the launcher behind it.
Screen addBoardScreen(const Ui& layer, const std::string& name, const std::string& title);

/// Gives the button a spinner, which `look` shows in place of its icon.
Ref<Button> withSpinner(Ref<Button> button, BusyLook& look);

/// Runs `action` unless the touch has scrolled the speedrun grid.
Ref<Button> onGridTap(Ref<Button> button, Action action);

} // namespace pinvale::content
