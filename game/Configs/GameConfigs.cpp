// Reading the configuration assets from one folder.
#include "Configs/GameConfigs.h"

namespace {

// Reads six configuration assets from one folder into a single GameConfigs. Each asset is loaded
// and checked on its own, moved into its member on success, and leaves one error line on failure.
// The caller gets either the full set or that line alone.
template <class T>
bool LoadInto(const std::string& path, T& target, std::string& error) {
    auto result = LoadConfig<T>(path);
    if (!result) {
        error = std::move(result.Error);
        return false;
    }
    target = std::move(*result.Value);
    return true;
}

}  // namespace

ConfigResult<GameConfigs> GameConfigs::Load(const std::string& folder) {
    GameConfigs configs;
    std::string error;
    // The && chain short-circuits: once a file fails, the later ones are not read, so error still
    // holds the first failure's line.
    const bool loaded = LoadInto(folder + "/TrainsConfig.json", configs.Trains, error) &&
                        LoadInto(folder + "/GeneralSettingsConfig.json", configs.GeneralSettings, error) &&
                        LoadInto(folder + "/LocationsConfig.json", configs.Locations, error) &&
                        LoadInto(folder + "/ResourcesConfig.json", configs.Resources, error) &&
                        LoadInto(folder + "/StationsConfig.json", configs.Stations, error) &&
                        LoadInto(folder + "/TasksConfig.json", configs.Tasks, error);
    if (!loaded) return ConfigResult<GameConfigs>::Fail(std::move(error));
    return ConfigResult<GameConfigs>{std::move(configs), {}};
}

std::string GameConfigs::DefaultFolder() { return std::string(TUBELINE_CONTENT_DIR) + "/config"; }
