// Reading the locations' looks: colours from their text, scenery kinds from their names, every member checked.
#include "World/Look/LocationLooks.h"

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

#include "Helpers/HexColor.h"

namespace {

// Turns looks read from JSON into parsed settings, stopping at the first member that breaks a
// rule. Load reads the file and hands it to FromConfig, which runs Resolve on each entry, puts the
// path and the entry's index before its message, and refuses a location used twice. One bad entry
// fails the whole load, so no partial list is returned. Find then serves lookups from the finished
// list. SignFont is not set here and stays null until the caller gives it one.
constexpr std::array<std::pair<std::string_view, SceneryKind>, 4> SceneryKinds = {
    {{"Pine", SceneryKind::Pine}, {"Tree", SceneryKind::Tree}, {"Rock", SceneryKind::Rock}, {"House", SceneryKind::House}}};
// Enough to fill a location without making it slow to build or to draw.
constexpr int MaxSceneryCount = 2000;

// Reads one look; the error names the member below "Looks[i]".
std::optional<std::string> Resolve(const LooksConfig::LookConfig& config, LocationLookSettings& look) {
    // Writes out only when the text parses; a returned string is the error and nullopt means
    // success, as in Resolve itself.
    const auto colour = [](const std::string& text, const char* member, engine::Color& out) -> std::optional<std::string> {
        const auto parsed = ParseHexColor(text);
        if (!parsed) return std::string(member) + ": expected a colour like \"#4a90c8\", not \"" + text + "\"";
        out = *parsed;
        return std::nullopt;
    };
    look.LocationId = config.LocationId;
    if (config.LocationId.empty()) return "LocationId: empty";
    // The tuples hold pointers to the text and to its target, so each pass writes straight into
    // look; the first bad colour in this order is the one reported.
    for (const auto& [text, member, out] : {std::tuple{&config.SkyColor, "SkyColor", &look.SkyColor},
                                            std::tuple{&config.HorizonColor, "HorizonColor", &look.HorizonColor},
                                            std::tuple{&config.FogColor, "FogColor", &look.FogColor},
                                            std::tuple{&config.AmbientColor, "AmbientColor", &look.AmbientColor},
                                            std::tuple{&config.WaterColor, "WaterColor", &look.WaterColor}}) {
        if (auto bad = colour(*text, member, *out)) return bad;
    }
    if (config.FogDensity < 0.0f) return "FogDensity: must not be negative";
    look.FogDensity = config.FogDensity;
    if (config.GroundColors.size() < 2) return "GroundColors: expected at least two colours";
    // Sized first, so that each parsed colour lands at the index of its text and the
    // lowest-to-highest order is kept.
    look.GroundColors.resize(config.GroundColors.size());
    for (std::size_t i = 0; i < config.GroundColors.size(); ++i) {
        const std::string member = "GroundColors[" + std::to_string(i) + "]";
        if (auto bad = colour(config.GroundColors[i], member.c_str(), look.GroundColors[i])) return bad;
    }
    if (config.Relief < 0.0f) return "Relief: must not be negative";
    look.Relief = config.Relief;
    if (config.ScenerySeed < 0) return "ScenerySeed: must not be negative";
    // The sign was ruled out above, so the cast keeps the value.
    look.ScenerySeed = static_cast<std::uint32_t>(config.ScenerySeed);
    for (std::size_t i = 0; i < config.Scenery.size(); ++i) {
        const auto& planting = config.Scenery[i];
        const std::string where = "Scenery[" + std::to_string(i) + "].";
        SceneryPlanting made;
        const auto kind = std::find_if(SceneryKinds.begin(), SceneryKinds.end(),
                                       [&](const auto& k) { return k.first == planting.Kind; });
        if (kind == SceneryKinds.end())
            return where + "Kind: \"" + planting.Kind + "\" is not one of Pine, Tree, Rock, House";
        made.Kind = kind->second;
        // Both ends are allowed, and the limit holds for one planting, not for the whole location.
        // In the third look's first planting, 2001 gives "Looks[2].Scenery[0].Count: expected 0 to
        // 2000" after the path.
        if (planting.Count < 0 || planting.Count > MaxSceneryCount)
            return where + "Count: expected 0 to " + std::to_string(MaxSceneryCount);
        made.Count = planting.Count;
        look.Scenery.push_back(made);
    }
    return std::nullopt;
}

}  // namespace

ConfigResult<LocationLooks> LocationLooks::Load(const std::string& path) {
    const ConfigResult<LooksConfig> config = LoadConfig<LooksConfig>(path);
    if (!config) return ConfigResult<LocationLooks>::Fail(config.Error);
    return FromConfig(*config, path);
}

ConfigResult<LocationLooks> LocationLooks::FromConfig(const LooksConfig& config, const std::string& path) {
    LocationLooks looks;
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < config.Looks.size(); ++i) {
        const std::string where = path + ": Looks[" + std::to_string(i) + "].";
        LocationLookSettings look;
        if (auto bad = Resolve(config.Looks[i], look)) return ConfigResult<LocationLooks>::Fail(where + *bad);
        // insert reports false when the set already held the id; the match is exact, case
        // included.
        if (!seen.insert(look.LocationId).second)
            return ConfigResult<LocationLooks>::Fail(where + "LocationId: \"" + look.LocationId + "\" is used twice");
        looks._looks.push_back(std::move(look));
    }
    return ConfigResult<LocationLooks>{std::move(looks), {}};
}

// A linear search by exact id. The pointer leads into _looks, so it must not outlive this object.
const LocationLookSettings* LocationLooks::Find(std::string_view locationId) const {
    for (const LocationLookSettings& look : _looks)
        if (look.LocationId == locationId) return &look;
    return nullptr;
}
