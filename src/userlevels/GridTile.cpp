/*
 * Builds a level's miniature on a tile and colours the tile's play button. The miniature is moved
 * and resized for the build, then put back.
 */
#include "userlevels/GridTile.h"

#include "levelcode/levelCreator.h"
#include "userlevels/SwipeList.h"
#include "userlevels/userLevel.h"

namespace pinvale {

void GridTile::buildMiniature(const std::string& code) {
    // Levels are built at the origin and at full size.
    const Vec3 place = miniature->localPosition();
    const Vec3 scale = miniature->localScale();
    miniature->setLocalScale(1);
    miniature->setPosition(Vec3(0));

    levelCreator& creator = *levelCreator::instance;
    const auto bounceCount = code.empty() ? std::nullopt : creator.readCodeJustSprites(code, *userLevel);
    // A code that is empty or cannot be read gets the placeholder level, and the caption then
    // shows 0.
    if (!bounceCount) creator.readCodeJustSprites(placeholderLevelCode(), *userLevel);
    bounceText->text = std::to_string(bounceCount.value_or(0));

    // Restored only after the last build, which would otherwise run at the tile's size and place.
    miniature->setLocalScale(scale);
    miniature->setLocalPosition(place);
}

void GridTile::SetButtonStyle(Style style) {
    playButton->face->color = style == Style::Active ? activeColor : style == Style::Locked ? lockedColor : normalColor;
}

} // namespace pinvale
