// The engine's mixer and the device hookup.
#include "engine/Audio.h"

namespace engine {

AudioMixer& Audio::Mixer() {
    // Never destroyed on purpose: see the header.
    static AudioMixer* const mixer = [] {
        auto* m = new AudioMixer();
        m->Build(AudioMixerDescription::Standard());
        return m;
    }();
    return *mixer;
}

void Audio::Attach(Platform& platform) {
    const int rate = platform.AudioSampleRate();
    if (rate <= 0) return;
    AudioMixer& mixer = Mixer();
    mixer.SetSampleRate(rate);
    platform.SetAudioFill([&mixer](float* interleavedStereo, int frames) { mixer.Fill(interleavedStereo, frames); });
}

void Audio::Detach(Platform& platform) { platform.SetAudioFill(nullptr); }

}  // namespace engine
