// The reference search: the next vertex by a scan for the smallest sum (the first wins ties), records found
// by scanning for their vertex, and the route rebuilt over the edges that set each predecessor.
#include "Models/World/Paths/LinearDijkstra.h"

#include <algorithm>
#include <limits>

// Finds a route by settling one vertex at a time until no reachable, unlocked one is left, without
// stopping early at the finish. Each search refills the records, relaxes edges to set sums and
// predecessors, then walks back from the finish to collect parts and stations. The rules object is
// held by reference and must outlive this one.
LinearDijkstra::LinearDijkstra(std::shared_ptr<const Dijkstra::Graph> graph, const PathRules& rules)
    : _graph(std::move(graph)), _rules(rules) {}

// The vertex must belong to the searched graph: the result is dereferenced without a check for the
// end.
LinearDijkstra::Record& LinearDijkstra::FindRecord(const Dijkstra::GraphVertex* vertex) {
    return *std::find_if(_infos.begin(), _infos.end(), [vertex](const Record& r) { return r.Vertex == vertex; });
}

Path LinearDijkstra::FindShortestPath(const IStation& startStation, const IStation& finishStation,
                                      std::vector<std::shared_ptr<IStation>>& stations) {
    stations.clear();
    const Dijkstra::GraphVertex* start = _graph->FindVertex(startStation);
    const Dijkstra::GraphVertex* finish = _graph->FindVertex(finishStation);
    if (!start || !finish) return {};

    constexpr double unreached = std::numeric_limits<double>::max();
    _infos.clear();
    for (const auto& vertex : _graph->Vertices()) _infos.push_back({{unreached, true, nullptr, nullptr}, vertex.get()});
    FindRecord(start).Info.EdgesLengthSum = 0.0;

    const std::optional<PathType> pathType = _rules.CurrentPathType();
    while (true) {
        Record* candidate = nullptr;
        double best = unreached;
        for (Record& record : _infos) {
            // The strict comparison keeps the earliest-added vertex on equal sums and passes over
            // unreached ones, whose sum equals the initial best. A locked location's station can
            // get a sum but is not expanded, so it can end a route and not lie inside one.
            if (record.Info.IsUnvisited && record.Info.EdgesLengthSum < best &&
                _rules.IsLocationUnlocked(record.Vertex->Station->CurrentLocationId())) {
                candidate = &record;
                best = record.Info.EdgesLengthSum;
            }
        }
        if (!candidate) break;

        candidate->Info.IsUnvisited = false;
        for (const Dijkstra::GraphEdge& edge : candidate->Vertex->Edges) {
            const PathType type = edge.PathPart->PathType;
            // General parts are usable under every path type; with no current type, nothing is
            // filtered.
            if (pathType && type != *pathType && type != PathType::General) continue;
            Record& neighbour = FindRecord(edge.ConnectedVertex);
            const double sum = candidate->Info.EdgesLengthSum + edge.PathPart->Distance;
            if (sum < neighbour.Info.EdgesLengthSum) {
                neighbour.Info.EdgesLengthSum = sum;
                neighbour.Info.PreviousVertex = candidate->Vertex;
                // The paired edge is kept at the neighbour and carries the part for travel from
                // the candidate to it, the direction the route needs.
                neighbour.Info.PreviousEdge = &edge.ConnectedVertex->Edges[edge.ReturnEdge];
            }
        }
    }

    Path path;
    // Equal start and finish skip the loop and give an empty path.
    for (const Dijkstra::GraphVertex* current = finish; current != start;) {
        const Record& record = FindRecord(current);
        if (!record.Info.PreviousVertex) {
            // Drops stations already gathered, so a failed search leaves the output empty.
            stations.clear();
            return {};
        }
        path.PathParts.push_back(record.Info.PreviousEdge->PathPart);
        stations.push_back(current->Station);
        current = record.Info.PreviousVertex;
    }
    // The walk ran from finish to start; reversing both lists keeps each station matched to the
    // part that arrives at it.
    std::reverse(path.PathParts.begin(), path.PathParts.end());
    std::reverse(stations.begin(), stations.end());
    return path;
}
