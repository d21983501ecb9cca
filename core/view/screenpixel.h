// Client pixels as integers. Corrupt object coordinates make single-precision screen positions
// that are not a number, infinite or far beyond int, and converting those unchecked is undefined.
#pragma once

namespace sylva {

// The farthest position kept from the client's origin. Twice it plus the margins drawing adds
// (a rectangle's width is right - left + 1, outlines and tags widen it a little) still fits an
// int, while every position the view can scroll to lies well inside it.
inline constexpr int screenPixelLimit = (1 << 30) - (1 << 16);

// The value truncated towards zero, as a cast would, held to +-screenPixelLimit. Not a number
// falls nowhere: it goes to -screenPixelLimit, off every client area.
int saturatedPixel(double value);

} // namespace sylva
