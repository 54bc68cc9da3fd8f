/*
 * Checks the arithmetic that turns a zoom, a pair of pixels and cells, into grids, hit tests and
 * scroll ranges. A zoom is either several pixels for one cell, as in 18 to 1, or one pixel for
 * several cells, as in 1 to 64. Most tests walk a table of worked cases. Two others combine
 * several zooms and pixels and test relations between grids instead of fixed numbers. Pixels and
 * cells left of or above the origin are negative, so many cases turn on division that rounds down,
 * not towards zero.
 */
#include "zoom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Follows next from zoom until it returns the zoom it was given, which is how the end of the steps
// shows itself. The result starts with zoom and holds the last step once. A next that went round
// in a circle would never end the loop.
std::vector<Zoom> StepsFrom(Zoom zoom, Zoom (*next)(Zoom))
{
    std::vector<Zoom> steps{zoom};
    for (Zoom z = next(zoom); z != steps.back(); z = next(z))
        steps.push_back(z);
    return steps;
}

}  // namespace

TEST(Zoom, StepsRunFromSixtyFourCellsAPixelToSeventyTwoPixelsACell)
{
    const std::vector<Zoom> in = StepsFrom(ActualSize, ZoomedIn);
    EXPECT_EQ(in, (std::vector<Zoom>{{18, 1}, {24, 1}, {36, 1}, {48, 1}, {72, 1}}));
    const std::vector<Zoom> out = StepsFrom(ActualSize, ZoomedOut);
    EXPECT_EQ(out, (std::vector<Zoom>{{18, 1}, {12, 1}, {9, 1}, {6, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2},
                                       {1, 3}, {1, 4}, {1, 6}, {1, 8}, {1, 12}, {1, 16}, {1, 24}, {1, 32}, {1, 48},
                                       {1, 64}}));
    // From a fitted size between the steps, to its neighbours.
    EXPECT_EQ(ZoomedIn(Zoom{5, 1}), (Zoom{6, 1}));
    EXPECT_EQ(ZoomedOut(Zoom{5, 1}), (Zoom{4, 1}));
    // With several cells a pixel, zooming in means fewer cells, so 1 to 5 goes to 1 to 4.
    EXPECT_EQ(ZoomedIn(Zoom{1, 5}), (Zoom{1, 4}));
    EXPECT_EQ(ZoomedOut(Zoom{1, 5}), (Zoom{1, 6}));
}

TEST(Zoom, PercentOfTheActualSize)
{
    // At 18 pixels for 100 percent, 120 gives 21.6 and rounds to 22, a size between the steps.
    // Below one pixel the cells are rounded instead: 1.85 percent is 0.333 pixels, so three cells
    // a pixel. 1000 and 0.01 stop at the two ends.
    const struct {
        double percent;
        Zoom zoom;
    } cases[] = {{100, {18, 1}}, {50, {9, 1}}, {400, {72, 1}}, {1000, {72, 1}}, {5.6, {1, 1}},
                 {2.8, {1, 2}},  {1.85, {1, 3}}, {0.01, {1, 64}}, {120, {22, 1}}};
    for (const auto& c : cases)
        EXPECT_EQ(Zoom::FromPercent(c.percent), c.zoom) << c.percent;
    EXPECT_DOUBLE_EQ(ActualSize.Percent(), 100);
    EXPECT_DOUBLE_EQ((Zoom{36, 1}.Percent()), 200);
    EXPECT_NEAR((Zoom{1, 2}.Percent()), 2.78, 0.01);
}

TEST(Zoom, FitShowsTheWholeBoxCentredAsLargeAsItFits)
{
    // The origin is the centring margin less the box's first pixel: 20 columns from -10 at 10
    // pixels fill a width of 200, so originX is 0 + 100. Columns 1 to 4 in 2 pixels show that
    // alignment counts: at two cells a pixel they touch pixels 0, 1 and 2, at three only 0 and 1.
    // An odd margin rounds down: 1563 pixels in 1000 leave -563, hence -282.
    const struct {
        CellBox box;
        std::int64_t width, height;
        Zoom zoom;
        std::int64_t originX, originY;
    } cases[] = {
        {{5, 5, 5, 5}, 100, 100, {72, 1}, 14 - 5 * 72, 14 - 5 * 72},     // one cell: the largest zoom
        {{0, 999, 0, 999}, 1000, 700, {1, 2}, 250, 100},                // the maze: two cells a pixel
        {{0, 2999, 0, 2999}, 1000, 1000, {1, 3}, 0, 0},                 // three cells a pixel, exactly
        {{-10, 9, 0, 0}, 200, 50, {10, 1}, 100, 20},                    // negative cells
        {{1, 4, 0, 99}, 2, 100, {1, 3}, 0, 33},                         // 4 cells need 3 a pixel here
        {{0, 99999, 0, 0}, 1000, 10, {1, 64}, 500 - 782, 4},            // too wide even at the smallest
        {CellBox{}, 300, 300, {18, 1}, 0, 0},                          // no vertices
        {{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN}, 300, 300, {72, 1}, 114 - 72LL * INT32_MAX, 114 - 72LL * INT32_MIN},
    };
    for (const auto& c : cases) {
        const CellGrid grid = FitGrid(c.box, c.width, c.height);
        EXPECT_EQ(Zoom::Of(grid), c.zoom) << c.width << "x" << c.height;
        EXPECT_EQ(grid.OriginX, c.originX) << c.width << "x" << c.height;
        EXPECT_EQ(grid.OriginY, c.originY) << c.width << "x" << c.height;
        // At the smallest zoom the box may still be wider than the view, so its corners need not
        // lie inside.
        if (c.box.Empty() || c.zoom == SmallestZoom)
            continue;
        // Every corner of the box lies in the view.
        for (const Cell corner : {Cell{c.box.ColLo, c.box.RowLo}, Cell{c.box.ColHi, c.box.RowHi}}) {
            const PixelPoint p = grid.CellToClient(corner.Col, corner.Row);
            EXPECT_GE(p.X, 0);
            EXPECT_GE(p.Y, 0);
            EXPECT_LE(p.X + grid.CellWidth, c.width);
            EXPECT_LE(p.Y + grid.CellHeight, c.height);
        }
    }
}

TEST(Zoom, HitTestingFindsTheCellUnderAPixelAtEveryZoom)
{
    // At three cells a pixel with the origin at 10, pixel 9 is one before the origin and holds
    // cells -3 to -1. Rounding towards zero would put it on cell 0.
    const struct {
        Zoom zoom;
        std::int64_t originX;
        std::int64_t x;
        std::int32_t col;     // the cell ClientToCell gives
        std::int64_t lastCol; // the last of the pixel's cells
        std::int64_t left;    // the client column of that cell
    } cases[] = {
        {{18, 1}, 0, 17, 0, 0, 0},     {{18, 1}, 0, 18, 1, 1, 18},     {{18, 1}, 5, 4, -1, -1, -13},
        {{72, 1}, -100, 0, 1, 1, -28}, {{4, 1}, 0, -1, -1, -1, -4},     {{1, 1}, 10, 12, 2, 2, 12},
        {{1, 3}, 10, 10, 0, 2, 10},    {{1, 3}, 10, 9, -3, -1, 9},     {{1, 3}, 10, 12, 6, 8, 12},
        {{1, 64}, 0, -1, -64, -1, -1},
    };
    for (const auto& c : cases) {
        const CellGrid grid = c.zoom.Grid(c.originX, c.originX);
        EXPECT_EQ(grid.ClientToCell(c.x, c.x), (Cell{c.col, c.col})) << c.zoom.Pixels << "/" << c.zoom.Cells << " " << c.x;
        EXPECT_EQ(grid.LastColumnAt(c.x), c.lastCol);
        EXPECT_EQ(grid.LastRowAt(c.x), c.lastCol);
        EXPECT_EQ(grid.CellToClient(c.col, c.col).X, c.left);
        EXPECT_EQ(grid.CellToClient(static_cast<std::int32_t>(c.lastCol), 0).X, c.left) << "one pixel for all its cells";
    }
}

TEST(Zoom, ZoomingAboutAPixelKeepsItsCellUnderIt)
{
    const Zoom zooms[] = {{1, 64}, {1, 3}, {1, 2}, {1, 1}, {5, 1}, {18, 1}, {36, 1}, {72, 1}};
    const PixelPoint pixels[] = {{0, 0}, {517, 349}, {-3, 1000}, {999, 699}};
    for (const Zoom from : zooms)
        for (const Zoom to : zooms)
            for (const PixelPoint p : pixels) {
                const CellGrid before = from.Grid(-12345, 678);
                const CellGrid after = ZoomAbout(before, to, p);
                EXPECT_EQ(Zoom::Of(after), to);
                const Cell cell = before.ClientToCell(p.X, p.Y);
                // The cell stays under the pixel: the pixel lies among its
                // pixels, or its pixel among the cells of the pixel.
                EXPECT_LE(after.FirstColumnAt(p.X), cell.Col);
                EXPECT_GE(after.LastColumnAt(p.X), cell.Col);
                // When cells share a pixel, ClientToCell gives only the first of them, so the cell
                // itself can be asked for only where both zooms give it a pixel or more.
                if (from.Cells == 1 && to.Cells == 1) {
                    EXPECT_EQ(after.ClientToCell(p.X, p.Y), cell);
                }
            }
    // Zooming in and out again returns to the same grid.
    const CellGrid start = ActualSize.Grid(-90, 40);
    // Pixel 100 lies 190 pixels from the origin, inside a cell and not on its edge, so a zoom that
    // kept only the cell and lost the place within it would drift here.
    EXPECT_EQ(ZoomAbout(ZoomAbout(start, Zoom{36, 1}, {100, 50}), ActualSize, {100, 50}).OriginX, -90);
    EXPECT_EQ(ZoomAbout(ZoomAbout(start, Zoom{36, 1}, {100, 50}), ActualSize, {100, 50}).OriginY, 40);
}

TEST(Zoom, AScaledGridPutsEveryImagePixelOnTheCellsOfItsViewPixel)
{
    for (const std::int32_t ratio : {2, 3}) {
        for (const Zoom zoom : StepsFrom(SmallestZoom, ZoomedIn)) {
            // Each view pixel becomes ratio image pixels, which must share its cells evenly. Four
            // cells a pixel at ratio 2 give two each, but three cells would give one and a half.
            EXPECT_EQ(ZoomScales(zoom, ratio), zoom.Cells == 1 || zoom.Cells % ratio == 0);
            if (!ZoomScales(zoom, ratio))
                continue;
            const CellGrid grid = zoom.Grid(-7, 5);
            const CellGrid scaled = ScaledGrid(grid, ratio);
            for (std::int64_t p = -200; p <= 200; ++p) {
                // Image pixel -1 at ratio 2 belongs to view pixel -1, which plain division would
                // make 0.
                const std::int64_t view = FloorDiv(p, ratio);
                const Cell cell = scaled.ClientToCell(p, p);
                const Cell first = grid.ClientToCell(view, view);
                EXPECT_GE(cell.Col, first.Col) << zoom.Pixels << "/" << zoom.Cells << " x" << ratio << " at " << p;
                EXPECT_LE(cell.Col, grid.LastColumnAt(view));
                EXPECT_GE(cell.Row, first.Row);
                EXPECT_LE(cell.Row, grid.LastRowAt(view));
            }
        }
    }
    EXPECT_FALSE(ZoomScales(Zoom{1, 3}, 2));
    EXPECT_EQ(ScaledGrid(ActualSize.Grid(3, -4), 2).CellWidth, 36);
    EXPECT_EQ(ScaledGrid(ActualSize.Grid(3, -4), 2).OriginY, -8);
}

TEST(Zoom, ALineStepIsACellAtTheActualSizeAndWholeCellsOfAtLeastThatElsewhere)
{
    // The step is the smallest whole number of cells reaching 18 pixels: at 4 pixels a cell that
    // takes five cells, 20 pixels. Where a pixel holds one cell or more, 18 pixels are already
    // whole cells.
    const struct {
        Zoom zoom;
        std::int32_t pixels;
    } cases[] = {{{18, 1}, 18}, {{72, 1}, 72}, {{24, 1}, 24}, {{12, 1}, 24}, {{9, 1}, 18},
                 {{4, 1}, 20},  {{5, 1}, 20},  {{1, 1}, 18},  {{1, 64}, 18}};
    for (const auto& c : cases)
        EXPECT_EQ(LineStepPixels(c.zoom), c.pixels) << c.zoom.Pixels << "/" << c.zoom.Cells;
}

TEST(Zoom, AScrollBarSpansTheBoxAndTheView)
{
    // The scroll position is minus the origin, and the span is stretched to include it. Cells 10
    // to 19 at 9 pixels start at 90, so a view at 200 gives 90 to 200. With four cells a pixel,
    // cells -5 to 9 cover pixels -2 to 2, and a view of 2 ends with them at position 1. Without
    // vertices the span reaches one view to either side: 70 less and plus 300.
    const struct {
        const char* Case;
        std::int32_t lo, hi;
        Zoom zoom;
        std::int64_t origin, view;
        ScrollSpan span;
    } cases[] = {
        // Cells 0..99 are 900 pixels at 9: from the box's start to its end
        // at the view's end.
        {"the view inside the box", 0, 99, {9, 1}, -100, 300, {0, 600}},
        {"the view left of the box", 0, 99, {9, 1}, 50, 300, {-50, 600}},
        {"the view right of the box", 0, 99, {9, 1}, -2000, 300, {0, 2000}},
        {"a box that fits the view, in it", 10, 19, {9, 1}, 0, 300, {0, 0}},
        {"a box that fits the view, left of it", 10, 19, {9, 1}, -200, 300, {90, 200}},
        {"negative cells", -40, -31, {36, 1}, 0, 100, {-1440, 0}},
        {"cells sharing pixels", -5, 9, {1, 4}, 0, 2, {-2, 1}},
        {"at the largest zoom far out", INT32_MIN, INT32_MAX, {72, 1}, 0, 500,
         {72LL * INT32_MIN, 72LL * INT32_MAX + 72 - 500}},
        {"no vertices", 0, -1, {9, 1}, -70, 300, {-230, 370}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ViewScrollSpan(c.lo, c.hi, c.zoom, c.origin, c.view), c.span)
            << c.Case << ": " << ViewScrollSpan(c.lo, c.hi, c.zoom, c.origin, c.view).Min << ".."
            << ViewScrollSpan(c.lo, c.hi, c.zoom, c.origin, c.view).Max;
}
