// Helpers of the About box tests: the photograph's bytes, a folder of
// replacement resources, a recorder of opened links, real mouse clicks
// through the window, and a watcher that notes and closes each picture
// viewer that opens.
#pragma once

#include "PicView.h"
#include "jpegimage.h"
#include "jpegresource.h"
#include "links.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

// The photograph as the program carries it, also while a test has the
// resources looked up elsewhere.
inline QByteArray PhotoBytes()
{
    FindResource(QStringLiteral("JPEG"), QStringLiteral("2")); // registers the program's resources
    QFile file(QStringLiteral(":/JPEG/2"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QImage Decode(const QByteArray& bytes, bool grey, TJPEGPixelFormat format = TJPEGPixelFormat::jf24Bit,
                     TJPEGPerformance performance = TJPEGPerformance::jpBestQuality)
{
    TJPEGImage image;
    image.LoadFromData(bytes);
    image.SetGrayscale(grey);
    image.SetPixelFormat(format);
    image.SetPerformance(performance);
    return image.Bitmap();
}

// Encodes image (any format) as a baseline JPEG with libjpeg.
QByteArray EncodeJpeg(const QImage& image, int quality = 90);

inline QImage Rgb32(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_RGB32); }
inline QImage Rgb32(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A folder that stands in for the program's resources while it lives.
class ResourceFolder {
public:
    ResourceFolder() { SetResourceRoot(Dir.path() + QLatin1Char('/')); }
    ~ResourceFolder() { SetResourceRoot(QString()); }
    ResourceFolder(const ResourceFolder&) = delete;
    ResourceFolder& operator=(const ResourceFolder&) = delete;

    void Put(const QString& type, const QString& name, const QByteArray& bytes)
    {
        QDir(Dir.path()).mkpath(type);
        QFile file(Dir.path() + QLatin1Char('/') + type + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QTemporaryDir Dir;
};

// Records the links the program opens instead of starting a browser.
class LinkRecorder {
public:
    LinkRecorder()
    {
        SetLinkOpener([this](const QUrl& link) {
            Links.push_back(link.toString());
            if (DuringOpen)
                DuringOpen();
        });
    }
    ~LinkRecorder() { SetLinkOpener({}); }
    LinkRecorder(const LinkRecorder&) = delete;
    LinkRecorder& operator=(const LinkRecorder&) = delete;

    std::vector<QString> Links;
    std::function<void()> DuringOpen;
};

// Mouse input through the widget's window, as the windowing system gives
// it: a double-click is press, release, press (and the double-click Qt
// makes of it), release.
inline QPoint InWindow(QWidget* widget) { return widget->mapTo(widget->window(), widget->rect().center()); }
inline void DoubleClick(QWidget* widget)
{
    QTest::mouseDClick(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget));
}
inline void Click(QWidget* widget)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, InWindow(widget));
}

// Notes each picture viewer when it shows and closes it with a click on its
// picture, so that the modal viewer returns to the test.
class ViewerWatcher : public QObject {
public:
    struct Seen {
        QSize Size;
        QPoint Position;
        QRegion Mask;
        bool Frameless = false;
        QImage Shown;
    };

    ViewerWatcher() { qApp->installEventFilter(this); }
    ~ViewerWatcher() override { qApp->removeEventFilter(this); }

    std::vector<Seen> Viewers;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* viewer = qobject_cast<TPictureViewer*>(watched);
        if (viewer && event->type() == QEvent::Show) {
            Viewers.push_back({viewer->size(), viewer->pos(), viewer->mask(),
                               viewer->windowFlags().testFlag(Qt::FramelessWindowHint),
                               Rgb32(viewer->TheImage->pixmap())});
            QPointer<TPictureViewer> target(viewer);
            QTimer::singleShot(0, this, [target]() {
                if (target)
                    QTest::mouseClick(target->TheImage, Qt::LeftButton);
            });
        }
        return false;
    }
};
