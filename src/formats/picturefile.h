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

// Writes the part of the picture inside area (client coordinates). Throws
// FileError, or StreamError when the image cannot be encoded or is too
// large for memory.
void WritePicture(const PictureScene& scene, const QRect& area, const std::string& fileName, PictureFormat format);
