// The JPEG image: decoding with the settings in force, and damaged data.
#include "about_fixture.h"
#include "aboutdlg.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// Brightness from weights in thousandths that add up to 1000, with 500 added to round to nearest.
// Pure red gives (299 * 255 + 500) / 1000 = 76, and white stays 255.
int Luma(QRgb c) { return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) + 500) / 1000; }

// Mean absolute difference of the red, green and blue values, compared as
// averages over blocks of block x block pixels (dithering moves colour
// between neighbours but keeps the averages).
double MeanDifference(const QImage& a, const QImage& b, int block = 1)
{
    // Both images must have the same size, as the loops follow the first one, and must hold at
    // least one whole block, since the sum is divided by the number of blocks.
    const QImage x = Rgb32(a), y = Rgb32(b);
    double sum = 0;
    int blocks = 0;
    // Strips too narrow for a whole block are left out: with blocks of 4 a 636 x 265 image gives
    // 159 x 66 blocks, and its last row is not compared.
    for (int top = 0; top + block <= x.height(); top += block)
        for (int left = 0; left + block <= x.width(); left += block) {
            int d[3] = {0, 0, 0};
            for (int row = top; row < top + block; ++row)
                for (int col = left; col < left + block; ++col) {
                    const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
                    // Differences keep their sign within a block, so that +8 in one pixel and -8
                    // in its neighbour cancel; the absolute value is taken per block and channel.
                    // With block = 1 nothing cancels.
                    d[0] += qRed(p) - qRed(q);
                    d[1] += qGreen(p) - qGreen(q);
                    d[2] += qBlue(p) - qBlue(q);
                }
            sum += double(std::abs(d[0]) + std::abs(d[1]) + std::abs(d[2])) / (block * block);
            ++blocks;
        }
    // Three channels went into the sum of each block, so the result is in levels of 0 to 255 per
    // channel.
    return sum / (3.0 * blocks);
}

TEST(JpegImage, LoadingReadsTheSizeOfTheCarriedPhotograph)
{
    TJPEGImage image;
    image.LoadFromData(PhotoBytes());
    EXPECT_FALSE(image.Empty());
    EXPECT_EQ(image.Width(), 636);
    EXPECT_EQ(image.Height(), 265);
}

TEST(JpegImage, GreyDecodingGivesEqualRedGreenBlueThatFollowTheColours)
{
    const QImage grey = Rgb32(Decode(PhotoBytes(), true));
    const QImage colour = Rgb32(Decode(PhotoBytes(), false));
    ASSERT_EQ(grey.size(), QSize(636, 265));
    // Equal channels alone would also pass for a flat image, so the range from darkest to lightest
    // and the closeness to the brightness of the colour decoding are checked too.
    int darkest = 255, lightest = 0;
    double lumaDifference = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
            const QRgb g = grey.pixel(x, y);
            ASSERT_TRUE(qRed(g) == qGreen(g) && qGreen(g) == qBlue(g)) << x << "," << y;
            darkest = std::min(darkest, qRed(g));
            lightest = std::max(lightest, qRed(g));
            lumaDifference += std::abs(qRed(g) - Luma(colour.pixel(x, y)));
        }
    EXPECT_LT(darkest, 70);
    EXPECT_GT(lightest, 230);
    EXPECT_LT(lumaDifference / (grey.width() * grey.height()), 1.0);
}

TEST(JpegImage, EightBitDecodingIsIndexedWithAtMost256ColoursCloseToTheFullColours)
{
    for (TJPEGPerformance performance : {TJPEGPerformance::jpBestQuality, TJPEGPerformance::jpBestSpeed}) {
        const QImage indexed = Decode(PhotoBytes(), false, TJPEGPixelFormat::jf8Bit, performance);
        ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
        EXPECT_GT(indexed.colorCount(), 16);
        EXPECT_LE(indexed.colorCount(), 256);
        // An index past the end of the colour table would have no colour, so each pixel is checked
        // against the table's real length, which may be below 256.
        for (int y = 0; y < indexed.height(); ++y)
            for (int x = 0; x < indexed.width(); ++x)
                ASSERT_LT(indexed.pixelIndex(x, y), indexed.colorCount());
        // Averages over 4 x 4 pixels let dithering pass while a wrong palette would still show as
        // a large difference.
        EXPECT_LT(MeanDifference(indexed, Decode(PhotoBytes(), false), 4), 6.0);
    }
}

// One image, its settings changed step by step: each use decodes again and
// gives what a fresh image with those settings gives.
TEST(JpegImage, ChangingASettingMakesTheNextUseDecodeAgain)
{
    struct Step {
        bool Grey;
        TJPEGPerformance Performance;
        TJPEGPixelFormat Format;
        QImage::Format Expected;
    };
    // Grey wins over the pixel format: the fifth step asks for 8 bits and still gets
    // Format_Grayscale8. The third step changes nothing but the performance, so the format stays
    // the same and only the pixels can show that the image was decoded again.
    const Step steps[] = {
        {true, TJPEGPerformance::jpBestQuality, TJPEGPixelFormat::jf24Bit, QImage::Format_Grayscale8},
        {false, TJPEGPerformance::jpBestQuality, TJPEGPixelFormat::jf24Bit, QImage::Format_RGB888},
        {false, TJPEGPerformance::jpBestSpeed, TJPEGPixelFormat::jf24Bit, QImage::Format_RGB888},
        {false, TJPEGPerformance::jpBestSpeed, TJPEGPixelFormat::jf8Bit, QImage::Format_Indexed8},
        {true, TJPEGPerformance::jpBestSpeed, TJPEGPixelFormat::jf8Bit, QImage::Format_Grayscale8},
        {false, TJPEGPerformance::jpBestQuality, TJPEGPixelFormat::jf8Bit, QImage::Format_Indexed8},
    };
    TJPEGImage image;
    image.LoadFromData(PhotoBytes());
    for (const Step& step : steps) {
        image.SetGrayscale(step.Grey);
        image.SetPerformance(step.Performance);
        image.SetPixelFormat(step.Format);
        const QImage decoded = image.Bitmap();
        EXPECT_EQ(decoded.format(), step.Expected);
        // The fresh image has no earlier settings to hold on to, so a result kept from the
        // previous step would differ from it.
        EXPECT_EQ(decoded, Decode(PhotoBytes(), step.Grey, step.Format, step.Performance));
    }
}

TEST(JpegImage, BestSpeedAndBestQualityDecodeDifferentlyButAlike)
{
    const QImage quality = Decode(PhotoBytes(), false, TJPEGPixelFormat::jf24Bit, TJPEGPerformance::jpBestQuality);
    const QImage speed = Decode(PhotoBytes(), false, TJPEGPixelFormat::jf24Bit, TJPEGPerformance::jpBestSpeed);
    // Shows that the setting reaches the decoder at all; the bound on the next line keeps the two
    // results alike.
    EXPECT_NE(quality, speed);
    EXPECT_LT(MeanDifference(quality, speed), 6.0);
}

struct DamagedCase {
    const char* Name;
    QByteArray (*Make)(const QByteArray& photo);
    bool FailsAtLoad; // header unreadable; otherwise the decode fails
};

// The signature case passes its length of 16, because its zero bytes would otherwise end the
// string early. The last three cases keep the header intact, so the size can be read and the fault
// appears only on decoding.
const DamagedCase DamagedCases[] = {
    {"empty", [](const QByteArray&) { return QByteArray(); }, true},
    {"text", [](const QByteArray&) { return QByteArray("NODE 1 2 a\nNODE 3 4 b\n"); }, true},
    {"png signature", [](const QByteArray&) { return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); }, true},
    {"header cut off", [](const QByteArray& p) { return p.left(120); }, true},
    {"half the file", [](const QByteArray& p) { return p.left(p.size() / 2); }, false},
    {"end marker missing", [](const QByteArray& p) { return p.left(p.size() - 2); }, false},
    {"scan overwritten with markers",
     [](const QByteArray& p) {
         QByteArray damaged = p;
         // Overwrites 64 bytes, as 32 pairs, from a third of the way into the file; the data
         // before and after them stays as it was.
         for (qsizetype i = p.size() / 3; i < p.size() / 3 + 64; i += 2) {
             damaged[i] = '\xff';
             damaged[i + 1] = '\xd0';
         }
         return damaged;
     },
     false},
};

class DamagedJpeg : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedJpeg, ThrowsAndLeavesAUsableImage)
{
    const QByteArray photo = PhotoBytes();
    const QByteArray damaged = GetParam().Make(photo);
    TJPEGImage image;
    // Data without a readable header throws on loading and leaves the new object empty. Otherwise
    // loading succeeds with the right size, and Bitmap() is what throws.
    if (GetParam().FailsAtLoad) {
        EXPECT_THROW(image.LoadFromData(damaged), std::runtime_error);
        EXPECT_TRUE(image.Empty());
    } else {
        image.LoadFromData(damaged);
        EXPECT_EQ(image.Width(), 636);
        // Asks twice with different settings, so a failed decode must not leave behind a bitmap
        // that the second call would return.
        for (bool grey : {true, false}) {
            image.SetGrayscale(grey);
            EXPECT_THROW(image.Bitmap(), std::runtime_error) << "grey " << grey;
        }
    }
    // The same object decodes good data afterwards.
    image.LoadFromData(photo);
    image.SetGrayscale(false);
    EXPECT_EQ(image.Bitmap().size(), QSize(636, 265));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedJpeg, ::testing::ValuesIn(DamagedCases),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "half the file" becomes "half_the_file". The cast is
                             // needed because isalnum is undefined for negative char values.
                             std::string name = info.param.Name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(JpegImage, AFailedLoadKeepsThePreviousImage)
{
    TJPEGImage image;
    // The pixels are left unset, as only the size matters; 40 x 30 cannot be confused with the
    // photograph's 636 x 265.
    image.LoadFromData(EncodeJpeg(QImage(40, 30, QImage::Format_RGB32)));
    EXPECT_THROW(image.LoadFromData("garbage"), std::runtime_error);
    EXPECT_EQ(image.Width(), 40);
    EXPECT_EQ(image.Bitmap().size(), QSize(40, 30));
}

TEST(JpegResource, LoadJPEGResourceFillsThePictureWithTheCarriedPhotograph)
{
    TPicture picture;
    LoadJPEGResource(2, picture);
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Width(), 636);
    EXPECT_EQ(picture.Height(), 265);
    EXPECT_EQ(picture.Graphic()->Data(), PhotoBytes());
}

TEST(JpegResource, AMissingOrDamagedResourceThrowsAndLeavesThePictureEmpty)
{
    ResourceFolder folder;
    folder.Put("JPEG", "3", "no picture here");
    // Number 2 is absent from the folder, although the program carries it, and number 3 is there
    // but is no JPEG. Both must end in the same exception.
    for (int id : {2, 3}) {
        TPicture picture;
        EXPECT_THROW(LoadJPEGResource(id, picture), std::runtime_error) << id;
        EXPECT_EQ(picture.Graphic(), nullptr) << id;
    }
}

TEST(JpegResource, TheProgramCarriesTheCropRectangleAndAHelpText)
{
    // No ResourceFolder is alive here, so this reads what the program itself carries; the crop
    // tests above rely on the same four numbers.
    const TCropRect rect = ReadCropRect();
    EXPECT_EQ(rect.Left, 156);
    EXPECT_EQ(rect.Top, 65);
    EXPECT_EQ(rect.Right, 215);
    EXPECT_EQ(rect.Bottom, 137);
    const std::optional<QByteArray> help = FindResource("102", "1");
    // Stops the test when the resource is absent, as the next line dereferences the optional.
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->startsWith("Lintara"));
}

} // namespace
