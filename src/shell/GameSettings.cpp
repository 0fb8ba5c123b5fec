/*
 * Turns the selected style and the scroll switch into what the start screen offers and what Play
 * opens. onStart loads the values kept from an earlier run, if there are any, and a deferred
 * ApplySettings(false) shows them. ApplySettings(true) shows newly arrived values and also stores
 * them for the next start.
 */
#include "shell/GameSettings.h"

#include "economy/shop.h"
#include "platform/core/Dates.h"
#include "platform/storage/Preferences.h"
#include "play/Mode2LevelMenager.h"
#include "play/Movement2.h"
#include "play/PageMenager.h"
#include "shell/GameModeChanger.h"
#include "shell/GameStateManager.h"
#include "shell/SoundMaker.h"
#include "userlevels/SwipePageCollections.h"

namespace pinvale {

bool GameSettings::IsHalloween() {
    return deviceClock().localNow() < makeDate(2025, 10, 31);
}

void GameSettings::onStart() {
    playButton->onClick.add([this] { Play(); });
    // Without this flag no values have been stored, so the defaults from the header stay.
    if (prefs().getFlag("styleFetched")) {
        scrollEnabled = prefs().getFlag("scrollEnabled");
        selectionStyle = prefs().getInt("selectionStyle");
    }
    // The shop and the collection screen start after the shell, and must have started before they are touched.
    runAfter(0, [this] { ApplySettings(false); });
}

void GameSettings::ApplySettings(bool online) {
    // Hidden when Play itself leads to the built-in levels.
    oldButton->setActive(selectionStyle != BuiltInLevels);
    if (selectionStyle == BuiltInLevels) shop::Instance->unlockSkin("OldBall", true);
    collectionsButton->setActive(selectionStyle == CurrentCollection);
    SwipePageCollections::Instance->lockedIn = !scrollEnabled;
    SwipePageCollections::Instance->lockButton->setActive(scrollEnabled);
    // Values that came from the preferences or the defaults are not written back.
    if (!online) return;

    settingsApplied = true;
    prefs().setInt("selectionStyle", selectionStyle);
    prefs().setFlag("scrollEnabled", scrollEnabled);
    // Written after the two values, since onStart reads them only when this flag is set.
    prefs().setFlag("styleFetched", true);
}

void GameSettings::Play() {
    SoundMaker::instance->playClickSound();
    switch (selectionStyle) {
    case CurrentCollection:
        // Until the collections have arrived there is no card to open, but Play must still lead somewhere.
        return playAction0 ? playAction0() : playBuiltInLevels();
    case CollectionGrid:
    case LevelGrid:
        return Mode2LevelMenager::instance->OpenCollections();
    case BuiltInLevels:
        return playBuiltInLevels();
    }
}

void GameSettings::playBuiltInLevels() {
    constexpr int levelCount = 300;
    Mode2LevelMenager::instance->setLevelsNormal(levelCount);
    GameModeChanger::instance->ChangeGameMode(GameModeChanger::levelMode);
    PageMenager::instance->switchPage(0);
    Movement2::instance->disableLevelCreator();
    Movement2::instance->PlayLevelMode();
    GameStateManager::Instance->OnOldLevelsPlay();
}

} // namespace pinvale
