// Turns the network into routes: a run's ordered way points and real stations, the locations and map
// stretches a route crosses, and the length of a route between two stations.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Models/World/Paths/Dijkstra.h"
#include "Models/World/Paths/LocalPath.h"
#include "Models/World/Paths/PathRules.h"

class PathsController {
public:
    // Builds the search graph once: local paths in order, then the links between border stations.
    PathsController(const std::vector<LocalPath>& localPaths, const PathRules& rules);

    // Builds the route of a run into CurrentRealStations and CurrentWayPoints and passes out the ids of the
    // locations it crosses. False when there is no route: CurrentRealStations then holds the start alone
    // and CurrentWayPoints keeps the previous route.
    bool CreatePath(const std::shared_ptr<RealStation>& startRealStation, const IStation& finishBaseStation,
                    std::vector<std::string>& locationIds);
    // The map stretches of the route between two real stations, in travel order; a link between two border
    // stations has no name. Empty when either id names no real station or there is no route.
    std::vector<std::optional<std::string>> GetShortestMapLocalPathNames(const std::string& startStationName,
                                                                         const std::string& endStationName);
    // The route's length less half of each platform; only the platform halves (negative) without a route.
    double GetShortestPathDistance(const RealStation& startStation, const RealStation& endStation);

    // The start of the current route; empty before the first CreatePath.
    std::shared_ptr<RealStation> StartRealStation() const;

    std::vector<std::shared_ptr<RealStation>> CurrentRealStations;
    std::vector<WayPointPtr> CurrentWayPoints;

    static void AddWayPointsToGraph(Dijkstra::Graph& graph, const std::shared_ptr<IStation>& firstStation,
                                    const std::shared_ptr<IStation>& secondStation,
                                    const std::vector<WayPointPtr>& wayPoints, PathType pathType,
                                    const std::optional<std::string>& mapLocalPathName);
    static std::vector<WayPointPtr> CreateWayPoints(const std::vector<Tube>& tubes, const IStation& firstStation,
                                                    const IStation& secondStation);
    static std::vector<WayPointPtr> GetWayPoints(const std::vector<Tube>& tubes, const WayPointPtr& startWayPoint,
                                                 const WayPointPtr& endWayPoint);
    static std::vector<WayPointPtr> GetWayPoints(const std::vector<Tube>& tubes, const RealStation& firstStation,
                                                 const RealStation& secondStation);
    static std::vector<WayPointPtr> GetWayPoints(const std::vector<Tube>& tubes, const RealStation& realStation,
                                                 const WayPointPtr& wayPoint);
    // Nearest-neighbour order from the start way point (the first entry when none is given); the earliest
    // entry wins among equal distances.
    static std::vector<WayPointPtr> SortWayPoints(const std::vector<WayPointPtr>& wayPoints,
                                                  const WayPointPtr& startWayPoint);
    // The first way point when it is strictly farther from `point`, else the second.
    static const WayPointPtr& GetFarthestPoint(engine::Vector3 point, const WayPointPtr& firstWayPoint,
                                               const WayPointPtr& secondWayPoint);
    static double GetPathLength(const std::vector<WayPointPtr>& wayPoints);
    static std::vector<std::string> GetLocationIds(const IStation& startStation, const IStation& endStation,
                                                   const std::vector<std::shared_ptr<IStation>>& stations);

private:
    static std::shared_ptr<const Dijkstra::Graph> BuildGraph(const std::vector<LocalPath>& localPaths);

    Dijkstra _dijkstra;
};
