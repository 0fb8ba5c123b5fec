#pragma once

#include "userlevels/userLevel.h"

namespace pinvale {

/// The scenery that the feeds and the collection screen take turns to use: three levels stacked a screen apart
/// (`levelCreator::userLevels`), their cards, and the background that scrolls with them. The level in play is always
/// at the origin; after a slide the slots change roles and the camera jumps back.
class LevelSlots : public Manager {
public:
    static inline Ref<LevelSlots> instance;

    enum Place { Previous, Current, Next };

    Ref<Object> swipePageObjects; ///< All that the screens have in the world.
    Ref<Object> userLevelsHolder; ///< The three levels, within it.
    Ref<Object> contentPanel;     ///< All that they share on the screen.
    Ref<Object> swipePage;        ///< The three cards, within it.

    // The real ball and bounce number stay with the level in play; stand-ins sit on a neighbour that comes into view.
    Ref<Object> ballLouncher;
    Ref<Object> number;
    Ref<Object> fakeBall; ///< The selected skin sets its own.
    Ref<Text> fakeNumber;

    // The selected background sets these three.
    float screenHeight = 2 * Camera::defaultSize; ///< World units from one slot to the next.
    Refs<Object> backgroundParts;                 ///< The tile in view and its neighbour; empty if nothing scrolls.
    float backgroundCenterPos = 0;

    float cameraShift = 0; ///< The camera's height at rest.

    static userLevel& at(int place);

    /// Builds `level` into a slot and leaves that hidden. An unreadable code gives an empty level.
    void build(int place, std::shared_ptr<BackEnd::UGCLevel> level);
    /// Puts a slot's level where the slot stands, one screen apart, whatever it holds.
    void placeRoot(int place);
    /// Hands the current slot to the play controller and shows it; hides the ball if it holds a placeholder.
    void playCurrent();
    /// After a slide: `direction` is +1 when the next slot becomes the current one, and -1 for the previous.
    void rotate(int direction);

    void setOpen(bool open);
    /// Hides the levels, their cards and the ball while a list loads, and shows the first two again.
    void setContentShown(bool shown);
    void setBallShown(bool shown);

    /// Shows the neighbour in `direction` with the stand-ins on it, and hides the other.
    void reveal(int direction);
    void hideNeighbours();
    /// Moves the spare background tile to the side that comes into view.
    void extendBackground(int direction);

    /// Puts the camera `offset` world units below its place at rest.
    void placeCamera(float offset);
    /// Puts each card over its level.
    void placeCards();
};

} // namespace pinvale
