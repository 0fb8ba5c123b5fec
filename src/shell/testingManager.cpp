/*
 * Shows the stored device ID and offers buttons to step it up or down and to clear the
 * preferences.
 */
#include "shell/testingManager.h"

#include "platform/storage/Preferences.h"

namespace pinvale {

void testingManager::onStart() {
    deviceIDText->text = std::to_string(prefs().getInt("deviceID"));
    deletePreferencesButton->onClick.add([] { prefs().clear(); });
    incrementDeviceIDButton->onClick.add([this] { changeDeviceID(1); });
    decrementDeviceIDButton->onClick.add([this] { changeDeviceID(-1); });
}

void testingManager::changeDeviceID(int change) {
    // Starts from the stored ID, not the text shown, so it also holds after the preferences were
    // cleared.
    const int id = prefs().getInt("deviceID") + change;
    prefs().setInt("deviceID", id);
    deviceIDText->text = std::to_string(id);
}

} // namespace pinvale
