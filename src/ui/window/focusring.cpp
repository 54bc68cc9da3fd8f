// The focus frame of the step panel: a ring in the highlight colour around
// whichever of its widgets has the keyboard focus, as the graph view frames
// itself, so that Tab shows where the keys go (the style of some widgets,
// a list among them, shows nothing of its own).
#include "mainwindow.h"

#include <QApplication>
#include <QDockWidget>
#include <QFocusFrame>
#include <QPainter>

namespace {

class FocusRing : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // The frame's mask leaves only the ring around the widget.
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
    }
};

}  // namespace

void MainWindow::followFocus()
{
    auto* ring = new FocusRing(this);
    ring->setObjectName("focusRing");
    ring->hide();  // until a widget of the panel has the focus
    connect(qApp, &QApplication::focusChanged, ring, [this, ring](QWidget*, QWidget* now) {
        ring->setWidget(now && m_stepDock->isAncestorOf(now) ? now : nullptr);
    });
}
