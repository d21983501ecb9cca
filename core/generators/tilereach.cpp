/*
 * Bounds generator work by raising tiny cells, checking coordinates and turning an interval into
 * cell indices.
 */
#include "core/generators/tilereach.h"

#include <algorithm>
#include <cmath>

namespace sylva {

float atLeastSmallestCell(float cell) {
    return cell > 0.0f && cell < smallestCell ? smallestCell : cell;
}

bool isFinite(TilePoint p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

bool allFinite(std::span<const TilePoint> points) {
    return std::all_of(points.begin(), points.end(), [](TilePoint p) { return isFinite(p); });
}

IndexRange cellsOverlapping(double start, double step, std::int64_t count, double low, double high) {
    // Clamped in double before any conversion: the quotients may lie far beyond any index.
    const double limit = static_cast<double>(count);
    // With start 0, step 1, count 10 and interval 2.5 to 4.5, cells 2 to 4 overlap and 1 to 5 is
    // returned.
    const double first = std::clamp(std::ceil((low - start) / step - 1.0) - 1.0, 0.0, limit);
    // The floor of -1 leaves the range empty when the interval ends well before start.
    const double last = std::clamp(std::floor((high - start) / step) + 1.0, -1.0, limit - 1.0);
    return {static_cast<std::int64_t>(first), static_cast<std::int64_t>(last)};
}

} // namespace sylva
