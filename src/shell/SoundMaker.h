#pragma once

#include "platform/Platform.h"
#include "platform/audio/SoundSource.h"

namespace pinvale {

class Button;
class Slider;

/// Every effect and both soundtracks, the player's two volumes, and the panel that sets them.
class SoundMaker : public Manager {
public:
    static inline Ref<SoundMaker> instance;

    /// The codes of playSound.
    enum Code { Click = 1, Bounce = 2, Score = 3, Lose = 4 };

    /// The preference that is 1 while effects are switched off.
    static constexpr const char* effectsOffKey = "sound";

    // Effects. The volume that the scene gives a source is its loudness among the others.

    Ref<SoundSource> ClickSource, BounceSoundSource, ScoreSoundSorce, LoseSoundSorce, StrechSoundSource,
        ballReleaseSorce, BallSelectSoundSorce, DoorOpenSorce, PopUpSorce, DisappearingSource, AppearingSource,
        TeleportSource, SwipeSource, GoSource;
    /// The effects switch does not mute these.
    Ref<SoundSource> LevelBlockSource, ChristmasIntroSource, shineSource, coinSound, coinStorm, spinSound, oneSpinSound,
        wheelRewardSound1, wheelRewardSound2;
    /// Nor these, which also ignore the effects volume.
    Ref<SoundSource> presentOpeningSource, rankPromoteSound, starSound;

    float minTime = 0.05f;             ///< Seconds between two bounces, teleports or appearances.
    float oneSpinCooldownTime = 0.05f; ///< Seconds between two ticks of the wheel.
    // Seconds until each limited sound may play again.
    float bounceTimer = 0;
    float teleportTimer = 0;
    float switchTimer = 0;
    float oneSpinCooldownTimer = 0;

    void playClickSound() { ClickSource->play(); }
    void playStrech() { StrechSoundSource->play(); }
    void playDoorOpen() { DoorOpenSorce->play(); }
    void playRelease() { ballReleaseSorce->play(); }
    void playPopUp() { PopUpSorce->play(); }
    void playDisappearing() { DisappearingSource->play(); }
    void playSwipeSound() { SwipeSource->play(); }
    void playLevelBlockSound() { LevelBlockSource->play(); }
    void playRankSound() { rankPromoteSound->play(); }
    void playCoinSound() { coinSound->play(); }
    void playStarSound() { starSound->play(); }
    void playCoinStorm() { coinStorm->play(); }
    void playSpin() { spinSound->play(); }
    void playWheelReward1() { wheelRewardSound1->play(); }
    void playWheelReward2() { wheelRewardSound2->play(); }
    void playBallSelect() { BallSelectSoundSorce->play(); }

    void playChristmasIntroSound() { playIfOn(*ChristmasIntroSource); }
    void playPresentOpeningSound() { playIfOn(*presentOpeningSource); }
    void play321GoSound() { playIfOn(*GoSource); }
    void playShineSound() { playIfOn(*shineSource); }

    void playHitSound() { playLimited(*BounceSoundSource, bounceTimer, minTime); }
    void playTeleport() { playLimited(*TeleportSource, teleportTimer, minTime); }
    void playAppearing() { playLimited(*AppearingSource, switchTimer, minTime); }
    void playOneSpin() { playLimited(*oneSpinSound, oneSpinCooldownTimer, oneSpinCooldownTime); }

    /// `name` is a Code. The score sound plays only in the tutorial.
    void playSound(int name, bool tutorial);

    // Silent by design.
    void playScoreSound() {}
    void TurnSoundEffects() {}

    static bool effectsOn();
    /// Flips the preference `key`, and mutes the effects of play while it is 1.
    void OnOffSound(const std::string& key);

    Ref<AudioListener> listener;
    void silence() { listener->setEnabled(false); }

    // Music

    Ref<SoundSource> soundTrack;
    Ref<SoundSource> soundTrackHalloween;

    /// Starts the soundtrack that the player, or else the season, has chosen.
    void playSoundTrack();
    void SetSoundtrack(bool halloween);

    // Panels

    Ref<Object> volumePanel;
    Ref<Button> openVolumePanelButton;
    Ref<Button> closeVolumePanelButton;
    Ref<Slider> musicSlider;
    Ref<Slider> soundsSlider; ///< Takes effect when the panel closes.
    Ref<Button> normalSoundtrackButton;
    Ref<Button> halloweenSoundtrackButton;
    Ref<Sprite> normalSoundtrackImage;
    Ref<Sprite> haloweenSoundtrackImage;
    Color normalButtonColor;
    Color selectedButtonColor;
    Ref<Object> SoundPanel; ///< Holds the switches.

    void OpenVolumePanel();
    void CloseVolumePanel();
    void OnMusicSliderValueChanged(float volume);
    void ActivatePanel();

    void onStart() override;
    void onFrame() override;

private:
    struct ScaledSource {
        Ref<SoundSource> source;
        float volumeFactor = 1;
    };

    Refs<SoundSource> mutableSources() const;
    void captureVolumeFactors();
    void storeFirstVolumes();
    void setEffectsVolume(float volume);
    void muteEffects(bool muted);
    void bindControls();
    static void playIfOn(SoundSource& source);
    static void playLimited(SoundSource& source, float& timer, float gap);

    std::vector<ScaledSource> scaled_;
};

} // namespace pinvale
