// Pictures of a graph as files: PNG drawn by the canvas's own painter
// (GraphPainter), SVG (QSvgGenerator) and PDF (QPdfWriter) drawn as shapes
// by VectorPainter, each written through the atomic writer. A picture shows
// a rectangle of the client area: the window's view, or the whole graph
// (VectorPainter::GraphArea). Needs a QGuiApplication for the fonts.
#pragma once

#include "cellgrid.h"
#include "lookandfeel.h"
#include "searchview.h"

#include <QFont>
#include <QRect>
#include <QSize>

#include <optional>
#include <string>

class ZGraph;

enum class PictureFormat { Png, Svg, Pdf };

// The picture format of a file name's extension (.png, .svg, .pdf), or none.
std::optional<PictureFormat> PictureFormatOfFile(const std::string& fileName);

struct PictureScene {
    const ZGraph& Graph;
    CellGrid Grid;           // where the cells lie in client coordinates
    PaintColors Colors;
    QFont Font;
    SearchView View;
};

// The client rectangle of the whole graph with a cell of margin, or none
// for an empty graph or one too large to draw.
std::optional<QRect> WholeGraphArea(const PictureScene& scene);

// False when the scene's grid is zoomed out so far that the canvas leaves
// details out: SVG and PDF pictures are drawn with every detail only.
bool VectorPictureMatches(const PictureScene& scene);

// Common viewers (Acrobat among them) open no PDF page larger than 14,400
// points (200 inches) on a side, and none smaller than 3.
constexpr int LargestPdfPage = 14400;
constexpr int SmallestPdfPage = 3;

// The page of a PDF picture of a rectangle of pixels: a point for each
// pixel, or, where a side would pass LargestPdfPage, the picture scaled
// down to fit, as one page, so that no vertex or label is cut apart. The
// page is whole points; Shown is the rectangle of pixels that the page
// shows from the picture's corner: the picture, widened by what rounding
// up to whole points adds and where a side would fall below SmallestPdfPage.
struct PdfPage {
    QSize Size;   // in points
    double Scale = 1;  // points per pixel
    QSize Shown;  // in pixels
};
PdfPage PdfPageFor(const QSize& picture);

// Writes the part of the picture inside area (client coordinates). Throws
// FileError, or StreamError when the image cannot be encoded or is too
// large for memory.
void WritePicture(const PictureScene& scene, const QRect& area, const std::string& fileName, PictureFormat format);
