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
    const std::filesystem::path folder = Scratch("config");
    Load<GeneralSettingsConfig>(folder, "GeneralSettingsConfig.json", input);
    Load<LocationsConfig>(folder, "LocationsConfig.json", input);
    Load<ResourcesConfig>(folder, "ResourcesConfig.json", input);
    Load<StationsConfig>(folder, "StationsConfig.json", input);
    Load<TasksConfig>(folder, "TasksConfig.json", input);

    // The trains asset names its train files: once as the asset beside the shipped trains, once as
    // a train file beside the shipped asset.
    const std::filesystem::path shipped = GameConfigs::DefaultFolder();
    std::filesystem::copy(shipped / "Trains", folder / "Trains", std::filesystem::copy_options::recursive);
    WriteFile(folder / "TrainsConfig.json", input);
    Expect(LoadConfig<TrainsConfig>((folder / "TrainsConfig.json").string()));
    std::filesystem::copy_file(shipped / "TrainsConfig.json", folder / "TrainsConfig.json",
                               std::filesystem::copy_options::overwrite_existing);
    WriteFile(folder / "Trains/train_01.json", input);
    Expect(LoadConfig<TrainsConfig>((folder / "TrainsConfig.json").string()));

    // Sound files are looked up in an empty folder: each missing one is a warning and silence.
    static engine::AudioMixer mixer;
    static const bool built = mixer.Build(engine::AudioMixerDescription::Standard());
    Require(built, "the game's mixer builds");
    WriteFile(folder / "AudiosConfig.json", input);
    Expect(AudiosConfig::Load((folder / "AudiosConfig.json").string(), (folder / "nosounds").string(), mixer));
}

}  // namespace fuzz
