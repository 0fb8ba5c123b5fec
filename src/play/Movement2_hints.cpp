/*
 * Writes the recorded path of the ball as a hint code, and builds hint sprites from the code of a
 * level. Paths are stored relative to the level's transform, and the tracks are placed in the
 * local space of its Hints child.
 */
#include "play/Movement2.h"

#include "levelcode/LevelFrame.h"
#include "levelcode/levelCreator.h"
#include "play/HintCode.h"
#include "play/Mode2LevelMenager.h"

namespace pinvale {

void Movement2::generateHintCode() {
    // Only the path of a level on test is ever published.
    if (!levelCreator->creator) return;
    const Vec2 origin = Level2Sc->returnLevelTransform()->position();
    // A copy is shifted, so collisionPoints keep their own coordinates.
    std::vector<Vec2> path = collisionPoints;
    for (Vec2& point : path) point -= origin;
    levelCreator->hintCode = hintcode::write(path);
}

void Movement2::createHintLines(LevelsSetting& level) {
    currentHints = level.LevelObject->child(levelObjectLayout::Hints);
    // Old sprites and their entries in HintTracks go together, so building the hints again leaves
    // no duplicates.
    currentHints->destroyChildren();
    level.HintTracks.clear();

    for (const auto& [from, to] : hintcode::legsFromExit(level.hintCode)) {
        const auto track = level.HintTracks.emplace_back(currentHints->addChild("Hint"));
        track->hide();
        // The track sits at the middle of its leg: from (0, 0) to (4, 0) it is placed at (2, 0),
        // with a sprite 4 * hintUnits long.
        track->setLocalPosition((from + to) / 2.f);
        track->setLocalAngle(angleOf(from - to));
        instantiate(hintObject, track)->get<Sprite>()->size = {hintUnits * glm::distance(from, to), hintThickness};
    }
}

} // namespace pinvale
