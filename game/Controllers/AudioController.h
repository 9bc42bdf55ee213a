// Every sound of the game: effects by name, the two music tracks crossing over with the train's
// speed, the engine sounds of the speed bands, the brake loop, the player's volumes and the mute.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "App/IAudioController.h"
#include "Configs/AudiosConfig.h"
#include "Controllers/ITrainSpeedSource.h"
#include "Models/Sound.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class AudioController final : public IAudioController {
public:
    using Sound = ::Sound;

    static constexpr float SoundOff = -80.0f;
    static constexpr float SoundOn = 0.0f;
    static constexpr float MinSoundValue = 0.0001f;
    static constexpr float AdjustTrainVolumeSpeed = 1.0f;  // volume units per second

    // The stored volume settings, each 0 to 1.
    struct Volumes {
        float MusicValue = 1.0f;
        float SFXValue = 1.0f;
    };

    // savedVolumes gives the stored settings whenever they are applied; empty reads full volume.
    explicit AudioController(std::function<Volumes()> savedVolumes = {});
    // The same, with the asset the bootstrap's Init(root) uses.
    AudioController(AudiosConfig audiosConfig, std::function<Volumes()> savedVolumes);

    // Once: a source object per named sound and per band under root, the music started.
    void Init(const AudiosConfig& audiosConfig, engine::Transform& root);
    void Init(engine::Transform& root) override;

    void Play(std::string_view soundName) override;
    void PlayMusic(std::string_view soundName);
    void Stop(std::string_view soundName);
    void StopAll();
    void PlayClickSound() override;
    void PlayBrakeTrain() override;
    void PlayBrakeOffTrain() override;
    void ChangeAudioDependingOfCamera(bool isCameraInside) override;
    void OnVolumeChange() override;
    void ToggleMute(bool isON) override;
    // The named sound, or null after a warning; go, when given, is where the bad name came from.
    Sound* GetSound(std::string_view soundName, const engine::GameObject* go = nullptr);
    static std::string FullObjectPath(const engine::GameObject& go);
    void Update() override;

    void SetTrainSpeedSource(const ITrainSpeedSource* trainSpeed) override { _trainSpeed = trainSpeed; }

    // A setting of 0 to 1 in decibels: 20 log10 of it, limited below so that 0 gives -80.
    static float ToDecibels(float value);

    const std::vector<engine::AudioSource*>& TrainSoundsExt() const { return trainSoundsExt; }
    const std::vector<engine::AudioSource*>& TrainSoundsInt() const { return trainSoundsInt; }
    engine::GameObject* TrainSoundsExtRoot() const { return trainSoundsExtRoot; }
    engine::GameObject* TrainSoundsIntRoot() const { return trainSoundsIntRoot; }
    Sound* Music() const { return music; }
    Sound* MusicOnStop() const { return musicOnStop; }

private:
    float TargetVolume(const AudiosConfig::TrainAudioConfig& band, float speed) const;

    std::optional<AudiosConfig> _pendingConfig;  // for Init(root)
    std::optional<AudiosConfig> _audiosConfig;   // set by Init
    std::function<Volumes()> _savedVolumes;
    engine::Transform* _root = nullptr;
    const ITrainSpeedSource* _trainSpeed = nullptr;
    bool _isCameraInside = false;
    std::unordered_map<std::string, Sound> soundTable;
    engine::GameObject* trainSoundsExtRoot = nullptr;
    engine::GameObject* trainSoundsIntRoot = nullptr;
    std::vector<engine::AudioSource*> trainSoundsExt;
    std::vector<engine::AudioSource*> trainSoundsInt;
    Sound* music = nullptr;
    Sound* musicOnStop = nullptr;
};
