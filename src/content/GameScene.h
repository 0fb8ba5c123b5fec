#pragma once

#include <vector>

#include "platform/scene/Scene.h"

namespace pinvale::content {

/// The game's scenes by index: the loader, then the game.
std::vector<SceneBuilder> gameScenes();

} // namespace pinvale::content
