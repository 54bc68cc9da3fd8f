#include "digitalline.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Wide = __int128;

Wide FloorDivWide(Wide a, Wide b)  // b > 0
{
    Wide q = a / b;
    if (a % b != 0 && a < 0)
        --q;
    return q;
}

Wide CeilDivWide(Wide a, Wide b)  // b > 0
{
    return -FloorDivWide(-a, b);
}

}  // namespace

// Step k (0..n) of a line with n = max(|dx|, |dy|) lies at
//   major = a + sMajor * k,
//   minor = a + sMinor * f(k),  f(k) = floor((2 k d + n) / (2 n)),  d = |minor delta|,
// and f never decreases, so the steps inside the box form one run of k.
LineSteps ClipLine(PixelPoint a, PixelPoint b, const ClipBox& box)
{
    LineSteps s;
    if (box.Empty())
        return s;
    const std::int64_t dx = b.X - a.X, dy = b.Y - a.Y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t n = std::max(std::llabs(dx), std::llabs(dy));
    const std::int64_t d = std::min(std::llabs(dx), std::llabs(dy));
    const std::int64_t majorA = xMajor ? a.X : a.Y, minorA = xMajor ? a.Y : a.X;
    const std::int64_t majorSign = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorSign = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorLo = xMajor ? box.Left : box.Top, majorHi = xMajor ? box.Right : box.Bottom;
    const std::int64_t minorLo = xMajor ? box.Top : box.Left, minorHi = xMajor ? box.Bottom : box.Right;

    // Steps whose major coordinate is inside the box.
    Wide k0 = 0, k1 = n;
    if (majorSign > 0) {
        k0 = std::max<Wide>(k0, static_cast<Wide>(majorLo) - majorA);
        k1 = std::min<Wide>(k1, static_cast<Wide>(majorHi) - majorA);
    } else {
        k0 = std::max<Wide>(k0, static_cast<Wide>(majorA) - majorHi);
        k1 = std::min<Wide>(k1, static_cast<Wide>(majorA) - majorLo);
    }
    // Steps whose minor coordinate is inside the box: lo <= f(k) <= hi.
    const Wide lo = minorSign > 0 ? static_cast<Wide>(minorLo) - minorA : static_cast<Wide>(minorA) - minorHi;
    const Wide hi = minorSign > 0 ? static_cast<Wide>(minorHi) - minorA : static_cast<Wide>(minorA) - minorLo;
    if (d == 0) {
        if (lo > 0 || hi < 0)
            return s;
    } else {
        // f(k) >= lo  <=>  2 k d >= 2 n lo - n;   f(k) <= hi  <=>  2 k d < 2 n (hi + 1) - n.
        k0 = std::max(k0, CeilDivWide(2 * static_cast<Wide>(n) * lo - n, 2 * static_cast<Wide>(d)));
        k1 = std::min(k1, CeilDivWide(2 * static_cast<Wide>(n) * (hi + 1) - n, 2 * static_cast<Wide>(d)) - 1);
    }
    if (k0 > k1)
        return s;

    const std::int64_t first = static_cast<std::int64_t>(k0);
    s.Count = static_cast<std::int64_t>(k1 - k0) + 1;
    std::int64_t minorOffset = 0;
    if (n > 0) {
        const Wide num = 2 * static_cast<Wide>(first) * d + n;
        minorOffset = static_cast<std::int64_t>(num / (2 * static_cast<Wide>(n)));
        s.Remainder = static_cast<std::int64_t>(num % (2 * static_cast<Wide>(n)));
    }
    s.Increment = 2 * d;
    s.Modulus = std::max<std::int64_t>(2 * n, 1);
    const std::int64_t major = majorA + majorSign * first;
    const std::int64_t minor = minorA + minorSign * minorOffset;
    s.X = xMajor ? major : minor;
    s.Y = xMajor ? minor : major;
    (xMajor ? s.MajorStepX : s.MajorStepY) = majorSign;
    (xMajor ? s.MinorStepY : s.MinorStepX) = minorSign;
    return s;
}
