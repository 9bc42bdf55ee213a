// The route search: the heap search against the scanning reference on random networks, the search's edge
// cases, and the route over the shorter or usable one of two stretches between the same stations.
#include <gtest/gtest.h>

#include <random>

#include "Models/World/Paths/Dijkstra.h"
#include "Models/World/Paths/LinearDijkstra.h"
#include "NetworkFixtures.h"

using namespace network_test;

namespace {

// Builds small station graphs and checks the routes Dijkstra finds on them, in three of the tests
// against LinearDijkstra as well. Network keeps a graph and its stations together: Add registers a
// station, and Join then adds both directions between two registered stations, so Add has to come
// first. Each search is built from the graph and a TestRules object, and writes the stations it
// reaches into a vector supplied by the caller. Names and Ids turn the results into strings, so
// that expected routes can be written as literals.
PathPartPtr Part(double distance, PathType type = PathType::General, const std::string& name = "") {
    return std::make_shared<const PathPart>(std::vector<WayPointPtr>{}, type, distance, name);
}

// The searches list the station that each part leads to and leave out the start, so a route of two
// parts gives two ids.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<IStation>>& stations) {
    std::vector<std::string> ids;
    for (const auto& station : stations) ids.push_back(station->Id());
    return ids;
}

// A part without a map name becomes "-", so the result stays as long as the route.
std::vector<std::string> Names(const Path& path) {
    std::vector<std::string> names;
    for (const auto& part : path.PathParts) names.push_back(part->MapLocalPathName.value_or("-"));
    return names;
}

// A graph over named stations; each stretch is a pair of parts named "<from>><to>" for its two directions.
struct Network {
    std::shared_ptr<Dijkstra::Graph> Graph = std::make_shared<Dijkstra::Graph>();
    std::vector<std::shared_ptr<IStation>> Stations;

    std::shared_ptr<IStation> Add(const std::string& id, const std::string& locationId = "loc_01") {
        Stations.push_back(Branch(id, locationId, Point(0.0f)));
        Graph->AddVertex(Stations.back());
        return Stations.back();
    }
    // The tag ends both names, which tells apart two stretches between one pair: a and b with "#2"
    // give "a>b#2" and "b>a#2".
    void Join(const IStation& a, const IStation& b, double distance, PathType type = PathType::General,
              const std::string& tag = "") {
        Graph->AddEdge(a, b, Part(distance, type, a.Id() + ">" + b.Id() + tag),
                       Part(distance, type, b.Id() + ">" + a.Id() + tag));
    }
};

}  // namespace

// The seed is fixed, so a failing network comes up again on the next run of the same build.
TEST(Dijkstra, HeapSearchMatchesTheScanningReferenceOnRandomNetworks) {
    std::mt19937 random(20261222);
    // General is listed twice, so about half of the stretches are open to every path type.
    const PathType types[] = {PathType::General, PathType::General, PathType::Passenger, PathType::Freight};
    for (int network = 0; network < 300; ++network) {
        Network net;
        const int count = 2 + static_cast<int>(random() % 24);
        for (int i = 0; i < count; ++i) net.Add("s" + std::to_string(i), "loc_0" + std::to_string(random() % 4));
        // Between count and 3 * count - 1 stretches: 2 stations get 2 to 5, 25 stations get 25 to
        // 74. Both ends are drawn freely, so a stretch may lead back to its own station, and a
        // pair may be joined twice or not at all.
        const int stretches = count + static_cast<int>(random() % (2 * count));
        for (int k = 0; k < stretches; ++k) {
            const auto& a = net.Stations[random() % count];
            const auto& b = net.Stations[random() % count];
            // Few distinct lengths (zero included) so that equal sums are common.
            net.Join(*a, *b, static_cast<double>(random() % 4), types[random() % 4], "#" + std::to_string(k));
        }
        TestRules rules;
        // Each location is locked with a chance of one in four, whether or not a later query
        // starts or ends there.
        for (int l = 0; l < 4; ++l) {
            if (random() % 4 == 0) rules.Locked.insert("loc_0" + std::to_string(l));
        }
        const std::optional<PathType> current[] = {std::nullopt, PathType::General, PathType::Passenger,
                                                   PathType::Freight};
        rules.Type = current[random() % 4];

        Dijkstra heap(net.Graph, rules);
        LinearDijkstra linear(net.Graph, rules);
        for (int query = 0; query < 20; ++query) {
            const auto& start = net.Stations[random() % count];
            const auto& finish = net.Stations[random() % count];
            // The heap search gets a vector that already holds the start, the reference an empty
            // one. The lists can only match below if the search drops the old content.
            std::vector<std::shared_ptr<IStation>> heapStations{start};
            std::vector<std::shared_ptr<IStation>> linearStations;
            const Path fast = heap.FindShortestPath(*start, *finish, heapStations);
            const Path slow = linear.FindShortestPath(*start, *finish, linearStations);
            // Both searches read one graph, so this compares the very same part objects and not
            // just total lengths: ties must be broken alike, and an unreachable finish must leave
            // both routes empty.
            ASSERT_EQ(fast.PathParts, slow.PathParts) << "network " << network << ", " << start->Id() << " to "
                                                      << finish->Id();
            ASSERT_EQ(Ids(heapStations), Ids(linearStations));
            ASSERT_EQ(heapStations.size(), fast.PathParts.size());
        }
    }
}

TEST(Dijkstra, EdgeCases) {
    // s0 - s1 - s2 (General, 1 each); s2 - s3 only through locked s4 (loc_02); s0 - s5 Freight only;
    // s0 - s6 two equal routes: via s1 (1 + 2) and via s7 (1 + 2), s1 added first.
    Network net;
    const auto s0 = net.Add("s0"), s1 = net.Add("s1"), s2 = net.Add("s2"), s3 = net.Add("s3");
    const auto s4 = net.Add("s4", "loc_02"), s5 = net.Add("s5"), s6 = net.Add("s6"), s7 = net.Add("s7");
    const auto s8 = net.Add("s8", "loc_02");
    net.Join(*s0, *s1, 1.0);
    net.Join(*s1, *s2, 1.0);
    net.Join(*s2, *s4, 1.0);
    net.Join(*s4, *s3, 1.0);
    net.Join(*s0, *s5, 1.0, PathType::Freight);
    net.Join(*s0, *s7, 1.0);
    net.Join(*s7, *s6, 2.0);
    // Joined after s7 - s6, so the order of the stretches at s6 speaks for s7 while the order at
    // s0 speaks for s1. The expected route via s1 shows that the offer made first from s0's side
    // counts: s1 offers 1 + 2 = 3, and the later 3 from s7 is not shorter.
    net.Join(*s1, *s6, 2.0);
    net.Join(*s2, *s8, 5.0);
    // Kept in a local because Case stores references; a temporary would be gone before the loop
    // reads it.
    const auto stranger = Branch("nowhere", "loc_01", Point(0.0f));

    TestRules rules;
    rules.Locked = {"loc_02"};
    rules.Type = PathType::Passenger;
    struct Case {
        const char* Name;
        const IStation& Start;
        const IStation& Finish;
        std::optional<PathType> Type;
        std::vector<std::string> Parts;
    };
    // A locked location may be the finish, but a route may neither start in it nor pass through
    // it. A missing route is an empty list of parts, the same result as when start equals finish.
    const Case cases[] = {
        {"start equals finish", *s2, *s2, PathType::Passenger, {}},
        {"finish in a locked location", *s0, *s8, PathType::Passenger, {"s0>s1", "s1>s2", "s2>s8"}},
        {"only way through a locked location", *s0, *s3, PathType::Passenger, {}},
        {"start in a locked location", *s8, *s2, PathType::Passenger, {}},
        {"freight stretch under passenger", *s0, *s5, PathType::Passenger, {}},
        {"freight stretch under freight", *s0, *s5, PathType::Freight, {"s0>s5"}},
        {"any stretch without the bootstrap", *s0, *s5, std::nullopt, {"s0>s5"}},
        {"equal routes: the first offer stays", *s0, *s6, PathType::Passenger, {"s0>s1", "s1>s6"}},
        {"start not in the graph", *stranger, *s2, PathType::Passenger, {}},
        {"finish not in the graph", *s0, *stranger, PathType::Passenger, {}},
    };
    for (const Case& c : cases) {
        rules.Type = c.Type;
        Dijkstra heap(net.Graph, rules);
        LinearDijkstra linear(net.Graph, rules);
        // The leftover s7 must disappear even when no route is found, since expectedIds is then
        // empty.
        std::vector<std::shared_ptr<IStation>> stations{s7};
        std::vector<std::string> expectedIds;
        // The reached station is the text after ">", so "s1>s2" gives "s2".
        for (const std::string& part : c.Parts) expectedIds.push_back(part.substr(part.find('>') + 1));

        const Path fast = heap.FindShortestPath(c.Start, c.Finish, stations);
        EXPECT_EQ(Names(fast), c.Parts) << c.Name;
        EXPECT_EQ(Ids(stations), expectedIds) << c.Name;
        // The vector still holds the heap search's answer, so a reference that appended instead of
        // replacing would list each station twice.
        const Path slow = linear.FindShortestPath(c.Start, c.Finish, stations);
        EXPECT_EQ(Names(slow), c.Parts) << c.Name << " (reference)";
        EXPECT_EQ(Ids(stations), expectedIds) << c.Name << " (reference)";
    }
}

// One Join stores two parts, and the way back must use the second one, not the first in reverse.
TEST(Dijkstra, EachPartIsTheOneForItsTravelDirection) {
    Network net;
    const auto a = net.Add("a"), b = net.Add("b");
    net.Join(*a, *b, 3.0);
    TestRules rules;
    Dijkstra search(net.Graph, rules);
    std::vector<std::shared_ptr<IStation>> stations;
    EXPECT_EQ(Names(search.FindShortestPath(*a, *b, stations)), std::vector<std::string>{"a>b"});
    EXPECT_EQ(Names(search.FindShortestPath(*b, *a, stations)), std::vector<std::string>{"b>a"});
}

TEST(Dijkstra, TwoStretchesBetweenTheSameStationsGiveTheRouteOverTheOneThatCounted) {
    // The first stretch between a and b is the longer one, or one the current path type may not use;
    // the route must run over the stretch whose length gave the sum.
    struct Case {
        const char* Name;
        double FirstLength;
        PathType FirstType;
        double SecondLength;
        PathType SecondType;
        std::string Expected;
    };
    const Case cases[] = {
        {"first is longer", 9.0, PathType::General, 4.0, PathType::General, "a>b#2"},
        {"first is freight under passenger", 1.0, PathType::Freight, 4.0, PathType::General, "a>b#2"},
        {"first is shorter", 1.0, PathType::General, 4.0, PathType::General, "a>b#1"},
        {"equal: the first one", 4.0, PathType::General, 4.0, PathType::Passenger, "a>b#1"},
    };
    for (const Case& c : cases) {
        Network net;
        const auto a = net.Add("a"), b = net.Add("b"), x = net.Add("x");
        net.Join(*a, *b, c.FirstLength, c.FirstType, "#1");
        net.Join(*a, *b, c.SecondLength, c.SecondType, "#2");
        // The extra station x makes b an inner stop, so the stretch into b has to be remembered
        // while the search goes on. With lengths 9 and 4 the sum at x is 4 + 1 = 5, and a route
        // naming "a>b#1" would not fit it.
        net.Join(*b, *x, 1.0);
        TestRules rules;
        rules.Type = PathType::Passenger;
        Dijkstra heap(net.Graph, rules);
        LinearDijkstra linear(net.Graph, rules);
        std::vector<std::shared_ptr<IStation>> stations;
        const std::vector<std::string> expected{c.Expected, "b>x"};
        EXPECT_EQ(Names(heap.FindShortestPath(*a, *x, stations)), expected) << c.Name;
        EXPECT_EQ(Names(linear.FindShortestPath(*a, *x, stations)), expected) << c.Name << " (reference)";
    }
}

// Vertices are found by station id alone: the second object differs in location and position, yet
// adds no vertex and does not replace the first.
TEST(Dijkstra, StationsShareAVertexByIdAndTheFirstObjectStays) {
    Dijkstra::Graph graph;
    const auto first = Branch("same", "loc_01", Point(1.0f));
    const auto second = Branch("same", "loc_02", Point(2.0f));
    graph.AddVertex(first);
    graph.AddVertex(second);
    ASSERT_EQ(graph.Vertices().size(), 1u);
    EXPECT_EQ(graph.FindVertex(*second)->Station, first);

    // A pair of edges to itself, each pointing back at the other.
    graph.AddEdge(*first, *second, Part(1.0), Part(1.0));
    // Taken by reference, so the size check at the end sees the list as it is after the last
    // AddEdge. ReturnEdge is an index into the edge list of the vertex at the other end; here both
    // ends are one vertex, so the two edges sit at 0 and 1 of the same list.
    const auto& edges = graph.Vertices()[0]->Edges;
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].ReturnEdge, 1u);
    EXPECT_EQ(edges[1].ReturnEdge, 0u);
    // A station with no vertex adds no edge.
    graph.AddEdge(*first, *Branch("other", "loc_01", Point(0.0f)), Part(1.0), Part(1.0));
    EXPECT_EQ(edges.size(), 2u);
}
