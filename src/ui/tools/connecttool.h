// Connecting two vertices: started by the popup's "Hubungi verteks", by
// Shift+press on a vertex or by Enter on the cursor cell's vertex. A
// rubber-band line follows the pointer, or the cursor cell as the keys move
// it, from the first vertex; a left press or Enter on another vertex makes
// the edge, a left press or Enter anywhere else gives up. Started by Shift+press, the connection ends where
// the button is released, unless that is the first vertex itself: then it
// goes on as from the popup. A right press abandons it and opens the popup.
#pragma once

#include "cellgrid.h"
#include "tool.h"

class ZNode;

class ConnectTool : public Tool {
public:
    using Tool::Tool;

    void start(ZNode* from, bool dragging);

    void mousePressed(QMouseEvent* event) override;
    void mouseMoved(QMouseEvent* event) override;
    void mouseReleased(QMouseEvent* event) override;
    void cursorMoved(Cell cell) override;
    // Ends the connection at the cell: an edge to the vertex there, if any.
    void finishAt(Cell cell);
    void drawFeedback() override;
    void cancel() override;
    bool busy() const override { return m_from != nullptr; }

private:
    // Ends the connection at the pixel: an edge to the vertex there, if any.
    void finishAt(int x, int y);
    void drawBand(Cell to);
    // Moves the band's far end to the cell.
    void track(Cell cell);

    ZNode* m_from = nullptr;
    Cell m_fromCell{0, 0};
    Cell m_track{0, 0};  // where the band's far end is drawn
    bool m_dragging = false;
};
