/*
 * Gives the sound maker its listener and its sources, one child object for each source, writing
 * the effects through the member pointers that they carry.
 */
#include "content/shell/ShellScreens.h"
#include "content/sound/Sounds.h"
#include "shell/SoundMaker.h"

namespace pinvale::content {

void buildSoundSources(SoundMaker& sounds) {
    const Ref<Object> holder = sounds.object();
    sounds.listener = holder->add<AudioListener>();
    // The list is a fresh temporary that lives as long as the loop, so each score can be moved
    // out.
    for (sound::Effect& effect : sound::effects()) {
        sounds.*effect.source =
            holder->addChild(effect.name)->add<SoundSource>(makeClip(std::move(effect.score)), effect.volume);
    }

    constexpr bool looping = true;
    // Both soundtracks start at volume 0.
    sounds.soundTrack =
        holder->addChild("soundTrack")->add<SoundSource>(makeClip(sound::normalSoundtrack()), 0.0f, looping);
    sounds.soundTrackHalloween = holder->addChild("soundTrackHalloween")
                                     ->add<SoundSource>(makeClip(sound::halloweenSoundtrack()), 0.0f, looping);
}

} // namespace pinvale::content
