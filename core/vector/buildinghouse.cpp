#include "core/vector/buildinghouse.h"

#include <array>
#include <cmath>

namespace sylva {

namespace {

// The four corners of a rotated rectangle in ring order; false for a footprint so thin that
// its rectangle collapsed to a line or a point.
bool rectangleCorners(const GEOSGeometry& rectangle, const GeosContext& geos,
                      std::array<LocalPoint, 4>& corners) {
    if (GEOSGeomTypeId_r(geos.handle(), &rectangle) != GEOS_POLYGON) {
        return false;
    }
    const GEOSGeometry* ring = GEOSGetExteriorRing_r(geos.handle(), &rectangle);
    const GEOSCoordSequence* sequence =
        ring != nullptr ? GEOSGeom_getCoordSeq_r(geos.handle(), ring) : nullptr;
    unsigned int size = 0;
    if (sequence == nullptr || GEOSCoordSeq_getSize_r(geos.handle(), sequence, &size) == 0 || size < 4) {
        return false;
    }
    for (unsigned int i = 0; i < 4; ++i) {
        if (GEOSCoordSeq_getXY_r(geos.handle(), sequence, i, &corners[i].x, &corners[i].y) == 0) {
            return false;
        }
    }
    return true;
}

double distance(LocalPoint a, LocalPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Corners in drawing order from the long edge starting at ring index `front`: the house lies on
// the side of (-dy, dx) of its front edge in tile units, so the width it is stored with is
// positive.
std::array<TilePoint, 4> drawingOrder(const std::array<TilePoint, 4>& ring, int front) {
    auto at = [&](int i) { return ring[static_cast<std::size_t>((i % 4 + 4) % 4)]; };
    const TilePoint a = at(front);
    const TilePoint b = at(front + 1);
    const TilePoint c = at(front + 2);
    const double cross = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                         (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
    if (cross > 0.0) {
        return {a, b, c, at(front + 3)};
    }
    return {b, a, at(front - 1), c};
}

} // namespace

FootprintHouse houseFromFootprint(const GEOSGeometry& polygon, const TileArea& area,
                                  const HouseLimits& limits, const GeosContext& geos) {
    GeosGeometry rectangle = geos.own(GEOSMinimumRotatedRectangle_r(geos.handle(), &polygon));
    std::array<LocalPoint, 4> corners{};
    if (!rectangle || !rectangleCorners(*rectangle, geos, corners)) {
        return {FootprintFate::TooNarrow, {}};
    }
    const double first = distance(corners[0], corners[1]);
    const double second = distance(corners[1], corners[2]);
    // A millimetre of slack: a 3 m wide footprint stays 3 m wide through the reprojection.
    if (!(std::min(first, second) + 0.001 >= limits.minWidth)) {
        return {FootprintFate::TooNarrow, {}};
    }
    double footprintArea = 0.0;
    GEOSArea_r(geos.handle(), &polygon, &footprintArea);
    if (footprintArea > limits.maxArea) {
        return {FootprintFate::TooLarge, {}};
    }
    std::array<TilePoint, 4> ring{};
    double centreX = 0.0;
    double centreY = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        ring[i] = area.toTile(corners[i]);
        centreX += 0.25 * ring[i].x;
        centreY += 0.25 * ring[i].y;
    }
    if (!(centreX >= 0.0 && centreX < 1.0 && centreY >= 0.0 && centreY < 1.0)) {
        return {FootprintFate::OtherTile, {}};
    }
    // Of the two long sides the southern one is the front.
    const int longSide = first >= second ? 0 : 1;
    const int opposite = longSide + 2;
    const float longSideY =
        ring[static_cast<std::size_t>(longSide)].y + ring[static_cast<std::size_t>(longSide + 1)].y;
    const float oppositeY =
        ring[static_cast<std::size_t>(opposite)].y + ring[static_cast<std::size_t>(opposite + 1) % 4].y;
    FootprintHouse result;
    result.house.corners = drawingOrder(ring, longSideY >= oppositeY ? longSide : opposite);
    return result;
}

} // namespace sylva
