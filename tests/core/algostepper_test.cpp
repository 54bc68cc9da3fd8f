// Stepping every search forward and back: each step's Tags come back exactly
// when it is shown again, the last step is what RunSearch leaves, and the
// frontier, the settled count and the lit line agree with the Tags.
#include "algorithms.h"

#include "graph.h"
#include "random_graphs.h"
#include "stepper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Path = std::vector<ZNode*>;

// What a step shows, as far as the window can see it.
struct Shown {
    std::vector<std::int32_t> Tags;
    Path GraphPath;
    int Line;
    std::size_t Settled;
    std::vector<ZNode*> Frontier[2];
    ZNode* Current;
    bool operator==(const Shown& o) const
    {
        return Tags == o.Tags && GraphPath == o.GraphPath && Line == o.Line && Settled == o.Settled &&
               Frontier[0] == o.Frontier[0] && Frontier[1] == o.Frontier[1] && Current == o.Current;
    }
};

Shown Look(const ZGraph& g, const AlgorithmStepper& st)
{
    Shown s{TagsOf(g), g.Path, st.Line(), st.SettledCount(), {}, st.Current()};
    for (Side side : {Side::Forward, Side::Backward})
        for (const FrontierItem& item : st.Frontier(SIZE_MAX, side))
            s.Frontier[static_cast<int>(side)].push_back(item.Node);
    return s;
}

// A 6 x 6 grid of cells, each joined to its right and lower neighbours,
// START at (0,0), FINISH at (5,3).
void Grid(ZGraph& g)
{
    std::vector<ZNode*> v;
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            v.push_back(g.AddNode(x, y));
            if (x > 0)
                g.ConnectNodes(v[v.size() - 2], v.back());
            if (y > 0)
                g.ConnectNodes(v[v.size() - 7], v.back());
        }
    g.StartNode = v[0];
    g.EndNode = v[3 * 6 + 5];
}

void CheckStepping(ZGraph& g, Algorithm a, const std::string& where)
{
    SCOPED_TRACE(where + " " + AlgorithmName(a));
    const SearchRun whole = RunSearch(a, g.StartNode, g.EndNode, g.Nodes);
    const std::vector<std::int32_t> finalTags = TagsOf(g);
    AlgorithmStepper st(g, a);
    ASSERT_EQ(st.Step(), 0);
    EXPECT_EQ(st.Result().Path, whole.Path);
    // BFS's stepper lists the settled vertices by level, RunSearch by list order.
    Path stepped = st.Result().Settled, run = whole.Settled;
    if (a == Algorithm::Bfs) {
        std::sort(stepped.begin(), stepped.end());
        std::sort(run.begin(), run.end());
    }
    EXPECT_EQ(stepped, run);
    EXPECT_EQ(st.Line(), a == Algorithm::Bfs && st.AtEnd() ? 8 : 1);

    std::vector<Shown> seen{Look(g, st)};
    while (st.Forward()) {
        seen.push_back(Look(g, st));
        const Shown& now = seen.back();
        ASSERT_GE(now.Line, 0);
        ASSERT_LT(now.Line, PseudocodeLines(a));
        // The settled count is the number of tagged vertices.
        ASSERT_EQ(now.Settled, static_cast<std::size_t>(std::count_if(now.Tags.begin(), now.Tags.end(),
                                                                      [](std::int32_t t) { return t != 0; })));
        for (const std::vector<ZNode*>& f : now.Frontier)
            for (ZNode* v : f)
                ASSERT_TRUE(st.InFrontier(*v));
        for (ZNode* v : st.Changed())
            ASSERT_TRUE(std::find(g.Nodes.begin(), g.Nodes.end(), v) != g.Nodes.end());
        if (!st.AtEnd()) {
            ASSERT_TRUE(g.Path.empty());
        }
    }
    EXPECT_EQ(st.Step(), st.LastStep());
    EXPECT_EQ(TagsOf(g), finalTags);
    EXPECT_EQ(g.Path, whole.Path);
    EXPECT_EQ(st.SettledCount(), whole.Settled.size());
    if (a != Algorithm::Bfs) {
        EXPECT_EQ(st.Line(), whole.Path.empty() ? PseudocodeLines(a) - 1 : a == Algorithm::Dijkstra || a == Algorithm::AStar ? 5 : a == Algorithm::Dfs ? 4 : 7);
    }
    while (st.Back())
        ASSERT_EQ(Look(g, st), seen[static_cast<std::size_t>(st.Step())]) << "back at step " << st.Step();
    // Jumps both ways land on the same states.
    for (std::int32_t to : {st.LastStep(), st.LastStep() / 2, 0, st.LastStep() / 3, st.LastStep()}) {
        st.GoTo(to);
        ASSERT_EQ(Look(g, st), seen[static_cast<std::size_t>(to)]) << "jump to " << to;
    }
}

}  // namespace

TEST(AlgorithmStepper, EveryStepComesBackOnAGrid)
{
    for (Algorithm a : AllAlgorithms) {
        ZGraph g;
        Grid(g);
        CheckStepping(g, a, "grid");
    }
}

TEST(AlgorithmStepper, EveryStepComesBackOnRandomGraphs)
{
    std::mt19937 rng(77);
    for (int round = 0; round < 400; ++round) {
        ZGraph g;
        auto [s, e] = MakeRandomSearchGraph(rng, g);
        if (!s)
            continue;
        g.StartNode = s;
        g.EndNode = e;
        for (Algorithm a : AllAlgorithms)
            CheckStepping(g, a, "round " + std::to_string(round));
    }
}

// BFS steps are SearchStepper's, level by level, with the newest level as
// the frontier.
TEST(AlgorithmStepper, BreadthFirstStepsAreTheLevelSteps)
{
    ZGraph g;
    Grid(g);
    ZGraph same;
    Grid(same);
    AlgorithmStepper st(g, Algorithm::Bfs);
    SearchStepper levels(same);
    ASSERT_EQ(st.LastStep(), levels.LastStep());
    do {
        EXPECT_EQ(TagsOf(g), TagsOf(same));
        EXPECT_EQ(st.FrontierSize(), levels.Levels().Level(levels.FrontierLevel()).size());
        EXPECT_EQ(st.Line(), st.Step() == 0 ? 1 : st.AtEnd() ? 7 : 5);
        levels.Forward();
    } while (st.Forward());
}

// Dijkstra's frontier lists its keys least first, and a vertex whose
// distance went down is listed once, with the new key.
TEST(AlgorithmStepper, PriorityQueueListsLeastKeyFirst)
{
    ZGraph g;
    Grid(g);
    for (Algorithm a : {Algorithm::Dijkstra, Algorithm::AStar}) {
        AlgorithmStepper st(g, a);
        std::size_t most = 0;
        do {
            const std::vector<FrontierItem> items = st.Frontier(SIZE_MAX);
            ASSERT_EQ(items.size(), st.FrontierSize());
            most = std::max(most, items.size());
            for (std::size_t i = 1; i < items.size(); ++i) {
                ASSERT_LE(items[i - 1].Key, items[i].Key);
                ASSERT_NE(items[i - 1].Node, items[i].Node);
            }
            for (const FrontierItem& item : items)
                ASSERT_GE(item.Key, item.Distance);
            EXPECT_LE(st.Frontier(2).size(), 2u);
        } while (st.Forward());
        EXPECT_GT(most, 3u);
    }
}

// Far jumps build the target step directly (beyond ten thousand steps):
// they show what stepping one by one shows, on a 110 x 110 grid.
TEST(AlgorithmStepper, FarJumpsShowWhatSingleStepsShow)
{
    for (Algorithm a : {Algorithm::Dfs, Algorithm::Dijkstra, Algorithm::AStar, Algorithm::Bidirectional}) {
        SCOPED_TRACE(AlgorithmName(a));
        ZGraph g;
        std::vector<ZNode*> v;
        constexpr int Side = 110;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                v.push_back(g.AddNode(x, y));
                if (x > 0)
                    g.ConnectNodes(v[v.size() - 2], v.back());
                if (y > 0 && (x % 7 != 3 || y % 2 == 0))
                    g.ConnectNodes(v[v.size() - 1 - Side], v.back());
            }
        g.StartNode = v[Side / 2];
        g.EndNode = v[Side * Side - 1];
        AlgorithmStepper st(g, a);
        const std::int32_t last = st.LastStep();
        ASSERT_GT(last, 12000);
        for (std::int32_t to : {last, 11000, last - 11000, 0, last / 2}) {
            st.GoTo(to);
            const Shown jumped = Look(g, st);
            if (to > 0) {
                st.GoTo(to - 1);
                st.Forward();
            } else {
                st.GoTo(1);
                st.Back();
            }
            ASSERT_EQ(jumped, Look(g, st)) << "jump to " << to;
        }
    }
}
