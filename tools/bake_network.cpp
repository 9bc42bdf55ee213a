// Bakes the world's track network from its description (content/world/Network.json) into the
// world settings file and the station names of the English localisation table, and checks what it made:
// the stored form reads back, every stretch keeps its track in order, routes run without sharp kinks, and
// every pair of stations in the start location is reachable on its own.
//
//   bake_network [description.json [WorldSettings.json [en.json]]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Controllers/PathsController.h"
#include "Models/World/WorldSettingsFile.h"
#include "World/WorldDescription.h"
#include "engine/Files.h"
#include "engine/Json.h"

using engine::Json;
using engine::Vector3;

namespace {

constexpr double Pi = 3.14159265358979323846;
const char* StartLocationId = "loc_01";

struct Fail {
    std::string Line;
};

struct V {
    double x = 0, y = 0, z = 0;
    V operator+(V o) const { return {x + o.x, y + o.y, z + o.z}; }
    V operator-(V o) const { return {x - o.x, y - o.y, z - o.z}; }
    V operator*(double s) const { return {x * s, y * s, z * s}; }
    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    V Unit() const { return *this * (1.0 / Length()); }
    Vector3 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
};

V FromFloat(Vector3 p) { return {p.x, p.y, p.z}; }

// The z of the marker's rotation for a track running along `direction` and banked by `bankDegrees`:
// yaw about Y, pitch about X, roll about Z, applied Z, then X, then Y.
float MarkerRotationZ(V direction, double bankDegrees) {
    const V d = direction.Unit();
    const double yaw = std::atan2(d.x, d.z);
    const double pitch = -std::asin(std::clamp(d.y, -1.0, 1.0));
    const double roll = bankDegrees * Pi / 180.0;
    const double cy = std::cos(yaw / 2), sy = std::sin(yaw / 2), cx = std::cos(pitch / 2), sx = std::sin(pitch / 2);
    const double cz = std::cos(roll / 2), sz = std::sin(roll / 2);
    return static_cast<float>(cy * cx * sz - sy * sx * cz);
}

struct RealEnds {
    V Near, Far;
};

struct Baker {
    double Step = 12.0;
    std::map<std::string, std::shared_ptr<IStation>> Stations;   // by description key
    std::map<std::string, RealEnds> Platforms;                    // real stations' ends by key, filled per track
    std::vector<std::string> LocationIds;
    std::map<std::string, std::string> Names;                     // real station id -> display name
    std::vector<LocalPath> LocalPaths;

    V PointOf(const std::string& key) const {
        const auto& station = *Stations.at(key);
        if (const auto* real = dynamic_cast<const RealStation*>(&station)) {
            const Vector3 a = real->BoundaryWayPoints[0]->Position, b = real->BoundaryWayPoints[1]->Position;
            return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, (a.z + b.z) / 2.0};
        }
        const Vector3 p = dynamic_cast<const VirtualStation&>(station).WayPoint->Position;
        return {p.x, p.y, p.z};
    }

    // The end of a station that a track towards `toward` leaves from, and the track's direction there.
    std::pair<V, V> Leave(const std::string& key, V toward) const {
        const auto& station = *Stations.at(key);
        if (const auto* real = dynamic_cast<const RealStation*>(&station)) {
            const Vector3 a = real->BoundaryWayPoints[0]->Position, b = real->BoundaryWayPoints[1]->Position;
            const V pa{a.x, a.y, a.z}, pb{b.x, b.y, b.z};
            const bool aNear = (pa - toward).Length() < (pb - toward).Length();
            const V nearEnd = aNear ? pa : pb, farEnd = aNear ? pb : pa;
            return {nearEnd, (nearEnd - farEnd).Unit()};
        }
        const V p = PointOf(key);
        return {p, (toward - p).Unit()};
    }

    void AddLocation(const LocationDescription& location) {
        LocationIds.push_back(location.Id);
        for (const StationDescription& s : location.Stations) {
            const V at = FromFloat(s.At);
            const double heading = s.Heading * Pi / 180.0;
            const double half = s.Length / 2.0;
            const V dir{std::sin(heading), 0.0, std::cos(heading)};
            // Platform ends run in airspace; the platform is level, so its markers carry no roll.
            const auto end = [](V p) { return std::make_shared<const WayPoint>(p.ToFloat(), 0.0f, true, false); };
            Add(s.Id, std::make_shared<RealStation>(std::array<WayPointPtr, 2>{end(at - dir * half), end(at + dir * half)},
                                                    s.Id, location.Id, s.TrainShiftForStart));
            Names[s.Id] = s.Name;
        }
        for (const VirtualStationDescription& b : location.Branches) {
            const std::string key = location.Id + ":" + b.Key;
            Add(key, std::make_shared<BranchStation>(std::make_shared<const WayPoint>(b.At, 0.0f, false, false), key, location.Id));
        }
        for (const VirtualStationDescription& b : location.Borders) {
            const std::string key = location.Id + ":" + b.Key;
            Add(key, std::make_shared<BorderStation>(std::make_shared<const WayPoint>(b.At, 0.0f, false, false),
                                                     std::weak_ptr<BorderStation>(), key, location.Id));
        }
    }

    void Add(const std::string& key, std::shared_ptr<IStation> station) {
        if (!Stations.emplace(key, std::move(station)).second) throw Fail{"station key " + key + " is used twice"};
    }

    // A linked pair is one station on both sides: the second takes the first's id and location.
    void Link(const std::string& firstKey, const std::string& secondKey) {
        if (!Stations.count(firstKey) || !Stations.count(secondKey)) throw Fail{"link " + firstKey + " - " + secondKey + ": unknown station"};
        const auto first = std::dynamic_pointer_cast<BorderStation>(Stations.at(firstKey));
        const auto second = std::dynamic_pointer_cast<BorderStation>(Stations.at(secondKey));
        if (!first || !second) throw Fail{"link " + firstKey + " - " + secondKey + ": both must be border stations"};
        auto twin = std::make_shared<BorderStation>(second->WayPoint, first, first->Id(), first->CurrentLocationId());
        first->ConnectedBorderStation = twin;
        Stations[secondKey] = twin;
    }

    void AddTracks(const LocationDescription& location) {
        for (const TrackDescription& t : location.Tracks) {
            // Virtual stations are named within their location, real stations by their id.
            const auto resolve = [&](const std::string& name) {
                return Stations.count(location.Id + ":" + name) ? location.Id + ":" + name : name;
            };
            const std::string from = resolve(t.From), to = resolve(t.To);
            std::vector<V> via;
            for (const engine::Vector3& p : t.Via) via.push_back(FromFloat(p));
            const std::set<int> accelerators(t.Accelerators.begin(), t.Accelerators.end());
            const auto [start, startDirection] = Leave(from, via.empty() ? PointOf(to) : via.front());
            const auto [end, endOutward] = Leave(to, via.empty() ? PointOf(from) : via.back());
            std::vector<V> controls{start};
            controls.insert(controls.end(), via.begin(), via.end());
            controls.push_back(end);
            std::vector<Tube> tubes = Sample(controls, startDirection, endOutward * -1.0, accelerators);
            LocalPaths.emplace_back(std::move(tubes), std::vector<std::shared_ptr<IStation>>{Stations.at(from), Stations.at(to)},
                                    t.PathType, t.MapLocalPathName);
        }
    }

    // A Hermite curve through the control points, one tube per section; the section ends are the Via points
    // (each opening its tube), the stations' own points are not part of the tubes.
    std::vector<Tube> Sample(const std::vector<V>& p, V startDirection, V endDirection, const std::set<int>& accelerators) const {
        const std::size_t n = p.size();
        std::vector<V> m(n);
        for (std::size_t i = 0; i < n; ++i) {
            if (i == 0) m[i] = startDirection * (p[1] - p[0]).Length();
            else if (i + 1 == n) m[i] = endDirection * (p[n - 1] - p[n - 2]).Length();
            else m[i] = (p[i + 1] - p[i - 1]) * 0.5;
        }
        const auto at = [&](std::size_t i, double t) {
            const double t2 = t * t, t3 = t2 * t;
            return p[i] * (2 * t3 - 3 * t2 + 1) + m[i] * (t3 - 2 * t2 + t) + p[i + 1] * (-2 * t3 + 3 * t2) + m[i + 1] * (t3 - t2);
        };
        const auto yawAt = [&](std::size_t i, double t) {
            const V d = at(i, std::min(1.0, t + 1e-3)) - at(i, std::max(0.0, t - 1e-3));
            return std::atan2(d.x, d.z);
        };
        std::vector<Tube> tubes;
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const bool accelerator = accelerators.count(static_cast<int>(i)) > 0;
            const int pieces = std::max(2, static_cast<int>(std::ceil((p[i + 1] - p[i]).Length() / Step)));
            std::vector<WayPointPtr> points;
            for (int k = i == 0 ? 1 : 0; k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                const V position = at(i, t);
                const V direction = at(i, std::min(1.0, t + 1e-3)) - at(i, std::max(0.0, t - 1e-3));
                // Bank into the turn, by how fast the heading changes along the track.
                const double h = 0.05;
                double turn = yawAt(i, std::min(1.0, t + h)) - yawAt(i, std::max(0.0, t - h));
                while (turn > Pi) turn -= 2 * Pi;
                while (turn < -Pi) turn += 2 * Pi;
                const double arc = (at(i, std::min(1.0, t + h)) - at(i, std::max(0.0, t - h))).Length();
                const double bank = std::clamp(-turn / std::max(arc, 1e-6) * 180.0 / Pi * 40.0, -12.0, 12.0);
                points.push_back(std::make_shared<const WayPoint>(position.ToFloat(), MarkerRotationZ(direction, bank),
                                                                  false, accelerator));
            }
            tubes.emplace_back(std::move(points));
        }
        return tubes;
    }
};

class OpenRules : public PathRules {
public:
    bool IsLocationUnlocked(const std::string& locationId) const override { return !Only || locationId == *Only; }
    std::optional<PathType> CurrentPathType() const override { return Type; }
    std::optional<std::string> Only;
    std::optional<PathType> Type;
};

std::vector<std::shared_ptr<RealStation>> RealStations(const WorldSettings& settings) {
    return DistinctRealStations(settings.LocalPaths);
}

void Check(const Baker& baker, const WorldSettings& settings) {
    // Each stretch's own points come out in their order, from whichever end.
    for (std::size_t i = 0; i < settings.LocalPaths.size(); ++i) {
        const LocalPath& path = settings.LocalPaths[i];
        const auto ends = path.Stations();
        const auto made = PathsController::CreateWayPoints(path.Tubes, *ends[0], *ends[1]);
        std::vector<WayPointPtr> tubePoints;
        for (const Tube& tube : path.Tubes) tubePoints.insert(tubePoints.end(), tube.WayPoints.begin(), tube.WayPoints.end());
        const std::set<WayPointPtr> own(tubePoints.begin(), tubePoints.end());
        std::vector<WayPointPtr> found;
        for (const auto& point : made) {
            if (own.count(point)) found.push_back(point);
        }
        std::vector<WayPointPtr> backwards(tubePoints.rbegin(), tubePoints.rend());
        if (found != tubePoints && found != backwards) throw Fail{path.MapLocalPathName + ": its track does not sort in order"};
        (void)baker;
    }

    const auto stations = RealStations(settings);
    OpenRules rules;
    PathsController paths(settings.LocalPaths, rules);
    // Every pair of start-location stations is reachable with only the start location open.
    rules.Only = StartLocationId;
    const std::optional<PathType> types[] = {std::nullopt, PathType::General, PathType::Passenger, PathType::Freight};
    for (const auto& type : types) {
        rules.Type = type;
        for (const auto& a : stations) {
            for (const auto& b : stations) {
                if (a == b || a->CurrentLocationId() != StartLocationId || b->CurrentLocationId() != StartLocationId) continue;
                std::vector<std::string> locations;
                if (!paths.CreatePath(a, *b, locations)) {
                    throw Fail{"no route from " + a->Id() + " to " + b->Id() + " inside " + StartLocationId +
                               " under path type " + (type ? std::to_string(static_cast<int>(*type)) : "none")};
                }
            }
        }
    }
    // With everything open, every route exists and turns no sharper than a junction may.
    rules.Only.reset();
    double worst = 0.0;
    std::string worstRoute;
    for (const auto& type : types) {
        rules.Type = type;
        for (const auto& a : stations) {
            for (const auto& b : stations) {
                if (a == b) continue;
                std::vector<std::string> locations;
                if (!paths.CreatePath(a, *b, locations)) throw Fail{"no route from " + a->Id() + " to " + b->Id() + " under path type " + (type ? std::to_string(static_cast<int>(*type)) : "none")};
                const auto& points = paths.CurrentWayPoints;
                std::optional<Vector3> last;
                for (std::size_t k = 1; k < points.size(); ++k) {
                    const Vector3 step = points[k]->Position - points[k - 1]->Position;
                    if (step.Magnitude() < 1e-3f) continue;
                    const Vector3 unit = step / step.Magnitude();
                    if (last) {
                        const double angle = std::acos(std::clamp(static_cast<double>(Vector3::Dot(*last, unit)), -1.0, 1.0)) * 180.0 / Pi;
                        if (angle > worst) {
                            worst = angle;
                            worstRoute = a->Id() + " -> " + b->Id() + " at (" + std::to_string(points[k - 1]->Position.x) + ", " +
                                         std::to_string(points[k - 1]->Position.z) + ")";
                        }
                    }
                    last = unit;
                }
            }
        }
    }
    std::printf("sharpest turn on any route: %.1f degrees (%s)\n", worst, worstRoute.c_str());
    if (worst > 75.0) throw Fail{"a route turns by " + std::to_string(worst) + " degrees: " + worstRoute};
}

}  // namespace

int main(int argc, char** argv) {
    const std::string descriptionPath = argc > 1 ? argv[1] : WorldDescription::DefaultPath();
    const std::string outPath = argc > 2 ? argv[2] : TUBELINE_CONTENT_DIR "/world/WorldSettings.json";
    const std::string namesPath = argc > 3 ? argv[3] : TUBELINE_CONTENT_DIR "/localisation/en.json";
    try {
        std::string error;
        const std::optional<WorldDescription> description = WorldDescription::Load(descriptionPath, &error);
        if (!description) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        Baker baker;
        baker.Step = description->Step;
        for (const LocationDescription& location : description->Locations) baker.AddLocation(location);
        for (const BorderLink& link : description->Links) {
            baker.Link(link.FirstLocationId + ":" + link.FirstKey, link.SecondLocationId + ":" + link.SecondKey);
        }
        for (const LocationDescription& location : description->Locations) baker.AddTracks(location);

        WorldSettings made;
        made.LocalPaths = baker.LocalPaths;
        const std::string stored = WorldSettingsFile::Format(WorldSettingsFile::Write(made));
        // What the game reads is what gets checked.
        WorldSettings settings;
        if (auto error = WorldSettingsFile::Read(*engine::ParseJson(stored), baker.LocationIds, settings)) throw Fail{*error};
        Check(baker, settings);

        if (!engine::Files::WriteAllText(outPath, stored)) throw Fail{"cannot write " + outPath};
        Json names = Json::object();
        if (const auto existing = engine::Files::ReadAllText(namesPath)) {
            if (auto parsed = engine::ParseJson(*existing); parsed && parsed->is_object()) names = *parsed;
        }
        for (const auto& [id, name] : baker.Names) names["Stations/" + id] = name;
        if (!engine::Files::WriteAllText(namesPath, names.dump(2) + "\n")) throw Fail{"cannot write " + namesPath};

        std::size_t wayPoints = 0;
        for (const LocalPath& path : settings.LocalPaths) {
            for (const Tube& tube : path.Tubes) wayPoints += tube.WayPoints.size();
        }
        std::printf("%zu local paths, %zu real stations, %zu tube way points -> %s\n", settings.LocalPaths.size(),
                    RealStations(settings).size(), wayPoints, outPath.c_str());
        return 0;
    } catch (const Fail& fail) {
        std::fprintf(stderr, "%s: %s\n", descriptionPath.c_str(), fail.Line.c_str());
    } catch (const Json::exception& e) {
        std::fprintf(stderr, "%s: %s\n", descriptionPath.c_str(), e.what());
    }
    return 1;
}
