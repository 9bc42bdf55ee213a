// Reading the audio asset: clips from their files, groups from the game's mixer, and its rules.
#include "Configs/AudiosConfig.h"

#include <filesystem>
#include <set>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// The asset as its file writes it: clips by file name, groups by name.
struct SoundConfigFile {
    std::string name;
    // A path relative to the content folder; LoadClip turns it into a clip.
    std::string clip;
    // A mixer group's name, which Load resolves to a pointer and refuses when the mixer does not
    // know it.
    std::string output;
    float volume = 1.0f;
    float volumeFluctuation = 0.0f;
    float pitch = 1.0f;
    float pitchFluctuation = 0.0f;
    ENGINE_RECORD(SoundConfigFile, name, clip, output, volume, volumeFluctuation, pitch, pitchFluctuation)
};

struct TrainAudioConfigFile {
    std::string AudioClipExt;
    std::string AudioClipInt;
    std::int32_t MaxTrainSpeed = 0;
    std::int32_t MinTrainSpeed = 0;
    std::int32_t Mixing = 0;
    ENGINE_RECORD(TrainAudioConfigFile, AudioClipExt, AudioClipInt, MaxTrainSpeed, MinTrainSpeed, Mixing)
};

// MaxTrainSoundVolume is not a member here, because Load reads it from the JSON separately to keep
// it optional.
struct AudiosConfigFile {
    std::vector<SoundConfigFile> sounds;
    std::vector<TrainAudioConfigFile> TrainAudioConfigs;
    ENGINE_RECORD(AudiosConfigFile, sounds, TrainAudioConfigs)
};

// Load only probes that the mixer knows these names; the values it gets back are dropped.
const char* const ExposedParameters[] = {"MusicVol", "SFXVol", "NotificationVol", "MasterVol"};

// The clip named after its file ("Engine1Ext"), or an empty one after a warning naming the file.
std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& contentDir, const std::string& file) {
    const std::string path = contentDir + "/" + file;
    // The stem drops both folder and extension, so "sounds/Click.wav" gives "Click".
    const std::string name = std::filesystem::path(file).stem().string();
    std::shared_ptr<engine::AudioClip> clip;
    const std::optional<std::string> bytes =
        engine::Files::Exists(path) ? engine::Files::ReadAllText(path, engine::Files::MaxBinaryFileBytes) : std::nullopt;
    // An empty error text means success. A missing file and a failed read both leave bytes empty
    // and so share one message.
    const std::string error = bytes ? engine::AudioClip::TryDecode(*bytes, name, clip) : "cannot be read";
    if (!error.empty()) {
        engine::Log::Warning("AudiosConfig: sound file " + path + ": " + error + "; it stays silent");
        // A clip without samples stands in for the broken one, so a bad sound file costs its sound
        // but does not make Load fail.
        return std::make_shared<engine::AudioClip>(name, std::vector<float>{}, 1, 48000);
    }
    return clip;
}

}  // namespace

const std::vector<std::string>& AudiosConfig::RequiredSoundNames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> names = {"Click", "TrainBrakes", "Reward", "Music", "MusicOnStop"};
    return names;
}

// Stops at the first fault and returns its message, so a caller never receives a half-filled
// config. The mixer is checked before any clip is decoded, which keeps a wrong mixer from costing
// the file reads.
ConfigResult<AudiosConfig> AudiosConfig::Load(const std::string& path, const std::string& contentDir,
                                              engine::AudioMixer& mixer) {
    using Result = ConfigResult<AudiosConfig>;
    std::string error;
    const auto json = config_detail::ReadConfigJson(path, &error);
    if (!json) return Result::Fail(std::move(error));
    AudiosConfigFile file;
    if (const auto bad = engine::FromJson(*json, file, engine::JsonRead::Strict)) return Result::Fail(path + ": " + *bad);

    AudiosConfig config;
    // The config keeps a plain pointer to the mixer and does not own it, so the mixer has to
    // outlive the config.
    config.masterMixer = &mixer;
    // Optional: an asset that does not set it keeps the default.
    if (json->is_object() && json->contains("MaxTrainSoundVolume")) {
        if (const auto bad = engine::FromJson((*json)["MaxTrainSoundVolume"], config.MaxTrainSoundVolume))
            return Result::Fail(path + ": MaxTrainSoundVolume: " + *bad);
    }

    for (const char* parameter : ExposedParameters) {
        float db = 0.0f;
        if (!mixer.GetFloat(parameter, db))
            return Result::Fail(path + ": the mixer exposes no volume \"" + parameter + "\"");
    }
    if (mixer.FindMatchingGroups("SFX").empty()) return Result::Fail(path + ": the mixer has no group \"SFX\"");

    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < file.sounds.size(); ++i) {
        const SoundConfigFile& sound = file.sounds[i];
        const std::string at = path + ": sounds[" + std::to_string(i) + "]";
        // The insert fails when the name is already there, so the later of two entries is
        // reported. Indices count from 0: names A, B, A give sounds[2].
        if (!names.insert(sound.name).second) return Result::Fail(at + ".name: " + engine::QuotedText(sound.name) + " is used twice");
        engine::AudioMixerGroup* output = mixer.FindGroup(sound.output);
        // Although SoundConfig allows a null output, a sound loaded here has a group, because an
        // unknown one ends the load.
        if (output == nullptr) return Result::Fail(at + ".output: no mixer group " + engine::QuotedText(sound.output));
        // The members are filled by position. The four floats would swap silently if the order in
        // SoundConfig changed without this line.
        config.sounds.push_back(SoundConfig{sound.name, LoadClip(contentDir, sound.clip), output, sound.volume,
                                            sound.volumeFluctuation, sound.pitch, sound.pitchFluctuation});
    }
    // Checked after the loop, because the asset may list its sounds in any order.
    for (const std::string& required : RequiredSoundNames())
        if (!names.contains(required)) return Result::Fail(path + ": sounds: no sound named \"" + required + "\"");

    for (std::size_t i = 0; i < file.TrainAudioConfigs.size(); ++i) {
        const TrainAudioConfigFile& band = file.TrainAudioConfigs[i];
        const std::string at = path + ": TrainAudioConfigs[" + std::to_string(i) + "]";
        // Equal limits pass: a band from 40 to 40 is accepted, one from 41 to 40 is not.
        if (band.MinTrainSpeed > band.MaxTrainSpeed) return Result::Fail(at + ": MinTrainSpeed is above MaxTrainSpeed");
        if (band.Mixing < 0) return Result::Fail(at + ".Mixing: must not be negative");
        // MaxTrainSpeed comes before MinTrainSpeed, as in the struct. Both are integers, so the
        // compiler would not notice a swap.
        config.TrainAudioConfigs.push_back(TrainAudioConfig{LoadClip(contentDir, band.AudioClipExt),
                                                            LoadClip(contentDir, band.AudioClipInt), band.MaxTrainSpeed,
                                                            band.MinTrainSpeed, band.Mixing});
    }
    return Result{std::move(config), {}};
}
