// Route search (heap against the scanning reference) on a generated 10,000-station network and on the
// shipped one, a run's path building on the shipped network, and lookups by distance on a long track.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include "Controllers/PathsController.h"
#include "Models/World/Paths/BezierPath.h"
#include "Models/World/Paths/Dijkstra.h"
#include "Models/World/Paths/LinearDijkstra.h"
#include "Models/World/WorldSettingsFile.h"

namespace {

// Only the location id "locked" is closed, and just the generated network uses it; the five
// shipped locations are all open. The current type is always passenger, so the freight stretches
// in a graph are judged for a passenger run.
class OpenRules : public PathRules {
public:
    bool IsLocationUnlocked(const std::string& locationId) const override { return locationId != "locked"; }
    std::optional<PathType> CurrentPathType() const override { return PathType::Passenger; }
};

// It has no state, so every search and path builder here can share the one object.
const OpenRules Rules;

// A network and the searches to run on it. Queries hold pairs of indices into Stations, so the
// order of Stations must not change once they are drawn. Both kinds of search read the same graph.
struct SearchSet {
    std::shared_ptr<Dijkstra::Graph> Graph = std::make_shared<Dijkstra::Graph>();
    std::vector<std::shared_ptr<IStation>> Stations;
    std::vector<std::pair<std::size_t, std::size_t>> Queries;
};

// A 100 x 100 grid of stations with a few diagonals and doubled stretches, integer lengths (many equal
// sums), some freight stretches and a few locked stations.
const SearchSet& Generated() {
    // Built once, on first use. The fixed seed makes every run of the program measure the same
    // network, and the calls to random must keep their order for that to hold.
    static const SearchSet set = [] {
        SearchSet s;
        std::mt19937 random(5);
        const int side = 100;
        for (int i = 0; i < side * side; ++i) {
            // About one station in fifty, some 200 of the 10,000, lies in the closed location.
            const std::string location = random() % 50 == 0 ? "locked" : "open";
            s.Stations.push_back(std::make_shared<BranchStation>(
                std::make_shared<const WayPoint>(engine::Vector3{}, 0.0f, false, false), "v" + std::to_string(i), location));
            // Every vertex goes in before the first edge, since the edges refer to stations by
            // their place in this list.
            s.Graph->AddVertex(s.Stations.back());
        }
        const auto join = [&](int a, int b) {
            // Whole lengths from 1 to 5 add up exactly in a double, so routes of equal length
            // compare as truly equal and put the searches' handling of ties to the test. The part
            // carries no way points; its length is given outright.
            const double length = 1.0 + static_cast<double>(random() % 5);
            const PathType type = random() % 8 == 0 ? PathType::Freight : PathType::General;
            auto part = std::make_shared<const PathPart>(std::vector<WayPointPtr>{}, type, length, std::nullopt);
            s.Graph->AddEdge(*s.Stations[a], *s.Stations[b], part, part);
        };
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Stations are numbered row by row: x 3, y 2 is station 203, with 204 to its
                // right, 303 below and 304 on the diagonal.
                const int i = y * side + x;
                // Joining only to the right and downwards makes each neighbouring pair once. The
                // bounds keep the last column from being joined to the start of the next row.
                if (x + 1 < side) join(i, i + 1);
                if (y + 1 < side) join(i, i + side);
                if (x + 1 < side && y + 1 < side && random() % 4 == 0) join(i, i + side + 1);
                // A second stretch between the same two stations, with a length and type of its
                // own, so a search has to choose between parallel edges.
                if (x + 1 < side && random() % 10 == 0) join(i, i + 1);
            }
        }
        // An end may fall on a closed station, and both ends may be the same one, so not every
        // query has to have a route.
        for (int q = 0; q < 16; ++q) s.Queries.emplace_back(random() % s.Stations.size(), random() % s.Stations.size());
        return s;
    }();
    return set;
}

const WorldSettings& Shipped() {
    static const WorldSettings settings = [] {
        WorldSettings loaded;
        // A true result is an error message. The benchmarks have nothing to measure without the
        // network, so the whole program ends.
        if (auto error = WorldSettingsFile::Load(TUBELINE_CONTENT_DIR "/world/WorldSettings.json",
                                                 {"loc_01", "loc_02", "loc_03", "loc_04", "loc_05"}, loaded)) {
            std::fprintf(stderr, "%s\n", error->c_str());
            std::exit(1);
        }
        return loaded;
    }();
    return settings;
}

// A station can appear in several local paths; the first one met is kept, in the order of the
// paths. The result holds each station once, which lets the callers tell stations apart by index
// or pointer.
std::vector<std::shared_ptr<RealStation>> ShippedStations() {
    std::vector<std::shared_ptr<RealStation>> stations;
    for (const LocalPath& path : Shipped().LocalPaths) {
        for (const auto& station : path.RealStations) {
            bool seen = false;
            for (const auto& s : stations) seen = seen || s->Equals(*station);
            if (!seen) stations.push_back(station);
        }
    }
    return stations;
}

// The heap search must give the reference's results; checked once, before anything is timed.
void CheckSame(const SearchSet& set) {
    static std::set<const SearchSet*> checked;
    // A set is known by its address, which is enough because both sets are static and never move.
    // The second benchmark on a set returns here.
    if (!checked.insert(&set).second) return;
    Dijkstra heap(set.Graph, Rules);
    LinearDijkstra linear(set.Graph, Rules);
    std::size_t routed = 0;
    for (const auto& [a, b] : set.Queries) {
        std::vector<std::shared_ptr<IStation>> x, y;
        const Path fast = heap.FindShortestPath(*set.Stations[a], *set.Stations[b], x);
        const Path slow = linear.FindShortestPath(*set.Stations[a], *set.Stations[b], y);
        // The parts are compared and not just the total length, so the two searches must also
        // settle ties in the same way. The sizes are compared first, which keeps the index into y
        // within range.
        bool same = fast.PathParts == slow.PathParts && x.size() == y.size();
        for (std::size_t i = 0; same && i < x.size(); ++i) same = x[i]->Id() == y[i]->Id();
        if (!same) {
            std::fprintf(stderr, "heap and reference searches differ from %zu to %zu\n", a, b);
            std::exit(1);
        }
        // Two searches that both find nothing also agree, so the number with a route shows how
        // much the check is worth.
        routed += fast.PathParts.empty() ? 0 : 1;
    }
    // Goes to the error stream, apart from the benchmark's results on standard output.
    std::fprintf(stderr, "heap and reference agree on %zu searches (%zu with a route)\n", set.Queries.size(), routed);
}

template <class Search>
void RunSearches(benchmark::State& state, const SearchSet& set) {
    CheckSame(set);
    // Built once outside the timing and used for all the searches, as is the list of stations it
    // fills, so the figure is for repeated searches and leaves out the setup.
    Search search(set.Graph, Rules);
    std::vector<std::shared_ptr<IStation>> stations;
    std::size_t q = 0;
    for (auto _ : state) {
        // Goes round the queries in turn, so the time is an average over the set; it is even only
        // when many rounds are made.
        const auto& [a, b] = set.Queries[q++ % set.Queries.size()];
        benchmark::DoNotOptimize(search.FindShortestPath(*set.Stations[a], *set.Stations[b], stations));
    }
}

void BM_ShortestPath_heap(benchmark::State& state) { RunSearches<Dijkstra>(state, Generated()); }
void BM_ShortestPath_linear(benchmark::State& state) { RunSearches<LinearDijkstra>(state, Generated()); }
BENCHMARK(BM_ShortestPath_heap)->Name("BM_ShortestPath/heap")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShortestPath_linear)->Name("BM_ShortestPath/linear")->Unit(benchmark::kMicrosecond);

const SearchSet& ShippedSearches() {
    static const SearchSet set = [] {
        SearchSet s;
        std::vector<std::shared_ptr<RealStation>> stations = ShippedStations();
        // Rebuild the graph the way the path builder does, through its own helpers.
        for (const LocalPath& path : Shipped().LocalPaths) {
            // Each local path becomes one stretch between its two end stations, whatever lies
            // along its tubes.
            const auto ends = path.Stations();
            PathsController::AddWayPointsToGraph(*s.Graph, ends[0], ends[1],
                                                 PathsController::CreateWayPoints(path.Tubes, *ends[0], *ends[1]),
                                                 path.PathType, path.MapLocalPathName);
        }
        for (const LocalPath& path : Shipped().LocalPaths) {
            for (const auto& border : path.BorderStations) {
                // A border station with no living partner gets no link. Otherwise the crossing is
                // a stretch of just two way points, one on each side, open to general traffic. It
                // is added after the local paths, so both sides are already in the graph.
                if (const auto other = border->ConnectedBorderStation.lock()) {
                    PathsController::AddWayPointsToGraph(*s.Graph, border, other, {border->WayPoint, other->WayPoint},
                                                         PathType::General, std::nullopt);
                }
            }
        }
        // Only real stations are used as ends of a search; border stations are in the graph just
        // to be passed through.
        s.Stations.assign(stations.begin(), stations.end());
        for (std::size_t a = 0; a < stations.size(); ++a) {
            for (std::size_t b = 0; b < stations.size(); ++b) {
                // Every ordered pair, so each route is searched in both directions: 10 stations
                // would give 90 queries.
                if (a != b) s.Queries.emplace_back(a, b);
            }
        }
        return s;
    }();
    return set;
}

void BM_ShippedShortestPath_heap(benchmark::State& state) { RunSearches<Dijkstra>(state, ShippedSearches()); }
void BM_ShippedShortestPath_linear(benchmark::State& state) { RunSearches<LinearDijkstra>(state, ShippedSearches()); }
BENCHMARK(BM_ShippedShortestPath_heap)->Name("BM_ShippedShortestPath/heap");
BENCHMARK(BM_ShippedShortestPath_linear)->Name("BM_ShippedShortestPath/linear");

void BM_CreatePath(benchmark::State& state) {
    PathsController paths(Shipped().LocalPaths, Rules);
    const auto stations = ShippedStations();
    std::vector<std::string> locationIds;
    std::size_t q = 0;
    for (auto _ : state) {
        const auto& a = stations[q % stations.size()];
        // Steps through the stations at a different pace from the start, so the pairs vary: with
        // 10 stations the first three are 0 to 3, 1 to 0 and 2 to 7.
        const auto& b = stations[(q * 7 + 3) % stations.size()];
        // Advanced before the skip below; otherwise a pair of equal stations would be met again
        // for ever.
        ++q;
        if (a == b) continue;
        benchmark::DoNotOptimize(paths.CreatePath(a, *b, locationIds));
    }
}
BENCHMARK(BM_CreatePath)->Unit(benchmark::kMicrosecond);

void BM_TrackLookup(benchmark::State& state) {
    // A winding, climbing track of 5,000 way points 1 to 11 units apart.
    std::vector<WayPointPtr> points;
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spacing(1.0f, 11.0f), turn(-0.2f, 0.2f), climb(-0.5f, 0.5f);
    engine::Vector3 at;
    float heading = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        // The turns add up, so the track wanders and does not jitter about one direction. The step
        // is measured on the ground and the climb comes on top, which makes a stretch slightly
        // longer than its step.
        heading += turn(random);
        const float step = spacing(random);
        at += engine::Vector3{std::sin(heading) * step, climb(random), std::cos(heading) * step};
        points.push_back(std::make_shared<const WayPoint>(at, 0.01f * static_cast<float>(i % 7), i % 5 == 0, i % 3 == 0));
    }
    const BezierPath path(points);
    float total = 0.0f;
    // The distances of the points add up to the track's length, so the lookups drawn below fall
    // anywhere along it.
    for (const auto& point : path.PathPoints()) total += point.Distance;
    std::uniform_real_distribution<float> where(0.0f, total);
    // Drawn beforehand so that the random generator is not timed, and scattered so that one lookup
    // does not lead to the next. The size is a power of two, which lets the mask 4095 wrap the
    // index: 4096 becomes 0.
    std::vector<float> distances(4096);
    for (float& d : distances) d = where(random);
    engine::Vector3 rotation;
    bool air = false, accelerator = false;
    std::size_t q = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.GetPositionByDistance(distances[q++ & 4095], rotation, air, accelerator));
    }
}
BENCHMARK(BM_TrackLookup);

// The same track's stretch found by subtracting the lengths one by one, for comparison.
void BM_TrackLookupWalk(benchmark::State& state) {
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spacing(1.0f, 11.0f);
    // One length for each gap between 5,000 points. At about 6 units on average, a lookup walks
    // past some 2,500 of them.
    std::vector<float> lengths(4999);
    float total = 0.0f;
    // Stores the new length and adds it to the total in one step.
    for (float& length : lengths) total += (length = spacing(random));
    std::uniform_real_distribution<float> where(0.0f, total);
    std::vector<float> distances(4096);
    for (float& d : distances) d = where(random);
    std::size_t q = 0;
    for (auto _ : state) {
        // With lengths 4, 6 and 5, a distance of 7 leaves 3 after the first and -3 after the
        // second, so the walk stops at index 1. A distance that ends exactly on a joint belongs to
        // the stretch before it. The bound on i ends the walk if rounding leaves a little over
        // after the last length.
        float remainder = distances[q++ & 4095];
        std::size_t i = 0;
        while (i < lengths.size() && (remainder -= lengths[i]) > 0.0f) ++i;
        // Both results are kept in use, or the compiler could drop the walk altogether.
        benchmark::DoNotOptimize(i);
        benchmark::DoNotOptimize(remainder);
    }
}
BENCHMARK(BM_TrackLookupWalk);

}  // namespace

BENCHMARK_MAIN();
