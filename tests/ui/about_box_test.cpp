// The About box: its components, the grey crop, the build line, the links
// and the double-clicks that open the picture viewer.
#include "about_fixture.h"
#include "aboutdlg.h"
#include "aboutsettings.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QtEndian>

#include <string>

namespace {

// Each test makes its box as a local after these members exist, so the link opener and the event
// filter are in place before the box is built and outlive it.
class AboutBoxTest : public ::testing::Test {
protected:
    QWidget owner; // the main window's place; never shown
    LinkRecorder links;
    ViewerWatcher watcher;

    // Runs even when a failed assertion ends a test early, so a depth set by one test does not
    // reach the next.
    void TearDown() override { SetScreenDepthSource({}); }

    // Shows the box without a modal loop of its own, so that the test can
    // act on it; the viewer still runs its modal loop.
    static void Show(TAboutBox& box)
    {
        // A failed ASSERT in here returns from Show alone; the calling test goes on with its next
        // statement.
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }

    // The crop the box must show for rectangle r: the photograph's pixel
    // (r.Left + x, r.Top + y) where that lies inside both the rectangle and
    // the photograph, the initial fill elsewhere.
    static QImage ExpectedCrop(const TCropRect& r)
    {
        const QImage full = Rgb32(Decode(PhotoBytes(), true));
        QImage crop(57, 73, QImage::Format_RGB32);
        for (int y = 0; y < 73; ++y)
            for (int x = 0; x < 57; ++x) {
                const QPoint at(r.Left + x, r.Top + y);
                // The bounds are tested before full.pixel(at) is read, since a position outside
                // the image has no pixel. For {620, 250, 679, 322} on the 636 x 265 photograph,
                // 620 + x stays inside up to x = 15 and 250 + y up to y = 14, so 16 x 15 pixels
                // are copied and the rest is fill.
                const bool copied = x < r.Right - r.Left && y < r.Bottom - r.Top && full.rect().contains(at);
                crop.setPixel(x, y, copied ? full.pixel(at) : TAboutBox::CropFill);
            }
        return crop;
    }
};

// Lays out the 16 bytes of a "COORDS" resource: four 32-bit little-endian numbers in parameter
// order. 300 is 0x012c, so it is stored as 2c 01 00 00.
QByteArray Coords(qint32 left, qint32 top, qint32 right, qint32 bottom)
{
    QByteArray bytes(16, '\0');
    const qint32 values[] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(values[i], bytes.data() + 4 * i);
    return bytes;
}

TEST_F(AboutBoxTest, HasItsComponentsWhereTheBoxPlacesThem)
{
    TAboutBox box(&owner);
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(283, 135));
    // Equal minimum and maximum sizes mean that the user cannot resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    struct Place {
        const char* Name;
        QRect Geometry; // an empty size: the widget sizes itself to its text
    };
    const Place places[] = {
        {"Bevel1", {8, 8, 265, 89}}, {"Image1", {16, 16, 57, 73}}, {"StaticText1", {88, 16, 0, 0}},
        {"StaticText2", {88, 32, 0, 0}}, {"urlText", {88, 48, 0, 0}}, {"Label1", {91, 72, 0, 0}},
        {"BitBtn1", {99, 104, 75, 25}},
    };
    // Widgets are looked up by object name, so renaming one breaks this lookup as well as the
    // counting cases below. The fatal check on the pointer keeps the following lines from using a
    // null widget.
    for (const Place& place : places) {
        const QWidget* widget = box.findChild<QWidget*>(place.Name);
        ASSERT_NE(widget, nullptr) << place.Name;
        EXPECT_EQ(widget->pos(), place.Geometry.topLeft()) << place.Name;
        if (!place.Geometry.size().isEmpty())
            EXPECT_EQ(widget->size(), place.Geometry.size()) << place.Name;
        else
            EXPECT_GE(widget->width(), widget->sizeHint().width()) << place.Name << ": text cut off";
        // QRect::right() is left + width - 1, so the bevel's last column is 8 + 265 - 1 = 272, and
        // the bevel itself just meets the limit.
        EXPECT_LE(widget->geometry().right(), 272) << place.Name << ": outside the bevel";
    }
    EXPECT_EQ(box.StaticText1->text(), "Lintara");
    EXPECT_TRUE(box.StaticText1->font().bold());
    EXPECT_EQ(box.StaticText2->text(), QString::fromUtf8(AboutSettings::CopyrightLine));
    EXPECT_EQ(box.urlText->text(), AboutSettings::WebAddress);
    EXPECT_TRUE(box.urlText->font().underline());
    EXPECT_EQ(box.urlText->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(box.urlText->palette().color(QPalette::WindowText), box.palette().color(QPalette::Highlight));
    EXPECT_EQ(box.BitBtn1->text(), "OK");
    EXPECT_TRUE(box.BitBtn1->isDefault());
    EXPECT_FALSE(box.BitBtn1->icon().isNull());
}

TEST_F(AboutBoxTest, OpensCentredOnTheScreenNotOnItsOwner)
{
    // Puts the owner's centre near (100, 50), so that on a much larger screen a box centred on its
    // owner would miss the screen's centre by far more than the tolerance.
    owner.setGeometry(0, 0, 200, 100);
    TAboutBox box(&owner);
    Show(box);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Halving odd widths and heights rounds, so a difference of two pixels, both axes added, still
    // counts as centred.
    EXPECT_LE((box.frameGeometry().center() - screen.center()).manhattanLength(), 2);
}

TEST_F(AboutBoxTest, TheOkButtonAndEnterCloseTheBox)
{
    // A fresh box for each way of closing, as the first way already hides its box. The key goes to
    // the dialog, not to the button, so Return has to reach OK through its role as default button.
    for (bool enter : {false, true}) {
        TAboutBox box(&owner);
        Show(box);
        if (enter)
            QTest::keyClick(&box, Qt::Key_Return);
        else
            Click(box.BitBtn1);
        EXPECT_FALSE(box.isVisible()) << "enter " << enter;
        EXPECT_EQ(box.result(), QDialog::Accepted);
    }
}

TEST(BuildLine, IsTheBuildDateBetweenTwoSpacesAndTheProcessor)
{
    // The date has the form of __DATE__, which pads a one-digit day with a space; that padding
    // must survive, next to the two spaces on either side of the date.
    EXPECT_EQ(BuildLine("Sep  2 1999"), "Build:  Sep  2 1999  (i386)");
    EXPECT_EQ(BuildLine("Dec 31 2026"), "Build:  Dec 31 2026  (i386)");
}

TEST_F(AboutBoxTest, ShowsTheBuildLineOfTheDayItWasBuilt)
{
    TAboutBox box(&owner);
    // The day of the build is not known here, so only the form is checked. [ 123][0-9] takes a
    // padded day such as " 2" as well as "31".
    const QRegularExpression form(
        "^Build:  (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 123][0-9] [0-9]{4}  \\(i386\\)$");
    EXPECT_TRUE(form.match(box.Label1->text()).hasMatch()) << box.Label1->text().toStdString();
}

TEST_F(AboutBoxTest, TheCropIsGreyWithTheRightColumnsOutsideAndTheBottomRowKeepingTheFill)
{
    TAboutBox box(&owner);
    const QImage crop = Rgb32(box.Image1->pixmap());
    ASSERT_EQ(crop.size(), QSize(57, 73));
    // The photograph goes on below the region and is not flat inside it, so
    // neither the fill nor a shifted or scaled copy could pass for the crop.
    const QImage full = Rgb32(Decode(PhotoBytes(), true));
    // Two checks on the photograph itself, made before the crop is judged. The rectangle is 215 -
    // 156 = 59 columns wide and 137 - 65 = 72 rows high, while the image is 57 x 73: columns 213
    // and 214 drop out, and the last row keeps the fill.
    int fillBelow = 0, changedByShift = 0;
    for (int x = 156; x < 213; ++x)
        fillBelow += full.pixel(x, 137) == TAboutBox::CropFill;
    for (int y = 65; y < 137; ++y)
        for (int x = 156; x < 213; ++x)
            changedByShift += full.pixel(x, y) != full.pixel(x + 2, y);
    // Of the 57 pixels in row 137 fewer than 20 may equal the fill, and more than 57 * 72 / 3 =
    // 1368 pixels must change under the shift. If another photograph fails here, the comparison
    // below would prove little.
    ASSERT_LT(fillBelow, 20);
    ASSERT_GT(changedByShift, 57 * 72 / 3);

    for (int y = 0; y < 73; ++y)
        for (int x = 0; x < 57; ++x) {
            const QRgb shown = crop.pixel(x, y);
            ASSERT_TRUE(qRed(shown) == qGreen(shown) && qGreen(shown) == qBlue(shown)) << x << "," << y;
            // Rows 0 to 71 come from photograph rows 65 to 136; row 72 must still be the fill.
            const QRgb expected = y < 72 ? full.pixel(156 + x, 65 + y) : TAboutBox::CropFill;
            ASSERT_EQ(shown, expected) << x << "," << y;
        }
}

struct CoordsCase {
    const char* Name;
    QByteArray Resource; // empty: no "COORDS" resource at all
    TCropRect Shown;
};

// Joins the fixture with a parameter, so that TEST_P bodies have the owner, the recorder and the
// watcher as well as GetParam().
class AboutBoxCoords : public AboutBoxTest, public ::testing::WithParamInterface<CoordsCase> {};

TEST_P(AboutBoxCoords, TheCropShowsTheRectangleOfTheResourceAtTheTopLeft)
{
    // Has to exist before the box, which reads its resources while it is constructed. It replaces
    // the program's whole set, so the photograph must be put in too, even though only the
    // rectangle varies.
    ResourceFolder folder;
    folder.Put("JPEG", "2", PhotoBytes());
    if (!GetParam().Resource.isEmpty())
        folder.Put("COORDS", "1", GetParam().Resource);
    TAboutBox box(&owner);
    EXPECT_EQ(Rgb32(box.Image1->pixmap()), ExpectedCrop(GetParam().Shown));
}

// A missing resource and one cut to 12 of its 16 bytes must both give the built-in rectangle. The
// smaller region fills 40 x 50 pixels of the image, and the last case runs past the photograph's
// edge on two sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxCoords,
    ::testing::Values(CoordsCase{"missing", {}, {156, 65, 215, 137}},
                      CoordsCase{"too_short", Coords(300, 100, 340, 150).left(12), {156, 65, 215, 137}},
                      CoordsCase{"smaller_region", Coords(300, 100, 340, 150), {300, 100, 340, 150}},
                      CoordsCase{"over_the_bottom_right_corner", Coords(620, 250, 679, 322), {620, 250, 679, 322}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AboutBoxTest, AClickOnTheWebAddressOpensItShownRedMeanwhile)
{
    TAboutBox box(&owner);
    Show(box);
    const QColor normal = box.urlText->palette().color(QPalette::WindowText);
    QColor whileOpening;
    // The recorder calls this from inside the opener, while the click is still being handled,
    // which is the one moment when the red can be seen. It refers to locals of this test, so it
    // must not run after the body ends.
    links.DuringOpen = [&]() { whileOpening = box.urlText->palette().color(QPalette::WindowText); };
    Click(box.urlText);
    EXPECT_EQ(links.Links, std::vector<QString>{AboutSettings::WebAddress});
    EXPECT_EQ(whileOpening, QColor(Qt::red));
    EXPECT_EQ(box.urlText->palette().color(QPalette::WindowText), normal);
}

TEST_F(AboutBoxTest, AClickOnTheNameWritesAMailToTheProgramsAddress)
{
    TAboutBox box(&owner);
    Show(box);
    Click(box.StaticText1);
    EXPECT_EQ(links.Links, std::vector<QString>{"mailto:lintara@example.org?Subject=Lintara"});
}

TEST_F(AboutBoxTest, DoubleClicksOnTheNameAndTheWebAddressRunTheirLinks)
{
    TAboutBox box(&owner);
    Show(box);
    const QString mail = "mailto:lintara@example.org?Subject=Lintara";
    // A double-click begins with an ordinary click. Here the click opens the web address and the
    // double-click then writes the mail, without adding to the count.
    DoubleClick(box.urlText);
    EXPECT_EQ(links.Links, (std::vector<QString>{AboutSettings::WebAddress, mail}));
    EXPECT_EQ(box.DblClickCount, 0);
    links.Links.clear();
    // On the name the leading click writes the mail and the double-click only counts, hence one
    // link and a count of 1.
    DoubleClick(box.StaticText1);
    EXPECT_EQ(links.Links, std::vector<QString>{mail});
    EXPECT_EQ(box.DblClickCount, 1);
}

// Both lists need the same length, because the test indexes Opened by positions in Targets.
struct CountCase {
    const char* Name;
    std::vector<const char*> Targets; // double-clicked in this order
    std::vector<int> Opened;          // viewers opened so far, after each
};

class AboutBoxCounting : public AboutBoxTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AboutBoxCounting, EverySecondCountedDoubleClickOpensTheViewer)
{
    TAboutBox box(&owner);
    Show(box);
    for (std::size_t i = 0; i < GetParam().Targets.size(); ++i) {
        // If this double-click opens the viewer, the call returns only after the viewer's modal
        // loop has ended, which the watcher brings about by clicking the picture. The number of
        // viewers is therefore settled on the next line.
        DoubleClick(box.findChild<QWidget*>(GetParam().Targets[i]));
        EXPECT_EQ(int(watcher.Viewers.size()), GetParam().Opened[i]) << "after " << GetParam().Targets[i];
        EXPECT_TRUE(box.isVisible());
    }
}

// Viewers open on even counts. Four double-clicks on different widgets count 1, 2, 3, 4 and give
// 0, 1, 1, 2 viewers; in the last case the two on the web address leave the count at 1, so the
// final one on the picture makes it 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxCounting,
    ::testing::Values(
        CountCase{"picture_once", {"Image1"}, {0}},
        CountCase{"picture_four_times", {"Image1", "Image1", "Image1", "Image1"}, {0, 1, 1, 2}},
        CountCase{"picture_then_build_line", {"Image1", "Label1"}, {0, 1}},
        CountCase{"all_texts_share_one_count", {"StaticText2", "StaticText1", "Label1", "Image1"}, {0, 1, 1, 2}},
        CountCase{"web_address_does_not_count", {"Image1", "urlText", "urlText", "Image1"}, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AboutBoxTest, OpeningTheBoxAgainStartsTheCountAtZero)
{
    {
        TAboutBox first(&owner);
        Show(first);
        // Leaves the count odd on purpose: if it carried over, the first double-click in the
        // second box would already open a viewer.
        DoubleClick(first.Image1);
        EXPECT_EQ(first.DblClickCount, 1);
    }
    TAboutBox second(&owner);
    Show(second);
    EXPECT_EQ(second.DblClickCount, 0);
    DoubleClick(second.Image1);
    EXPECT_TRUE(watcher.Viewers.empty());
    DoubleClick(second.Image1);
    EXPECT_EQ(watcher.Viewers.size(), 1u);
}

struct DepthCase {
    int Depth;
    TJPEGPixelFormat Format;
};

class AboutBoxDepth : public AboutBoxTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(AboutBoxDepth, TheScreenDepthPicksTheViewersDecodingAlwaysInColour)
{
    const int depth = GetParam().Depth;
    // Holds the depth by value, since the source stays set until TearDown, after this body's
    // locals are gone.
    SetScreenDepthSource([depth]() { return depth; });
    TAboutBox box(&owner);
    Show(box);
    // Taken before any viewer opens. Afterwards the box's Photo is set to colour, and the label
    // must still show these grey pixels.
    const QImage greyCrop = Rgb32(box.Image1->pixmap());
    DoubleClick(box.Image1);
    DoubleClick(box.Image1);
    ASSERT_EQ(watcher.Viewers.size(), 1u);
    const TJPEGImage* img = box.Photo->Graphic();
    EXPECT_EQ(img->PixelFormat(), GetParam().Format);
    EXPECT_FALSE(img->Grayscale());
    EXPECT_EQ(img->Performance(), TJPEGPerformance::jpBestQuality);
    const ViewerWatcher::Seen& seen = watcher.Viewers[0];
    EXPECT_EQ(seen.Shown, Rgb32(Decode(PhotoBytes(), false, GetParam().Format)));
    EXPECT_EQ(seen.Size, QSize(636, 265));
    EXPECT_TRUE(seen.Frameless);
    EXPECT_EQ(Rgb32(box.Image1->pixmap()), greyCrop) << "the box keeps its grey crop";
}

// The change lies between 8 and 16 bits: depths up to 8 get the indexed decoding, 16 and above the
// 24-bit one.
INSTANTIATE_TEST_SUITE_P(Cases, AboutBoxDepth,
                         ::testing::Values(DepthCase{1, TJPEGPixelFormat::jf8Bit}, DepthCase{8, TJPEGPixelFormat::jf8Bit},
                                           DepthCase{16, TJPEGPixelFormat::jf24Bit},
                                           DepthCase{24, TJPEGPixelFormat::jf24Bit},
                                           DepthCase{32, TJPEGPixelFormat::jf24Bit}),
                         [](const auto& info) { return "depth_" + std::to_string(info.param.Depth); });

struct DamagedPhotoCase {
    const char* Name;
    QByteArray (*Make)(const QByteArray& photo); // nullptr: no photograph at all
};

class AboutBoxDamagedPhoto : public AboutBoxTest, public ::testing::WithParamInterface<DamagedPhotoCase> {};

// The box must still open and show its build line. Double-clicks go on counting, so a count of 4,
// which would have opened two viewers with a good photograph, opens none.
TEST_P(AboutBoxDamagedPhoto, OpensWithoutThePictureAndDoubleClicksOpenNothing)
{
    ResourceFolder folder;
    if (GetParam().Make)
        folder.Put("JPEG", "2", GetParam().Make(PhotoBytes()));
    TAboutBox box(&owner);
    Show(box);
    EXPECT_TRUE(box.Image1->pixmap().isNull());
    EXPECT_EQ(box.Photo->Graphic(), nullptr);
    EXPECT_FALSE(box.Label1->text().isEmpty());
    for (int i = 0; i < 4; ++i)
        DoubleClick(box.Image1);
    EXPECT_EQ(box.DblClickCount, 4);
    EXPECT_TRUE(watcher.Viewers.empty());
    EXPECT_TRUE(box.isVisible());
}

// The garbage already fails to load, whereas half a photograph loads and fails on decoding.
// Graphic() must be null in both cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, AboutBoxDamagedPhoto,
    ::testing::Values(DamagedPhotoCase{"missing", nullptr},
                      DamagedPhotoCase{"garbage", [](const QByteArray&) { return QByteArray(5000, '\x5a'); }},
                      DamagedPhotoCase{"truncated", [](const QByteArray& p) { return p.left(p.size() / 2); }}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
