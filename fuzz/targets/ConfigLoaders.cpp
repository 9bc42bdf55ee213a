// Every configuration loader on any bytes: the asset, or one line naming the file and the fault.
#include "Configs/AudiosConfig.h"
#include "Configs/ConfigLoader.h"
#include "Configs/GameConfigs.h"
#include "FuzzTargets.h"
#include "engine/AudioMixer.h"

namespace fuzz {
namespace {

template <class T>
void Expect(const ConfigResult<T>& result) {
    Require(result.Value.has_value() == result.Error.empty(), "a configuration is read, or has an error, not both");
    Require(result.Error.find('\n') == std::string::npos, "a configuration error is one line");
}

// A record asset read back from its own JSON is the same asset.
template <class T>
void ExpectRoundTrip(const ConfigResult<T>& result) {
    Expect(result);
    if (!result) return;
    T again;
    Require(!engine::FromJson(engine::ToJson(*result), again, engine::JsonRead::Strict), "an asset's JSON reads back");
    Require(engine::ToJson(again) == engine::ToJson(*result), "an asset read back is the same");
}

template <class T>
void Load(const std::filesystem::path& folder, const char* file, std::string_view input) {
    WriteFile(folder / file, input);
    ExpectRoundTrip(LoadConfig<T>((folder / file).string()));
}

}  // namespace

void ConfigLoaders(std::string_view input) {
    // Made once: a folder for the single assets, one holding the shipped train files for an input
    // trains asset, and one holding the shipped trains asset for an input train file.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path made = Scratch("config");
        const std::filesystem::path shipped = GameConfigs::DefaultFolder();
        std::filesystem::create_directories(made / "asset");
        std::filesystem::create_directories(made / "train");
        std::filesystem::copy(shipped / "Trains", made / "asset/Trains", std::filesystem::copy_options::recursive);
        std::filesystem::copy(shipped / "Trains", made / "train/Trains", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(shipped / "TrainsConfig.json", made / "train/TrainsConfig.json");
        return made;
    }();
    Load<GeneralSettingsConfig>(folder, "GeneralSettingsConfig.json", input);
    Load<LocationsConfig>(folder, "LocationsConfig.json", input);
    Load<ResourcesConfig>(folder, "ResourcesConfig.json", input);
    Load<StationsConfig>(folder, "StationsConfig.json", input);
    Load<TasksConfig>(folder, "TasksConfig.json", input);

    WriteFile(folder / "asset/TrainsConfig.json", input);
    Expect(LoadConfig<TrainsConfig>((folder / "asset/TrainsConfig.json").string()));
    WriteFile(folder / "train/Trains/train_01.json", input);
    Expect(LoadConfig<TrainsConfig>((folder / "train/TrainsConfig.json").string()));

    // Sound files are looked up in a folder without any: each is a warning and silence.
    static engine::AudioMixer mixer;
    static const bool built = mixer.Build(engine::AudioMixerDescription::Standard());
    Require(built, "the game's mixer builds");
    WriteFile(folder / "AudiosConfig.json", input);
    Expect(AudiosConfig::Load((folder / "AudiosConfig.json").string(), (folder / "nosounds").string(), mixer));
}

}  // namespace fuzz
