#pragma once

#include "userlevels/MiniatureGrid.h"

namespace pinvale {

class GridTile;

namespace BackEnd {
struct UGCSpeedrun;
}

/// The grid of the published speedruns, under a card of the daily one. Both are built once.
class speedrunViewCreator : public MiniatureGrid {
public:
    static inline Ref<speedrunViewCreator> instance;

    Ref<GridTile> dailyCard; ///< The daily speedrun's manager binds its play button.
    Ref<Button> backToHomeButton;
    Ref<Button> speedrunsButton; ///< On the start screen.

    // On the start screen's button, one in place of the other.
    Ref<Object> startMenuSpeedrunsIcon;
    Ref<Object> startMenuLoadingAnimation;

    /// Looks up the daily speedrun, and the published ones unless they are known, and then opens.
    /// Adds `action`, with the click sound, for a touch that has not scrolled the grid.
    static void addGridTap(Button& button, Action action);

    void onStart() override;
    void TryOpenSpeedrunsView();
    void OpenSpeedrunsView();

protected:
    void fillTile(Object& tile, int index) override;

private:
    void showWaiting(bool waiting);
    void onDailyFound(std::shared_ptr<BackEnd::UGCSpeedrun> daily);
    void openBoard(std::shared_ptr<BackEnd::UGCSpeedrun> speedrun) const;

    bool speedrunsUISet = false;
};

} // namespace pinvale
