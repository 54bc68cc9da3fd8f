#include "digitalline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

using Pixels = std::vector<std::pair<std::int64_t, std::int64_t>>;

Pixels Walk(PixelPoint a, PixelPoint b, const ClipBox& box)
{
    Pixels out;
    WalkLine(a, b, box, [&](std::int64_t x, std::int64_t y) { out.emplace_back(x, y); });
    return out;
}

// The pixels of the line inside the box found one major step at a time
// over the box: step k lies at the major coordinate a + k and the minor
// coordinate a + round(k d / n), halves rounded away from a.
Pixels BruteForce(PixelPoint a, PixelPoint b, const ClipBox& box)
{
    const bool xMajor = std::llabs(b.X - a.X) >= std::llabs(b.Y - a.Y);
    const std::int64_t am = xMajor ? a.X : a.Y, an = xMajor ? a.Y : a.X;
    const std::int64_t dm = xMajor ? b.X - a.X : b.Y - a.Y, dn = xMajor ? b.Y - a.Y : b.X - a.X;
    const std::int64_t n = std::llabs(dm);
    const std::int64_t lo = xMajor ? box.Left : box.Top, hi = xMajor ? box.Right : box.Bottom;
    Pixels out;
    for (std::int64_t major = lo; major <= hi; ++major) {
        const std::int64_t k = dm >= 0 ? major - am : am - major;
        if (k < 0 || k > n)
            continue;
        std::int64_t minor = an;
        if (n > 0) {
            const __int128 q = (2 * static_cast<__int128>(k) * std::llabs(dn) + n) / (2 * static_cast<__int128>(n));
            minor += dn >= 0 ? static_cast<std::int64_t>(q) : -static_cast<std::int64_t>(q);
        }
        const std::int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (box.Contains(x, y))
            out.emplace_back(x, y);
    }
    if (dm < 0)
        std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(DigitalLine, OnePixelPerStepFromTheFirstPointToTheSecond)
{
    const ClipBox all{-100, -100, 100, 100};
    const struct {
        PixelPoint a, b;
        Pixels expected;
    } cases[] = {
        {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 2}, {0, 0}, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {{2, 5}, {2, 1}, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},
        {{0, 0}, {-3, 3}, {{0, 0}, {-1, 1}, {-2, 2}, {-3, 3}}},
        {{7, -7}, {7, -7}, {{7, -7}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Walk(c.a, c.b, all), c.expected) << c.a.X << "," << c.a.Y << " -> " << c.b.X << "," << c.b.Y;
}

TEST(DigitalLine, ClippingKeepsExactlyThePixelsOfTheWholeLineInsideTheBox)
{
    std::mt19937_64 rng(7);
    auto coord = [&](std::int64_t span) { return std::uniform_int_distribution<std::int64_t>(-span, span)(rng); };
    const std::int64_t huge = std::int64_t{1} << 47;  // cells near the 32-bit ends, in pixels
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t span = i % 3 == 0 ? huge : 300;
        const PixelPoint a{coord(span), coord(span)};
        // Long lines through the box: the second end mirrors the first around it.
        const PixelPoint b = i % 2 ? PixelPoint{coord(span), coord(span)} : PixelPoint{-a.X + coord(40), -a.Y + coord(40)};
        const std::int64_t l = coord(60), t = coord(60);
        const ClipBox box{l, t, l + coord(60) + 60, t + coord(60) + 60};
        ASSERT_EQ(Walk(a, b, box), BruteForce(a, b, box)) << i;
    }
}
