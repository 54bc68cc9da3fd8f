// Graphs without cells are put on the grid: distinct vertices never share a
// cell, the picture keeps its proportions, joined vertices stand at least
// two cells apart where the layout allows it.
#include "gridlayout.h"

#include "cellplacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

namespace {

// Joins 0 to n - 1 in a line, so n vertices give n - 1 edges. The loop tests v + 1 < n, not v < n
// - 1, because the unsigned n - 1 would wrap for n = 0; here 0 and 1 both give no edges.
std::vector<LayoutEdge> Path(std::uint32_t n)
{
    std::vector<LayoutEdge> edges;
    for (std::uint32_t v = 0; v + 1 < n; ++v)
        edges.emplace_back(v, v + 1);
    return edges;
}

// Closes Path(n) with an edge from the last vertex to 0. A simple cycle needs n of at least 3: 2
// would join 0 and 1 twice, 1 would give a loop, and 0 would wrap n - 1 to the largest 32-bit
// number.
std::vector<LayoutEdge> Cycle(std::uint32_t n)
{
    std::vector<LayoutEdge> edges = Path(n);
    edges.emplace_back(n - 1, 0);
    return edges;
}

// Numbers the vertices row by row as r * side + c and joins each only to its right and lower
// neighbours, so no edge comes twice. A side of 30 gives 900 vertices and 2 * 30 * 29 = 1740
// edges.
std::vector<LayoutEdge> Grid(std::uint32_t side)
{
    std::vector<LayoutEdge> edges;
    for (std::uint32_t r = 0; r < side; ++r)
        for (std::uint32_t c = 0; c < side; ++c) {
            if (c + 1 < side)
                edges.emplace_back(r * side + c, r * side + c + 1);
            if (r + 1 < side)
                edges.emplace_back(r * side + c, (r + 1) * side + c);
        }
    return edges;
}

void ExpectDistinct(const std::vector<Cell>& cells)
{
    std::set<std::pair<std::int32_t, std::int32_t>> seen;
    for (const Cell& c : cells)
        EXPECT_TRUE(seen.emplace(c.Col, c.Row).second) << c.Col << "," << c.Row;
}

// The smallest distance (in the larger of the two directions) between joined vertices.
std::int64_t ShortestEdge(const std::vector<Cell>& cells, const std::vector<LayoutEdge>& edges)
{
    // Returned unchanged when there are no edges, so a lower bound on the result then holds; the
    // case "alone" below relies on it.
    std::int64_t shortest = INT64_MAX;
    for (const LayoutEdge& e : edges) {
        const Cell a = cells[e.first], b = cells[e.second];
        // Widened to 64 bits before subtracting, as two 32-bit cells can lie further apart than 32
        // bits hold. Cells (0,0) and (3,2) are 3 apart.
        shortest = std::min<std::int64_t>(
            shortest, std::max(std::abs(std::int64_t{a.Col} - b.Col), std::abs(std::int64_t{a.Row} - b.Row)));
    }
    return shortest;
}

}  // namespace

TEST(GridLayout, EnginesAreChosenBySizeAndShape)
{
    // Size and shape both count: the paths of 10 and of 40000 are both trees but get different
    // answers, and at 10 vertices one closing edge changes dot to neato.
    EXPECT_EQ(LayoutEngineFor(10, Path(10)), "dot");
    EXPECT_EQ(LayoutEngineFor(10, Cycle(10)), "neato");
    EXPECT_EQ(LayoutEngineFor(900, Grid(30)), "sfdp");
    EXPECT_EQ(LayoutEngineFor(40000, Path(40000)), "");
}

TEST(GridLayout, GraphvizLayoutsLandOnDistinctCellsTwoApart)
{
    struct Case {
        const char* Name;
        std::uint32_t Vertices;
        std::vector<LayoutEdge> Edges;
    };
    const Case cases[] = {
        {"tree by dot", 15, {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}, {3, 8}, {4, 9}, {4, 10}, {5, 11}, {5, 12}, {6, 13}, {6, 14}}},
        {"cycle by neato", 12, Cycle(12)},
        {"grid by sfdp", 400, Grid(20)},
        {"vertices without edges", 7, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Cell> cells = LayOutOnGrid(c.Vertices, c.Edges);
        // Fatal on a wrong size, because ShortestEdge indexes the cells by the vertex numbers in
        // the edges.
        ASSERT_EQ(cells.size(), c.Vertices);
        ExpectDistinct(cells);
        if (!c.Edges.empty()) {
            EXPECT_GE(ShortestEdge(cells, c.Edges), 2);
        }
    }
}

TEST(GridLayout, SnappingKeepsProportionsAndSeparatesClashes)
{
    // A wide rectangle of points, and three points on one spot.
    const std::vector<LayoutPoint> points = {{0, 0}, {100, 0}, {100, 10}, {0, 10}, {50, 5}, {50, 5}, {50, 5}};
    const std::vector<LayoutEdge> edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    const std::vector<Cell> cells = SnapToCells(points, edges);
    ExpectDistinct(cells);
    EXPECT_EQ(cells[0].Col, 0);
    EXPECT_EQ(cells[0].Row, 0);
    // The short sides (10) become three cells, so the long ones thirty.
    EXPECT_EQ(cells[2].Col, 30);
    EXPECT_EQ(cells[2].Row, 3);
    // At 3 cells for 10 units the shared point (50,5) falls on column 15, row 1.5. Only one of the
    // three points can have the nearest cell, so each may be up to two steps, columns and rows
    // added, from (15,2).
    for (int i = 4; i < 7; ++i)
        EXPECT_LE(std::abs(cells[i].Col - 15) + std::abs(cells[i].Row - 2), 2);
}

TEST(GridLayout, LayeredLayoutPutsBreadthFirstLevelsOnEveryOtherRow)
{
    // 0 - 1, 0 - 2, 1 - 3; and a second part 4 - 5.
    const std::vector<Cell> cells = LayeredLayout(6, {{0, 1}, {0, 2}, {1, 3}, {4, 5}});
    ExpectDistinct(cells);
    EXPECT_EQ(cells[0].Row, 0);
    EXPECT_EQ(cells[1].Row, 2);
    EXPECT_EQ(cells[2].Row, 2);
    EXPECT_EQ(cells[2].Col - cells[1].Col, 2);
    EXPECT_EQ(cells[3].Row, 4);
    EXPECT_EQ(cells[4].Row, 6);
    EXPECT_EQ(cells[5].Row, 8);
}

TEST(GridLayout, ManyPartsArePackedInASquareBlockBelowTheDrawing)
{
    // 5,000 vertices without edges; a cycle with 3,000 pairs and 2,000 lone vertices.
    std::vector<LayoutEdge> mixed = Cycle(12);
    // Pairs (12,13) to (6010,6011) make 3,000 edges; 6012 to 8011 stay without one, which gives
    // the 8012 vertices below.
    for (std::uint32_t v = 12; v + 1 < 6012; v += 2)
        mixed.emplace_back(v, v + 1);
    const struct {
        const char* Name;
        std::uint32_t Vertices;
        std::vector<LayoutEdge> Edges;
    } cases[] = {{"alone", 5000, {}}, {"mixed", 8012, mixed}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Cell> cells = LayOutOnGrid(c.Vertices, c.Edges);
        ASSERT_EQ(cells.size(), c.Vertices);
        ExpectDistinct(cells);
        EXPECT_GE(ShortestEdge(cells, c.Edges), 1);
        std::int32_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
        for (const Cell& cell : cells) {
            left = std::min(left, cell.Col);
            right = std::max(right, cell.Col);
            top = std::min(top, cell.Row);
            bottom = std::max(bottom, cell.Row);
        }
        // Two cells a vertex: a square of about 2 sqrt(n) on a side.
        const double side = 2 * std::sqrt(static_cast<double>(c.Vertices));
        // For 5000 vertices side is about 141 and the limit 226, for 8012 about 179 and 286; one
        // long row of parts would go far beyond.
        EXPECT_LE(right - left, 1.6 * side);
        EXPECT_LE(bottom - top, 1.6 * side);
    }
}

TEST(GridLayout, CoincidentAndNonFinitePointsGetCellsOfTheirOwn)
{
    // Twice huge is beyond the largest double, so the width of the extremes becomes infinite if it
    // is subtracted directly.
    const double huge = 1.5e308, inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const struct {
        const char* Name;
        std::vector<LayoutPoint> Points;
    } cases[] = {
        {"20000 on one non-integer point", std::vector<LayoutPoint>(20000, LayoutPoint{0.5, -7.25})},
        {"extremes", {{-huge, -huge}, {huge, huge}, {huge, -huge}, {0, 0}, {-huge, huge}}},
        {"not finite", {{nan, 0}, {0, inf}, {1, 1}, {-inf, nan}, {2, 2}, {1, 1}}},
        {"only not finite", {{nan, nan}, {inf, inf}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::vector<Cell> cells = SnapToCells(c.Points, {});
        ASSERT_EQ(cells.size(), c.Points.size());
        ExpectDistinct(cells);
    }
    // The extremes keep their arrangement: corners of a square.
    const std::vector<Cell> corners = SnapToCells(cases[1].Points, {});
    EXPECT_EQ(corners[0].Col, corners[4].Col);
    EXPECT_EQ(corners[1].Col, corners[2].Col);
    EXPECT_LT(corners[0].Col, corners[3].Col);
    EXPECT_LT(corners[3].Col, corners[1].Col);
    // Coincident points fill the cells around theirs, nearest first.
    const std::vector<Cell> ring = SnapToCells(std::vector<LayoutPoint>(9, LayoutPoint{3, 3}), {});
    for (const Cell& cell : ring)
        EXPECT_LE(std::max(std::abs(cell.Col - ring[0].Col), std::abs(cell.Row - ring[0].Row)), 1);
}

TEST(CellPlacer, WantedCellsClashingOrAtTheGridsEdgeMoveToFreeOnes)
{
    CellPlacer placer;
    EXPECT_EQ(placer.Place(5, 5), (Cell{5, 5}));
    // The four beside it, then the corners.
    const Cell expected[] = {{6, 5}, {5, 6}, {4, 5}, {5, 4}, {6, 6}, {4, 6}, {6, 4}, {4, 4}, {7, 5}};
    // The placer remembers the cells it gave, so the order of calls matters. After these, (6,5)
    // and the four cells beside it are taken, and (7,6) is the first free corner, which the next
    // request gets.
    for (const Cell& cell : expected)
        EXPECT_EQ(placer.Place(5, 5), cell);
    // A cell taken by another wanted cell's spiral is skipped.
    EXPECT_EQ(placer.Place(6, 5), (Cell{7, 6}));
    // Far outside 32 bits, so the wanted cell is clamped to the corner (INT32_MAX, INT32_MIN).
    // From there only smaller columns and larger rows exist, and the other 49 requests must find
    // distinct cells among them.
    const std::int64_t far = std::int64_t{1} << 40;
    std::set<std::pair<std::int32_t, std::int32_t>> edge;
    for (int i = 0; i < 50; ++i) {
        const Cell cell = placer.Place(far, -far);
        if (i == 0) {
            EXPECT_EQ(cell, (Cell{INT32_MAX, INT32_MIN}));
        }
        EXPECT_TRUE(edge.emplace(cell.Col, cell.Row).second);
    }
}
