/*
 * Shows a widget from an image kept at a whole multiple of the widget's size. RepaintAll settles
 * the ratio, fits the image to it and lets PaintAll fill it; paintEvent then copies the exposed
 * part, repainting first when the size no longer matches.
 */
#include "canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TCanvas::TCanvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

int TCanvas::WantedRatio() const
{
    const int ratio = std::max(1, qRound(devicePixelRatioF()));
    return SupportedRatio ? SupportedRatio(ratio) : ratio;
}

void TCanvas::RepaintAll()
{
    PixelRatio = WantedRatio();
    if (Picture.size() != PictureSize(PixelRatio))
        Picture = QImage(PictureSize(PixelRatio), QImage::Format_RGB32);
    if (PaintAll)
        PaintAll(Picture);
    update();
}

void TCanvas::Flush(const QRect& rect)
{
    // Dividing as reals and rounding outwards keeps half-covered pixels: at ratio 2, x 3 and width
    // 4 span 1.5 to 3.5, so widget pixels 1 to 3 are updated.
    update(QRectF(rect.x() / qreal(PixelRatio), rect.y() / qreal(PixelRatio), rect.width() / qreal(PixelRatio),
                  rect.height() / qreal(PixelRatio))
               .toAlignedRect());
}

void TCanvas::paintEvent(QPaintEvent* event)
{
    // The ratio can change without a resize, for example on another screen.
    if (Picture.size() != PictureSize(WantedRatio()))
        RepaintAll();
    // The image keeps a ratio of 1 for the painters that draw into it; the
    // source rectangle carries the scale instead.
    const QRect shown = event->rect();
    const QRect source(shown.topLeft() * PixelRatio, shown.size() * PixelRatio);
    QPainter painter(this);
    painter.drawImage(shown, Picture, source);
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
