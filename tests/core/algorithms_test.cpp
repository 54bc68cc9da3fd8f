// The five searches: their tie rules on small drawn graphs, and their
// answers on random graphs against a plain reference and against NetworkX.
#include "algorithms.h"

#include "graph.h"
#include "random_graphs.h"
#include "search.h"
#include "search_reference.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Path = std::vector<ZNode*>;

// The Tags of a search other than BFS: exactly the settled vertices carry
// their place in the settled order.
void ExpectSettledOrderInTags(const ZGraph& g, const SearchRun& run)
{
    std::size_t tagged = 0;
    for (ZNode* v : g.Nodes)
        tagged += v->Tag != 0;
    EXPECT_EQ(tagged, run.Settled.size());
    for (std::size_t k = 0; k < run.Settled.size(); ++k)
        EXPECT_EQ(run.Settled[k]->Tag, static_cast<std::int32_t>(k + 1));
}

}  // namespace

TEST(Algorithms, NamesGoBothWays)
{
    const char* names[] = {"bfs", "dfs", "dijkstra", "astar", "bidirectional"};
    for (int i = 0; i < AlgorithmCount; ++i) {
        EXPECT_STREQ(AlgorithmName(AllAlgorithms[i]), names[i]);
        EXPECT_EQ(AlgorithmNamed(names[i]), AllAlgorithms[i]);
    }
    for (const char* wrong : {"", "BFS", "a*", "bfs ", "dijkstra2"})
        EXPECT_FALSE(AlgorithmNamed(wrong)) << wrong;
}

// START (0,0) to FINISH (4,0): two edges through a far corner (4,3), or four
// edges along the row. BFS and the two-way search take the corner (fewest
// edges), Dijkstra and A* the row (3 + 5 > 4).
TEST(Algorithms, LengthAgainstEdgeCount)
{
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* corner = g.AddNode(4, 3);
    ZNode* e = g.AddNode(4, 0);
    g.ConnectNodes(s, corner);
    g.ConnectNodes(corner, e);
    Path row{e};
    ZNode* last = s;
    for (int x = 1; x < 4; ++x) {
        ZNode* v = g.AddNode(x, 0);
        g.ConnectNodes(last, v);
        last = v;
        row.insert(row.begin() + 1, v);
    }
    g.ConnectNodes(last, e);
    row.push_back(s);
    for (Algorithm a : {Algorithm::Bfs, Algorithm::Bidirectional}) {
        const SearchRun run = RunSearch(a, s, e, g.Nodes);
        EXPECT_EQ(run.Path, (Path{e, corner, s})) << AlgorithmName(a);
        EXPECT_DOUBLE_EQ(run.Length, 8.0);
    }
    for (Algorithm a : {Algorithm::Dijkstra, Algorithm::AStar}) {
        const SearchRun run = RunSearch(a, s, e, g.Nodes);
        EXPECT_EQ(run.Path, row) << AlgorithmName(a);
        EXPECT_DOUBLE_EQ(run.Length, 4.0);
        EXPECT_EQ(run.PathEdges(), 4u);
        EXPECT_EQ(run.DistanceOf(*e), 4.0);
        ExpectSettledOrderInTags(g, run);
    }
}

// A square START (0,0), a (1,0), b (0,1), FINISH (1,1): both ways are as
// long. Edges added a first: Dijkstra, DFS and the two-way search all go
// through a; added b first, through b.
TEST(Algorithms, EqualWaysGoByTheOrderOfTheEdges)
{
    for (bool aFirst : {true, false}) {
        ZGraph g;
        ZNode* s = g.AddNode(0, 0);
        ZNode* a = g.AddNode(1, 0);
        ZNode* b = g.AddNode(0, 1);
        ZNode* e = g.AddNode(1, 1);
        ZNode* first = aFirst ? a : b;
        ZNode* second = aFirst ? b : a;
        g.ConnectNodes(s, first);
        g.ConnectNodes(s, second);
        g.ConnectNodes(first, e);
        g.ConnectNodes(second, e);
        for (Algorithm alg : {Algorithm::Dfs, Algorithm::Dijkstra, Algorithm::AStar, Algorithm::Bidirectional})
            EXPECT_EQ(RunSearch(alg, s, e, g.Nodes).Path, (Path{e, first, s})) << AlgorithmName(alg) << aFirst;
    }
}

// DFS goes deep along the first edges and comes back: START-a-dead end,
// then START-FINISH. The dead end is visited, FINISH last.
TEST(Algorithms, DepthFirstGoesBackFromADeadEnd)
{
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* a = g.AddNode(1, 0);
    ZNode* dead = g.AddNode(2, 0);
    ZNode* e = g.AddNode(0, 1);
    g.ConnectNodes(s, a);
    g.ConnectNodes(a, dead);
    g.ConnectNodes(s, e);
    const SearchRun run = RunSearch(Algorithm::Dfs, s, e, g.Nodes);
    EXPECT_EQ(run.Path, (Path{e, s}));
    EXPECT_EQ(run.Settled, (Path{s, a, dead, e}));
    EXPECT_EQ(TagsOf(g), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_FALSE(run.DistanceOf(*e));
}

TEST(Algorithms, NoPathAndOutsideTheContract)
{
    ZGraph g;
    ZNode* s = g.AddNode(0, 0);
    ZNode* a = g.AddNode(1, 0);
    ZNode* e = g.AddNode(5, 5);
    g.ConnectNodes(s, a);
    ZGraph other;
    ZNode* stranger = other.AddNode(0, 0);
    for (Algorithm alg : AllAlgorithms) {
        SearchRun run = RunSearch(alg, s, e, g.Nodes);
        EXPECT_TRUE(run.Path.empty()) << AlgorithmName(alg);
        EXPECT_EQ(run.Length, 0.0);
        // Dijkstra, A*, DFS and BFS settle START's part; the two-way search also FINISH.
        EXPECT_EQ(run.Settled.size(), alg == Algorithm::Bidirectional ? 3u : 2u) << AlgorithmName(alg);
        EXPECT_TRUE(RunSearch(alg, s, s, g.Nodes).Settled.empty());
        EXPECT_TRUE(RunSearch(alg, s, stranger, g.Nodes).Path.empty());
        EXPECT_TRUE(RunSearch(alg, nullptr, e, g.Nodes).Settled.empty());
    }
}

// On the random graphs of the BFS oracle test: each search's path against
// the plain reference, its Tags, and A* never settling more than Dijkstra.
TEST(Algorithms, MatchTheReferenceOnRandomGraphs)
{
    std::mt19937 rng(2025);
    int searched = 0;
    for (int round = 0; round < 3000; ++round) {
        ZGraph g;
        auto [s, e] = MakeRandomSearchGraph(rng, g);
        if (!s)
            continue;
        ++searched;
        const ReferenceGraph ref(g);
        const double least = ref.LeastLength(s, e);
        const int fewest = ref.FewestEdges(s, e);

        const Path bfsPath = FindPath(s, e, g.Nodes);
        const std::vector<std::int32_t> bfsTags = TagsOf(g);
        const SearchRun bfs = RunSearch(Algorithm::Bfs, s, e, g.Nodes);
        ASSERT_EQ(bfs.Path, bfsPath);
        ASSERT_EQ(TagsOf(g), bfsTags);

        std::size_t settled[AlgorithmCount] = {};
        for (Algorithm a : AllAlgorithms) {
            const SearchRun run = RunSearch(a, s, e, g.Nodes);
            SCOPED_TRACE(std::string(AlgorithmName(a)) + " round " + std::to_string(round));
            settled[static_cast<int>(a)] = run.Settled.size();
            ASSERT_EQ(run.Path.empty(), fewest < 0);
            if (a != Algorithm::Bfs)
                ExpectSettledOrderInTags(g, run);
            if (fewest < 0)
                continue;
            ASSERT_TRUE(IsPathBetween(run.Path, s, e));
            EXPECT_NEAR(run.Length, PathLength(run.Path), 1e-12);
            if (a == Algorithm::Dijkstra || a == Algorithm::AStar) {
                EXPECT_NEAR(run.Length, least, 1e-9);
                EXPECT_NEAR(*run.DistanceOf(*e), least, 1e-9);
            }
            if (a == Algorithm::Bfs || a == Algorithm::Bidirectional) {
                EXPECT_EQ(run.PathEdges(), static_cast<std::size_t>(fewest));
            }
            if (a == Algorithm::Dfs) {
                std::map<const ZNode*, bool> seen;
                Path visited, treePath;
                ReferenceDepthFirst(s, e, seen, visited, treePath);
                EXPECT_EQ(run.Settled, visited);
                EXPECT_EQ(run.Path, Path(treePath.rbegin(), treePath.rend()));
            }
        }
        EXPECT_LE(settled[static_cast<int>(Algorithm::AStar)], settled[static_cast<int>(Algorithm::Dijkstra)])
            << "round " << round;
    }
    EXPECT_GT(searched, 2000);
}

// The graphs NetworkX searched (tests/data/make_search_fixtures.py): least
// length for Dijkstra and A*, fewest edges for BFS and the two-way search,
// DFS's path and visits exactly those of NetworkX's depth-first tree.
TEST(Algorithms, AgreeWithNetworkX)
{
    std::ifstream in(std::string(LINTARA_SOURCE_DIR) + "/tests/data/nx_searches.txt");
    ASSERT_TRUE(in) << "nx_searches.txt";
    std::string word;
    int graphs = 0;
    while (in >> word) {
        ASSERT_EQ(word, "graph");
        std::size_t n = 0, m = 0;
        in >> n >> m;
        ZGraph g;
        std::vector<ZNode*> v;
        for (std::size_t i = 0; i < n; ++i) {
            int x = 0, y = 0;
            in >> x >> y;
            v.push_back(g.AddNode(x, y));
        }
        for (std::size_t i = 0; i < m; ++i) {
            std::size_t a = 0, b = 0;
            in >> a >> b;
            ASSERT_TRUE(g.ConnectNodes(v[a], v[b]));
        }
        std::size_t s = 0, t = 0;
        std::string least, fewest, line;
        std::size_t dfsVisits = 0;
        in >> word >> s >> t >> word >> least >> word >> fewest >> word;
        std::getline(in, line);
        in >> word >> dfsVisits;
        SCOPED_TRACE("graph " + std::to_string(graphs));
        Path dfsPath;
        std::istringstream ids(line);
        for (std::size_t id = 0; ids >> id;)
            dfsPath.insert(dfsPath.begin(), v[id]);

        for (Algorithm a : AllAlgorithms) {
            const SearchRun run = RunSearch(a, v[s], v[t], g.Nodes);
            SCOPED_TRACE(AlgorithmName(a));
            if (least == "none") {
                EXPECT_TRUE(run.Path.empty());
                continue;
            }
            ASSERT_TRUE(IsPathBetween(run.Path, v[s], v[t]));
            if (a == Algorithm::Dijkstra || a == Algorithm::AStar) {
                EXPECT_NEAR(run.Length, std::stod(least), 1e-9);
            }
            if (a == Algorithm::Bfs || a == Algorithm::Bidirectional) {
                EXPECT_EQ(run.PathEdges(), std::stoul(fewest));
            }
            if (a == Algorithm::Dfs) {
                EXPECT_EQ(run.Path, dfsPath);
                EXPECT_EQ(run.Settled.size(), dfsVisits);
            }
        }
        ++graphs;
    }
    EXPECT_EQ(graphs, 80);
}
