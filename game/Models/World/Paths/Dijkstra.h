// The shortest route between two stations over the network's graph, honouring locked locations and path types.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Models/World/Paths/Path.h"
#include "Models/World/Paths/PathRules.h"
#include "Models/World/Stations/IStation.h"

class Dijkstra {
public:
    struct GraphVertex;

    // The edge kept at vertex X towards Y carries the part for travel from Y to X.
    struct GraphEdge {
        GraphVertex* ConnectedVertex;
        PathPartPtr PathPart;
        std::size_t ReturnEdge;   // index, among ConnectedVertex's edges, of the edge paired with this one
    };

    struct GraphVertex {
        std::shared_ptr<IStation> Station;   // the first of the stations with this Id that was added
        std::vector<GraphEdge> Edges;
        std::size_t Index;                   // insertion order: keys the search records and breaks ties
    };

    class Graph {
    public:
        // Adds a vertex unless one for a station with the same Id exists already.
        void AddVertex(const std::shared_ptr<IStation>& station);
        GraphVertex* FindVertex(const IStation& station) const { return FindVertexById(station.Id()); }
        GraphVertex* FindVertexById(const std::string& stationId) const;
        // Joins the two stations' vertices by a pair of edges; nothing happens when either is missing.
        void AddEdge(const IStation& firstStation, const IStation& secondStation, PathPartPtr straightPathPart,
                     PathPartPtr backPathPart);

        const std::vector<std::unique_ptr<GraphVertex>>& Vertices() const { return _vertices; }

    private:
        std::vector<std::unique_ptr<GraphVertex>> _vertices;   // boxed so that edges may point at them
        std::unordered_map<std::string, std::size_t> _indexById;
    };

    struct GraphVertexInfo {
        double EdgesLengthSum;
        bool IsUnvisited;
        const GraphVertex* PreviousVertex;
        // The edge, kept at this vertex, over which PreviousVertex offered the sum: the route is rebuilt
        // over it, so a shorter or usable one of two stretches between the same stations is the one taken.
        const GraphEdge* PreviousEdge;
    };

    Dijkstra(std::shared_ptr<const Graph> graph, const PathRules& rules);

    // The route's parts; `stations` receives the station at the end of each part. Empty when there is no
    // route, when either station is not in the graph, or when start and finish are the same station.
    Path FindShortestPath(const IStation& startStation, const IStation& finishStation,
                          std::vector<std::shared_ptr<IStation>>& stations);

    const Graph& GetGraph() const { return *_graph; }

private:
    struct Candidate {
        double Sum;
        std::size_t Index;
    };

    const std::shared_ptr<const Graph> _graph;
    const PathRules& _rules;   // outlives the search: owned by whoever wires the game state in
    std::vector<GraphVertexInfo> _infos;   // one record per vertex, in vertex order, for the latest search
    std::vector<Candidate> _heap;
};
