// The network file: any bytes read as a network or refused with one line; what is read writes a
// file that reads back to the same network.
#include "FuzzTargets.h"
#include "Models/World/WorldSettingsFile.h"

namespace fuzz {

void WorldFile(std::string_view input) {
    static const std::vector<std::string> locationIds = {"loc_01", "loc_02", "loc_03", "loc_04", "loc_05"};
    const std::optional<engine::Json> json = engine::ParseJson(input);
    if (!json) return;
    WorldSettings settings;
    if (const auto error = WorldSettingsFile::Read(*json, locationIds, settings)) {
        Require(error->find('\n') == std::string::npos, "a broken network is one line");
        Require(settings.LocalPaths.empty(), "a broken network leaves no network");
        return;
    }
    const engine::Json written = WorldSettingsFile::Write(settings);
    WorldSettings again;
    Require(!WorldSettingsFile::Read(written, locationIds, again), "the writer's file reads back");
    Require(WorldSettingsFile::Write(again) == written, "a network read back writes the same file");
    const std::optional<engine::Json> formatted = engine::ParseJson(WorldSettingsFile::Format(written));
    Require(formatted && *formatted == written, "the formatted file is the same JSON");
}

}  // namespace fuzz
