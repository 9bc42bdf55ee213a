// The stored form of the world's network: stations in one table (shared by the local paths that name them),
// way points inline in their tube or station; read with a check of the network's rules, and written back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "Models/World/WorldSettings.h"

struct WayPointRecord {
    bool IsInAirspace = false;
    bool IsInTubeAccelerator = false;
    std::vector<float> Position;   // x, y, z
    float RotationZ = 0.0f;
    ENGINE_RECORD(WayPointRecord, IsInAirspace, IsInTubeAccelerator, Position, RotationZ)
};

struct StationRecord {
    std::string Key;                      // names the entry within the file; linked border stations share an Id
    std::string Kind;                     // "Real", "Border" or "Branch"
    std::string Id;
    std::string CurrentLocationId;
    std::vector<WayPointRecord> WayPoints;   // a real station's two platform ends, or a virtual station's point
    float TrainShiftForStart = 0.0f;         // real stations only
    std::string ConnectedBorderStation;      // the Key of the linked border station, or empty
    ENGINE_RECORD(StationRecord, Key, Kind, Id, CurrentLocationId, WayPoints, TrainShiftForStart, ConnectedBorderStation)
};

struct TubeRecord {
    std::vector<WayPointRecord> WayPoints;
    ENGINE_RECORD(TubeRecord, WayPoints)
};

struct LocalPathRecord {
    std::vector<std::string> Stations;   // Keys, in the order the local path was created with
    std::string MapLocalPathName;
    ::PathType PathType = ::PathType::General;
    std::vector<TubeRecord> Tubes;
    ENGINE_RECORD(LocalPathRecord, Stations, MapLocalPathName, PathType, Tubes)
};

struct WorldSettingsRecord {
    std::vector<StationRecord> Stations;
    std::vector<LocalPathRecord> LocalPaths;
    ENGINE_RECORD(WorldSettingsRecord, Stations, LocalPaths)
};

namespace WorldSettingsFile {

// The farthest a way point may lie from the origin on any axis; worlds span a few thousand units.
constexpr float MaxCoordinate = 1e6f;

// Builds the network from its stored form, checking it against the model's rules and the known location
// ids. On failure returns one line naming the local path or station and what is wrong; `settings` is
// then left empty.
std::optional<std::string> Read(const engine::Json& json, const std::vector<std::string>& locationIds,
                                WorldSettings& settings);
// The same from a file; the line then starts with the file's path.
std::optional<std::string> Load(const std::string& path, const std::vector<std::string>& locationIds,
                                WorldSettings& settings);

// The stored form of a network; stations met more than once (by object) are stored once, each
// under a key of its own.
engine::Json Write(const WorldSettings& settings);
// JSON text with one way point per line, for files that stay readable in a diff.
std::string Format(const engine::Json& json);

}  // namespace WorldSettingsFile
