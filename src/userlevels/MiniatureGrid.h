#pragma once

#include <deque>

#include "platform/Platform.h"

namespace pinvale {

/// A screen of tiles in two columns, in the world, which the player drags and throws up and down. Its tiles are built
/// one a frame, and appear together.
class MiniatureGrid : public Manager {
public:
    Ref<Object> background;     ///< All that it has in the world.
    Ref<Object> swipeTransform; ///< Within it: what scrolls, and the parent of the tiles.
    Ref<Object> panel;          ///< Its controls on the screen.
    Ref<Object> loadingAnimation;
    Template userLevelPrefab;

    Ref<Object> progressObject; ///< Holds the next two. All three are empty in a grid without progress.
    Ref<Text> progressText;
    Ref<Image> progressFill;

    // In units of getHight(), except for the offset.
    float rowPitch = 0.7f;
    float endMargin = 0.25f; ///< How far below the middle of the screen the last row stops.
    Vec2 centarPos{0};       ///< World units added to the place of every tile.

    float damping = 4;      ///< The share of a throw's speed that is lost in a second.
    float scrollSpeed = 12; ///< From the distance of a drag's last frames to the speed of its throw.

    bool isOpen() const { return panel->isActive(); }
    /// Hides the grid, and leaves it to the caller to show something else. A build goes on.
    void DeactivateView();
    void GoBackToHome();

    /// World units that the grid has moved since the touch began.
    float GetScrollDistance() const { return std::abs(height() - startPos); }
    /// The touch has not moved the grid, so a button that it ends on was meant.
    bool wasTap() const { return GetScrollDistance() <= 0.01f; }

    void onFrame() override;

protected:
    /// Shows the grid in place of the start screen, as it was left.
    void show();
    void showBusy(bool busy);
    void showProgress(int done, int total);

    /// Starts building `count` tiles, with the row of the tile at `focus` in the middle of the screen.
    void build(int count, int focus = 0);
    /// Ends a build, and destroys the tiles.
    void clear();
    /// Those that are built so far.
    const Refs<Object>& tiles() const { return tiles_; }

    virtual void fillTile(Object& tile, int index) = 0;
    /// Brings the marks of the tiles and the progress up to date.
    virtual void refresh() {}

private:
    static float getHight();
    static float getWidth();
    Vec2 placeOf(int index) const;
    Sequence addTiles(int count);

    float height() const { return swipeTransform->localPosition().y; }
    void scrollTo(float y);
    void followDrag();
    void takeVelocity();
    void coast();

    Refs<Object> tiles_;
    SequenceId build_{};
    float highest_ = 0; ///< How far the grid scrolls up.

    bool isDragging = false;
    float startPos = 0;
    float lastPointerY_ = 0;
    std::deque<float> positionHistory;
    float scrollVelocity = 0; ///< World units a second.
};

} // namespace pinvale
