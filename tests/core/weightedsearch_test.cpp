// Dijkstra's search and A* to the last bit: the settled order, every
// distance and the path exactly as a plain version of their documented rule
// gives them (algorithms.h), on small random graphs and on grids whose many
// equal keys fill long buckets; and their two priority queues against a
// sorted list.
#include "algorithms.h"

#include "graph.h"
#include "random_graphs.h"
#include "floorqueue.h"
#include "tiequeue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The documented rule, written plainly: one ordered set of waiting items,
// the least key first, among equal keys FINISH, then the smaller distance so
// far, then the item that went in first; a vertex's item is replaced when
// its distance goes strictly down; the path follows the vertex that set each
// distance.
struct Reference {
    std::vector<ZNode*> Settled;
    std::vector<double> Distance;
    std::vector<ZNode*> Path;
};

Reference ReferenceSearch(bool aStar, ZNode* s, ZNode* t)
{
    const auto guess = [&](const ZNode* v) { return aStar ? EdgeLength(*v, *t) : 0.0; };
    using Key = std::tuple<double, bool, double, std::uint32_t, ZNode*>;
    std::set<Key> waiting;
    std::map<ZNode*, Key> itemOf;
    std::map<ZNode*, double> dist;
    std::map<ZNode*, ZNode*> pred;
    std::map<ZNode*, bool> settled;
    std::uint32_t seq = 0;
    const auto put = [&](ZNode* v, double d) {
        if (itemOf.count(v))
            waiting.erase(itemOf[v]);
        itemOf[v] = Key{d + guess(v), v != t, d, seq++, v};
        waiting.insert(itemOf[v]);
        dist[v] = d;
    };
    Reference out;
    put(s, 0.0);
    while (!waiting.empty()) {
        ZNode* u = std::get<4>(*waiting.begin());
        waiting.erase(waiting.begin());
        itemOf.erase(u);
        settled[u] = true;
        out.Settled.push_back(u);
        out.Distance.push_back(dist[u]);
        if (u == t) {
            for (ZNode* v = t; v != s; v = pred[v])
                out.Path.push_back(v);
            out.Path.push_back(s);
            break;
        }
        for (ZNodeConnector* e : u->Links) {
            ZNode* w = e->OtherEnd(u);
            if (settled[w])
                continue;
            const double d = dist[u] + EdgeLength(*u, *w);
            if (!dist.count(w) || d < dist[w]) {
                put(w, d);
                pred[w] = u;
            }
        }
    }
    return out;
}

// A w x h grid with a vertex on every cell, START and FINISH on two random
// ones; most sides joined, and some diagonals, some edges two cells long
// and some second vertices on a taken cell: many equal keys, and every kind
// of edge length.
std::pair<ZNode*, ZNode*> MakeRandomGrid(std::mt19937& rng, ZGraph& g, int w, int h)
{
    std::vector<ZNode*> cell(static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cell[static_cast<std::size_t>(y * w + x)] = g.AddNode(x, y);
    const auto at = [&](int x, int y) { return cell[static_cast<std::size_t>(y * w + x)]; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (x + 1 < w && rng() % 4 != 0)
                g.ConnectNodes(at(x, y), at(x + 1, y));
            if (y + 1 < h && rng() % 4 != 0)
                g.ConnectNodes(at(x, y), at(x, y + 1));
            if (x + 1 < w && y + 1 < h && rng() % 8 == 0)
                g.ConnectNodes(at(x, y), at(x + 1, y + 1));
            if (x + 2 < w && y + 1 < h && rng() % 16 == 0)
                g.ConnectNodes(at(x, y), at(x + 2, y + 1));
            if (rng() % 32 == 0) {
                ZNode* twin = g.AddNode(x, y);
                g.ConnectNodes(twin, at(x, y));
                if (x > 0)
                    g.ConnectNodes(twin, at(x - 1, y));
            }
        }
    ZNode* s = cell[rng() % cell.size()];
    ZNode* t = cell[rng() % cell.size()];
    return s == t ? std::pair<ZNode*, ZNode*>{nullptr, nullptr} : std::pair<ZNode*, ZNode*>{s, t};
}

void ExpectAsTheReference(ZGraph& g, ZNode* s, ZNode* t, const std::string& where)
{
    for (Algorithm a : {Algorithm::Dijkstra, Algorithm::AStar}) {
        SCOPED_TRACE(std::string(AlgorithmName(a)) + " " + where);
        const Reference ref = ReferenceSearch(a == Algorithm::AStar, s, t);
        const SearchRun run = RunSearch(a, s, t, g.Nodes);
        ASSERT_EQ(run.Settled, ref.Settled);
        // Equal to the last bit, not merely close.
        ASSERT_EQ(run.Distance, ref.Distance);
        ASSERT_EQ(run.Path, ref.Path);
        for (std::size_t k = 0; k < run.Settled.size(); ++k)
            ASSERT_EQ(run.Settled[k]->Tag, static_cast<std::int32_t>(k + 1));
    }
}

}  // namespace

TEST(WeightedSearch, SettlesExactlyAsTheRuleSaysOnRandomGraphs)
{
    std::mt19937 rng(725);
    int searched = 0;
    for (int round = 0; round < 1500; ++round) {
        ZGraph g;
        auto [s, t] = MakeRandomSearchGraph(rng, g);
        if (!s)
            continue;
        ++searched;
        ExpectAsTheReference(g, s, t, "round " + std::to_string(round));
    }
    EXPECT_GT(searched, 1000);
}

// Grids big enough for buckets longer than the look-ahead of the search.
TEST(WeightedSearch, SettlesExactlyAsTheRuleSaysOnGrids)
{
    std::mt19937 rng(2512);
    const std::pair<int, int> sizes[] = {{2, 1}, {7, 3}, {30, 30}, {64, 9}, {1, 50}};
    for (const auto& [w, h] : sizes)
        for (int round = 0; round < 6; ++round) {
            ZGraph g;
            auto [s, t] = MakeRandomGrid(rng, g, w, h);
            if (s)
                ExpectAsTheReference(g, s, t, std::to_string(w) + "x" + std::to_string(h) + " round " +
                                                  std::to_string(round));
        }
}

// Both queues of the search against a list sorted by key, distance and
// entry: scripts of pushes (key, distance) and pops (a key below 0).
TEST(WeightedSearch, QueuesGiveItemsByKeyThenDistanceThenEntry)
{
    const double Pop = -1;
    struct Script {
        const char* What;
        std::vector<std::pair<double, double>> Steps;
    };
    const double r2 = std::sqrt(2.0);
    std::vector<Script> scripts = {
        {"one key", {{3, 3}, {3, 3}, {3, 3}, {Pop, 0}, {3, 3}, {Pop, 0}}},
        {"a bucket emptied, then its key again",
         {{1, 1}, {Pop, 0}, {1, 1}, {2, 2}, {1, 1}, {Pop, 0}, {Pop, 0}, {1, 1}}},
        {"back to a key after another", {{5, 5}, {6, 6}, {5, 5}, {6, 6}, {5, 5}, {Pop, 0}}},
        {"equal keys, other distances", {{4, 2}, {4, 1}, {4, 2}, {4, 0}, {4, 1}, {Pop, 0}, {4, 0.5}}},
        {"a key below the least taken", {{2, 2}, {3, 3}, {Pop, 0}, {1, 1}, {2.5, 2.5}, {1, 1}}},
        {"zero and the square root of 2", {{r2, r2}, {0, 0}, {r2, 0}, {r2 + 1, r2}, {Pop, 0}, {r2, r2}}},
        // Keys far apart: beyond the reach of FloorQueue's ring of buckets,
        // brought in as it moves on, and past 64 bits of whole part.
        {"keys far apart", {{40, 1}, {3, 1}, {1e6, 1}, {1e300, 1}, {17.5, 1}, {Pop, 0}, {Pop, 0}, {1e6, 0},
                            {Pop, 0}, {2e6, 0}, {Pop, 0}, {1e6 + 1.0 / 128, 0}, {Pop, 0}}},
        {"the ring goes round", {{0, 0}, {15.9, 0}, {Pop, 0}, {16.1, 0}, {Pop, 0}, {31.99, 0}, {Pop, 0},
                                 {32.5, 0}, {16.2, 0}, {Pop, 0}, {50, 0}, {48.01, 0}}},
        {"a key below the least, after the ring moved on",
         {{10, 0}, {30, 0}, {Pop, 0}, {29.999, 0}, {30, 1}, {Pop, 0}, {5, 0}, {Pop, 0}}},
    };
    // And random ones with few keys, so that buckets come and go.
    std::mt19937 rng(99);
    for (int i = 0; i < 200; ++i) {
        Script random{"random", {}};
        for (int k = 0; k < 60; ++k)
            random.Steps.push_back(rng() % 3 == 0 ? std::pair<double, double>{Pop, 0}
                                                  : std::pair<double, double>{rng() % 5 * 0.5, rng() % 3 * 1.0});
        scripts.push_back(random);
    }
    // And keys that grow as A*'s do, over spans near and past the ring's.
    for (int i = 0; i < 100; ++i) {
        Script growing{"growing", {}};
        double least = 0;
        const double span = i % 2 ? 4.0 : 40.0;
        for (int k = 0; k < 300; ++k) {
            if (rng() % 2 == 0) {
                growing.Steps.push_back({Pop, 0});
                least += span / 50;
            } else {
                growing.Steps.push_back({least + std::ldexp(double(rng() % 4096), -12) * span, double(rng() % 2)});
            }
        }
        scripts.push_back(growing);
    }

    for (const Script& script : scripts) {
        SCOPED_TRACE(script.What);
        TieQueue buckets;
        KeyHeap heap;
        FloorQueue floors;
        std::vector<std::tuple<double, double, std::uint32_t>> sorted;
        std::vector<std::uint32_t> fromBuckets, fromHeap, fromFloors, expected;
        std::uint32_t seq = 0;
        const auto pop = [&] {
            const auto least = std::min_element(sorted.begin(), sorted.end());
            expected.push_back(std::get<2>(*least));
            const double key = std::get<0>(*least);
            sorted.erase(least);
            if (buckets.Empty() || heap.Empty() || floors.Empty()) {
                ADD_FAILURE() << "a queue is empty before its time";
                return;
            }
            EXPECT_EQ(buckets.LeastKey(), key);
            EXPECT_EQ(heap.LeastKey(), key);
            EXPECT_EQ(floors.LeastKey(), key);
            fromBuckets.push_back(buckets.Pop().Seq);
            fromHeap.push_back(heap.Pop().Seq);
            fromFloors.push_back(floors.Pop().Seq);
        };
        for (const auto& [key, distance] : script.Steps) {
            if (key == Pop) {
                if (!sorted.empty())
                    pop();
                continue;
            }
            buckets.Push(key, distance, {seq, seq});
            heap.Push(key, distance, {seq, seq});
            floors.Push(key, distance, {seq, seq});
            sorted.emplace_back(key, distance, seq++);
        }
        while (!sorted.empty())
            pop();
        EXPECT_TRUE(buckets.Empty());
        EXPECT_TRUE(heap.Empty());
        EXPECT_TRUE(floors.Empty());
        EXPECT_EQ(fromBuckets, expected);
        EXPECT_EQ(fromHeap, expected);
        EXPECT_EQ(fromFloors, expected);
    }
}
