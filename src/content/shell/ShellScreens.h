#pragma once

#include "content/Stage.h"

namespace pinvale {
class GameStarter;
class SoundMaker;
} // namespace pinvale

namespace pinvale::content {

/// The night sky over the whole screen, which also stops the pointer.
Ref<Object> addNightBackdrop(Ref<Object> parent);

void buildLoadingScreen(Stage& stage, GameStarter& starter);
void buildSoundSources(SoundMaker& sounds);

} // namespace pinvale::content
