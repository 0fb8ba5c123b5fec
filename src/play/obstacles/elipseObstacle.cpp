/*
 * Paints an elliptic wall in the current wall colour and enrols it in the list that `DarkMode`
 * keeps.
 */
#include "play/obstacles/elipseObstacle.h"

#include "play/Registry.h"
#include "shell/DarkMode.h"

namespace pinvale {

void elipseObstacle::resetColor() {
    get<Sprite>()->color = DarkMode::instance->wallColor();
}

void elipseObstacle::onStart() {
    enrol(DarkMode::instance->elipseObstacles, this);
}

} // namespace pinvale
