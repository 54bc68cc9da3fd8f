#include "visibleitems.h"

#include "labels.h"

#include <algorithm>

CellRange CellsReaching(const ClipBox& box, const CellGrid& grid, std::int64_t beforeX, std::int64_t afterX,
                        std::int64_t beforeY, std::int64_t afterY)
{
    return CellRange{grid.FirstColumnAt(box.Left - afterX), grid.LastColumnAt(box.Right + beforeX),
                     grid.FirstRowAt(box.Top - afterY), grid.LastRowAt(box.Bottom + beforeY)};
}

void EdgesReaching(const SceneIndex& index, const CellGrid& grid, const ClipBox& box, std::vector<std::uint32_t>& out)
{
    // An edge runs between two cell centres, inside the cells of its box.
    out.clear();
    index.EdgesTouching(CellsReaching(box, grid, 0, 0, 0, 0), out);
    std::sort(out.begin(), out.end());
}

void NodesReaching(const SceneIndex& index, const CellGrid& grid, const ClipBox& box, const LabelMetrics& metrics,
                   bool labels, std::vector<std::uint32_t>& out)
{
    // A vertex draws from its label's overhang left of and above its cell to
    // the far end of its cell or label (NodeExtent).
    const std::int64_t spill = labels ? metrics.Overhang() : 0;
    const std::int64_t right = std::max<std::int64_t>(grid.CellWidth, labels ? index.NarrowLabelWidth() + spill : 0);
    const std::int64_t down = std::max<std::int64_t>(grid.CellHeight, labels ? metrics.Height() + spill : 0);
    const CellRange range = CellsReaching(box, grid, spill, right, spill, down);
    out.clear();
    index.NodesIn(range, out);
    index.WideLabelNodesIn(range, out);
    std::sort(out.begin(), out.end());
}

bool SegmentReaches(const ClipBox& box, PixelPoint a, PixelPoint b, int width)
{
    const std::int64_t reach = width > 1 ? 1 : 0;
    return box.Touches(std::min(a.X, b.X) - reach, std::min(a.Y, b.Y) - reach, std::max(a.X, b.X), std::max(a.Y, b.Y));
}
