/*
 * Builds the About dialog, paints a grey crop of the photograph into it and opens the viewer for
 * the whole of it. The constructor's order matters: the labels and then the photograph must exist
 * before FormCreate, which uses both. One TPicture serves the crop and the viewer, so each sets
 * the decoding options it needs before the image is decoded. A failed decode clears the picture,
 * and later double-clicks then find nothing to open.
 */
#include "aboutdlg.h"

#include "Application.h"
#include "PicView.h"
#include "aboutsettings.h"
#include "check.h"
#include "jpegimage.h"
#include "jpegresource.h"
#include "links.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

namespace {

// Made on first use, so it is ready however early the setter is called. It is returned by
// reference so that SetScreenDepthSource can replace it; an empty function means that Qt's screen
// is asked.
std::function<int()>& DepthSource()
{
    static std::function<int()> source;
    return source;
}

// The OK button's tick: green on a transparent ground, 18 x 18 pixels. Qt
// greys it out by itself for the disabled button.
QIcon TickIcon()
{
    QPixmap tick(18, 18);
    tick.fill(Qt::transparent);
    QPainter painter(&tick);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 128, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF stroke[] = {{3.5, 9.5}, {7.5, 13.5}, {14.5, 4.5}};
    painter.drawPolyline(stroke, 3);
    return QIcon(tick);
}

// Keeps a label's palette and puts it back on every way out.
class PaletteKeeper {
public:
    explicit PaletteKeeper(QWidget* widget) : Widget(widget), Saved(widget->palette()) {}
    ~PaletteKeeper() { Widget->setPalette(Saved); }
    // A copy would restore the palette a second time, perhaps over a newer one.
    PaletteKeeper(const PaletteKeeper&) = delete;
    PaletteKeeper& operator=(const PaletteKeeper&) = delete;

private:
    QWidget* Widget;
    QPalette Saved;
};

} // namespace

TCropRect ReadCropRect()
{
    TCropRect rect;
    const std::optional<QByteArray> data = FindResource(QStringLiteral("COORDS"), QStringLiteral("1"));
    // Four integers of 4 bytes need 16 bytes. Anything shorter leaves the defaults whole rather
    // than half replaced; bytes beyond 16 are ignored.
    if (!data || data->size() < 16)
        return rect;
    const char* bytes = data->constData();
    rect.Left = qFromLittleEndian<qint32>(bytes);
    rect.Top = qFromLittleEndian<qint32>(bytes + 4);
    rect.Right = qFromLittleEndian<qint32>(bytes + 8);
    rect.Bottom = qFromLittleEndian<qint32>(bytes + 12);
    return rect;
}

void CopyRect(QImage& dest, const QImage& source, const TCropRect& rect)
{
    // Rows are copied as raw bytes without conversion, so the formats must match and a pixel must
    // fill whole bytes.
    LINTARA_ASSERT(dest.format() == source.format() && source.depth() % 8 == 0);
    // QRect's corner points are inclusive, hence the - 1. The default rectangle is 215 - 156 = 59
    // wide and 137 - 65 = 72 high. In the 57 x 73 label, given a large enough photograph, 57
    // columns and 72 rows are copied, and the last row keeps the fill.
    const QRect from(QPoint(rect.Left, rect.Top), QPoint(rect.Right - 1, rect.Bottom - 1));
    // Where each pixel of source lands in dest: shifted by -from.topLeft().
    const QRect target = from.intersected(source.rect()).translated(-from.topLeft()).intersected(dest.rect());
    if (target.isEmpty())
        return;
    const int bytes = source.depth() / 8;
    // Goes row by row because the two images differ in width and QImage pads its scan lines.
    for (int y = target.top(); y <= target.bottom(); ++y)
        std::memcpy(dest.scanLine(y) + target.left() * bytes,
                    source.constScanLine(y + from.top()) + (target.left() + from.left()) * bytes,
                    static_cast<std::size_t>(target.width() * bytes));
}

QString BuildLine(const char* date)
{
    return QStringLiteral("Build:  %1  (i%2)").arg(QLatin1String(date)).arg(386);
}

int ScreenDepth()
{
    if (DepthSource())
        return DepthSource()();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 24 leads Image1DblClick to 24-bit decoding.
    return screen ? screen->depth() : 24;
}

void SetScreenDepthSource(std::function<int()> source)
{
    DepthSource() = std::move(source);
}

TAboutBox::TAboutBox(QWidget* owner) : QDialog(owner)
{
    CreateComponents();
    DblClickCount = 0;
    Photo = std::make_unique<TPicture>();
    // Photo is already made here, so it is not null even when loading fails, and FormCreate can
    // ask it for its image.
    try {
        LoadJPEGResource(2, *Photo);
    } catch (const std::exception&) {
        Photo->Clear(); // the box opens without the picture
    }
    FormCreate();
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::CreateComponents()
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(283, 135);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 265, 89);

    const auto label = [this](const char* name, int left, int top, int width, int height) {
        auto* text = new TClickLabel(this);
        text->setObjectName(QLatin1String(name));
        text->setGeometry(left, top, width, height);
        return text;
    };
    // This size is also the size of the crop that FormCreate makes.
    Image1 = label("Image1", 16, 16, 57, 73);
    Image1->setAlignment(Qt::AlignCenter);

    StaticText1 = label("StaticText1", 88, 16, 63, 17);
    StaticText1->setText(QStringLiteral("Lintara"));
    QFont bold = font;
    bold.setBold(true);
    StaticText1->setFont(bold);

    StaticText2 = label("StaticText2", 88, 32, 175, 17);
    StaticText2->setText(QString::fromUtf8(AboutSettings::CopyrightLine));

    urlText = label("urlText", 88, 48, 142, 13);
    urlText->setText(QString::fromUtf8(AboutSettings::WebAddress));
    urlText->setCursor(Qt::PointingHandCursor);
    QFont underlined = font;
    underlined.setUnderline(true);
    urlText->setFont(underlined);
    QPalette palette = urlText->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    urlText->setPalette(palette);

    // Has no text yet, so it is left out of the widening below; FormCreate sets its text and
    // widens it then.
    Label1 = label("Label1", 91, 72, 142, 13);

    // Texts take the width their captions need, as the labels size themselves.
    for (TClickLabel* text : {StaticText1, StaticText2, urlText})
        text->resize(qMax(text->width(), text->sizeHint().width()), text->height());

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(99, 104, 75, 25);
    BitBtn1->setIcon(TickIcon());
    BitBtn1->setIconSize(QSize(18, 18));
    BitBtn1->setDefault(true);

    const auto handle = [this](void (TAboutBox::*handler)()) {
        // The connection outlives this method, so the handler is captured by value. RunHandler
        // wraps each call, as in the picture viewer.
        return [this, handler]() { RunHandler([this, handler]() { (this->*handler)(); }); };
    };
    connect(BitBtn1, &QPushButton::clicked, this, handle(&TAboutBox::BitBtn1Click));
    connect(urlText, &TClickLabel::Clicked, this, handle(&TAboutBox::urlTextClick));
    connect(urlText, &TClickLabel::DoubleClicked, this, handle(&TAboutBox::StaticText1Click));
    connect(StaticText1, &TClickLabel::Clicked, this, handle(&TAboutBox::StaticText1Click));
    // These four labels share one count. The web address is not among them, so double-clicks on it
    // do not count.
    for (TClickLabel* counted : {Image1, StaticText1, StaticText2, Label1})
        connect(counted, &TClickLabel::DoubleClicked, this, handle(&TAboutBox::Image1DblClick));

    CentreOnScreen(this); // on the screen, not on the owner
}

void TAboutBox::FormCreate()
{
    if (TJPEGImage* img = Photo->Graphic()) {
        try {
            // Both settings come before Bitmap(), which decodes with whatever is set when it is
            // called.
            img->SetPerformance(TJPEGPerformance::jpBestQuality);
            img->SetGrayscale(true);
            const QImage& full = img->Bitmap();
            // Takes the format of the decoded image, as CopyRect demands.
            QImage crop(Image1->size(), full.format());
            crop.fill(QColor::fromRgb(CropFill));
            CopyRect(crop, full, ReadCropRect());
            Image1->setPixmap(QPixmap::fromImage(crop));
        } catch (const std::runtime_error&) {
            Photo->Clear(); // damaged: no picture, and nothing to open
        }
    }
    Label1->setText(BuildLine(__DATE__));
    Label1->resize(qMax(Label1->width(), Label1->sizeHint().width()), Label1->height());
}

void TAboutBox::showEvent(QShowEvent* event)
{
    CentreOnScreen(this); // again, now that the frame is known
    QDialog::showEvent(event);
}

void TAboutBox::BitBtn1Click()
{
    accept();
}

void TAboutBox::urlTextClick()
{
    const PaletteKeeper keeper(urlText);
    QPalette red = urlText->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    urlText->setPalette(red);
    // Paints the red at once. setPalette only schedules a paint, and keeper would restore the old
    // colour before that paint came.
    urlText->repaint();
    OpenLink(QUrl(urlText->text()));
}

void TAboutBox::StaticText1Click()
{
    OpenLink(QUrl(QStringLiteral("mailto:") + QLatin1String(AboutSettings::ContactAddress) +
                  QStringLiteral("?Subject=Lintara")));
}

void TAboutBox::Image1DblClick()
{
    ++DblClickCount;
    // Odd counts stop here: the 1st and 3rd double-clicks do nothing, the 2nd and 4th go on. One
    // on the picture and one on the build line make a pair.
    if (DblClickCount % 2 == 1)
        return;
    TJPEGImage* img = Photo->Graphic();
    if (!img)
        return; // no photograph to show
    const int depth = ScreenDepth();
    // Undoes the grey set by FormCreate; the change makes the image decode afresh. Image1 keeps
    // its grey crop, which is a pixmap of its own.
    img->SetGrayscale(false);
    img->SetPerformance(TJPEGPerformance::jpBestQuality);
    // A depth of 8 gives 8-bit decoding; 16, 24 and 32 all give 24-bit. This must be settled
    // before the viewer is made, because its constructor decodes.
    img->SetPixelFormat(depth <= 8 ? TJPEGPixelFormat::jf8Bit : TJPEGPixelFormat::jf24Bit);
    // Declared outside the try so that exec() runs after it: an error while the viewer is open is
    // not taken for a damaged photograph.
    std::unique_ptr<TPictureViewer> viewer;
    try {
        viewer = std::make_unique<TPictureViewer>(this, Photo.get());
    } catch (const std::runtime_error&) {
        Photo->Clear(); // damaged in colour: nothing opens, now or later
        return;
    }
    // Returns once the viewer is closed. The pointer then deletes the viewer, which takes itself
    // off this box's list of children, so it is not deleted twice.
    viewer->exec();
}
