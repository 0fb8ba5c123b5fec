#pragma once

#include <span>

#include "levelformat/LevelDescription.h"
#include "platform/Platform.h"

namespace pinvale {

struct LevelFrame;
class movementBehaviour;
class MovementBehaviourV2;
class placableObject;

/// What a level is built for.
enum class BuildTarget {
    Play,      ///< The real level or a feed slot: objects are paired and their buttons reset.
    Sequence,  ///< The level-mode level: paired, but the buttons wait for the play controller's reset.
    Miniature, ///< Only looks right: nothing is paired, and what moves stands at the start of its path.
    Editor,    ///< Paths are only stored; pairing and links are left to the editor.
};

/// The objects of a level, each list in the order of their records.
struct BuiltObjects {
    Refs<placableObject> placables;
    Refs<movementBehaviour> movementBehaviours;
    Refs<MovementBehaviourV2> movementBehavioursV2;
    float performanceRating = 0;
};

/// Replaces whatever `frame` holds by `level`. `templates` has one entry for each type digit.
BuiltObjects buildLevel(const LevelDescription& level, LevelFrame frame, std::span<const Template> templates,
                        BuildTarget target);

} // namespace pinvale
