/*
 * Plays the effects and the two soundtracks, and keeps the player's sound choices in the
 * preferences. At the start it connects the controls, records the volume of each scalable source,
 * and applies the stored switch and volumes. The effects switch works by muting the sources used
 * in play, while some other sounds check it just before they play. Sounds that could pile up go
 * through playLimited, whose timers onFrame counts down.
 */
#include "shell/SoundMaker.h"

#include "platform/storage/Preferences.h"
#include "shell/Countdown.h"
#include "shell/GameSettings.h"

namespace pinvale {
namespace {

constexpr float firstEffectsVolume = 0.4f;
constexpr float firstMusicVolume = 0.17f;
constexpr float musicVolumeFactor = 0.5f;

} // namespace

void SoundMaker::onStart() {
    bindControls();
    // Must run before setEffectsVolume first touches the sources; recorded later, the factors
    // would already be scaled.
    captureVolumeFactors();
    // Comes before the mute and the two reads below, because it rewrites the preferences they
    // depend on.
    if (prefs().getInt("firstVolume") == 0) storeFirstVolumes();
    muteEffects(!effectsOn());

    const float music = prefs().getFloat("musicVolume");
    const float effects = prefs().getFloat("soundsVolume");
    OnMusicSliderValueChanged(music);
    // bindControls gives soundsSlider no change handler, so its volume has to be applied here.
    setEffectsVolume(effects);
    musicSlider->setValue(music);
    soundsSlider->setValue(effects);
}

void SoundMaker::bindControls() {
    openVolumePanelButton->onClick.add([this] { OpenVolumePanel(); });
    closeVolumePanelButton->onClick.add([this] { CloseVolumePanel(); });
    musicSlider->onChange.add([this](float volume) { OnMusicSliderValueChanged(volume); });
    const auto choose = [this](bool halloween) {
        SetSoundtrack(halloween);
        playClickSound();
    };
    normalSoundtrackButton->onClick.add([choose] { choose(false); });
    halloweenSoundtrackButton->onClick.add([choose] { choose(true); });
}

Refs<SoundSource> SoundMaker::mutableSources() const {
    return {ClickSource,      BounceSoundSource,    ScoreSoundSorce, LoseSoundSorce, StrechSoundSource,
            ballReleaseSorce, BallSelectSoundSorce, DoorOpenSorce,   PopUpSorce,     DisappearingSource,
            AppearingSource,  TeleportSource,       SwipeSource,     GoSource};
}

// Takes the 14 mutable sources and 9 more that follow the volume but not the switch. A source in
// neither list keeps its scene volume whatever the player sets.
void SoundMaker::captureVolumeFactors() {
    Refs<SoundSource> sources = mutableSources();
    sources.insert(sources.end(), {LevelBlockSource, ChristmasIntroSource, shineSource, coinSound, coinStorm, spinSound,
                                   oneSpinSound, wheelRewardSound1, wheelRewardSound2});
    for (const Ref<SoundSource>& source : sources) scaled_.push_back({source, source->volume()});
}

void SoundMaker::storeFirstVolumes() {
    // A player who had switched the sound off before there were volumes keeps the silence.
    const bool audible = effectsOn();
    prefs().setFlag("firstVolume", true);
    // Silence moves from the switch to the volumes. A player with "sound" at 1 gets volumes of 0
    // with the switch back on, others get 0.4 and 0.17. The old state must be read before this
    // line clears it.
    prefs().setFlag(effectsOffKey, false);
    prefs().setFloat("soundsVolume", audible ? firstEffectsVolume : 0);
    prefs().setFloat("musicVolume", audible ? firstMusicVolume : 0);
}

void SoundMaker::onFrame() {
    for (float* timer : {&bounceTimer, &teleportTimer, &switchTimer, &oneSpinCooldownTimer}) countDown(*timer);
}

void SoundMaker::playSound(int name, bool tutorial) {
    if (!effectsOn()) return;
    if (name == Click) ClickSource->play();
    if (name == Bounce) BounceSoundSource->play();
    if (name == Score && tutorial) ScoreSoundSorce->play();
    if (name == Lose) LoseSoundSorce->play();
}

void SoundMaker::playIfOn(SoundSource& source) {
    if (effectsOn()) source.play();
}

// A request that comes while the timer runs is dropped, not queued, and does not extend the gap.
void SoundMaker::playLimited(SoundSource& source, float& timer, float gap) {
    if (timer > 0) return;
    timer = gap;
    source.play();
}

bool SoundMaker::effectsOn() {
    return !prefs().getFlag(effectsOffKey);
}

void SoundMaker::OnOffSound(const std::string& key) {
    // A stored 0 becomes 1 and mutes; a stored 1 becomes 0 and unmutes.
    const bool off = prefs().getInt(key) == 0;
    prefs().setFlag(key, off);
    muteEffects(off);
}

void SoundMaker::muteEffects(bool muted) {
    for (const Ref<SoundSource>& source : mutableSources()) source->setMuted(muted);
}

void SoundMaker::setEffectsVolume(float volume) {
    // Scales the recorded factor, not the current volume, so repeated calls do not compound: a
    // factor of 0.5 at volume 0.4 gives 0.2 each time.
    for (const auto& [source, volumeFactor] : scaled_) source->setVolume(volume * volumeFactor);
}

// "halloweenSoundtrack" is 1 for Halloween, -1 for normal and 0 before anything is stored, when
// the season decides. SetSoundtrack stores whatever it starts, so a first start in season leaves a
// 1 behind. That 1 would keep the Halloween music going afterwards without the reset below, which
// turns it into -1.
void SoundMaker::playSoundTrack() {
    const int choice = prefs().getInt("halloweenSoundtrack");
    const bool inSeason = GameSettings::IsHalloween();
    bool halloween = choice == 1 || (choice == 0 && inSeason);
    // The first start after the season puts the normal soundtrack back, once.
    if (!inSeason && prefs().getInt("normalSoundtrack") == 0) {
        prefs().setFlag("normalSoundtrack", true);
        halloween = false;
    }
    SetSoundtrack(halloween);
}

void SoundMaker::SetSoundtrack(bool halloween) {
    SoundSource& chosen = halloween ? *soundTrackHalloween : *soundTrack;
    // If the chosen track is already playing, nothing is restarted, recoloured or stored.
    if (chosen.isPlaying()) return;
    (halloween ? soundTrack : soundTrackHalloween)->stop();
    chosen.play();
    normalSoundtrackImage->color = halloween ? normalButtonColor : selectedButtonColor;
    haloweenSoundtrackImage->color = halloween ? selectedButtonColor : normalButtonColor;
    prefs().setInt("halloweenSoundtrack", halloween ? 1 : -1);
}

void SoundMaker::OpenVolumePanel() {
    volumePanel->show();
    playClickSound();
}

void SoundMaker::CloseVolumePanel() {
    // Applied before the click below, so that the click is already heard at the new volume. The
    // music followed its slider during the drag and only needs storing.
    setEffectsVolume(soundsSlider->value());
    prefs().setFloat("soundsVolume", soundsSlider->value());
    prefs().setFloat("musicVolume", musicSlider->value());
    volumePanel->hide();
    playClickSound();
}

void SoundMaker::OnMusicSliderValueChanged(float volume) {
    // Both tracks are set, so a later switch keeps the volume. The slider's value is halved: 0.17
    // plays at 0.085.
    soundTrack->setVolume(volume * musicVolumeFactor);
    soundTrackHalloween->setVolume(volume * musicVolumeFactor);
}

void SoundMaker::ActivatePanel() {
    SoundPanel->setActive(!SoundPanel->isActive());
    playSound(Click, false);
}

} // namespace pinvale
