#pragma once

#include "platform/Platform.h"
#include "shell/AdvancedSettings.h"

namespace pinvale {

class Button;

/// The switches that the remote settings may override, and the play button that follows them.
class GameSettings : public Manager {
public:
    static inline Ref<GameSettings> Instance;

    /// The values of `selectionStyle`: what the play button opens.
    enum Style { CurrentCollection = 0, CollectionGrid = 1, LevelGrid = 2, BuiltInLevels = 3 };

    int selectionStyle = CurrentCollection;
    bool scrollEnabled = true;    ///< The collection screen may be unlocked for free swiping.
    float reviewTime = 10;        ///< Minutes of play before the rating prompt; negative is never.
    int multiplyFrequency = 5;    ///< Solved collection levels between multiply offers; 0 or less is never.
    bool settingsApplied = false; ///< Remote values have arrived in this run.

    // Fetched and kept, though the game shows neither interstitial ads nor banners.
    float adTime = 180;
    float sessionAdStartTime = 120;
    float firstAdTime = 30;
    float firstBannerTime = 30;
    bool bannersEnabled = false;
    bool inGameAds = false;

    AdvancedSettings advancedSettings;

    Ref<Button> playButton;
    Ref<Button> oldButton; ///< Leads to the built-in levels.
    Ref<Button> collectionsButton;
    Action playAction0; ///< Set by the collection card.

    /// True before 31 October 2025 on the device's clock, and never again.
    static bool IsHalloween();

    /// `online` when remote values have just arrived; they are then kept for the next run.
    void ApplySettings(bool online);
    void Play();
    void playBuiltInLevels();

    void onStart() override;
};

} // namespace pinvale
