/*
 * Draws a switch from its stored preference, either as it stands or as a coming flip will leave
 * it.
 */
#include "shell/ChangeSprite.h"

#include "platform/storage/Preferences.h"
#include "shell/SoundMaker.h"

namespace pinvale {

void ChangeSprite::SetButtonSkin() {
    image->picture = prefs().getInt(ButtonName) == 0 ? OnSprite : OffSprite;
}

void ChangeSprite::ChangeButtonSkin() {
    // Still the old value: a 1 is about to become 0, which is on.
    image->picture = prefs().getFlag(ButtonName) ? OnSprite : OffSprite;
    SoundMaker::instance->playClickSound();
}

} // namespace pinvale
