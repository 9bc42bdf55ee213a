// Baking the network from the location templates, and the checks of what was baked.
#include "NetworkBake.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>

#include "Controllers/PathsController.h"
#include "Models/World/WorldSettingsFile.h"
#include "World/LocationTemplates.h"
#include "World/LocationView.h"
#include "World/LocationsView.h"
#include "World/Station/BorderStationView.h"
#include "engine/Files.h"
#include "engine/Guid.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"

using engine::Vector3;

namespace {

// Turns a world description into the text of the world settings by way of live game objects. The
// constructor builds the locations and joins their borders, Validate asks the objects themselves,
// and Collect gathers their paths, formats them and reads the text back, so that Check judges the
// stored form and not the one in memory. BakeNetwork runs these steps in that order and writes
// nothing until all of them have passed. Failures travel as an optional message, where an empty
// optional means success.
constexpr double Pi = 3.14159265358979323846;
// The virtual stations' GUIDs start here, so their ids are the same in every bake.
constexpr std::uint64_t GuidSeed = 0x7475'6265'6c69'6e65ULL;
// No route may turn sharper than this between two way points.
constexpr double SharpestTurn = 75.0;

// The path rules that Check searches under. With Only unset every location is open, and with Type
// unset no path type applies. Check changes both fields between searches on a single
// PathsController, so the controller has to work from this object and not from a copy.
class OpenRules : public PathRules {
public:
    bool IsLocationUnlocked(const std::string& locationId) const override { return !Only || locationId == *Only; }
    std::optional<PathType> CurrentPathType() const override { return Type; }
    std::optional<std::string> Only;
    std::optional<PathType> Type;
};

std::string TypeName(const std::optional<PathType>& type) {
    return type ? std::to_string(static_cast<int>(*type)) : "none";
}

// The checks of a network that the game has read back. On failure the reason; else the sharpest turn.
std::optional<std::string> Check(const WorldSettings& settings, const std::string& startLocationId, std::string& sharpest) {
    // Each stretch's own points come out in their order, from whichever end.
    for (const LocalPath& path : settings.LocalPaths) {
        const auto ends = path.Stations();
        const auto made = PathsController::CreateWayPoints(path.Tubes, *ends[0], *ends[1]);
        // The stretch's points in stored order, compared by pointer. CreateWayPoints may add
        // points that belong to no tube, and these are filtered out through the set before the
        // orders are compared.
        std::vector<WayPointPtr> tubePoints;
        for (const Tube& tube : path.Tubes) tubePoints.insert(tubePoints.end(), tube.WayPoints.begin(), tube.WayPoints.end());
        const std::set<WayPointPtr> own(tubePoints.begin(), tubePoints.end());
        std::vector<WayPointPtr> found;
        for (const auto& point : made) {
            if (own.count(point)) found.push_back(point);
        }
        // Either direction will do, as it depends on which station comes first. For tube points A,
        // B, C the results A B C and C B A pass, while A C B fails.
        const std::vector<WayPointPtr> backwards(tubePoints.rbegin(), tubePoints.rend());
        if (found != tubePoints && found != backwards) return path.MapLocalPathName + ": its track does not sort in order";
    }

    const auto stations = DistinctRealStations(settings.LocalPaths);
    OpenRules rules;
    PathsController paths(settings.LocalPaths, rules);
    // The empty entry searches with no path type set; the other three set one each.
    const std::optional<PathType> types[] = {std::nullopt, PathType::General, PathType::Passenger, PathType::Freight};
    // Every pair of start-location stations is reachable with only the start location open.
    rules.Only = startLocationId;
    for (const auto& type : types) {
        rules.Type = type;
        for (const auto& a : stations) {
            for (const auto& b : stations) {
                // Pairs are ordered, so each route is searched both ways: three stations in the
                // start location give six searches for each path type.
                if (a == b || a->CurrentLocationId() != startLocationId || b->CurrentLocationId() != startLocationId) continue;
                std::vector<std::string> locations;
                if (!paths.CreatePath(a, *b, locations))
                    return "no route from " + a->Id() + " to " + b->Id() + " inside " + startLocationId + " under path type " + TypeName(type);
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
                if (!paths.CreatePath(a, *b, locations))
                    return "no route from " + a->Id() + " to " + b->Id() + " under path type " + TypeName(type);
                // The way points belong to the search that has just succeeded, so they have to be
                // examined before the next CreatePath.
                const auto& points = paths.CurrentWayPoints;
                // Starts empty for each route, because a route's first step has no earlier
                // direction to turn from.
                std::optional<Vector3> last;
                for (std::size_t k = 1; k < points.size(); ++k) {
                    const Vector3 step = points[k]->Position - points[k - 1]->Position;
                    // Points that nearly coincide give no usable direction, and dividing by their
                    // distance would blow up. As last is left alone, the turn is then measured
                    // between the steps on either side of them.
                    if (step.Magnitude() < 1e-3f) continue;
                    const Vector3 unit = step / step.Magnitude();
                    if (last) {
                        // Rounding can push the dot product of two unit vectors just past 1, where
                        // acos gives NaN; a NaN is never greater than worst, so the turn would go
                        // unnoticed. Steps along x and then along z have a dot product of 0 and
                        // give 90 degrees, which is over the limit.
                        const double angle =
                            std::acos(std::clamp(static_cast<double>(Vector3::Dot(*last, unit)), -1.0, 1.0)) * 180.0 / Pi;
                        if (angle > worst) {
                            worst = angle;
                            char at[64];
                            // The corner is the point shared by the two steps, hence k - 1.
                            std::snprintf(at, sizeof at, " at (%.1f, %.1f)", points[k - 1]->Position.x, points[k - 1]->Position.z);
                            worstRoute = a->Id() + " -> " + b->Id() + at;
                        }
                    }
                    last = unit;
                }
            }
        }
    }
    char line[160];
    std::snprintf(line, sizeof line, "sharpest turn %.1f degrees (%s)", worst, worstRoute.c_str());
    sharpest = line;
    // The summary text is already filled in by now, whatever the outcome. A turn of exactly the
    // limit still passes.
    if (worst > SharpestTurn) return "a route turns by " + std::to_string(worst) + " degrees: " + worstRoute;
    return std::nullopt;
}

}  // namespace

// The description is kept by reference and read again in Collect, so it must outlive the bake. The
// platform is declared before the engine in the class, and so exists when the engine is given it.
NetworkBake::NetworkBake(const WorldDescription& world)
    : _world(world), _engine(_platform, engine::EngineSettings{1.0 / 60.0, 0.02f}) {
    _engine.SetService<engine::TemplateLibrary>(&_templates);
    LocationTemplates::Register(_templates, world);
    engine::GameObject& root = _engine.Scenes().ActiveScene().CreateGameObject("Locations");
    _locations = &root.AddComponent<LocationsView>();
    for (const LocationDescription& location : world.Locations) {
        // Named as the editor names an object placed in the scene.
        if (engine::GameObject* made = _templates.Instantiate(_engine.Scenes(), location.TemplateName(), &root.Transform()))
            made->SetName(location.Id);
    }
    // Finds a border station by its path under the root, such as a location's id followed by
    // "/Borders/" and the key. This works only once the instances above carry their location's id
    // as name. A missing object or component gives null.
    const auto border = [&root](const std::string& locationId, const std::string& key) -> BorderStationView* {
        engine::GameObject* object = root.Find(locationId + "/Borders/" + key);
        return object ? object->GetComponent<BorderStationView>() : nullptr;
    };
    for (const BorderLink& link : world.Links) {
        BorderStationView* first = border(link.FirstLocationId, link.FirstKey);
        BorderStationView* second = border(link.SecondLocationId, link.SecondKey);
        // Both ends are needed: if one is not found, neither is connected, so a link never points
        // one way only.
        if (!first || !second) continue;
        first->ConnectedBorderStationView = second;
        second->ConnectedBorderStationView = first;
    }
}

NetworkBake::~NetworkBake() = default;

std::optional<std::string> NetworkBake::Validate() const {
    // The locations are asked before the stations, and the first message ends the validation.
    if (auto broken = _locations->Validate()) return broken;
    for (const BaseStationView* station : _locations->GameObject().GetComponentsInChildren<BaseStationView>(true)) {
        if (auto broken = station->Validate()) return broken;
    }
    return std::nullopt;
}

std::optional<std::string> NetworkBake::Collect(std::string& stored) {
    // Must come before the paths are created, since the ids of the virtual stations are drawn
    // then. Seeding on each call also makes a second Collect start from the same sequence.
    engine::Guid::Seed(GuidSeed);
    WorldSettings made;
    made.LocalPaths = _locations->CreateLocalPaths();
    // The text is handed out before it is checked, so the caller must look at the returned error
    // before using it.
    stored = WorldSettingsFile::Format(WorldSettingsFile::Write(made));

    // What the game reads is what gets checked.
    std::vector<std::string> locationIds;
    for (const LocationDescription& location : _world.Locations) locationIds.push_back(location.Id);
    WorldSettings settings;
    if (auto error = WorldSettingsFile::Read(*engine::ParseJson(stored), locationIds, settings)) return error;
    std::string sharpest;
    // The first location of the description counts as the start location; a world without
    // locations passes an empty id.
    if (auto error = Check(settings, _world.Locations.empty() ? "" : _world.Locations.front().Id, sharpest)) return error;

    std::size_t tubes = 0;
    double length = 0.0;
    for (const LocalPath& path : settings.LocalPaths) {
        tubes += path.Tubes.size();
        const auto ends = path.Stations();
        length += PathsController::GetPathLength(PathsController::CreateWayPoints(path.Tubes, *ends[0], *ends[1]));
    }
    char line[256];
    std::snprintf(line, sizeof line, "%zu locations, %zu real stations, %zu stretches, %zu tubes, %.1f units of track; %s",
                  _world.Locations.size(), DistinctRealStations(settings.LocalPaths).size(), settings.LocalPaths.size(),
                  tubes, length, sharpest.c_str());
    // Set only when every check has passed; until then Summary() is empty.
    _summary = line;
    return std::nullopt;
}

int BakeNetwork(const std::string& descriptionPath, const std::string& settingsPath, const std::string& namesPath,
                std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<WorldDescription> world = WorldDescription::Load(descriptionPath, &error);
    if (!world) {
        err << error << "\n";
        return 1;
    }
    NetworkBake bake(*world);
    std::string stored;
    if (auto broken = bake.Validate()) {
        err << *broken << "\n";
        return 1;
    }
    if (auto broken = bake.Collect(stored)) {
        err << descriptionPath << ": " << *broken << "\n";
        return 1;
    }
    // The settings are written first. If the names then cannot be written, the exit code is 1
    // although the new settings are already on disk.
    if (!engine::Files::WriteAllText(settingsPath, stored)) {
        err << settingsPath << ": cannot be written\n";
        return 1;
    }
    engine::Json names = engine::Json::object();
    // The existing table is the starting point, so entries other than the stations' survive, as do
    // those of stations no longer in the description. If the file is absent or does not hold a
    // JSON object, the table starts empty.
    if (const auto existing = engine::Files::ReadAllText(namesPath)) {
        if (auto parsed = engine::ParseJson(*existing); parsed && parsed->is_object()) names = *parsed;
    }
    for (const LocationDescription& location : world->Locations) {
        for (const StationDescription& station : location.Stations) names["Stations/" + station.Id] = station.Name;
    }
    if (!engine::Files::WriteAllText(namesPath, names.dump(2) + "\n")) {
        err << namesPath << ": cannot be written\n";
        return 1;
    }
    out << bake.Summary() << " -> " << settingsPath << "\n";
    return 0;
}
