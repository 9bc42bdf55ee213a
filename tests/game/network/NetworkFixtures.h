// Small builders for hand-made networks: way points, the three kinds of station, and switchable game state.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Models/World/Paths/LocalPath.h"
#include "Models/World/Paths/PathRules.h"

namespace network_test {

// Makes way points, stations and local paths from a few literals, with defaults for what a test
// does not care about. Points and stations are shared objects, so a test can place one station in
// several paths and later compare results by identity. Stretch wraps the point lists into tubes
// and joins them with the stations, while TestRules supplies the lock and path type answers a
// search asks for.
inline WayPointPtr Point(float x, float y = 0.0f, float z = 0.0f, float rotationZ = 0.0f, bool isInAirspace = false,
                         bool isInTubeAccelerator = false) {
    return std::make_shared<const WayPoint>(engine::Vector3{x, y, z}, rotationZ, isInAirspace, isInTubeAccelerator);
}

inline std::shared_ptr<RealStation> Real(const std::string& id, const std::string& locationId, WayPointPtr first,
                                         WayPointPtr second, float trainShiftForStart = 0.0f) {
    return std::make_shared<RealStation>(std::array<WayPointPtr, 2>{std::move(first), std::move(second)}, id,
                                         locationId, trainShiftForStart);
}

inline std::shared_ptr<BranchStation> Branch(const std::string& id, const std::string& locationId, WayPointPtr wayPoint) {
    return std::make_shared<BranchStation>(std::move(wayPoint), id, locationId);
}

// The border station starts without a partner; a test that needs a crossing sets
// ConnectedBorderStation itself.
inline std::shared_ptr<BorderStation> Border(const std::string& id, const std::string& locationId, WayPointPtr wayPoint) {
    return std::make_shared<BorderStation>(std::move(wayPoint), std::weak_ptr<BorderStation>(), id, locationId);
}

inline LocalPath Stretch(std::vector<std::shared_ptr<IStation>> stations, std::vector<std::vector<WayPointPtr>> tubes,
                         const std::string& mapName, PathType pathType = PathType::General) {
    std::vector<Tube> made;
    // One tube per inner list, in the given order.
    for (auto& points : tubes) made.emplace_back(std::move(points));
    return LocalPath(std::move(made), stations, pathType, mapName);
}

// Game state that a test sets as it likes: locked location ids and the current path type.
class TestRules : public PathRules {
public:
    // A location is unlocked unless listed, so a fresh TestRules locks nothing and sets no path
    // type.
    bool IsLocationUnlocked(const std::string& locationId) const override { return !Locked.count(locationId); }
    std::optional<PathType> CurrentPathType() const override { return Type; }

    std::set<std::string> Locked;
    std::optional<PathType> Type;
};

}  // namespace network_test
