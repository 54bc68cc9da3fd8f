/*
 * Writes a picture of a graph as PNG, SVG or PDF. WritePicture picks the writer by format and runs
 * it inside WriteFileAtomically, so the writers see only a stream. PNG is painted by GraphPainter
 * into an image in memory and then encoded; SVG and PDF are drawn by VectorPainter through a
 * StreamDevice, whose Finish must come after the painting has ended. PdfPageFor fits the picture
 * to a page before the PDF is drawn.
 */
#include "picturefile.h"

#include "atomicfile.h"
#include "graphpainter.h"
#include "streamdevice.h"
#include "vectorpainter.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

void WritePng(const PictureScene& scene, const QRect& area, TStream& out)
{
    // The image is null when its memory cannot be had, and also when the area is empty.
    QImage image(area.size(), LintaraCanvasFormat);
    if (image.isNull())
        throw StreamError("The picture is too large for memory");
    // The area's corner becomes the image's; the cursor cell lies outside.
    CellGrid grid = scene.Grid;
    // With area.left() at 300, what the canvas shows at x = 340 lands at x = 40 of the image. grid
    // is a copy, so the scene keeps its origin.
    grid.OriginX -= area.left();
    grid.OriginY -= area.top();
    // Taken after the shift, so the point lies two cells left of and above the image's own corner;
    // the 64-bit factors keep the product from overflowing.
    const Cell outside = grid.ClientToCell(-2 * std::int64_t{grid.CellWidth}, -2 * std::int64_t{grid.CellHeight});
    GraphPainter painter(scene.Graph);
    painter.SetSearchView(scene.View);
    painter.Paint(image, image.rect(), grid, outside, scene.Colors, scene.Font);
    // Encoding into memory first means that nothing reaches out when it fails.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw StreamError("Cannot encode the image");
    out.Write(png.constData(), static_cast<std::size_t>(png.size()));
}

void WriteSvg(const PictureScene& scene, const QRect& area, TStream& out)
{
    StreamDevice device(out);
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(area.size());
    svg.setViewBox(QRect(QPoint(0, 0), area.size()));
    // SVG counts 96 pixels to the inch, so size and view box agree at one unit per pixel.
    svg.setResolution(96);
    svg.setTitle(QStringLiteral("Lintara"));
    QPainter painter(&svg);
    VectorPainter(scene.Graph, scene.Font, scene.View).Paint(painter, area, scene.Grid, scene.Colors);
    // The generator writes its document when the painter ends, so this must come before Finish.
    painter.end();
    device.Finish();
}

void WritePdf(const PictureScene& scene, const QRect& area, TStream& out)
{
    // One pixel of the picture is one point of the page, up to the largest
    // page that common viewers open; a larger picture is scaled down to fit.
    const PdfPage page = PdfPageFor(area.size());
    // Keeps the area's top left corner; any extra room on the page shows more to the right and
    // below.
    QRect shown = area;
    shown.setSize(page.Shown);
    StreamDevice device(out);
    {
        // The block ends the painter and then the writer, in reverse order of declaration, so the
        // PDF is complete before Finish.
        QPdfWriter pdf(&device);
        // At 72 dots per inch one painter unit is one point.
        pdf.setResolution(72);
        // ExactMatch keeps Qt from replacing the size with a standard one close to it.
        pdf.setPageSize(QPageSize(page.Size, QPageSize::Point, QString(), QPageSize::ExactMatch));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(QStringLiteral("Lintara"));
        pdf.setCreator(QStringLiteral("Lintara"));
        QPainter painter(&pdf);
        painter.scale(page.Scale, page.Scale);
        VectorPainter(scene.Graph, scene.Font, scene.View).Paint(painter, shown, scene.Grid, scene.Colors);
    }
    device.Finish();
}

}  // namespace

PdfPage PdfPageFor(const QSize& picture)
{
    PdfPage page;
    const int longest = std::max(picture.width(), picture.height());
    // One scale, set by the longer side, serves both sides and keeps the proportions.
    page.Scale = longest > LargestPdfPage ? static_cast<double>(LargestPdfPage) / longest : 1.0;
    // Whole points (rounded up, so that nothing is cut off) and at least the
    // smallest page: what the page has room for beyond the picture shows
    // more of the area beside it. The slack keeps rounding errors from
    // adding a point or a pixel.
    constexpr double slack = 1e-6;
    // At Scale 0.5, 101 pixels need 50.5 points, rounded up to 51 if the limits allow, and 51
    // points have room for 102 pixels.
    auto side = [&](int pixels) {
        const int points = std::clamp(static_cast<int>(std::ceil(pixels * page.Scale - slack)), SmallestPdfPage,
                                      LargestPdfPage);
        return std::make_pair(points, std::max(pixels, static_cast<int>(std::ceil(points / page.Scale - slack))));
    };
    const auto [width, shownWidth] = side(picture.width());
    const auto [height, shownHeight] = side(picture.height());
    page.Size = QSize(width, height);
    page.Shown = QSize(shownWidth, shownHeight);
    return page;
}

// Only what follows the last dot counts, in any case: "maze.v2.PNG" is Png, while "maze", "maze."
// and "out.d/maze" give nullopt.
std::optional<PictureFormat> PictureFormatOfFile(const std::string& fileName)
{
    const std::string::size_type dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return std::nullopt;
    std::string extension = fileName.substr(dot + 1);
    // The unsigned char matters: tolower is undefined for negative values, which a plain char may
    // hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "svg")
        return PictureFormat::Svg;
    if (extension == "pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

std::optional<QRect> WholeGraphArea(const PictureScene& scene)
{
    return VectorPainter(scene.Graph, scene.Font, scene.View).GraphArea(scene.Grid);
}

bool VectorPictureMatches(const PictureScene& scene)
{
    return VectorPainter(scene.Graph, scene.Font, scene.View).DrawsLikeTheCanvas(scene.Grid);
}

void WritePicture(const PictureScene& scene, const QRect& area, const std::string& fileName, PictureFormat format)
{
    WriteFileAtomically(fileName, [&](TStream& out) {
        switch (format) {
        case PictureFormat::Png:
            WritePng(scene, area, out);
            break;
        case PictureFormat::Svg:
            WriteSvg(scene, area, out);
            break;
        case PictureFormat::Pdf:
            WritePdf(scene, area, out);
            break;
        }
    });
}
