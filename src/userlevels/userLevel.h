#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct LevelsSetting;

namespace BackEnd {
struct UGCLevel;
}

/// A place that level codes are built into: a play slot of the feeds, or a miniature.
struct userLevel {
    Ref<Object> userlevel; ///< The level's root.

    // Its frame and objects, which the builders build into
    std::array<Ref<Object>, 5> walls;
    Ref<Object> classicWallsHolder, prefabWallsHolder, trianglesHolder;
    Ref<Object> helperWallL, helperWallR;
    Ref<Object> redWall, laser;
    Ref<Object> ballHolderTransform, obstacleHolder;
    Refs<Object> prefabWalls;
    Ref<Object> selectedWall;
    Template wallPrefab; ///< A miniature's walls are only drawn.
    std::string code;    ///< The raw code last built here.

    // Only in a play slot

    std::shared_ptr<LevelsSetting> levelsSetting;
    std::shared_ptr<BackEnd::UGCLevel> level; ///< The entry that it shows.
    int indexInList = 0;                      ///< Where that entry stands in the list on screen.

    Ref<Object> levelPanel; ///< The card: a screen-space panel that follows the root, and holds all that follows.
    Ref<Text> prizeText;    ///< Its parent is the prize holder, which is shown as a whole and where coins start.
    Ref<Text> prizeTitleText;
    Ref<Object> solvedBadgeCollections;

    // The card in the feeds
    Ref<Text> usernameText;
    Ref<Text> likeText;
    Ref<Button> likeButton, userButton, deleteButton, saveButton, reportButton, moderateButton;

    // The card in a collection
    Ref<Text> levelNameText;
    Ref<Text> levelCreditsText;
    Ref<Object> lockObject;

    Ref<Object> prizeHolder() const { return prizeText->object()->parent(); }

    /// Hides every part of the card, for a screen to show those that it uses.
    void clearCard() const;
    void showPrize(double prize) const;
    /// Shows or hides the level together with its card.
    void setShown(bool shown) const;
};

} // namespace pinvale
