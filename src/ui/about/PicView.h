// The picture viewer: a window without border or caption, at the size of the
// photograph it shows, with rounded corners, centred on the screen. A click
// anywhere on the photograph closes it.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QRegion>

class TPicture;

// A label that reports clicks and double-clicks the way the program's
// windows expect them: a click is a press and a release of the left button
// on the label; the second press of a double-click reports the double-click,
// and the release after it is no click. So a double-click gives one click,
// then one double-click.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void Clicked();
    void DoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool Pressed = false;
};

// Moves a top-level window so that it stands in the middle of its screen
// (the owner's screen, or the primary one), frame included once the frame
// is known.
void CentreOnScreen(QWidget* window);

// The rectangle (0, 0, width, height) with each corner rounded by an ellipse
// of ellipseWidth x ellipseHeight pixels.
QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight);

class TPictureViewer : public QDialog {
    Q_OBJECT
public:
    // picture is borrowed and must hold a JPEG image; it stays the caller's
    // and must outlive the viewer. Its image is decoded here, with the
    // settings the caller gave it, so a damaged photograph throws
    // std::runtime_error from the constructor rather than from a paint.
    TPictureViewer(QWidget* owner, TPicture* picture);
    ~TPictureViewer() override;

    TClickLabel* TheImage = nullptr;
    TPicture* Photo = nullptr;

    void FormCreate();
    void TheImageClick();
};
