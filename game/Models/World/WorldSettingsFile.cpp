// Reading the stored network into the model with its rules checked, and writing the model back.
#include "Models/World/WorldSettingsFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/Files.h"

using engine::Json;

namespace {

std::string Quoted(const std::string& text) { return engine::QuotedText(text); }

// Validation failures travel as this until Read turns them into its one line.
struct Broken {
    // The complete message without the file path, which Load puts in front.
    std::string Line;
};

// Turns one stored point into a shared, immutable way point, or throws Broken with the owner's
// name leading the message. The count is checked first because the coordinates are later taken by
// index.
WayPointPtr MakeWayPoint(const WayPointRecord& record, const std::string& owner) {
    if (record.Position.size() != 3) throw Broken{owner + ": a way point position needs 3 numbers"};
    for (const float v : record.Position) {
        // Must come before the range check: a NaN compares false with everything, so the limit
        // below would let it through.
        if (!std::isfinite(v)) throw Broken{owner + ": a way point position is not a finite number"};
        // Distances between points are summed in floats; far beyond any world they would overflow.
        if (std::fabs(v) > WorldSettingsFile::MaxCoordinate)
            throw Broken{owner + ": a way point position lies beyond " + std::to_string(static_cast<long>(WorldSettingsFile::MaxCoordinate)) +
                         " from the origin"};
    }
    if (!std::isfinite(record.RotationZ)) throw Broken{owner + ": a way point RotationZ is not a finite number"};
    return std::make_shared<const WayPoint>(engine::Vector3{record.Position[0], record.Position[1], record.Position[2]},
                                            record.RotationZ, record.IsInAirspace, record.IsInTubeAccelerator);
}

// The reverse of MakeWayPoint. The values are matched to the record's fields by position, so the
// two flags must stay in this order: swapped, they would still compile.
WayPointRecord MakeRecord(const WayPoint& wayPoint) {
    return {wayPoint.IsInAirspace, wayPoint.IsInTubeAccelerator,
            {wayPoint.Position.x, wayPoint.Position.y, wayPoint.Position.z}, wayPoint.RotationZ};
}

// Builds the station objects in two passes. The first checks each record on its own and creates
// its station; the second sets the links and compares Ids, which needs all the stations to exist,
// since a record may name one that comes later in the file. The result is ordered by key, not by
// file position.
std::map<std::string, std::shared_ptr<IStation>> MakeStations(const WorldSettingsRecord& file,
                                                              const std::vector<std::string>& locationIds) {
    std::map<std::string, std::shared_ptr<IStation>> byKey;
    std::map<std::string, const StationRecord*> recordByKey;
    for (std::size_t i = 0; i < file.Stations.size(); ++i) {
        const StationRecord& r = file.Stations[i];
        const std::string name = "Stations[" + std::to_string(i) + "] " + Quoted(r.Key);
        if (r.Key.empty()) throw Broken{name + ": the key is empty"};
        if (recordByKey.count(r.Key)) throw Broken{name + ": the key is used by another station"};
        if (r.Id.empty()) throw Broken{name + ": the id is empty"};
        if (std::find(locationIds.begin(), locationIds.end(), r.CurrentLocationId) == locationIds.end()) {
            throw Broken{name + ": location " + Quoted(r.CurrentLocationId) + " does not exist"};
        }
        // For an unknown kind this count means nothing, but the kind check that follows throws
        // before it is used.
        const std::size_t wayPointCount = r.Kind == "Real" ? 2 : 1;
        if (r.Kind != "Real" && r.Kind != "Border" && r.Kind != "Branch") {
            throw Broken{name + ": kind " + Quoted(r.Kind) + " is none of Real, Border, Branch"};
        }
        if (r.WayPoints.size() != wayPointCount) {
            throw Broken{name + ": a " + r.Kind + " station needs " + std::to_string(wayPointCount) + " way point" +
                         (wayPointCount == 1 ? "" : "s") + ", not " + std::to_string(r.WayPoints.size())};
        }
        // The second pass relies on this check: it casts a station that has a link straight to
        // BorderStation.
        if (!r.ConnectedBorderStation.empty() && r.Kind != "Border") {
            throw Broken{name + ": only a border station can be connected to another"};
        }
        if (!std::isfinite(r.TrainShiftForStart)) throw Broken{name + ": TrainShiftForStart is not a finite number"};
        std::shared_ptr<IStation> station;
        if (r.Kind == "Real") {
            station = std::make_shared<RealStation>(
                std::array<WayPointPtr, 2>{MakeWayPoint(r.WayPoints[0], name), MakeWayPoint(r.WayPoints[1], name)},
                r.Id, r.CurrentLocationId, r.TrainShiftForStart);
        } else if (r.Kind == "Border") {
            // The link starts out empty because the counterpart may not have been created yet.
            station = std::make_shared<BorderStation>(MakeWayPoint(r.WayPoints[0], name), std::weak_ptr<BorderStation>(),
                                                      r.Id, r.CurrentLocationId);
        } else {
            station = std::make_shared<BranchStation>(MakeWayPoint(r.WayPoints[0], name), r.Id, r.CurrentLocationId);
        }
        byKey[r.Key] = station;
        // Points into the file's own list, which stays unchanged while both passes run.
        recordByKey[r.Key] = &r;
    }

    // Links, and the one case where two entries may carry one Id: a linked pair of border stations.
    std::map<std::string, const StationRecord*> firstWithId;
    for (std::size_t i = 0; i < file.Stations.size(); ++i) {
        const StationRecord& r = file.Stations[i];
        const std::string name = "Stations[" + std::to_string(i) + "] " + Quoted(r.Key);
        if (!r.ConnectedBorderStation.empty()) {
            const auto target = recordByKey.find(r.ConnectedBorderStation);
            if (target == recordByKey.end()) {
                throw Broken{name + ": connected border station " + Quoted(r.ConnectedBorderStation) + " does not exist"};
            }
            // Besides other kinds, this refuses a station that names itself. It also makes the
            // unchecked cast of the target below valid.
            if (target->second->Kind != "Border" || target->first == r.Key) {
                throw Broken{name + ": " + Quoted(r.ConnectedBorderStation) + " is not another border station"};
            }
            // Sets this station's side only; the counterpart points back only if its own record
            // says so. The link is weak, so the returned map, and later the settings, must hold
            // the target.
            std::static_pointer_cast<BorderStation>(byKey[r.Key])->ConnectedBorderStation =
                std::static_pointer_cast<BorderStation>(byKey[target->first]);
        }
        // Keeps the first record seen with each Id; a later record with that Id is compared with
        // that first one.
        const auto [it, first] = firstWithId.try_emplace(r.Id, &r);
        if (first) continue;
        const StationRecord& other = *it->second;
        // A link from either side is enough to make the two a pair.
        const bool linkedPair = r.Kind == "Border" && other.Kind == "Border" &&
                                (r.ConnectedBorderStation == other.Key || other.ConnectedBorderStation == r.Key);
        if (!linkedPair) throw Broken{name + ": id " + Quoted(r.Id) + " is used by another station"};
        // Stations count as equal by Id alone, so two objects that pass for one station must not
        // give different locations.
        if (r.CurrentLocationId != other.CurrentLocationId) {
            throw Broken{name + ": a linked border station sharing id " + Quoted(r.Id) + " must share its location too"};
        }
    }
    return byKey;
}

// Builds the whole network or throws Broken, so a half-filled result never reaches the caller.
// Stations come first, as the paths refer to them by key and share the same objects.
WorldSettings MakeSettings(const WorldSettingsRecord& file, const std::vector<std::string>& locationIds) {
    const std::map<std::string, std::shared_ptr<IStation>> stations = MakeStations(file, locationIds);
    WorldSettings settings;
    // Follows the file's order rather than the map's, and keeps alive the stations that are
    // reached only through weak links.
    for (const StationRecord& record : file.Stations) settings.Stations.push_back(stations.at(record.Key));
    for (std::size_t i = 0; i < file.LocalPaths.size(); ++i) {
        const LocalPathRecord& r = file.LocalPaths[i];
        const std::string name = "LocalPaths[" + std::to_string(i) + "] " + Quoted(r.MapLocalPathName);
        if (r.Stations.size() != 2) {
            throw Broken{name + ": a local path needs 2 boundary stations, not " + std::to_string(r.Stations.size())};
        }
        std::vector<std::shared_ptr<IStation>> ends;
        for (const std::string& key : r.Stations) {
            const auto it = stations.find(key);
            if (it == stations.end()) throw Broken{name + ": station " + Quoted(key) + " does not exist"};
            ends.push_back(it->second);
        }
        // Compares Ids, not keys: a linked border pair sharing one Id has two keys, yet cannot
        // form the two ends of a path.
        if (ends[0]->Equals(*ends[1])) throw Broken{name + ": both ends are station " + Quoted(ends[0]->Id())};
        if (r.PathType != PathType::General && r.PathType != PathType::Passenger && r.PathType != PathType::Freight) {
            throw Broken{name + ": path type " + std::to_string(static_cast<int>(r.PathType)) + " does not exist"};
        }
        if (r.Tubes.empty()) throw Broken{name + ": a local path needs at least one tube"};
        std::vector<Tube> tubes;
        for (const TubeRecord& tube : r.Tubes) {
            std::vector<WayPointPtr> points;
            for (const WayPointRecord& point : tube.WayPoints) points.push_back(MakeWayPoint(point, name));
            tubes.emplace_back(std::move(points));
        }
        settings.LocalPaths.emplace_back(std::move(tubes), ends, r.PathType, r.MapLocalPathName);
    }
    return settings;
}

// Gives the names that MakeStations accepts. Whatever is neither real nor border is written as a
// branch.
std::string Kind(const IStation& station) {
    if (dynamic_cast<const RealStation*>(&station)) return "Real";
    if (dynamic_cast<const BorderStation*>(&station)) return "Border";
    return "Branch";
}

// Appends the value to out, going down one level per call. The caller has already placed the
// cursor, so only inner lines and the closing bracket are indented here.
void FormatInto(const Json& json, int indent, std::string& out) {
    // True when the items are plain values or arrays of plain values; such a container stays on
    // one line. So {"a":1,"b":[2,3]} is kept whole, while [{"a":1}] is broken up, with {"a":1} on
    // a line of its own, indented by two spaces.
    const auto flat = [](const Json& j) {
        return std::all_of(j.begin(), j.end(), [](const Json& item) {
            return item.is_primitive() ||
                   (item.is_array() && std::all_of(item.begin(), item.end(), [](const Json& x) { return x.is_primitive(); }));
        });
    };
    if (!json.is_structured() || json.empty() || flat(json)) {
        out += json.dump();
        return;
    }
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const bool isObject = json.is_object();
    out += isObject ? "{\n" : "[\n";
    bool first = true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (!first) out += ",\n";
        first = false;
        out += inner;
        // Dumping the key as a JSON string adds the quotes and escapes. Only objects have keys to
        // ask for.
        if (isObject) out += Json(it.key()).dump() + ": ";
        FormatInto(it.value(), indent + 2, out);
    }
    out += "\n" + std::string(static_cast<std::size_t>(indent), ' ') + (isObject ? "}" : "]");
}

}  // namespace

namespace WorldSettingsFile {

// Returns nullopt on success, otherwise one line saying what is wrong. Settings are emptied first
// and assigned only once MakeSettings has finished, so after a reported error they are empty, not
// partly read.
std::optional<std::string> Read(const Json& json, const std::vector<std::string>& locationIds,
                                WorldSettings& settings) {
    settings = {};
    WorldSettingsRecord file;
    if (auto error = engine::FromJson(json, file, engine::JsonRead::Strict)) return error;
    try {
        settings = MakeSettings(file, locationIds);
    } catch (const Broken& broken) {
        return broken.Line;
    }
    return std::nullopt;
}

std::optional<std::string> Load(const std::string& path, const std::vector<std::string>& locationIds,
                                WorldSettings& settings) {
    // Read clears the settings too, but a missing file or a parse error returns before Read is
    // called.
    settings = {};
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) return path + ": the file is missing or unreadable";
    std::string reason;
    const std::optional<Json> json = engine::ParseJson(*text, &reason);
    if (!json) return path + ": " + reason;
    if (auto error = Read(*json, locationIds, settings)) return path + ": " + *error;
    return std::nullopt;
}

// Collects stations as the paths name them, then follows border links, and only then writes the
// station records, when every key a record may mention has been given out.
Json Write(const WorldSettings& settings) {
    WorldSettingsRecord file;
    std::map<const IStation*, std::string> keys;
    std::set<std::string> usedKeys;
    std::vector<std::shared_ptr<IStation>> order;
    // The Id, or "Id~2", "Id~3"... for further stations sharing it; skipping any key already
    // taken, even one that another station's own Id happens to spell.
    const auto keyOf = [&](const std::shared_ptr<IStation>& station) -> const std::string& {
        // Looks up by object, not by Id: the two halves of a linked pair may share an Id and still
        // need separate entries.
        auto it = keys.find(station.get());
        if (it != keys.end()) return it->second;
        std::string key = station->Id();
        // With "A" and "A~2" already taken, another station with Id "A" becomes "A~3", and one
        // whose own Id is "A~2" becomes "A~2~2".
        for (int use = 2; usedKeys.count(key) != 0; ++use) key = station->Id() + "~" + std::to_string(use);
        usedKeys.insert(key);
        order.push_back(station);
        // The reference returned stays valid as more keys are added, because a std::map does not
        // move its elements.
        return keys[station.get()] = std::move(key);
    };
    for (const LocalPath& path : settings.LocalPaths) {
        LocalPathRecord record;
        // Stations() lists real ends first, so a path read as border, real is written as real,
        // border.
        for (const auto& station : path.Stations()) record.Stations.push_back(keyOf(station));
        record.MapLocalPathName = path.MapLocalPathName;
        record.PathType = path.PathType;
        for (const Tube& tube : path.Tubes) {
            TubeRecord t;
            for (const WayPointPtr& point : tube.WayPoints) t.WayPoints.push_back(MakeRecord(*point));
            record.Tubes.push_back(std::move(t));
        }
        file.LocalPaths.push_back(std::move(record));
    }
    // A linked border station that no local path names is still part of the network.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (const auto border = std::dynamic_pointer_cast<BorderStation>(order[i])) {
            // May append to the list being walked, which is why the loop goes by index and rereads
            // the size. An added station is visited in turn, so chains of links are followed to
            // their end.
            if (const auto connected = border->ConnectedBorderStation.lock()) keyOf(connected);
        }
    }
    for (const auto& station : order) {
        StationRecord r;
        r.Key = keys[station.get()];
        r.Kind = Kind(*station);
        r.Id = station->Id();
        r.CurrentLocationId = station->CurrentLocationId();
        if (const auto real = std::dynamic_pointer_cast<RealStation>(station)) {
            for (const WayPointPtr& point : real->BoundaryWayPoints) r.WayPoints.push_back(MakeRecord(*point));
            r.TrainShiftForStart = real->TrainShiftForStart;
        } else {
            // Border and branch stations both derive from VirtualStation, so the cast holds for
            // everything that is not real, and one way point is what Read expects of them.
            r.WayPoints.push_back(MakeRecord(*std::dynamic_pointer_cast<VirtualStation>(station)->WayPoint));
        }
        if (const auto border = std::dynamic_pointer_cast<BorderStation>(station)) {
            // The key exists by now, since the walk over the links gave one to each counterpart
            // still alive. A link whose target is gone is left blank, which reads back as no link.
            if (const auto connected = border->ConnectedBorderStation.lock()) r.ConnectedBorderStation = keys[connected.get()];
        }
        file.Stations.push_back(std::move(r));
    }
    return engine::ToJson(file);
}

// Lays the JSON out from the left margin and ends it with a single line break.
std::string Format(const Json& json) {
    std::string out;
    FormatInto(json, 0, out);
    out += "\n";
    return out;
}

}  // namespace WorldSettingsFile
