// The graph's box of vertices: kept in O(1) as vertices come, go and move,
// measured again only after the last vertex on a side left.
#include "cellgrid.h"
#include "graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

CellBox MeasuredBox(const ZGraph& g)
{
    CellBox box;
    for (const ZNode* v : g.Nodes)
        box = box.Empty() ? CellBox{v->X, v->X, v->Y, v->Y}
                          : CellBox{std::min(box.ColLo, v->X), std::max(box.ColHi, v->X), std::min(box.RowLo, v->Y),
                                    std::max(box.RowHi, v->Y)};
    return box;
}

}  // namespace

// Found by GoogleTest beside CellBox, to print a box that differs.
void PrintTo(const CellBox& b, std::ostream* out)
{
    *out << "cols " << b.ColLo << ".." << b.ColHi << " rows " << b.RowLo << ".." << b.RowHi;
}

TEST(VertexBounds, OnlyTheLastVertexLeavingASideMakesTheBoxStale)
{
    // Vertices at (0, 0), (0, 5), (4, 2), (9, 2), (9, 7): two on column 0,
    // two on column 9, one on row 0, one on row 7.
    const struct {
        const char* Case;
        Cell Leaves;
        bool Stale;
        CellBox After;
    } cases[] = {
        {"inside", {4, 2}, false, {0, 9, 0, 7}},
        {"one of two on a side", {0, 5}, false, {0, 9, 0, 7}},
        {"the only one on the top row", {0, 0}, true, {0, 9, 2, 7}},
        {"the last on the right column and bottom row", {9, 7}, true, {0, 9, 0, 5}},
    };
    const Cell cells[] = {{0, 0}, {0, 5}, {4, 2}, {9, 2}, {9, 7}};
    const CellBox all{0, 9, 0, 7};
    for (const auto& c : cases) {
        // The bounds alone, fed the changes as the graph feeds its own.
        ZGraph g;
        VertexBounds bounds;
        for (const Cell at : cells) {
            g.AddNode(at.Col, at.Row);
            bounds.Placed(at.Col, at.Row);
        }
        EXPECT_EQ(bounds.Box(g.Nodes), all) << c.Case;
        bounds.Left(c.Leaves.Col, c.Leaves.Row);
        DetachedNode out = g.DetachNode(g.NodeAt(c.Leaves.Col, c.Leaves.Row));
        EXPECT_EQ(bounds.Stale(), c.Stale) << c.Case;
        EXPECT_EQ(bounds.Box(g.Nodes), c.After) << c.Case;
        EXPECT_FALSE(bounds.Stale()) << c.Case << ": measured once";

        // The graph's own box through deletion, undo, a drag and its undo.
        EXPECT_EQ(g.VertexBox(), c.After) << c.Case;
        g.RestoreNode(out);
        EXPECT_EQ(g.VertexBox(), all) << c.Case;
        ZNode* v = g.NodeAt(c.Leaves.Col, c.Leaves.Row);
        g.MoveNode(v, 4, 3);
        EXPECT_EQ(g.VertexBox(), c.After) << c.Case;
        g.MoveNode(v, c.Leaves.Col, c.Leaves.Row);
        EXPECT_EQ(g.VertexBox(), all) << c.Case;
    }
    ZGraph g;
    EXPECT_TRUE(g.VertexBox().Empty());
    g.AddNode(-3, 8);
    EXPECT_EQ(g.VertexBox(), (CellBox{-3, -3, 8, 8}));
    g.DeleteNode(-3, 8);
    EXPECT_TRUE(g.VertexBox().Empty()) << "the last vertex gone";
}

TEST(VertexBounds, FollowsEveryChangeOfTheGraph)
{
    // Random adds, deletions, moves, undone deletions and clears on a small
    // board, so that sides are often left and shared; after each change the
    // box equals the one measured over all vertices.
    std::mt19937 rng(13);
    std::uniform_int_distribution<int> cell(-6, 6);
    ZGraph g;
    std::vector<DetachedNode> out;
    for (int step = 0; step < 4000; ++step) {
        const std::vector<ZNode*> nodes(g.Nodes.begin(), g.Nodes.end());
        switch (rng() % 8) {
        case 0:
        case 1:
        case 2:
            g.AddNode(cell(rng), cell(rng));
            break;
        case 3:
            if (!nodes.empty())
                out.push_back(g.DetachNode(nodes[rng() % nodes.size()]));
            break;
        case 4:
            if (!out.empty()) {
                g.RestoreNode(out.back());  // the latest first, as undo does
                out.pop_back();
            }
            break;
        case 5:
        case 6:
            if (!nodes.empty())
                g.MoveNode(nodes[rng() % nodes.size()], cell(rng), cell(rng));
            break;
        default:
            if (rng() % 50 == 0) {
                for (DetachedNode& d : out)
                    g.DestroyDetached(d);
                out.clear();
                g.ClearGraph();
            }
        }
        // Asked now and then only, so that a stale box meets later changes.
        if (rng() % 3 == 0) {
            ASSERT_EQ(g.VertexBox(), MeasuredBox(g)) << "step " << step;
        }
    }
    for (DetachedNode& d : out)
        g.DestroyDetached(d);
}
