// The audio asset: the named sounds, the engine-sound bands and the mixer they play through.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Configs/ConfigLoader.h"
#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioMixerGroup.h"

// One named sound.
struct SoundConfig {
    std::string name;
    std::shared_ptr<const engine::AudioClip> clip;
    engine::AudioMixerGroup* output = nullptr;  // null plays through the mixer's root
    float volume = 1.0f;
    float volumeFluctuation = 0.0f;
    float pitch = 1.0f;
    float pitchFluctuation = 0.0f;
};

struct AudiosConfig {
    // One engine-sound band, in the train's speed units.
    struct TrainAudioConfig {
        std::shared_ptr<const engine::AudioClip> AudioClipExt;
        std::shared_ptr<const engine::AudioClip> AudioClipInt;
        std::int32_t MaxTrainSpeed = 0;
        std::int32_t MinTrainSpeed = 0;
        std::int32_t Mixing = 0;  // fade zone below and above the band
    };

    engine::AudioMixer* masterMixer = nullptr;
    float MaxTrainSoundVolume = 0.5f;
    std::vector<SoundConfig> sounds;
    std::vector<TrainAudioConfig> TrainAudioConfigs;

    // The names the game plays; an asset without any of them does not start.
    static const std::vector<std::string>& RequiredSoundNames();

    // Reads the asset at path; clip files are relative to contentDir ("sounds/Click.wav") and groups
    // are looked up in mixer. A clip that cannot be read gives one warning naming it and stays
    // silent. A broken file, an unknown group, a repeated or missing sound name, or a mixer without
    // the exposed volumes or the "SFX" group fails with one line naming the asset and the fault.
    static ConfigResult<AudiosConfig> Load(const std::string& path, const std::string& contentDir,
                                           engine::AudioMixer& mixer);
};
