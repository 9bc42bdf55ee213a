// Every location's look, read from content/world/Looks.json and checked, with the font of the station signs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Configs/ConfigLoader.h"
#include "World/Look/LooksConfig.h"
#include "engine/Font.h"
#include "engine/Vector.h"

enum class SceneryKind { Pine, Tree, Rock, House };

struct SceneryPlanting {
    SceneryKind Kind = SceneryKind::Pine;
    int Count = 0;
};

struct LocationLookSettings {
    std::string LocationId;
    engine::Color SkyColor;
    engine::Color HorizonColor;
    engine::Color FogColor;
    float FogDensity = 0.0f;
    engine::Color AmbientColor;
    std::vector<engine::Color> GroundColors;  // lowest ground first
    float Relief = 0.0f;
    engine::Color WaterColor;
    std::uint32_t ScenerySeed = 0;
    std::vector<SceneryPlanting> Scenery;
};

class LocationLooks {
public:
    // The file read strictly; a malformed one gives one line naming the file and the member.
    static ConfigResult<LocationLooks> Load(const std::string& path);
    // The same from a configuration already read; errors name `path`.
    static ConfigResult<LocationLooks> FromConfig(const LooksConfig& config, const std::string& path);

    // The look of a location; null when the file has none for it.
    const LocationLookSettings* Find(std::string_view locationId) const;

    // The station signs' lettering; a font that lays out nothing leaves the signs blank.
    std::shared_ptr<const engine::Font> SignFont;

private:
    std::vector<LocationLookSettings> _looks;
};
