/*
 * Shows a borrowed photograph in a frameless modal dialog and supplies the click label, the
 * centring and the rounded mask that it is built from. The constructor makes the label, routes its
 * click through RunHandler to close the dialog, and then runs FormCreate. There the size is fixed
 * before the window is centred, since centring reads the frame's size.
 */
#include "PicView.h"

#include "Application.h"
#include "check.h"
#include "jpegimage.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

void TClickLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Pressed = true;
    event->accept();
}

void TClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton || !Pressed)
        return;
    // Qt sends the release to the label that took the press, even when the pointer has left it.
    // Clearing Pressed before the position test ends such a drag without a click.
    Pressed = false;
    if (rect().contains(event->position().toPoint()))
        emit Clicked();
}

void TClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so the release that follows finds Pressed
    // false.
    Pressed = false;
    emit DoubleClicked();
}

void CentreOnScreen(QWidget* window)
{
    const QWidget* owner = window->parentWidget();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // move() places the frame's top left corner.
    const QSize frame = window->frameGeometry().size();
    // The area's own corner counts on a second screen: at (1920, 0) with 1920 x 1080 pixels, a 600
    // x 400 frame goes to (2580, 340).
    window->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

QRegion RoundRectRegion(int width, int height, int ellipseWidth, int ellipseHeight)
{
    const int ew = qMin(ellipseWidth, width);
    const int eh = qMin(ellipseHeight, height);
    // An upright and a lying bar form a cross, and four ellipses fill its corners. For 300 x 200
    // with 40 x 40 ellipses, the bars are 260 x 200 and 300 x 160.
    QRegion region(QRect(ew / 2, 0, width - ew / 2 * 2, height));
    region += QRect(0, eh / 2, width, height - eh / 2 * 2);
    region += QRegion(0, 0, ew, eh, QRegion::Ellipse);
    region += QRegion(width - ew, 0, ew, eh, QRegion::Ellipse);
    region += QRegion(0, height - eh, ew, eh, QRegion::Ellipse);
    region += QRegion(width - ew, height - eh, ew, eh, QRegion::Ellipse);
    return region;
}

TPictureViewer::TPictureViewer(QWidget* owner, TPicture* picture)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint), Photo(picture)
{
    setObjectName(QStringLiteral("PictureViewer"));
    setWindowTitle(QStringLiteral(" "));
    setModal(true);
    TheImage = new TClickLabel(this);
    TheImage->setObjectName(QStringLiteral("TheImage"));
    TheImage->setAlignment(Qt::AlignCenter);
    connect(TheImage, &TClickLabel::Clicked, this, [this]() { RunHandler([this]() { TheImageClick(); }); });
    FormCreate();
}

TPictureViewer::~TPictureViewer() = default;

void TPictureViewer::FormCreate()
{
    LINTARA_ASSERT(Photo && Photo->Graphic());
    const int width = Photo->Width();
    const int height = Photo->Height();
    setFixedSize(width, height);
    setMask(RoundRectRegion(width, height, 40, 40));
    // Decoded now, in colour as the caller set it; the label keeps its copy.
    TheImage->setPixmap(QPixmap::fromImage(Photo->Graphic()->Bitmap()));
    TheImage->setGeometry(0, 0, width, height);
    CentreOnScreen(this);
}

void TPictureViewer::TheImageClick()
{
    close();
}
