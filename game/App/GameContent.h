// Everything the game reads from content/ once at start: the configuration assets, the trains' looks, the
// track network, the world's description and the object templates made from it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Configs/GameConfigs.h"
#include "Models/World/WorldSettings.h"
#include "Trains/TrainLook.h"
#include "World/Look/LocationLooks.h"
#include "World/WorldDescription.h"
#include "engine/Localisation.h"
#include "engine/TemplateLibrary.h"

// A template name the configuration uses, and where it is written.
struct TemplateUse {
    std::string File;    // "content/config/LocationsConfig.json"
    std::string Member;  // "LocationConfigs[2].LocationView"
    std::string Name;    // "Locations/loc_03"
};

struct GameContent {
    GameConfigs Configs;
    TrainLooks Looks;  // the look of every configured train, beside its configuration
    ::LocationLooks LocationLooks;  // content/world/Looks.json: every location's sky, ground, water and scenery
    ::WorldSettings WorldSettings;
    WorldDescription World;          // content/world/Network.json: what the location templates and the map are made of
    engine::TemplateLibrary Templates;  // every template by name; each is built the first time a scene asks for it
    engine::Localisation Texts;      // content/localisation/en.json; a missing table shows the fallbacks

    // Reads contentDir/config (the trains' looks with it), contentDir/world/WorldSettings.json,
    // contentDir/world/Network.json, contentDir/world/Looks.json (a look for every configured location) and
    // the text table, and registers the templates. The first broken or missing file, or a template name the
    // configuration uses that no template has, stops the reading with one line naming the file, the member
    // and the reason.
    static std::optional<GameContent> Load(const std::string& contentDir, std::string* error);

    // The template names the configuration uses: every location's LocationView and every carriage's
    // CarriageTemplate.
    static std::vector<TemplateUse> TemplateUses(const GameConfigs& configs, const std::string& configFolder);
    // The first use whose name the library has no template under, as one line; nothing when all resolve.
    static std::optional<std::string> CheckTemplateNames(const std::vector<TemplateUse>& uses,
                                                         const engine::TemplateLibrary& templates);
};
