/*
 * Schedules a single delayed load of scene 1 when the component starts.
 */
#include "shell/Loader.h"

namespace pinvale {

void Loader::onStart() {
    constexpr float delay = 0.5f;
    constexpr int gameScene = 1;
    runAfter(delay, [] { loadScene(gameScene); });
}

} // namespace pinvale
