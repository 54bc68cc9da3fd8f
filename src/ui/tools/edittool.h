// The mouse rules of the plain editor: a left press on a vertex drags it to
// the cell where the button is released (a cell that holds another vertex
// refuses it); a left click on an edge selects it and a second click, or a
// click off every edge, deselects it; a right press moves the cursor cell
// there and opens the popup menu for the cell; a middle press moves the
// cursor cell only. Shift+press on a vertex starts a connection that ends
// where the button is released, and a double click names a vertex or adds
// one on an empty cell.
//
// With vertices selected: Ctrl+click toggles a vertex; a press on a selected
// vertex drags the whole selection by the same cells (refused where any
// lands on a taken cell); a left press on an empty cell that no edge passes
// through hands over to the rubber band (selecttool.h).
#pragma once

#include "cellgrid.h"
#include "tool.h"

#include <QPoint>

#include <cstdint>
#include <memory>
#include <vector>

class CellPopup;
class ZNode;

class EditTool : public Tool {
public:
    explicit EditTool(GraphView& view);
    ~EditTool() override;

    void mousePressed(QMouseEvent* event) override;
    void mouseMoved(QMouseEvent* event) override;
    void mouseReleased(QMouseEvent* event) override;
    void mouseDoubleClicked(QMouseEvent* event) override;
    // The selected vertices, else the selected edge, else the cursor cell's vertex.
    void deletePressed() override;
    void cancel() override;
    bool busy() const override { return m_dragged != nullptr; }

    // Moves the cursor cell to the cell under the point and opens the popup
    // menu for it.
    void openPopup(QPoint at);

private:
    void leftPress(int x, int y, bool adding);
    // The cell a drag would drop the vertex on: the top-left one of the
    // pixel, but the vertex's own cell on its own pixel.
    Cell dropCell(int x, int y) const;
    // Draws the drag's rectangle at the cell (drawing twice removes it).
    void drawDragCell(Cell cell);
    // Draws the rectangles of the other dragged vertices, moved by the
    // pressed vertex's cell to the cell (none on their own cells).
    void drawGroup(Cell track);

    std::unique_ptr<CellPopup> m_popup;
    ZNode* m_dragged = nullptr;  // while a vertex is dragged
    Cell m_pressed{0, 0};        // where the drag began
    Cell m_track{0, 0};          // where its rectangle is drawn
    // The other selected vertices that move with it (their cells), and
    // whether the drop is refused.
    std::vector<Cell> m_group;
    std::vector<ZNode*> m_groupNodes;
    bool m_refused = false;
};
