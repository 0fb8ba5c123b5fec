#pragma once

#include "content/objects/ObjectShapes.h"
#include "platform/Platform.h"

namespace pinvale {
struct LevelFrame;
class levelCreator;
struct userLevel;
} // namespace pinvale

namespace pinvale::content {

/// An empty level into `frame`, laid out as `levelObjectLayout`: the classic frame, the exit and the ball holder. In
/// play its walls and exit collide, in the editor they can be touched, and in a miniature they are only drawn.
void makeLevelRoot(Ref<Object> parent, std::string name, ObjectUse use, LevelFrame frame);

/// The real level, the level-mode level and the editor's level of `creator`, whose start they give.
void makeLevelRoots(Ref<Object> parent, levelCreator& creator);

/// A level root as a slot for the builders: a feed's (`Play`) or a miniature. It starts as the real level does.
std::shared_ptr<userLevel> makeLevelSlot(Ref<Object> parent, std::string name, ObjectUse use);

/// The large, faint number behind a level.
Ref<Text> makeBounceCounter(Ref<Object> parent, std::string name);

} // namespace pinvale::content
