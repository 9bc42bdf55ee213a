// Everything the game reads from content/ once at start: the configuration assets and the track network.
#pragma once

#include <optional>
#include <string>

#include "Configs/GameConfigs.h"
#include "Models/World/WorldSettings.h"
#include "World/WorldDescription.h"
#include "engine/Localisation.h"

struct GameContent {
    GameConfigs Configs;
    ::WorldSettings WorldSettings;
    WorldDescription World;      // content/world/Network.json: what the location templates and the map are made of
    engine::Localisation Texts;  // content/localisation/en.json; a missing table shows the fallbacks

    // Reads contentDir/config, contentDir/world/WorldSettings.json, contentDir/world/Network.json and the text table. The first broken or missing
    // file stops the reading with one line naming the file, the member and the reason.
    static std::optional<GameContent> Load(const std::string& contentDir, std::string* error);
};
