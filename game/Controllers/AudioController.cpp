// The audio controller: source objects made once, then only volumes and active groups change.
#include "Controllers/AudioController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"

// Plays named sounds and makes the engine sounds and music follow the train's speed. Init builds
// the source objects under the given root once and starts the looping ones. A filled _audiosConfig
// marks that this succeeded, and GetSound, OnVolumeChange, ToggleMute and Update test it before
// working. Update then picks the inside or outside group and moves each band towards the volume
// TargetVolume gives. Init does not read the player's stored volumes; they reach the mixer through
// OnVolumeChange.
AudioController::AudioController(std::function<Volumes()> savedVolumes) : _savedVolumes(std::move(savedVolumes)) {}

AudioController::AudioController(AudiosConfig audiosConfig, std::function<Volumes()> savedVolumes)
    : _pendingConfig(std::move(audiosConfig)), _savedVolumes(std::move(savedVolumes)) {}

void AudioController::Init(engine::Transform& root) {
    if (!_pendingConfig) {
        engine::Log::Warning("AudioController: no AudiosConfig to start with; the game stays silent");
        return;
    }
    Init(*_pendingConfig, root);
}

void AudioController::Init(const AudiosConfig& audiosConfig, engine::Transform& root) {
    if (_audiosConfig) return;  // once
    _audiosConfig = audiosConfig;
    _root = &root;
    const AudiosConfig& config = *_audiosConfig;
    if (config.masterMixer == nullptr) {
        engine::Log::Warning("AudioController: AudiosConfig has no mixer; the game stays silent");
        // Emptying the config again keeps the methods that test it idle, and lets a later Init
        // with a mixer get past the check at the top.
        _audiosConfig.reset();
        return;
    }
    engine::AudioMixer& mixer = *config.masterMixer;
    engine::GameObject& rootObject = root.GameObject();

    soundTable.reserve(config.sounds.size());
    for (std::size_t i = 0; i < config.sounds.size(); ++i) {
        const SoundConfig& soundConfig = config.sounds[i];
        // Tested before the child object is created, so a duplicate name leaves no unused object
        // under the root.
        if (soundTable.contains(soundConfig.name)) {
            engine::Log::Warning("AudioController: AudiosConfig names the sound \"" + soundConfig.name +
                                 "\" twice; the later one is left out");
            continue;
        }
        engine::GameObject& object = rootObject.CreateChild("Sound" + std::to_string(i) + "_" + soundConfig.name);
        soundTable.emplace(soundConfig.name, Sound(soundConfig, object.AddComponent<engine::AudioSource>(mixer)));
    }

    // Separate parents let Update switch between outside and inside sounds by activating one
    // object instead of touching each source.
    trainSoundsExtRoot = &rootObject.CreateChild("TrainExternalSounds");
    trainSoundsIntRoot = &rootObject.CreateChild("TrainInternalSounds");

    const std::vector<engine::AudioMixerGroup*> sfxGroups = mixer.FindMatchingGroups("SFX");
    engine::AudioMixerGroup* const sfx = sfxGroups.empty() ? nullptr : sfxGroups.front();

    // Started once, silent; from here on only their volumes change.
    const auto startBandSource = [&](engine::GameObject& group, const std::shared_ptr<const engine::AudioClip>& clip) {
        engine::GameObject& object = group.CreateChild(clip ? clip->Name() : std::string("AudioSource"));
        engine::AudioSource& source = object.AddComponent<engine::AudioSource>(mixer);
        source.SetClip(clip);
        source.SetLoop(true);
        source.SetOutput(sfx);
        source.SetVolume(0.0f);
        source.Play();
        return &source;
    };
    trainSoundsExt.reserve(config.TrainAudioConfigs.size());
    trainSoundsInt.reserve(config.TrainAudioConfigs.size());
    for (const AudiosConfig::TrainAudioConfig& band : config.TrainAudioConfigs) {
        // Every band adds one source to both vectors, even without a clip, so index i in either
        // vector matches band i of the config. Update relies on this.
        trainSoundsExt.push_back(startBandSource(*trainSoundsExtRoot, band.AudioClipExt));
        trainSoundsInt.push_back(startBandSource(*trainSoundsIntRoot, band.AudioClipInt));
    }

    // These pointers into soundTable stay valid because an unordered_map does not move its
    // elements and nothing is erased after Init.
    musicOnStop = GetSound("MusicOnStop");
    music = GetSound("Music");
    if (musicOnStop) musicOnStop->PlayMusic();
    if (music) {
        music->PlayMusic();
        // Music runs silently from the start, so the crossover in Update only has to change
        // volumes.
        music->source->SetVolume(0.0f);
    }
}

AudioController::Sound* AudioController::GetSound(std::string_view soundName, const engine::GameObject* go) {
    const std::string name(soundName);
    if (!_audiosConfig) {
        engine::Log::Warning("SoundManager: Not inited (" + name + ")");
        return nullptr;
    }
    if (const auto found = soundTable.find(name); found != soundTable.end()) return &found->second;
    if (go == nullptr)
        engine::Log::Warning("SoundManager: No sound found (" + name + ")");
    else
        engine::Log::Warning("Bad sound name \"" + name + "\" at " + FullObjectPath(*go));
    return nullptr;
}

std::string AudioController::FullObjectPath(const engine::GameObject& go) {
    std::string path = go.Name();
    // Walks up to the root, putting each parent's name in front: a Door under Train under World
    // gives "World/Train/Door".
    for (const engine::Transform* parent = go.Transform().Parent(); parent != nullptr; parent = parent->Parent())
        path = parent->GameObject().Name() + "/" + path;
    return path;
}

void AudioController::Play(std::string_view soundName) {
    if (Sound* sound = GetSound(soundName)) sound->Play(1.0f);
}

void AudioController::PlayMusic(std::string_view soundName) {
    if (Sound* sound = GetSound(soundName)) {
        sound->Stop();
        sound->PlayMusic();
    }
}

void AudioController::Stop(std::string_view soundName) {
    if (Sound* sound = GetSound(soundName)) sound->Stop();
}

void AudioController::StopAll() {
    for (auto& [name, sound] : soundTable) sound.Stop();
}

void AudioController::PlayClickSound() { Play("Click"); }
void AudioController::PlayBrakeTrain() { PlayMusic("TrainBrakes"); }
void AudioController::PlayBrakeOffTrain() { Stop("TrainBrakes"); }
void AudioController::ChangeAudioDependingOfCamera(bool isCameraInside) { _isCameraInside = isCameraInside; }

// The lower limit keeps log10 away from zero, where it would be minus infinity, and the upper
// limit caps the result at 0 dB. A setting of 0.5 gives about -6 dB.
float AudioController::ToDecibels(float value) {
    // The logarithm rounded once to a float, then scaled in float.
    const float limited = std::clamp(value, MinSoundValue, 1.0f);
    return 20.0f * static_cast<float>(std::log10(static_cast<double>(limited)));
}

void AudioController::OnVolumeChange() {
    if (!_audiosConfig) return;
    const Volumes volumes = _savedVolumes ? _savedVolumes() : Volumes{};
    engine::AudioMixer& mixer = *_audiosConfig->masterMixer;
    mixer.SetFloat("MusicVol", ToDecibels(volumes.MusicValue));
    const float sfx = ToDecibels(volumes.SFXValue);
    mixer.SetFloat("NotificationVol", sfx);
    mixer.SetFloat("SFXVol", sfx);
}

void AudioController::ToggleMute(bool isON) {
    if (!_audiosConfig) return;
    // Mute has its own mixer parameter, so switching it leaves the music and effects levels as
    // OnVolumeChange set them.
    _audiosConfig->masterMixer->SetFloat("MasterVol", isON ? SoundOn : SoundOff);
}

// Full volume inside the band, a linear ramp over Mixing on either side, and zero beyond. With a
// band of 20 to 40, Mixing 10 and a maximum of 0.8, speed 45 gives (50 - 45) * 0.8 / 10 = 0.4, and
// so does speed 15. With Mixing 0 the first two tests catch every ordinary speed, so the divisions
// are not reached. A NaN speed fails all the comparisons and ends at the warning.
float AudioController::TargetVolume(const AudiosConfig::TrainAudioConfig& band, float s) const {
    const std::int32_t min = band.MinTrainSpeed, max = band.MaxTrainSpeed, mixing = band.Mixing;
    const float v = _audiosConfig->MaxTrainSoundVolume;
    if (float(min) <= s && s <= float(max)) return v;
    if (s > float(max + mixing) || s < float(min - mixing)) return 0.0f;
    if (float(max) < s && s <= float(max + mixing)) return (float(max + mixing) - s) * v / float(mixing);
    if (float(min - mixing) <= s && s < float(min)) return (s - float(min - mixing)) * v / float(mixing);
    engine::Log::Warning("Bad speed case in audio, should not happen");
    return 0.0f;
}

void AudioController::Update() {
    if (!_audiosConfig) return;
    if (_trainSpeed == nullptr) {
        // Without a speed source both engine groups go quiet, and the music volumes stay as they
        // were last set.
        trainSoundsExtRoot->SetActive(false);
        trainSoundsIntRoot->SetActive(false);
        return;
    }
    trainSoundsIntRoot->SetActive(_isCameraInside);
    trainSoundsExtRoot->SetActive(!_isCameraInside);

    const float s = _trainSpeed->CurrentSpeed();
    if (musicOnStop) musicOnStop->source->SetVolume(s < 30.0f ? 1.0f : 0.0f);
    // Music fades in from speed 20 to 50, so 35 gives 0.5. The stop track cuts out at 30, so
    // between 20 and 30 both are heard.
    if (music) music->source->SetVolume(s <= 20.0f ? 0.0f : std::clamp((s - 20.0f) / 30.0f, 0.0f, 1.0f));

    const float step = AdjustTrainVolumeSpeed * _root->Time().DeltaTime();
    const auto follow = [step](engine::AudioSource& source, float target) {
        const float current = source.Volume();
        // Landing exactly on a target within one step keeps the volume from swinging around it.
        if (std::abs(target - current) <= step)
            source.SetVolume(target);
        else
            source.SetVolume(current < target ? current + step : current - step);
    };
    const auto& bands = _audiosConfig->TrainAudioConfigs;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const float target = TargetVolume(bands[i], s);
        // The inactive group is adjusted too, so a camera change finds its volumes already
        // matching the speed.
        follow(*trainSoundsExt[i], target);
        follow(*trainSoundsInt[i], target);
    }
}
