// Selecting vertices with a rubber band: started by a left press on an empty
// cell that no edge passes through. Once the pointer has moved the drag
// distance, a dotted rectangle follows it from the press point; on release
// the vertices whose cells' centres lie inside it become the selection (with
// Ctrl held they join it). A release before that is a plain click, which
// clears the selection unless Ctrl is held.
#pragma once

#include "tool.h"

#include <QPoint>
#include <QRect>

#include <vector>

class ZNode;

class SelectTool : public Tool {
public:
    using Tool::Tool;

    void start(QPoint at, bool adding);

    void mousePressed(QMouseEvent* event) override;
    void mouseMoved(QMouseEvent* event) override;
    void mouseReleased(QMouseEvent* event) override;
    void drawFeedback() override;
    void cancel() override;
    bool busy() const override { return m_active; }

private:
    // The band between the press point and the pointer, in widget pixels.
    QRect band(QPoint to) const { return QRect(m_from, to).normalized(); }
    void drawBand(const QRect& rect);
    std::vector<ZNode*> nodesInside(const QRect& rect) const;
    void finish();

    QPoint m_from;
    QPoint m_to;
    bool m_active = false;  // between start and the release
    bool m_shown = false;   // the band is drawn
    bool m_adding = false;
};
