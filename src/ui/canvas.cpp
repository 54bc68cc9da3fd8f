#include "canvas.h"

#include <QMouseEvent>
#include <QPainter>

TCanvas::TCanvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void TCanvas::RepaintAll()
{
    if (Picture.size() != size())
        Picture = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    if (PaintAll)
        PaintAll(Picture);
    update();
}

void TCanvas::paintEvent(QPaintEvent* event)
{
    if (Picture.size() != size())
        RepaintAll();
    QPainter painter(this);
    painter.drawImage(event->rect(), Picture, event->rect());
}

void TCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (Resized)
        Resized();
    RepaintAll();
}

void TCanvas::mousePressEvent(QMouseEvent* event)
{
    if (MousePressed)
        MousePressed(event);
}

void TCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (MouseMoved)
        MouseMoved(event);
}

void TCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (MouseReleased)
        MouseReleased(event);
}

void TCanvas::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (MouseDoubleClicked)
        MouseDoubleClicked(event);
    else
        QWidget::mouseDoubleClickEvent(event);
}
