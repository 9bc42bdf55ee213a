// The bootstrap's audio until the game's full audio controller arrives: saved volumes and the master mute on the mixer.
#pragma once

#include <functional>
#include <utility>

#include "App/IAudioController.h"

namespace engine {
class AudioMixer;
}

class MixerAudioController final : public IAudioController {
public:
    static constexpr float SoundOff = -80.0f;
    static constexpr float SoundOn = 0.0f;
    static constexpr float MinSoundValue = 0.0001f;

    struct Volumes {
        float MusicValue = 1.0f;
        float SFXValue = 1.0f;
    };
    // mixer must expose MusicVol, SFXVol, NotificationVol and MasterVol and outlive this object.
    MixerAudioController(engine::AudioMixer& mixer, std::function<Volumes()> savedVolumes);

    // A setting of 0 to 1 in decibels: 20 log10 of it, limited below so that 0 gives -80.
    static float ToDecibels(float value);

    void Init(engine::Transform& parent) override {}
    void OnVolumeChange() override;
    void ToggleMute(bool isON) override;
    void Update() override {}

private:
    engine::AudioMixer& _mixer;
    std::function<Volumes()> _savedVolumes;
};
