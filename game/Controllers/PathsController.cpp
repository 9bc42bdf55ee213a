// Building the search graph from the local paths, and the routes, lengths and way point orders built on it.
#include "Controllers/PathsController.h"

#include <algorithm>
#include <limits>

#include "engine/Log.h"

using engine::Vector3;

namespace {

// Turns the local paths into a graph of stations and answers route questions on it. BuildGraph
// orders the way points of each local path and stores them as an edge with a part for each
// direction, then links connected border stations. CreatePath searches that graph and leaves the
// result for the drive in CurrentRealStations and CurrentWayPoints; the name and distance queries
// run the same search without touching these two. The order of way points comes from
// SortWayPoints, which goes by distance alone.
const WayPoint& ReferencePoint(const IStation& station) {
    // A real station has two platform ends and is represented by the first; any other station must
    // be a VirtualStation, or the reference cast below throws std::bad_cast.
    if (const auto* real = dynamic_cast<const RealStation*>(&station)) return *real->BoundaryWayPoints[0];
    return *dynamic_cast<const VirtualStation&>(station).WayPoint;
}

float HalfPlatform(const RealStation& station) {
    return Vector3::Distance(station.BoundaryWayPoints[0]->Position, station.BoundaryWayPoints[1]->Position) / 2.0f;
}

}  // namespace

PathsController::PathsController(const std::vector<LocalPath>& localPaths, const PathRules& rules)
    : _dijkstra(BuildGraph(localPaths), rules) {}

std::shared_ptr<const Dijkstra::Graph> PathsController::BuildGraph(const std::vector<LocalPath>& localPaths) {
    auto graph = std::make_shared<Dijkstra::Graph>();
    for (const LocalPath& localPath : localPaths) {
        const std::vector<std::shared_ptr<IStation>> stations = localPath.Stations();
        // An edge needs two ends; stations after the second add none.
        if (stations.size() < 2) {
            engine::Log::Warning("Local path \"" + localPath.MapLocalPathName + "\" has fewer than 2 stations; skipped.");
            continue;
        }
        AddWayPointsToGraph(*graph, stations[0], stations[1], CreateWayPoints(localPath.Tubes, *stations[0], *stations[1]),
                            localPath.PathType, localPath.MapLocalPathName);
    }
    // Border links are no local paths of their own: each becomes an edge of just two points, open
    // as General and without a name. When two border stations point at each other, this runs once
    // from each side.
    for (const LocalPath& localPath : localPaths) {
        for (const std::shared_ptr<IStation>& station : localPath.Stations()) {
            const auto border = std::dynamic_pointer_cast<BorderStation>(station);
            if (!border) continue;
            // The link is weak, so lock() gives null when it was not set or its station is gone.
            const std::shared_ptr<BorderStation> connected = border->ConnectedBorderStation.lock();
            if (!connected) continue;
            AddWayPointsToGraph(*graph, border, connected, {border->WayPoint, connected->WayPoint}, PathType::General,
                                std::nullopt);
        }
    }
    return graph;
}

bool PathsController::CreatePath(const std::shared_ptr<RealStation>& startRealStation,
                                 const IStation& finishBaseStation, std::vector<std::string>& locationIds) {
    std::vector<std::shared_ptr<IStation>> stations;
    const Path path = _dijkstra.FindShortestPath(*startRealStation, finishBaseStation, stations);
    // Filled before the check for a route, so the locations of start and finish are reported even
    // when none is found.
    locationIds = GetLocationIds(*startRealStation, finishBaseStation, stations);

    // The search result is treated as the stops after the start, so the start is put in front by
    // hand. Virtual stations on the way are left out.
    CurrentRealStations = {startRealStation};
    for (const std::shared_ptr<IStation>& station : stations) {
        if (auto real = std::dynamic_pointer_cast<RealStation>(station)) CurrentRealStations.push_back(std::move(real));
    }
    if (stations.empty()) return false;

    // The run starts at the end of the start platform that faces away from the route.
    const Vector3 reference = ReferencePoint(*stations[0]).Position;
    // With platform ends at 0 and 10 and the next stop at 100, the distances are 100 and 90, so
    // the run starts at 0 and the train has the whole platform ahead of it.
    const WayPointPtr& startWayPoint =
        GetFarthestPoint(reference, startRealStation->BoundaryWayPoints[0], startRealStation->BoundaryWayPoints[1]);
    std::vector<WayPointPtr> wayPoints;
    for (const PathPartPtr& part : path.PathParts) {
        wayPoints.insert(wayPoints.end(), part->WayPoints.begin(), part->WayPoints.end());
    }
    // Joining the parts is not enough, because both parts at a stop cover its platform. With a
    // stop from 100 to 110, the parts 0, 50, 110 and 100, 150, 200 would jump back; sorted from 0
    // they give 0, 50, 100, 110, 150, 200. It also makes the direction in which a part was stored
    // irrelevant here.
    CurrentWayPoints = SortWayPoints(wayPoints, startWayPoint);
    return true;
}

std::vector<std::optional<std::string>> PathsController::GetShortestMapLocalPathNames(const std::string& startStationName,
                                                                                      const std::string& endStationName) {
    // Only real stations answer to these ids; the search needs only the Id, whichever object carries it.
    const auto findReal = [this](const std::string& id) -> const IStation* {
        const Dijkstra::GraphVertex* vertex = _dijkstra.GetGraph().FindVertexById(id);
        return vertex ? dynamic_cast<const RealStation*>(vertex->Station.get()) : nullptr;
    };
    const IStation* start = findReal(startStationName);
    const IStation* end = findReal(endStationName);
    // An id that is unknown or belongs to a virtual station gives an empty list.
    if (!start || !end) return {};
    std::vector<std::shared_ptr<IStation>> stations;
    std::vector<std::optional<std::string>> names;
    for (const PathPartPtr& part : _dijkstra.FindShortestPath(*start, *end, stations).PathParts) {
        // One entry per part, so a link between border stations shows up as nullopt.
        names.push_back(part->MapLocalPathName);
    }
    return names;
}

double PathsController::GetShortestPathDistance(const RealStation& startStation, const RealStation& endStation) {
    std::vector<std::shared_ptr<IStation>> stations;
    double distance = 0.0;
    for (const PathPartPtr& part : _dijkstra.FindShortestPath(startStation, endStation, stations).PathParts) {
        distance += part->Distance;
    }
    // The parts reach to the far platform ends, while the distance is meant from middle to middle.
    // Platforms 0 to 10 and 100 to 120 give a part of 120; less 5 and 10 that leaves 105, the way
    // from 5 to 110.
    distance -= HalfPlatform(startStation);
    distance -= HalfPlatform(endStation);
    return distance;
}

std::shared_ptr<RealStation> PathsController::StartRealStation() const {
    return CurrentRealStations.empty() ? nullptr : CurrentRealStations.front();
}

void PathsController::AddWayPointsToGraph(Dijkstra::Graph& graph, const std::shared_ptr<IStation>& firstStation,
                                          const std::shared_ptr<IStation>& secondStation,
                                          const std::vector<WayPointPtr>& wayPoints, PathType pathType,
                                          const std::optional<std::string>& mapLocalPathName) {
    std::vector<WayPointPtr> back(wayPoints.rbegin(), wayPoints.rend());
    // Measured once, since the reversed order has the same length.
    const double length = GetPathLength(wayPoints);
    auto straightPart = std::make_shared<const PathPart>(wayPoints, pathType, length, mapLocalPathName);
    auto backPart = std::make_shared<const PathPart>(std::move(back), pathType, length, mapLocalPathName);
    // A station shared by several local paths is passed to AddVertex once for each of them.
    graph.AddVertex(firstStation);
    graph.AddVertex(secondStation);
    graph.AddEdge(*firstStation, *secondStation, std::move(straightPart), std::move(backPart));
}

std::vector<WayPointPtr> PathsController::CreateWayPoints(const std::vector<Tube>& tubes, const IStation& firstStation,
                                                          const IStation& secondStation) {
    const auto* firstReal = dynamic_cast<const RealStation*>(&firstStation);
    const auto* secondReal = dynamic_cast<const RealStation*>(&secondStation);
    if (firstReal && secondReal) return GetWayPoints(tubes, *firstReal, *secondReal);
    if (firstReal) return GetWayPoints(tubes, *firstReal, dynamic_cast<const VirtualStation&>(secondStation).WayPoint);
    if (secondReal) return GetWayPoints(tubes, *secondReal, dynamic_cast<const VirtualStation&>(firstStation).WayPoint);
    return GetWayPoints(tubes, dynamic_cast<const VirtualStation&>(firstStation).WayPoint,
                        dynamic_cast<const VirtualStation&>(secondStation).WayPoint);
}

std::vector<WayPointPtr> PathsController::GetWayPoints(const std::vector<Tube>& tubes, const WayPointPtr& startWayPoint,
                                                       const WayPointPtr& endWayPoint) {
    // The start has to be first in the list: SortWayPoints gets no start point here and begins at
    // the front. The end point has no such privilege; it comes last only because it lies farthest
    // along the line.
    std::vector<WayPointPtr> wayPoints{startWayPoint};
    for (const Tube& tube : tubes) wayPoints.insert(wayPoints.end(), tube.WayPoints.begin(), tube.WayPoints.end());
    wayPoints.push_back(endWayPoint);
    return SortWayPoints(wayPoints, nullptr);
}

std::vector<WayPointPtr> PathsController::GetWayPoints(const std::vector<Tube>& tubes, const RealStation& firstStation,
                                                       const RealStation& secondStation) {
    // Picks the outer end on both sides, so the part covers both platforms in full. For platforms
    // 0 to 10 and 100 to 120 the start is 0 (100 away against 90), and seen from there the end is
    // 120.
    const WayPointPtr& start = GetFarthestPoint(secondStation.BoundaryWayPoints[0]->Position,
                                                firstStation.BoundaryWayPoints[0], firstStation.BoundaryWayPoints[1]);
    const WayPointPtr& end =
        GetFarthestPoint(start->Position, secondStation.BoundaryWayPoints[0], secondStation.BoundaryWayPoints[1]);
    return GetWayPoints(tubes, start, end);
}

std::vector<WayPointPtr> PathsController::GetWayPoints(const std::vector<Tube>& tubes, const RealStation& realStation,
                                                       const WayPointPtr& wayPoint) {
    const WayPointPtr& farPoint =
        GetFarthestPoint(wayPoint->Position, realStation.BoundaryWayPoints[0], realStation.BoundaryWayPoints[1]);
    // The sort begins at the single way point and runs towards the platform's far end, whichever
    // of the two stations comes first in the local path.
    return GetWayPoints(tubes, wayPoint, farPoint);
}

// Builds the order greedily: from the current position it goes to the nearest point not yet taken.
// From 0 the points 10, 4, 7 become 4, 7, 10. This follows the track only where the next point
// along it is also the nearest one left, and the work grows with the square of the number of
// points.
std::vector<WayPointPtr> PathsController::SortWayPoints(const std::vector<WayPointPtr>& wayPoints,
                                                        const WayPointPtr& startWayPoint) {
    std::vector<WayPointPtr> sorted;
    if (wayPoints.empty()) return sorted;
    std::vector<Vector3> positions;
    positions.reserve(wayPoints.size());
    for (const WayPointPtr& wayPoint : wayPoints) positions.push_back(wayPoint->Position);
    std::vector<bool> taken(wayPoints.size(), false);
    sorted.reserve(wayPoints.size());

    // Only the position of startWayPoint is used. The point itself appears in the result only if
    // it is in the list too.
    Vector3 current = (startWayPoint ? startWayPoint : wayPoints.front())->Position;
    for (std::size_t round = 0; round < wayPoints.size(); ++round) {
        std::size_t nearest = 0;
        float best = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Taken is kept by index, not by position, so two entries at the same place both stay
            // and the result is as long as the input.
            if (taken[i]) continue;
            const float distance = Vector3::Distance(current, positions[i]);
            // Strictly less, so of equally near points the one earlier in the list goes first.
            if (distance < best) {
                best = distance;
                nearest = i;
            }
        }
        taken[nearest] = true;
        sorted.push_back(wayPoints[nearest]);
        current = positions[nearest];
    }
    return sorted;
}

// Returns a reference to one of its arguments, so callers must pass pointers that live on, such as
// a station's own, and no temporaries. At equal distances the second point is chosen.
const WayPointPtr& PathsController::GetFarthestPoint(Vector3 point, const WayPointPtr& firstWayPoint,
                                                     const WayPointPtr& secondWayPoint) {
    return Vector3::Distance(point, firstWayPoint->Position) > Vector3::Distance(point, secondWayPoint->Position)
               ? firstWayPoint
               : secondWayPoint;
}

double PathsController::GetPathLength(const std::vector<WayPointPtr>& wayPoints) {
    double length = 0.0;
    // Written as i + 1 < size because size() - 1 would wrap round for an empty list; none or one
    // point gives length 0.
    for (std::size_t i = 0; i + 1 < wayPoints.size(); ++i) {
        length += Vector3::Distance(wayPoints[i]->Position, wayPoints[i + 1]->Position);
    }
    return length;
}

std::vector<std::string> PathsController::GetLocationIds(const IStation& startStation, const IStation& endStation,
                                                         const std::vector<std::shared_ptr<IStation>>& stations) {
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string& id) {
        // A linear search instead of a set keeps the order of first appearance: a start in A with
        // stops in A, B, A gives A, B.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    };
    add(startStation.CurrentLocationId());
    for (const std::shared_ptr<IStation>& station : stations) add(station->CurrentLocationId());
    add(endStation.CurrentLocationId());
    return ids;
}
