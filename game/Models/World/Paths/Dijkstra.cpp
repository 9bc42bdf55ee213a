// The route search: a binary heap on (sum, insertion index) visits vertices in exactly the order of a
// scan for the smallest sum that lets the earliest-added vertex win ties.
#include "Models/World/Paths/Dijkstra.h"

#include <algorithm>
#include <limits>

void Dijkstra::Graph::AddVertex(const std::shared_ptr<IStation>& station) {
    const auto [it, added] = _indexById.try_emplace(station->Id(), _vertices.size());
    if (!added) return;
    _vertices.push_back(std::make_unique<GraphVertex>(GraphVertex{station, {}, it->second}));
}

Dijkstra::GraphVertex* Dijkstra::Graph::FindVertexById(const std::string& stationId) const {
    const auto it = _indexById.find(stationId);
    return it == _indexById.end() ? nullptr : _vertices[it->second].get();
}

void Dijkstra::Graph::AddEdge(const IStation& firstStation, const IStation& secondStation,
                              PathPartPtr straightPathPart, PathPartPtr backPathPart) {
    GraphVertex* first = FindVertex(firstStation);
    GraphVertex* second = FindVertex(secondStation);
    if (!first || !second) return;
    const std::size_t atFirst = first->Edges.size();
    const std::size_t atSecond = first == second ? atFirst + 1 : second->Edges.size();
    first->Edges.push_back({second, std::move(backPathPart), atSecond});
    second->Edges.push_back({first, std::move(straightPathPart), atFirst});
}

Dijkstra::Dijkstra(std::shared_ptr<const Graph> graph, const PathRules& rules)
    : _graph(std::move(graph)), _rules(rules) {}

Path Dijkstra::FindShortestPath(const IStation& startStation, const IStation& finishStation,
                                std::vector<std::shared_ptr<IStation>>& stations) {
    stations.clear();
    const GraphVertex* start = _graph->FindVertex(startStation);
    const GraphVertex* finish = _graph->FindVertex(finishStation);
    if (!start || !finish || start == finish) return {};

    constexpr double unreached = std::numeric_limits<double>::max();
    _infos.assign(_graph->Vertices().size(), GraphVertexInfo{unreached, true, nullptr, nullptr});
    _heap.clear();
    _infos[start->Index].EdgesLengthSum = 0.0;
    _heap.push_back({0.0, start->Index});

    // std::push_heap keeps the largest on top; this order puts the smallest (sum, index) there.
    const auto isLater = [](const Candidate& a, const Candidate& b) {
        return a.Sum > b.Sum || (a.Sum == b.Sum && a.Index > b.Index);
    };
    const std::optional<PathType> pathType = _rules.CurrentPathType();
    GraphVertexInfo& finishInfo = _infos[finish->Index];
    while (!_heap.empty()) {
        std::pop_heap(_heap.begin(), _heap.end(), isLater);
        const Candidate next = _heap.back();
        _heap.pop_back();
        GraphVertexInfo& info = _infos[next.Index];
        // Stale entries (a smaller sum came later) and visited vertices are not candidates.
        if (!info.IsUnvisited || next.Sum != info.EdgesLengthSum) continue;
        // Sums only grow from here on and no distance is negative, so nothing can shorten the
        // finish's route any more: the rest of the search would change no record it depends on.
        if (next.Sum >= finishInfo.EdgesLengthSum) break;
        const GraphVertex& vertex = *_graph->Vertices()[next.Index];
        // A station of a locked location may receive a sum but is never passed through.
        if (!_rules.IsLocationUnlocked(vertex.Station->CurrentLocationId())) continue;

        info.IsUnvisited = false;
        for (const GraphEdge& edge : vertex.Edges) {
            const PathType type = edge.PathPart->PathType;
            if (pathType && type != *pathType && type != PathType::General) continue;
            GraphVertexInfo& neighbour = _infos[edge.ConnectedVertex->Index];
            const double sum = next.Sum + edge.PathPart->Distance;
            if (sum < neighbour.EdgesLengthSum) {
                neighbour.EdgesLengthSum = sum;
                neighbour.PreviousVertex = &vertex;
                neighbour.PreviousEdge = &edge.ConnectedVertex->Edges[edge.ReturnEdge];
                _heap.push_back({sum, edge.ConnectedVertex->Index});
                std::push_heap(_heap.begin(), _heap.end(), isLater);
            }
        }
    }

    if (!finishInfo.PreviousEdge) return {};
    Path path;
    for (const GraphVertex* current = finish; current != start;) {
        const GraphEdge* edge = _infos[current->Index].PreviousEdge;
        path.PathParts.push_back(edge->PathPart);
        stations.push_back(current->Station);
        current = edge->ConnectedVertex;
    }
    std::reverse(path.PathParts.begin(), path.PathParts.end());
    std::reverse(stations.begin(), stations.end());
    return path;
}
