// A canvas image with the editor's look, for the drawing tests.
#pragma once

#include "cellgrid.h"
#include "graphpainter.h"
#include "lookandfeel.h"

#include <QImage>

struct View {
    explicit View(int width = 200, int height = 150) : Image(width, height, LintaraCanvasFormat)
    {
        Image.fill(QColor(Qt::magenta));  // shows pixels that nothing painted
    }
    void Paint(GraphPainter& painter) { Paint(painter, Image.rect()); }
    void Paint(GraphPainter& painter, const QRect& area)
    {
        painter.Paint(Image, area, Grid, Cursor, Colors, Font);
    }
    QRgb At(int x, int y) const { return Image.pixel(x, y); }

    QImage Image;
    CellGrid Grid;                    // origin (0, 0), cells 18 x 18
    Cell Cursor{1000000, 1000000};    // out of view unless a test moves it
    PaintColors Colors{QColor(0xef, 0xef, 0xef), QColor(0x30, 0x8c, 0xc6)};
    QFont Font = LintaraWindowFont();
};

constexpr QRgb Background = 0xffefefef;
constexpr QRgb InverseBackground = 0xff101010;
constexpr QRgb Highlight = 0xff308cc6;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;
constexpr QRgb Green = 0xff008000;
