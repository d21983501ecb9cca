// Forest polygons onto the tile's pixel grid: the mask of pixels whose centres they cover,
// within the tile, holes left free.
#pragma once

#include "core/generators/forestmask.h"
#include "core/vector/geoscontext.h"
#include "core/vector/tilearea.h"

#include <cstdint>
#include <vector>

namespace sylva {

// `pixels` a side, rows as the bitmap's pixel store holds them (row 0 is the south edge). Each
// polygon is filled by scanlines over the tile's rows alone, so the time grows with its
// vertices (n log n) and the rows it covers, however often it crosses the tile's edge.
ForestMask rasteriseForests(const std::vector<GeosGeometry>& forests, const TileArea& area,
                            std::int32_t pixels, const GeosContext& geos);

} // namespace sylva
