// The colours and the font that the editor's canvas and `lintara-cli render`
// share, so that both draw the same picture.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>

// The two colours of the canvas that come from the colour scheme.
struct PaintColors {
    QColor Background;  // the palette's window colour
    QColor Highlight;   // the palette's highlight colour: edges, the rubber-band line
};

// Background and highlight taken from a palette (the window's, or the
// application's default one).
PaintColors LintaraPaintColors(const QPalette& palette);

// The window's font, in which the vertex labels are written: a sans-serif
// font of pixel size 11.
QFont LintaraWindowFont();

// The pixel format of the canvas's backing image.
constexpr QImage::Format LintaraCanvasFormat = QImage::Format_RGB32;

// Fixed colours of the picture.
namespace CanvasColor {
constexpr QRgb Disc = 0xffffffff;          // vertex discs and label boxes
constexpr QRgb Text = 0xff000000;          // label text: the window text colour
constexpr QRgb SelectedEdge = 0xffff0000;  // red
constexpr QRgb Path = 0xff008000;          // green (0, 128, 0)
constexpr QRgb UnreadableDots = 0xff000000;
}  // namespace CanvasColor
