// A building footprint becomes a house: its minimum rotated rectangle, front edge on a long side.
#pragma once

#include "core/model/autogenobject.h"
#include "core/vector/geoscontext.h"
#include "core/vector/tilearea.h"

namespace sylva {

enum class FootprintFate {
    House,
    // The rectangle is narrower than the least house width.
    TooNarrow,
    // The footprint covers more than the largest house area.
    TooLarge,
    // The rectangle's centre lies on another tile, which gets the house instead, so a building
    // on a tile seam is placed once.
    OtherTile,
};

struct FootprintHouse {
    FootprintFate fate = FootprintFate::House;
    AutogenObject house; // meaningful for FootprintFate::House
};

struct HouseLimits {
    double minWidth = 3.0;   // metres
    double maxArea = 1000.0; // square metres
};

// One polygon (in metres of the tile's local frame). The house's front edge runs from corner 0
// to corner 1 along the southern long side, and the house lies on the positive-width side of
// it, as a house drawn by hand does.
FootprintHouse houseFromFootprint(const GEOSGeometry& polygon, const TileArea& area,
                                  const HouseLimits& limits, const GeosContext& geos);

} // namespace sylva
