#include "levels.h"

#include "graph.h"
#include "levelscan_oracle.h"
#include "random_graphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

using Tags = std::vector<std::int32_t>;
using EdgeSet = std::set<const ZNodeConnector*>;

// What step shows of the full result: levels above step + 1 are hidden.
Tags TagsAtStep(Tags tags, std::int32_t step)
{
    for (std::int32_t& t : tags)
        if (t > step + 1)
            t = 0;
    return tags;
}

// A queue-driven search from start over the whole component: the order in
// which the vertices leave the queue, with their levels.
std::vector<std::pair<ZNode*, std::int32_t>> QueueOrder(ZNode* start)
{
    std::vector<std::pair<ZNode*, std::int32_t>> order;
    std::map<ZNode*, std::int32_t> level{{start, 1}};
    std::deque<ZNode*> queue{start};
    while (!queue.empty()) {
        ZNode* u = queue.front();
        queue.pop_front();
        order.emplace_back(u, level[u]);
        for (ZNodeConnector* e : u->Links)
            if (ZNode* w = e->OtherEnd(u); w && level.emplace(w, level[u] + 1).second)
                queue.push_back(w);
    }
    return order;
}

// Every edge of every shortest simple path from s to e, by enumerating all
// simple paths.
EdgeSet ShortestPathEdgesByEnumeration(ZNode* s, ZNode* e)
{
    std::size_t best = SIZE_MAX;
    EdgeSet edges;
    std::vector<ZNodeConnector*> trail;
    std::set<ZNode*> onTrail{s};
    auto walk = [&](auto&& self, ZNode* u) -> void {
        if (u == e) {
            if (trail.size() < best) {
                best = trail.size();
                edges.clear();
            }
            if (trail.size() == best)
                edges.insert(trail.begin(), trail.end());
            return;
        }
        for (ZNodeConnector* c : u->Links) {
            ZNode* w = c->OtherEnd(u);
            if (!onTrail.insert(w).second)
                continue;
            trail.push_back(c);
            self(self, w);
            trail.pop_back();
            onTrail.erase(w);
        }
    };
    walk(walk, s);
    return edges;
}

}  // namespace

TEST(SearchLevels, DiamondWithATail)
{
    // START joined to a and b, both joined to FINISH, FINISH to c; b's edge
    // to START made first, so the search reaches b before a.
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* a = g.AddNode(1, 0);
    ZNode* b = g.AddNode(0, 1);
    ZNode* f = g.AddNode(1, 1);
    ZNode* c = g.AddNode(2, 1);
    ZNodeConnector* sb = g.ConnectNodes(s, b);
    ZNodeConnector* sa = g.ConnectNodes(s, a);
    ZNodeConnector* af = g.ConnectNodes(a, f);
    ZNodeConnector* bf = g.ConnectNodes(b, f);
    g.ConnectNodes(f, c);

    const SearchLevels levels(s, f, g.Nodes);
    ASSERT_EQ(levels.Count(), 3);
    EXPECT_EQ(levels.LastStep(), 2);
    EXPECT_EQ(std::vector<ZNode*>(levels.Level(2).begin(), levels.Level(2).end()), (std::vector<ZNode*>{b, a}));
    EXPECT_EQ(levels.Path(), (std::vector<ZNode*>{f, a, s}));
    const std::vector<ZNodeConnector*>& all = levels.AllPathEdges();
    EXPECT_EQ(EdgeSet(all.begin(), all.end()), (EdgeSet{sb, sa, af, bf}));
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(TagsOf(g), (Tags{1, 2, 2, 3, 0}));

    levels.ShowStep(2, 0);
    EXPECT_EQ(TagsOf(g), (Tags{1, 0, 0, 0, 0}));
    EXPECT_EQ(levels.ReachedBy(0).size(), 1u);
    EXPECT_EQ(levels.ReachedBy(1).size(), 3u);
    const LevelSpan changed = levels.ChangedBetween(2, 0);
    EXPECT_EQ(std::vector<ZNode*>(changed.begin(), changed.end()), (std::vector<ZNode*>{b, a, f}));
    EXPECT_TRUE(levels.ChangedBetween(1, 1).empty());
}

TEST(SearchLevels, NoSearchNoLevels)
{
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* e = g.AddNode(1, 0);
    const SearchLevels same(s, s, g.Nodes);
    EXPECT_EQ(same.Count(), 0);
    EXPECT_EQ(same.LastStep(), -1);
    EXPECT_TRUE(same.AllPathEdges().empty());

    // Not joined: START alone on level 1, and that is the last step.
    const SearchLevels apart(s, e, g.Nodes);
    EXPECT_EQ(apart.Count(), 1);
    EXPECT_EQ(apart.LastStep(), 0);
    EXPECT_TRUE(apart.Path().empty());
    EXPECT_TRUE(apart.AllPathEdges().empty());
    EXPECT_EQ(TagsOf(g), (Tags{1, 0}));
}

// On the random graphs of the search's oracle test: the last step is what
// the literal level scan (and so "Cari!") leaves, each level holds the
// vertices of that level in the order a queue-driven search takes them, and
// every step, reached forward, backward or by a jump, shows the levels up to
// it and nothing else.
TEST(SearchLevels, StepsMatchTheLevelScanOnRandomGraphs)
{
    std::mt19937 rng(2024);
    int compared = 0;
    int withPath = 0;
    for (int round = 0; round < 1500; ++round) {
        ZGraph g;
        const auto [s, e] = MakeRandomSearchGraph(rng, g);
        if (!s)
            continue;
        const std::vector<ZNode*> expectedPath = LevelScanFindPath(s, e, g.Nodes);
        const Tags full = TagsOf(g);
        for (ZNode* v : g.Nodes)
            v->Tag = -5;

        const SearchLevels levels(s, e, g.Nodes);
        ASSERT_EQ(TagsOf(g), full) << "round " << round;
        ASSERT_EQ(levels.Path(), expectedPath) << "round " << round;
        const std::int32_t top = *std::max_element(full.begin(), full.end());
        ASSERT_EQ(levels.Count(), top) << "round " << round;
        if (!expectedPath.empty()) {
            ASSERT_EQ(e->Tag, top) << "round " << round;
        }

        std::vector<std::pair<ZNode*, std::int32_t>> expectedOrder;
        for (const auto& [v, level] : QueueOrder(s))
            if (level <= top)
                expectedOrder.emplace_back(v, level);
        std::vector<std::pair<ZNode*, std::int32_t>> order;
        for (std::int32_t level = 1; level <= levels.Count(); ++level)
            for (ZNode* v : levels.Level(level))
                order.emplace_back(v, level);
        ASSERT_EQ(order, expectedOrder) << "round " << round;

        std::int32_t step = levels.LastStep();
        std::vector<std::int32_t> visits;
        for (std::int32_t k = step - 1; k >= 0; --k)
            visits.push_back(k);
        for (std::int32_t k = 1; k <= step; ++k)
            visits.push_back(k);
        visits.push_back(static_cast<std::int32_t>(rng() % (step + 1)));
        visits.push_back(step);
        for (std::int32_t to : visits) {
            levels.ShowStep(step, to);
            step = to;
            ASSERT_EQ(TagsOf(g), TagsAtStep(full, step)) << "round " << round << " step " << step;
            const auto shown = std::count_if(order.begin(), order.end(), [&](const auto& p) { return p.second <= step + 1; });
            ASSERT_EQ(levels.ReachedBy(step).size(), static_cast<std::size_t>(shown)) << "round " << round;
        }
        withPath += !expectedPath.empty();
        ++compared;
    }
    EXPECT_GT(compared, 1000);
    EXPECT_GT(withPath, compared / 4);
}

// The edges on some shortest path against every shortest path enumerated.
TEST(SearchLevels, AllPathEdgesMatchTheEnumeratedShortestPaths)
{
    std::mt19937 rng(77);
    int withPath = 0;
    int tied = 0;
    for (int round = 0; round < 600; ++round) {
        ZGraph g;
        const int vertices = 2 + static_cast<int>(rng() % 9);
        std::vector<ZNode*> v;
        for (int i = 0; i < vertices; ++i)
            v.push_back(g.AddNode(i, 0));
        const int edges = static_cast<int>(rng() % (2 * vertices + 1));
        for (int i = 0; i < edges; ++i)
            g.ConnectNodes(v[rng() % v.size()], v[rng() % v.size()]);
        ZNode* s = v[rng() % v.size()];
        ZNode* e = v[rng() % v.size()];
        if (s == e)
            continue;

        const SearchLevels levels(s, e, g.Nodes);
        const std::vector<ZNodeConnector*>& all = levels.AllPathEdges();
        const EdgeSet found(all.begin(), all.end());
        ASSERT_EQ(found.size(), all.size()) << "round " << round << ": an edge listed twice";
        const EdgeSet expected = ShortestPathEdgesByEnumeration(s, e);
        ASSERT_EQ(found, expected) << "round " << round;
        if (!levels.Path().empty()) {
            ++withPath;
            tied += all.size() > levels.Path().size() - 1;
        }
    }
    EXPECT_GT(withPath, 200);
    EXPECT_GT(tied, 30);
}
