// Reading the shipped content; the network is checked against the configured locations, and every
// template name of the configuration against the templates.
#include "App/GameContent.h"

#include "Models/World/WorldSettingsFile.h"
#include "Trains/CarriageTemplates.h"
#include "World/LocationTemplates.h"

// Builds the game's content step by step, each step using what earlier ones read: the train
// configuration feeds the train looks, the configured location ids feed the world settings, and
// the world and both sets of looks feed the templates. A failed step puts its reason in error,
// when the caller gave one, and returns nullopt, so a half-filled content does not get out. The
// template names are checked last, through TemplateUses and CheckTemplateNames, because the
// library has to be filled first.
std::optional<GameContent> GameContent::Load(const std::string& contentDir, std::string* error) {
    const std::string configFolder = contentDir + "/config";
    ConfigResult<GameConfigs> configs = GameConfigs::Load(configFolder);
    if (!configs) {
        if (error) *error = configs.Error;
        return std::nullopt;
    }
    GameContent content;
    content.Configs = std::move(*configs.Value);
    ConfigResult<TrainLooks> looks = TrainLooks::Load(contentDir + "/config", content.Configs.Trains);
    if (!looks) {
        if (error) *error = looks.Error;
        return std::nullopt;
    }
    content.Looks = std::move(*looks.Value);
    std::vector<std::string> locationIds;
    for (const auto& location : content.Configs.Locations.LocationConfigs) locationIds.push_back(location.Id);
    // The sense is the reverse of the loads above: a value here is the reason for a failure, and
    // nothing means the settings were filled in place.
    if (auto bad = WorldSettingsFile::Load(contentDir + "/world/WorldSettings.json", locationIds, content.WorldSettings)) {
        if (error) *error = std::move(*bad);
        return std::nullopt;
    }
    // WorldDescription::Load takes error itself, so nothing is left to copy on failure.
    std::optional<WorldDescription> world = WorldDescription::Load(contentDir + "/world/Network.json", error);
    if (!world) return std::nullopt;
    content.World = std::move(*world);
    ConfigResult<::LocationLooks> locationLooks = LocationLooks::Load(contentDir + "/world/Looks.json");
    if (!locationLooks) {
        if (error) *error = locationLooks.Error;
        return std::nullopt;
    }
    content.LocationLooks = std::move(*locationLooks.Value);
    // The check runs one way: a configured location without a look stops the loading, while a look
    // for an unconfigured location is not reported here.
    for (const auto& location : content.Configs.Locations.LocationConfigs) {
        if (!content.LocationLooks.Find(location.Id)) {
            if (error) *error = contentDir + "/world/Looks.json: Looks: no look for location \"" + location.Id + "\"";
            return std::nullopt;
        }
    }
    content.LocationLooks.SignFont = engine::Font::Load(contentDir + "/fonts/DejaVuSans-Bold.ttf");
    LocationTemplates::Register(content.Templates, content.World, &content.LocationLooks);
    CarriageTemplates::Register(content.Templates, content.Configs.Trains, content.Looks);
    // Both Register calls must come before this, or names that are about to be registered would be
    // reported as unknown.
    if (auto bad = CheckTemplateNames(TemplateUses(content.Configs, configFolder), content.Templates)) {
        if (error) *error = std::move(*bad);
        return std::nullopt;
    }
    content.Texts = engine::Localisation::Load(contentDir + "/localisation/en.json");
    return content;
}

// Indexes count from 0, so the first carriage of the second train is written
// "TrainConfigs[1].CarriageConfigs[0].CarriageTemplate". A template used twice gives two entries,
// each with its own place.
std::vector<TemplateUse> GameContent::TemplateUses(const GameConfigs& configs, const std::string& configFolder) {
    std::vector<TemplateUse> uses;
    const auto& locations = configs.Locations.LocationConfigs;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        uses.push_back({configFolder + "/LocationsConfig.json", "LocationConfigs[" + std::to_string(i) + "].LocationView",
                        locations[i].LocationView});
    }
    const auto& trains = configs.Trains.TrainConfigs;
    for (std::size_t i = 0; i < trains.size(); ++i) {
        for (std::size_t k = 0; k < trains[i].CarriageConfigs.size(); ++k) {
            uses.push_back({configFolder + "/TrainsConfig.json",
                            "TrainConfigs[" + std::to_string(i) + "].CarriageConfigs[" + std::to_string(k) + "].CarriageTemplate",
                            trains[i].CarriageConfigs[k].CarriageTemplate});
        }
    }
    return uses;
}

// Stops at the first unknown name, so locations are reported before trains, in the order
// TemplateUses lists them.
std::optional<std::string> GameContent::CheckTemplateNames(const std::vector<TemplateUse>& uses,
                                                           const engine::TemplateLibrary& templates) {
    for (const TemplateUse& use : uses) {
        if (!templates.Has(use.Name)) return use.File + ": " + use.Member + ": \"" + use.Name + "\" names no template";
    }
    return std::nullopt;
}
