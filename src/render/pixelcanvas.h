// Direct access to the 32-bit pixels of the canvas image, clipped to a
// rectangle. Every coordinate is 64-bit: items far outside the image (cells
// near the ends of the 32-bit range) are clipped before any pixel address is
// formed, so nothing overflows.
#pragma once

#include <QImage>

#include <cstdint>

// An inclusive rectangle of pixels: Left..Right, Top..Bottom.
struct ClipBox {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = -1;
    std::int64_t Bottom = -1;

    bool Empty() const { return Left > Right || Top > Bottom; }
    bool Contains(std::int64_t x, std::int64_t y) const { return x >= Left && x <= Right && y >= Top && y <= Bottom; }
    // True when the inclusive rectangle l..r, t..b shares a pixel with this one.
    bool Touches(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) const
    {
        return !Empty() && l <= Right && r >= Left && t <= Bottom && b >= Top;
    }
    ClipBox Intersected(const ClipBox& o) const;
    // The rectangle in Qt's terms; it must lie inside the image.
    QRect ToRect() const;
    static ClipBox FromRect(const QRect& r);
};

class PixelCanvas {
public:
    // The image must have 32 bits per pixel (RGB32 or ARGB32, opaque). The
    // clip is the given rectangle within the image; nothing for a null image.
    PixelCanvas(QImage& image, const QRect& clip);

    const ClipBox& Clip() const { return Box; }
    bool Empty() const { return Box.Empty(); }

    QRgb At(std::int64_t x, std::int64_t y) const { return *Address(x, y); }
    void Set(std::int64_t x, std::int64_t y, QRgb colour)
    {
        if (Box.Contains(x, y))
            *Address(x, y) = colour;
    }
    // Inverts red, green and blue; alpha stays.
    void Invert(std::int64_t x, std::int64_t y)
    {
        if (Box.Contains(x, y))
            *Address(x, y) ^= 0x00ffffffu;
    }
    void Xor(std::int64_t x, std::int64_t y, QRgb colour)
    {
        if (Box.Contains(x, y))
            *Address(x, y) ^= colour & 0x00ffffffu;
    }
    // Fills the inclusive rectangle l..r, t..b, clipped.
    void Fill(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, QRgb colour);
    // Fills pixels l..r of row y, clipped.
    void FillRow(std::int64_t y, std::int64_t l, std::int64_t r, QRgb colour);

private:
    QRgb* Address(std::int64_t x, std::int64_t y) const
    {
        return reinterpret_cast<QRgb*>(Bits + static_cast<std::ptrdiff_t>(y) * Stride) + x;
    }

    uchar* Bits = nullptr;
    qsizetype Stride = 0;
    ClipBox Box;
};
