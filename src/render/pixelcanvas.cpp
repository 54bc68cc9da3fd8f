/*
 * Clips rectangles and fills pixels directly in the image's memory. The constructor fixes the clip
 * within the image, and fills are cut to it before an address is formed.
 */
#include "pixelcanvas.h"

#include "check.h"

#include <algorithm>

// Disjoint boxes give crossed ends, which Empty reports: 0..9 and 20..29 become 20..9.
ClipBox ClipBox::Intersected(const ClipBox& o) const
{
    return ClipBox{std::max(Left, o.Left), std::max(Top, o.Top), std::min(Right, o.Right), std::min(Bottom, o.Bottom)};
}

QRect ClipBox::ToRect() const
{
    if (Empty())
        return QRect();
    return QRect(QPoint(static_cast<int>(Left), static_cast<int>(Top)),
                 QPoint(static_cast<int>(Right), static_cast<int>(Bottom)));
}

ClipBox ClipBox::FromRect(const QRect& r)
{
    if (r.isEmpty())
        return ClipBox();
    return ClipBox{r.left(), r.top(), r.right(), r.bottom()};
}

// On either early return Box stays empty and Bits null, so clipped drawing does nothing.
PixelCanvas::PixelCanvas(QImage& image, const QRect& clip)
{
    if (image.isNull())
        return;
    LINTARA_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32 ||
                   image.format() == QImage::Format_ARGB32_Premultiplied);
    Box = ClipBox::FromRect(clip & image.rect());
    if (Box.Empty())
        return;
    Bits = image.bits();  // detaches a shared image before anything is drawn
    Stride = image.bytesPerLine();
}

void PixelCanvas::Fill(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b, QRgb colour)
{
    // Rows are clipped before the loop, so a far-reaching rectangle costs only its visible rows.
    t = std::max(t, Box.Top);
    b = std::min(b, Box.Bottom);
    for (std::int64_t y = t; y <= b; ++y)
        FillRow(y, l, r, colour);
}

void PixelCanvas::FillRow(std::int64_t y, std::int64_t l, std::int64_t r, QRgb colour)
{
    if (y < Box.Top || y > Box.Bottom)
        return;
    l = std::max(l, Box.Left);
    r = std::min(r, Box.Right);
    if (l > r)
        return;
    // The end is exclusive, hence the one past r.
    std::fill(Address(l, y), Address(r, y) + 1, colour);
}
