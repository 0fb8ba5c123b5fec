#pragma once

#include "content/objects/ObjectShapes.h"
#include "platform/Platform.h"

namespace pinvale {
class LevelFrame;
struct userLevel;
} // namespace pinvale

namespace pinvale::content {

/// An empty level, laid out as `levelObjectLayout`: the classic frame, the exit and the ball holder. In play its walls
/// and exit collide, in the editor they can be touched, and in a miniature they are only drawn.
Ref<LevelFrame> makeLevelRoot(Ref<Object> parent, std::string name, ObjectUse use);

/// A level root as a slot for the builders: a feed's (`Play`) or a miniature.
std::shared_ptr<userLevel> makeLevelSlot(Ref<Object> parent, std::string name, ObjectUse use);

/// The large, faint number behind a level.
Ref<Text> makeBounceCounter(Ref<Object> parent, std::string name);

} // namespace pinvale::content
