/*
 * Clears "Dark" at start, and picks the obstacle colour from that preference on each call.
 */
#include "shell/DarkMode.h"

#include "platform/storage/Preferences.h"
#include "play/MovementScript.h"

namespace pinvale {

void DarkMode::onStart() {
    prefs().setFlag("Dark", false);
    if (!prefs().getFlag("wasLight")) return;
    MovementScript::instance->SwichLightMode();
    // Cleared so that the next start does not repeat the switch.
    prefs().setFlag("wasLight", false);
}

Color DarkMode::wallColor() const {
    return prefs().getFlag("Dark") ? MaterialColor1 : MaterialColor2;
}

} // namespace pinvale
