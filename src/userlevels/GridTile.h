#pragma once

#include "platform/Platform.h"

namespace pinvale {

struct userLevel;

/// What every tile of a MiniatureGrid has: the miniature of a level, and a caption with a button that opens it.
class GridTile : public Component {
public:
    enum class Style { Normal, Active, Locked };

    std::shared_ptr<struct userLevel> userLevel;
    Ref<Object> miniature; ///< Holds the level's root, and gives it its place and size on the tile.
    Ref<Button> playButton;
    Ref<Text> bounceText;
    Ref<Object> updateObject; ///< Says that the game is too old for it.
    Color normalColor;
    Color activeColor;
    Color lockedColor;

    /// An empty code gives an empty level.
    void buildMiniature(const std::string& code);
    void SetButtonStyle(Style style);
};

/// The caption of a collection.
class collectionUIPart : public GridTile {
public:
    Ref<Text> collectionNameText;
    Ref<Text> levelsText;
    Ref<Text> progressText;
    Ref<Image> progressFill;
};

/// The caption of a level.
class levelUIPart : public GridTile {
public:
    Ref<Text> levelNameText;
};

/// The caption of a published speedrun.
class SpeedrunUIPart : public GridTile {
public:
    Ref<Text> speedrunNameText;
    Ref<Text> levelsText;
    Ref<Button> scoresButton;
    Ref<Object> playIcon;
    Ref<Object> loadingAnimation; ///< Takes the icon's place while the levels are fetched.
};

} // namespace pinvale
