// The software mixer: a tree of groups with exposed volume parameters, and the voices of every
// audio source mixed into the device's interleaved stereo buffer on the audio thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioMixerGroup.h"
#include "engine/Json.h"

namespace engine {

struct AudioMixerGroupDescription {
    std::string Name;
    std::string Parent;     // empty for the root group, which comes first
    float VolumeDb = 0.0f;
    ENGINE_RECORD(AudioMixerGroupDescription, Name, Parent, VolumeDb)
};

// A name by which code sets a group's volume without knowing the tree.
struct AudioMixerParameterDescription {
    std::string Name;
    std::string Group;
    ENGINE_RECORD(AudioMixerParameterDescription, Name, Group)
};

struct AudioMixerDescription {
    std::vector<AudioMixerGroupDescription> Groups;
    std::vector<AudioMixerParameterDescription> Parameters;
    ENGINE_RECORD(AudioMixerDescription, Groups, Parameters)

    // Master with Music, SFX and Notification under it, exposed as MasterVol, MusicVol, SFXVol
    // and NotificationVol.
    static AudioMixerDescription Standard();
};

// Decibels to a linear gain, 10^(dB/20); -80 dB and below is silence.
float DecibelsToGain(float decibels);

class AudioMixer {
public:
    static constexpr float SilenceDb = -80.0f;
    static constexpr float MaxDb = 20.0f;

    // voiceCapacity bounds the sources and one-shots playing at once; the mixer never allocates
    // once made, so the audio thread never waits on the heap.
    explicit AudioMixer(int sampleRate = 48000, int voiceCapacity = 256);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Replaces the groups and parameters. On a bad description (no root first, unknown or repeated
    // names) logs one line naming the fault and keeps a lone "Master" group; returns false. Call it
    // before sources are routed to its groups: every voice goes back to the root.
    bool Build(const AudioMixerDescription& description);

    AudioMixerGroup& Master() { return *_groups.front(); }
    AudioMixerGroup* FindGroup(std::string_view name);
    // Groups whose path contains subPath, root first, in the order they were described.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath);
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    // Exposed parameters, in decibels. False when no parameter has that name (or dB is NaN).
    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;

    // The device's rate; voices are resampled to it while mixing.
    void SetSampleRate(int sampleRate);
    int SampleRate() const { return _sampleRate.load(std::memory_order_relaxed); }

    // The device callback: writes frames * 2 interleaved stereo samples in -1..1.
    void Fill(float* interleavedStereo, int frames);

    // What a source tells the mixer; the source keeps its own copy for its getters.
    struct VoiceSettings {
        std::shared_ptr<const AudioClip> Clip;
        float Volume = 1.0f;
        float Pitch = 1.0f;
        bool Loop = false;
        AudioMixerGroup* Output = nullptr;  // null plays through the root
    };
    // Voices of sources (main thread only). AddVoice gives -1, with one warning, when full.
    int AddVoice(const VoiceSettings& settings);
    void RemoveVoice(int voice);
    // A new clip stops the voice; the rest changes it as it plays.
    void SetVoice(int voice, const VoiceSettings& settings);
    void PlayVoice(int voice);
    // Stops the voice and every one-shot it started.
    void StopVoice(int voice);
    // A paused voice keeps its place and is silent; its one-shots pause with it.
    void SetVoicePaused(int voice, bool paused);
    bool IsVoicePlaying(int voice) const;
    // Plays clip once through the voice's output, on top of what it plays; false when full.
    bool PlayOneShot(int voice, std::shared_ptr<const AudioClip> clip, float volumeScale);
    // Voices in use, one-shots included (ended one-shots count until their slot is reused).
    int VoicesInUse() const;

private:
    struct Voice;
    struct MixItem;

    static void MixVoice(MixItem& item, float* out, int frames);
    int FindFreeSlot();
    void Retire(std::shared_ptr<const AudioClip> clip);
    void ReleaseRetired();
    int GroupIndex(const AudioMixerGroup* group) const;
    void Restart(Voice& voice);
    void Halt(Voice& voice);

    mutable std::mutex _mutex;  // held only to read or write voice settings, never while mixing
    std::atomic<int> _sampleRate;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::unordered_map<std::string, AudioMixerGroup*> _parameters;
    std::vector<Voice> _voices;
    std::vector<MixItem> _mixItems;    // the audio thread's copy of what to mix
    std::vector<float> _groupGains;    // sized for the largest tree at Build
    uint32_t _nextSerial = 1;
    // Clips taken away from voices stay alive until every fill that might still read them is done.
    std::vector<std::pair<uint64_t, std::shared_ptr<const AudioClip>>> _retired;
    uint64_t _fillsStarted = 0;
    uint64_t _fillsDone = 0;
    bool _warnedFull = false;
};

}  // namespace engine
