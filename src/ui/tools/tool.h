// One way of editing the graph with the mouse. The view hands the active
// tool its input and calls drawFeedback() after every full repaint; a tool
// keeps its own state and draws its own feedback, and cancel() puts back
// everything it had under way (a right press, a new graph, an undo).
#pragma once

#include "cellgrid.h"

class GraphDocument;
class GraphView;
class QMouseEvent;

class Tool {
public:
    explicit Tool(GraphView& view);
    virtual ~Tool() = default;
    Tool(const Tool&) = delete;
    Tool& operator=(const Tool&) = delete;

    virtual void mousePressed(QMouseEvent* event) = 0;
    virtual void mouseMoved(QMouseEvent* event) = 0;
    virtual void mouseReleased(QMouseEvent* event) = 0;
    // The second press of a double click; a plain press unless the tool
    // gives it a meaning of its own.
    virtual void mouseDoubleClicked(QMouseEvent* event) { mousePressed(event); }
    // The Delete key.
    virtual void deletePressed() {}
    // A key moved the cursor cell to the cell.
    virtual void cursorMoved(Cell) {}
    // True while the tool has something under way that cancel() would undo.
    virtual bool busy() const = 0;
    // Draws the feedback again over a picture that was drawn anew.
    virtual void drawFeedback() {}
    virtual void cancel() {}

protected:
    GraphView& view() const { return m_view; }
    GraphDocument& document() const;

private:
    GraphView& m_view;
};
