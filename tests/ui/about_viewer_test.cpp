// The picture viewer and the clickable label both windows use.
#include "about_fixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <string>

namespace {

// The image is a local that ends with this function, so the returned picture has to be usable
// without it. Damaged headers throw from LoadFromData before a picture exists.
TPicture PictureOf(const QByteArray& bytes)
{
    TJPEGImage image;
    image.LoadFromData(bytes);
    TPicture picture;
    picture.Assign(image);
    return picture;
}

struct SizeCase {
    const char* Name;
    QSize Size;
};

class PictureViewerSize : public ::testing::TestWithParam<SizeCase> {};

// The window takes the photograph's size and its rounded corners follow it:
// each corner is cut by an ellipse of 40 x 40 pixels.
TEST_P(PictureViewerSize, TakesThePicturesSizeWithTransparentRoundedCorners)
{
    const QSize size = GetParam().Size;
    QByteArray bytes = PhotoBytes();
    // The real photograph serves for its own size; other sizes get a plain one-colour JPEG, since
    // only the dimensions matter to this test.
    if (size != QSize(636, 265)) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(40, 120, 200));
        bytes = EncodeJpeg(image);
    }
    TPicture picture = PictureOf(bytes);
    TPictureViewer viewer(nullptr, &picture);
    EXPECT_EQ(viewer.size(), size);
    EXPECT_EQ(viewer.minimumSize(), viewer.maximumSize());
    EXPECT_TRUE(viewer.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(viewer.TheImage->geometry(), QRect(QPoint(0, 0), size));

    // The last column and row, one less than the size, so that the points below mirror exactly
    // from corner to corner.
    const int r = size.width() - 1, b = size.height() - 1;
    const QRegion mask = viewer.mask();
    // The corner ellipse has radius 20 around (20, 20). From there (3, 3) is 17 * 1.414 = 24.0
    // pixels away and so cut off, while (8, 8) is 12 * 1.414 = 17.0 away and stays. (20, 0) and
    // (0, 20) are where the curve meets the straight edges.
    const QPoint outside[] = {{0, 0}, {r, 0}, {0, b}, {r, b}, {3, 3}, {r - 3, 3}, {3, b - 3}, {r - 3, b - 3}};
    const QPoint inside[] = {{8, 8},          {r - 8, 8},     {8, b - 8},     {r - 8, b - 8},
                             {size.width() / 2, 0}, {0, size.height() / 2}, {r, size.height() / 2},
                             {size.width() / 2, b}, {20, 0},  {0, 20}};
    for (QPoint p : outside)
        EXPECT_FALSE(mask.contains(p)) << p.x() << "," << p.y();
    for (QPoint p : inside)
        EXPECT_TRUE(mask.contains(p)) << p.x() << "," << p.y();
    // The mask must still touch all four sides, so the rounding takes away corners but no whole
    // row or column.
    EXPECT_EQ(mask.boundingRect(), QRect(QPoint(0, 0), size));
}

INSTANTIATE_TEST_SUITE_P(Cases, PictureViewerSize,
                         ::testing::Values(SizeCase{"photograph", {636, 265}}, SizeCase{"small", {120, 60}},
                                           SizeCase{"square", {41, 41}}, SizeCase{"tall", {90, 300}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PictureViewer, ShowsTheWholePhotographCentredOnTheScreen)
{
    TPicture picture = PictureOf(PhotoBytes());
    TPictureViewer viewer(nullptr, &picture);
    viewer.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_LE((viewer.geometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_EQ(Rgb32(viewer.TheImage->pixmap()), Rgb32(Decode(PhotoBytes(), false)));
}

TEST(PictureViewer, AClickAnywhereOnThePhotographClosesIt)
{
    for (QPoint at : {QPoint(318, 132), QPoint(30, 30), QPoint(600, 240)}) {
        TPicture picture = PictureOf(PhotoBytes());
        TPictureViewer viewer(nullptr, &picture);
        // Queued before exec() and delivered inside its modal loop, when the viewer has been shown
        // and its window handle exists. A direct click before exec() would come too early.
        QTimer::singleShot(0, &viewer, [&]() {
            QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {}, at);
        });
        viewer.exec(); // returns only when the click closed it
        EXPECT_FALSE(viewer.isVisible());
    }
}

TEST(PictureViewer, ADamagedPhotographThrowsFromTheConstructor)
{
    // Half the file still has a readable header, so PictureOf succeeds and the exception has to
    // come from the viewer's constructor, which decodes the picture.
    TPicture picture = PictureOf(PhotoBytes().left(PhotoBytes().size() / 2));
    EXPECT_THROW(TPictureViewer(nullptr, &picture), std::runtime_error);
}

// What the label reports for a sequence of mouse events.
struct LabelCase {
    const char* Name;
    const char* Events; // p: press, r: release, R: release outside, d: double-click, P: right click
    int Clicks;
    int DoubleClicks;
};

class ClickLabelEvents : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ClickLabelEvents, ReportsClicksAndDoubleClicks)
{
    TClickLabel label;
    // The size is fixed so that the release at (100, 50) surely lies outside the 60 x 20 label;
    // the other events go to its centre by default.
    label.resize(60, 20);
    int clicks = 0, doubleClicks = 0;
    QObject::connect(&label, &TClickLabel::Clicked, [&]() { ++clicks; });
    QObject::connect(&label, &TClickLabel::DoubleClicked, [&]() { ++doubleClicks; });
    // Each letter sends its event straight to the label, in order, and the signals raise the
    // counters during the call, so both totals are final when the loop ends.
    for (const char* e = GetParam().Events; *e; ++e) {
        switch (*e) {
        case 'p': QTest::mousePress(&label, Qt::LeftButton); break;
        case 'P': QTest::mouseClick(&label, Qt::RightButton); break;
        case 'r': QTest::mouseRelease(&label, Qt::LeftButton); break;
        case 'R': QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(100, 50)); break;
        case 'd': QTest::mouseDClick(&label, Qt::LeftButton); break;
        }
    }
    EXPECT_EQ(clicks, GetParam().Clicks);
    EXPECT_EQ(doubleClicks, GetParam().DoubleClicks);
}

// A click needs a left press and then a release inside the label. In "prpdr" the second release
// follows the double-click and must not report another click, so two presses and two releases give
// one click and one double-click; the sequence twice gives two of each, so no state is left over.
INSTANTIATE_TEST_SUITE_P(Cases, ClickLabelEvents,
                         ::testing::Values(LabelCase{"click", "pr", 1, 0}, LabelCase{"released_outside", "pR", 0, 0},
                                           LabelCase{"release_without_press", "r", 0, 0},
                                           LabelCase{"right_button", "P", 0, 0},
                                           LabelCase{"double_click", "prpdr", 1, 1},
                                           LabelCase{"two_double_clicks", "prpdrprpdr", 2, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
