/*
 * Checks the conversion between pixels and cells, and the lookup of the edge that runs through a
 * cell or near a pixel. The conversion tests use negative positions and the limits of int, where
 * rounding towards zero or 32-bit arithmetic would show. Hand-picked lines fix the special cases
 * of CellOnConnector, and WalkFinds, a slow walk along the line, is the reference for random ones.
 * The last tests build small graphs whose edges cross or meet, where the newest edge has to win.
 */
#include "cellgrid.h"

#include "graph.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

TEST(CellGrid, ClientToCellDividesTowardsMinusInfinity)
{
    const CellGrid grid;  // origin (0, 0), cells 18 x 18
    const struct {
        int x, y, col, row;
    } cases[] = {
        {0, 0, 0, 0}, {17, 17, 0, 0}, {18, 0, 1, 0}, {-1, -1, -1, -1}, {-18, 0, -1, 0}, {-19, 0, -2, 0},
    };
    // Plain int division would put -1 into cell 0. For x = -19 the column is -2, whose corner is
    // -36, and -36 <= -19 < -18 holds.
    for (const auto& c : cases) {
        EXPECT_EQ(grid.ClientToCell(c.x, c.y), (Cell{c.col, c.row})) << c.x << "," << c.y;
        const PixelPoint corner = grid.CellToClient(c.col, c.row);
        EXPECT_LE(corner.X, c.x);
        EXPECT_GT(corner.X + grid.CellWidth, c.x);
    }
}

TEST(CellGrid, ConversionsFollowTheOriginAndNeverOverflow)
{
    CellGrid grid;
    grid.OriginX = -5;
    grid.OriginY = 40;
    EXPECT_EQ(grid.CellToClient(0, 0).X, -5);
    // -1 * 18 - 5 = -23; the centre of cell 0 lies half a cell further than its corner, at -5 + 9
    // = 4 and 40 + 9 = 49.
    EXPECT_EQ(grid.CellToClient(-1, 0).X, -23);
    EXPECT_EQ(grid.CellCentre(0, 0).X, 4);
    EXPECT_EQ(grid.CellCentre(0, 0).Y, 49);
    EXPECT_EQ(grid.ClientToCell(13, 40), (Cell{1, 0}));

    grid.OriginX = INT_MIN;
    grid.OriginY = INT_MAX;
    // The cast comes before the multiplication, so the expected value is itself computed in 64
    // bits. For Y, 18 cells' worth plus the origin makes 19 times INT_MAX.
    EXPECT_EQ(grid.CellToClient(INT_MIN, INT_MAX).X, static_cast<std::int64_t>(INT_MIN) * 18 + INT_MIN);
    EXPECT_EQ(grid.CellToClient(INT_MIN, INT_MAX).Y, static_cast<std::int64_t>(INT_MAX) * 19);
    // The division comes before the minus sign because -INT_MIN does not fit an int. The row is
    // 2147483647 / 18 = 119304647 with a remainder, so rounding down gives -119304648.
    EXPECT_EQ(grid.ClientToCell(0, 0), (Cell{-(INT_MIN / 18), -(INT_MAX / 18) - 1}));
}

namespace {

// The plain line walk: from the first cell, one step along the longer axis at
// a time, the nearest cell, stopping at the first match.
bool WalkFinds(int x1, int y1, int x2, int y2, int col, int row)
{
    const int dx = x2 - x1, dy = y2 - y1;
    const int n = std::max(std::abs(dx), std::abs(dy));
    // A line of no length has n = 0: the loop is not entered, nothing is divided by zero, and the
    // answer is false even for its own cell.
    for (int k = 0; k <= n && n > 0; ++k) {
        // Adding 0.5 and rounding down sends halves upwards on both sides of zero. From (0,0) to
        // (2,1), step 1 has y = 0.5 and gives 1; towards (2,-1) it has -0.5 and gives 0.
        const int x = x1 + static_cast<int>(std::floor(static_cast<double>(k) * dx / n + 0.5));
        const int y = y1 + static_cast<int>(std::floor(static_cast<double>(k) * dy / n + 0.5));
        if (x == col && y == row)
            return true;
    }
    return false;
}

}  // namespace

TEST(CellOnConnector, HitsOnlyTheCellsOfTheLineWalk)
{
    ZGraph g;
    auto edge = [&g](int x1, int y1, int x2, int y2) {
        return g.ConnectNodes(g.AddNode(x1, y1), g.AddNode(x2, y2));
    };
    ZNodeConnector* flat = edge(0, 0, 4, 0);
    ZNodeConnector* diagonal = edge(10, 10, 13, 13);
    ZNodeConnector* upwards = edge(2, 5, 2, 1);
    for (int x : {1, 2, 3})
        EXPECT_TRUE(CellOnConnector(*flat, x, 0));
    EXPECT_FALSE(CellOnConnector(*flat, 2, 1));
    EXPECT_FALSE(CellOnConnector(*flat, 5, 0));
    EXPECT_TRUE(CellOnConnector(*diagonal, 11, 11));
    EXPECT_TRUE(CellOnConnector(*diagonal, 12, 12));
    EXPECT_FALSE(CellOnConnector(*diagonal, 11, 12));
    EXPECT_TRUE(CellOnConnector(*upwards, 2, 3));

    ZNode* a = g.AddNode(30, 30);
    ZNode* b = g.AddNode(30, 30);
    EXPECT_FALSE(CellOnConnector(*g.ConnectNodes(a, b), 30, 30));

    // The ends are 2^32 - 1 apart on each axis, which no int holds, and far too many steps to walk
    // one by one.
    ZNodeConnector* huge = edge(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(CellOnConnector(*huge, 0, 0));
    EXPECT_FALSE(CellOnConnector(*huge, 0, 1));
}

TEST(CellOnConnector, AgreesWithThePlainWalkOnRandomLines)
{
    std::mt19937 rng(11);
    // The small range makes hits, ties and lines of no length turn up among the random cases.
    std::uniform_int_distribution<int> coord(-12, 12);
    for (int round = 0; round < 3000; ++round) {
        const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
        ZNode a(x1, y1), b(x2, y2);
        ZNodeConnector e(&a, &b);
        for (int probe = 0; probe < 20; ++probe) {
            const int col = coord(rng), row = coord(rng);
            ASSERT_EQ(CellOnConnector(e, col, row), WalkFinds(x1, y1, x2, y2, col, row))
                << x1 << "," << y1 << " -> " << x2 << "," << y2 << " at " << col << "," << row;
        }
    }
}

TEST(ConnectorAt, TheNewestEdgeThroughTheCellWins)
{
    ZGraph g;
    ZNode* w = g.AddNode(0, 2);
    ZNode* e = g.AddNode(4, 2);
    ZNode* n = g.AddNode(2, 0);
    ZNode* s = g.AddNode(2, 4);
    ZNodeConnector* older = g.ConnectNodes(w, e);
    ZNodeConnector* newer = g.ConnectNodes(n, s);
    EXPECT_EQ(ConnectorAt(g, 2, 2), newer);
    EXPECT_EQ(ConnectorAt(g, 1, 2), older);
    EXPECT_EQ(ConnectorAt(g, 1, 1), nullptr);
}

TEST(CellGrid, AnEdgeIsNearWhereItsDrawnLinePassesWithinTheTolerance)
{
    ZGraph g;
    ZNode* a = g.AddNode(1, 1);
    ZNode* b = g.AddNode(2, 1);  // neighbours: no cell between them
    ZNode* c = g.AddNode(1, 4);
    ZNodeConnector* ab = g.ConnectNodes(a, b);
    ZNodeConnector* ac = g.ConnectNodes(a, c);
    const CellGrid grid;  // centres (27, 27), (45, 27), (27, 81)
    const struct {
        std::int64_t x, y;
        ZNodeConnector* expected;
    } cases[] = {
        {36, 27, ab}, {36, 30, ab}, {36, 31, nullptr}, {48, 27, ab}, {49, 27, nullptr},  // past the end: 3 pixels
        {29, 60, ac}, {31, 60, nullptr}, {27, 27, ac},  // where both meet, the newest
    };
    // The tolerance is inclusive: y = 30 is 3 pixels from the line at 27 and hits, y = 31 is 4
    // away and misses.
    for (const auto& t : cases)
        EXPECT_EQ(ConnectorNear(g, grid, t.x, t.y, 3), t.expected) << t.x << "," << t.y;
    // Zoomed in, the same cells lie farther apart.
    const CellGrid zoomed{0, 0, 72, 72, 1};
    // The centres are now (108, 108) and (180, 108). The tolerance stays in pixels, so 110 is 2
    // away and hits, while 112 is 4 away.
    EXPECT_EQ(ConnectorNear(g, zoomed, 144, 110, 3), ab);
    EXPECT_EQ(ConnectorNear(g, zoomed, 144, 112, 3), nullptr);
}
