#pragma once

#include "platform/Platform.h"

namespace pinvale {

class GameModeChanger;
class SoundMaker;
class SpinningWheel;

/// Takes the game from its first frame to the start screen: the terms, then the loading bar.
class GameStarter : public Manager {
public:
    static inline Ref<GameStarter> instance;

    /// Both stay hidden until the terms are agreed.
    Ref<Object> GameMode;
    Ref<Object> backendStarter;

    Ref<Object> LoadingScreen;
    Ref<Object> logoParent;
    Ref<Object> logoAnimtionObject;
    Ref<Object> logoAnimtionObjectHalloween;
    Ref<Object> halloweenDecoration;
    Ref<Image> loadingFill;
    float loadingTime = 2.5f; ///< Seconds; above 0.

    Ref<Object> StartPanel;
    Ref<Object> coinObject;
    Ref<SoundMaker> soundMaker;
    Ref<GameModeChanger> gameModeChanger;
    Ref<SpinningWheel> spinningWheel;

    // Sizes at two aspect ratios (width / height) each, of which `a` is the wider.
    float aRes = 0.5625f;
    float bRes = 0.45f;
    float aCamSize = 5.4f;
    float bCamSize = 6.7f;
    float aPanelRes = 0.45f;
    float bPanelRes = 0.4f;
    float aPanelSize = 1;
    float bPanelSize = 0.9f;
    /// Shrunk on tall screens. Empty: the stage keeps 9:16 on any window, which is never tall enough for it.
    Refs<Object> leaderboardTransforms;
    float loadingTimer = 0; ///< Seconds left of the bar; 0 while it does not run.

    void OpenLoadingScreen();
    void OpenStartScreen();
    void SetCameraSize();

    float cameraSizeAt(float aspect) const;
    /// Nothing where the panels keep the scale they have.
    std::optional<float> leaderboardScaleAt(float aspect) const;

    void onStart() override;
    void onFrame() override;

private:
    void grantProgressFlags();
    void beginLoading();
};

} // namespace pinvale
