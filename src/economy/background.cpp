/*
 * Selects, shows and sizes a backdrop for the playing field and the start screen. SelectSkin hides
 * the previous backdrop, records the new one in the shop and the preferences, and hands its tiles
 * to LevelSlots. fitScreen has to run before that handover, because it may swap in the variant for
 * narrow screens.
 */
#include "economy/background.h"

#include "economy/shop.h"
#include "platform/storage/Preferences.h"
#include "shell/GameDesignManager.h"
#include "shell/GameSettings.h"
#include "shell/ObjectLists.h"
#include "shell/SoundMaker.h"
#include "userlevels/LevelSlots.h"

namespace pinvale {
namespace {

// Width over height: a 9:20 screen, at 0.45, counts as narrow, and a 9:16 one, at 0.56, does not.
constexpr float narrowAspect = 0.47f;

float cameraScale() {
    // A camera size of 8.04 gives 8.04 / 6.7 = 1.2.
    return mainCamera().size / background::referenceCameraSize;
}

void scaleBy(Object& object, float factor) {
    object.setLocalScale(object.localScale() * factor);
}

} // namespace

bool background::isInUse() const {
    return shop::Instance->selectedBackground == this;
}

void background::SelectSkin(bool selectAnyways) {
    shop& catalogue = *shop::Instance;
    if (isInUse()) return;
    if (!selectAnyways && !unlocked) {
        // A locked backdrop without a price cannot be bought, so choosing it has no effect.
        if (price > 0) catalogue.openPurchaseBgPanel(this);
        return;
    }

    // The old backdrop is hidden while the shop still points to it; the next line replaces that
    // reference.
    if (catalogue.selectedBackground) catalogue.selectedBackground->DeselectSkin();
    catalogue.selectedBackground = this;
    catalogue.dimBackground();
    prefs().setText(shop::selectedBackgroundKey, itemID);
    refreshTile();

    fitScreen(screenAspect);
    LevelSlots& slots = *LevelSlots::instance;
    slots.backgroundParts = backgroundParts;
    slots.screenHeight = tileHeight();
    slots.backgroundCenterPos = centerPos;
    setShown(true);
    for (const Ref<Text>& counter : existing(GameDesignManager::Instance->counterTexts)) {
        counter->color = counterNormalColor;
    }
}

void background::DeselectSkin() {
    showTileDeselected();
    setShown(false);
}

void background::setShown(bool shown) {
    setAllActive(backgroundParts, shown);
    // During Halloween the ordinary start picture is left untouched, both here and in fitScreen.
    if (!GameSettings::IsHalloween()) startMenuBackground->setActive(shown);
}

float background::tileHeight() const {
    return backgroundHeight * cameraScale();
}

void background::fitScreen(float aspect) {
    // Scaling multiplies the present scale, so a second run would enlarge everything again. The
    // exchange sets the flag and reports whether it was set before.
    if (std::exchange(setUp, true)) return;
    if (backgroundHeightMobile > 0 && aspect <= narrowAspect) {
        backgroundParts = backgroundPartsMobile;
        startMenuBackground = startMenuBackgroundMobile;
        backgroundHeight = backgroundHeightMobile;
    }

    const float scale = scaleWithCamera ? cameraScale() : 1;
    for (const Ref<Object>& part : backgroundParts) scaleBy(*part, scale);
    if (!GameSettings::IsHalloween()) scaleBy(*startMenuBackground, scale);

    Object& second = *backgroundParts[1];
    // The second tile goes exactly one tile height below the centre, keeping its x, so that the
    // two join without a gap.
    second.setPosition(Vec2(second.position().x, centerPos - tileHeight()));
}

void background::SetStartScreenScale() {
    startMenuBackground->show();
    // Nothing guards against repetition here: each call multiplies the scale once more.
    scaleBy(*startMenuBackground, cameraScale());
}

void background::LoadOpacity() {
    // A background that a later version of the game adds has no stored value, and must not start black.
    opacity = prefs().getFloat(itemID + "opacity", defaultOpacity);
}

void background::storeOpacity(float value) const {
    // This writes the preference alone; the opacity member keeps its value until it is set or
    // loaded.
    prefs().setFloat(itemID + "opacity", value);
}

void background::announceUnlock() {
    shop::Instance->openBgUnlockedPanel(this);
    SoundMaker::instance->playWheelReward1();
}

} // namespace pinvale
