/*
 * Makes list entries from bare codes and finds the parts of a level once its object is built.
 */
#include "play/LevelsSetting.h"

#include "levelcode/LevelFrame.h"

namespace pinvale {

std::shared_ptr<LevelsSetting> LevelsSetting::fromCode(std::string code) {
    auto level = std::make_shared<LevelsSetting>();
    level->code = std::move(code);
    return level;
}

// LevelObject must be set already. RedWall comes before the handles and the laser, which are its
// children.
void LevelsSetting::resolveParts() {
    namespace layout = levelObjectLayout;
    BallPosition = LevelObject->child(layout::BallHolder);
    RedWall = LevelObject->child(layout::RedWallHolder)->child(layout::Barrier);
    RHandle = RedWall->child(layout::RightHandle);
    LHandle = RedWall->child(layout::LeftHandle);
    Laser = RedWall->child(layout::Laser);
}

} // namespace pinvale
