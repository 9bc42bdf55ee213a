// Reading the shipped content; the network is checked against the configured locations.
#include "App/GameContent.h"

#include "Models/World/WorldSettingsFile.h"

std::optional<GameContent> GameContent::Load(const std::string& contentDir, std::string* error) {
    ConfigResult<GameConfigs> configs = GameConfigs::Load(contentDir + "/config");
    if (!configs) {
        if (error) *error = configs.Error;
        return std::nullopt;
    }
    GameContent content;
    content.Configs = std::move(*configs.Value);
    std::vector<std::string> locationIds;
    for (const auto& location : content.Configs.Locations.LocationConfigs) locationIds.push_back(location.Id);
    if (auto bad = WorldSettingsFile::Load(contentDir + "/world/WorldSettings.json", locationIds, content.WorldSettings)) {
        if (error) *error = std::move(*bad);
        return std::nullopt;
    }
    std::optional<WorldDescription> world = WorldDescription::Load(contentDir + "/world/Network.json", error);
    if (!world) return std::nullopt;
    content.World = std::move(*world);
    content.Texts = engine::Localisation::Load(contentDir + "/localisation/en.json");
    return content;
}
