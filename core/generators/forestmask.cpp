/*
 * Keeps one byte per pixel, row by row, treats negative sides as zero and ignores writes outside
 * the mask.
 */
#include "core/generators/forestmask.h"

#include <algorithm>

namespace sylva {

// pixels_ is sized from width_ and height_, so they must stay declared first.
ForestMask::ForestMask(std::int32_t width, std::int32_t height, bool outside)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), outside_(outside),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void ForestMask::setForest(std::int32_t x, std::int32_t y, bool forest) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        forest ? 1 : 0;
}

} // namespace sylva
