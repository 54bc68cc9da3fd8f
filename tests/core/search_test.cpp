#include "search.h"

#include "graph.h"
#include "levelscan_oracle.h"
#include "random_graphs.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using Path = std::vector<ZNode*>;

// A chain of count vertices along row 0, joined in order.
std::vector<ZNode*> Chain(ZGraph& g, int count)
{
    std::vector<ZNode*> v;
    for (int i = 0; i < count; ++i) {
        v.push_back(g.AddNode(i, 0));
        if (i > 0)
            g.ConnectNodes(v[i - 1], v[i]);
    }
    return v;
}

}  // namespace

TEST(FindPath, OneEdge)
{
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* e = g.AddNode(1, 0);
    g.ConnectNodes(s, e);
    EXPECT_EQ(FindPath(s, e, g.Nodes), (Path{e, s}));
    EXPECT_EQ(s->Tag, 1);
    EXPECT_EQ(e->Tag, 2);
}

TEST(FindPath, ChainRunsFromEndBackToStart)
{
    ZGraph g;
    std::vector<ZNode*> v = Chain(g, 9);
    Path expected(v.rbegin(), v.rend());
    EXPECT_EQ(FindPath(v.front(), v.back(), g.Nodes), expected);
    EXPECT_EQ(v.back()->Tag, 9);
}

TEST(FindPath, NoPathLeavesTheReachedLevels)
{
    ZGraph g;
    std::vector<ZNode*> left = Chain(g, 3);
    ZNode* far1 = g.AddNode(10, 10);
    ZNode* far2 = g.AddNode(11, 10);
    g.ConnectNodes(far1, far2);
    far2->Tag = 42;  // a stale level from an earlier search
    EXPECT_TRUE(FindPath(left[1], far1, g.Nodes).empty());
    EXPECT_EQ(TagsOf(g), (std::vector<std::int32_t>{2, 1, 2, 0, 0}));

    ZNode* lonely = g.AddNode(20, 20);
    EXPECT_TRUE(FindPath(lonely, far2, g.Nodes).empty());
    EXPECT_EQ(TagsOf(g), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 1}));
}

// START-A-end-B-START: the predecessor is the one made first, whatever the
// order of the edges in any Links.
TEST(FindPath, EqualPathsChooseThePredecessorFirstInTheList)
{
    for (bool aFirst : {true, false}) {
        for (bool edgesReversed : {false, true}) {
            ZGraph g;
            ZNode* s = g.AddNode(0, 0);
            ZNode* e = g.AddNode(2, 2);
            ZNode* a = aFirst ? g.AddNode(2, 0) : nullptr;
            ZNode* b = g.AddNode(0, 2);
            if (!a)
                a = g.AddNode(2, 0);
            if (edgesReversed) {
                g.ConnectNodes(e, b);
                g.ConnectNodes(b, s);
                g.ConnectNodes(e, a);
                g.ConnectNodes(a, s);
            } else {
                g.ConnectNodes(s, a);
                g.ConnectNodes(a, e);
                g.ConnectNodes(s, b);
                g.ConnectNodes(b, e);
            }
            EXPECT_EQ(FindPath(s, e, g.Nodes), (Path{e, aFirst ? a : b, s}))
                << "a first " << aFirst << ", edges reversed " << edgesReversed;
        }
    }
}

TEST(FindPath, StopsAtTheEndLevel)
{
    // START - x - END - beyond, and a side branch START - y - z.
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* x = g.AddNode(1, 0);
    ZNode* e = g.AddNode(2, 0);
    ZNode* beyond = g.AddNode(3, 0);
    ZNode* y = g.AddNode(0, 1);
    ZNode* z = g.AddNode(0, 2);
    g.ConnectNodes(s, x);
    g.ConnectNodes(x, e);
    g.ConnectNodes(e, beyond);
    g.ConnectNodes(s, y);
    g.ConnectNodes(y, z);
    EXPECT_EQ(FindPath(s, e, g.Nodes), (Path{e, x, s}));
    EXPECT_EQ(z->Tag, e->Tag);
    EXPECT_EQ(beyond->Tag, 0);

    // After the path loses an edge, a new search clears what it no longer reaches.
    g.DeleteConnector(x->ConnectorTo(e));
    EXPECT_TRUE(FindPath(s, e, g.Nodes).empty());
    EXPECT_EQ(TagsOf(g), (std::vector<std::int32_t>{1, 2, 0, 0, 2, 3}));
}

TEST(FindPath, OutsideItsContractGivesAnEmptyPath)
{
    ZGraph g;
    std::vector<ZNode*> v = Chain(g, 3);
    EXPECT_TRUE(FindPath(v[0], v[0], g.Nodes).empty());
    EXPECT_TRUE(FindPath(nullptr, v[0], g.Nodes).empty());

    ZGraph other;
    ZNode* stranger = other.AddNode(0, 0);
    EXPECT_TRUE(FindPath(stranger, v[2], g.Nodes).empty());
    EXPECT_TRUE(FindPath(v[0], stranger, g.Nodes).empty());

    // Broken Links: v[2] no longer lists its edge to v[1], so the way back is cut.
    v[2]->Links.clear();
    EXPECT_TRUE(FindPath(v[0], v[2], g.Nodes).empty());
}

TEST(FindPathDeathTest, TagNeighboursRefusesLevelZero)
{
    ZGraph g;
    ZNode* v = g.AddNode(0, 0);
    EXPECT_DEATH(TagNeighbours(v, 0), "Assertion failed: num");
}

// The fast search against the literal level scan on random graphs.
TEST(FindPath, MatchesTheLevelScanOnRandomGraphs)
{
    std::mt19937 rng(2024);
    int withPath = 0;
    int compared = 0;
    for (int round = 0; round < 1500; ++round) {
        ZGraph g;
        const auto [s, e] = MakeRandomSearchGraph(rng, g);
        if (!s)
            continue;

        const Path expected = LevelScanFindPath(s, e, g.Nodes);
        const std::vector<std::int32_t> expectedTags = TagsOf(g);
        for (ZNode* v : g.Nodes)
            v->Tag = -5;  // the search must not depend on what was there
        const Path actual = FindPath(s, e, g.Nodes);
        ASSERT_EQ(actual, expected) << "round " << round;
        ASSERT_EQ(TagsOf(g), expectedTags) << "round " << round;
        withPath += !actual.empty();
        ++compared;
    }
    // The rounds exercise found paths, not only failures.
    EXPECT_GT(compared, 1000);
    EXPECT_GT(withPath, compared / 4);
    EXPECT_LT(withPath, compared);
}
