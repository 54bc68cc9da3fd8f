// The main window's client area: a widget with a backing image. A full
// repaint redraws the whole picture into the image; the mouse handlers draw
// single items into it at once and update just that rectangle. Paint events
// only copy the image to the screen.
//
// On a high-density screen the image has Ratio() pixels to a widget pixel a
// side (the screen's device pixel ratio rounded to a whole number), so the
// picture is drawn at the screen's own resolution; image coordinates are
// then widget coordinates times Ratio().
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class TCanvas : public QWidget {
    Q_OBJECT
public:
    explicit TCanvas(QWidget* parent = nullptr);

    QImage& Image() { return Picture; }
    const QImage& Image() const { return Picture; }

    // Called to draw the whole picture into the image.
    std::function<void(QImage&)> PaintAll;
    std::function<void(QMouseEvent*)> MousePressed;
    std::function<void(QMouseEvent*)> MouseMoved;
    std::function<void(QMouseEvent*)> MouseReleased;
    // The second press of a double click; a plain press without a handler.
    std::function<void(QMouseEvent*)> MouseDoubleClicked;
    std::function<void()> Resized;
    // Given the screen's whole ratio, the ratio the picture can be drawn at
    // (that one or 1); without it the screen's ratio is used.
    std::function<int(int)> SupportedRatio;

    // Image pixels to a widget pixel a side, as of the last full repaint.
    int Ratio() const { return PixelRatio; }

    // Redraws the whole picture now and shows it.
    void RepaintAll();
    // Shows what was drawn into the image inside rect (in image pixels).
    void Flush(const QRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int WantedRatio() const;
    QSize PictureSize(int ratio) const { return size().expandedTo(QSize(1, 1)) * ratio; }

    QImage Picture;
    int PixelRatio = 1;
};
