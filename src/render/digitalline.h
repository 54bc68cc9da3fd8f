// The pixels of a straight line between two pixel points: one pixel per step
// along the longer axis, from the first point to the second, both included,
// each the pixel nearest to the exact line (halfway cases move away from the
// first point). Clipping picks the steps that fall inside a box by integer
// arithmetic, so a clipped line has exactly the pixels of the whole line that
// lie in the box, whatever the length of the line.
#pragma once

#include "cellgrid.h"
#include "pixelcanvas.h"

#include <cstdint>

// The steps of a line that lie inside a box, ready to be walked.
struct LineSteps {
    std::int64_t Count = 0;     // pixels to visit
    std::int64_t X = 0, Y = 0;  // the first of them
    std::int64_t MajorStepX = 0, MajorStepY = 0;
    std::int64_t MinorStepX = 0, MinorStepY = 0;
    std::int64_t Remainder = 0, Increment = 0, Modulus = 0;
};

// The part of the line from a to b inside box (Count 0 when none).
LineSteps ClipLine(PixelPoint a, PixelPoint b, const ClipBox& box);

// Calls visit(x, y) for each pixel of the line from a to b inside box, in
// order from a. No pixel is visited twice.
template <class Visit>
void WalkLine(PixelPoint a, PixelPoint b, const ClipBox& box, Visit&& visit)
{
    LineSteps s = ClipLine(a, b, box);
    std::int64_t x = s.X, y = s.Y, r = s.Remainder;
    for (std::int64_t i = 0; i < s.Count; ++i) {
        visit(x, y);
        x += s.MajorStepX;
        y += s.MajorStepY;
        r += s.Increment;
        if (r >= s.Modulus) {
            r -= s.Modulus;
            x += s.MinorStepX;
            y += s.MinorStepY;
        }
    }
}
