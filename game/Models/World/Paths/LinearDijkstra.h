// The route search done by plain scans over the records, step by step as the game first defined it:
// the reference that the fast search is checked and measured against.
#pragma once

#include <memory>
#include <vector>

#include "Models/World/Paths/Dijkstra.h"

class LinearDijkstra {
public:
    LinearDijkstra(std::shared_ptr<const Dijkstra::Graph> graph, const PathRules& rules);

    Path FindShortestPath(const IStation& startStation, const IStation& finishStation,
                          std::vector<std::shared_ptr<IStation>>& stations);

private:
    struct Record {
        Dijkstra::GraphVertexInfo Info;
        const Dijkstra::GraphVertex* Vertex;
    };

    Record& FindRecord(const Dijkstra::GraphVertex* vertex);

    const std::shared_ptr<const Dijkstra::Graph> _graph;
    const PathRules& _rules;   // outlives the search: owned by whoever wires the game state in
    std::vector<Record> _infos;
};
