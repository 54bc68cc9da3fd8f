// Comparing pictures drawn by different painters: SVG files drawn into
// pixels by Qt's SVG renderer, and differences that smoothing leaves alone.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <string>

// The largest difference of a colour channel between the two pictures
// averaged over blocks of 6 x 6 pixels: shapes smoothed in one picture and
// not in the other differ little there, shapes in other places much.
inline int BlockDifference(const QImage& a, const QImage& b)
{
    const QSize blocks = a.size() / 6;
    const QImage x = a.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

// The SVG file drawn into an image of the given size; a null image when the
// file is not a valid SVG picture.
inline QImage SvgPixels(const std::string& path, QSize size)
{
    QSvgRenderer svg(QString::fromStdString(path));
    if (!svg.isValid())
        return QImage();
    QImage drawn(size, QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    return drawn;
}
