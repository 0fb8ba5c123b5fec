// clang-format off
#include "shell/SoundMaker.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace pinvale {

void SoundMaker::playSound(int name, bool tutorial) {} // PENDING
auto SoundMaker::effectsOn() -> bool { return {}; } // PENDING
void SoundMaker::OnOffSound(const std::string& key) {} // PENDING
void SoundMaker::playSoundTrack() {} // PENDING
void SoundMaker::SetSoundtrack(bool halloween) {} // PENDING
void SoundMaker::OpenVolumePanel() {} // PENDING
void SoundMaker::CloseVolumePanel() {} // PENDING
void SoundMaker::OnMusicSliderValueChanged(float volume) {} // PENDING
void SoundMaker::ActivatePanel() {} // PENDING
void SoundMaker::onStart() {} // PENDING
void SoundMaker::onFrame() {} // PENDING
auto SoundMaker::mutableSources() const -> Refs<SoundSource> { return {}; } // PENDING
void SoundMaker::captureVolumeFactors() {} // PENDING
void SoundMaker::storeFirstVolumes() {} // PENDING
void SoundMaker::setEffectsVolume(float volume) {} // PENDING
void SoundMaker::muteEffects(bool muted) {} // PENDING
void SoundMaker::bindControls() {} // PENDING
void SoundMaker::playIfOn(SoundSource& source) {} // PENDING
void SoundMaker::playLimited(SoundSource& source, float& timer, float gap) {} // PENDING

} // namespace pinvale
