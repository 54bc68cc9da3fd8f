// The mouse rules of the plain editor: a left press on a vertex drags it to
// the cell where the button is released (a cell that holds another vertex
// refuses it); a left click on an edge selects it and a second click, or a
// click off every edge, deselects it; a right press moves the cursor cell
// there and opens the popup menu for the cell; a middle press moves the
// cursor cell only. Shift+press on a vertex starts a connection that ends
// where the button is released, and a double click names a vertex or adds
// one on an empty cell.
#pragma once

#include "cellgrid.h"
#include "tool.h"

#include <QPoint>

#include <cstdint>
#include <memory>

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
    // The selected edge, else the cursor cell's vertex.
    void deletePressed() override;
    void cancel() override;

    // Moves the cursor cell to the cell under the point and opens the popup
    // menu for it.
    void openPopup(QPoint at);

private:
    void leftPress(int x, int y);
    // The cell a drag would drop the vertex on: the top-left one of the
    // pixel, but the vertex's own cell on its own pixel.
    Cell dropCell(int x, int y) const;
    // Draws the drag's rectangle at the cell (drawing twice removes it).
    void drawDragCell(Cell cell);

    std::unique_ptr<CellPopup> m_popup;
    ZNode* m_dragged = nullptr;  // while a vertex is dragged
    Cell m_pressed{0, 0};        // where the drag began
    Cell m_track{0, 0};          // where its rectangle is drawn
};
