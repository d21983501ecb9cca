// Forest polygons onto the tile's pixel grid: the mask of pixels whose centres they cover,
// clipped to the tile, holes left free.
#pragma once

#include "core/generators/forestmask.h"
#include "core/vector/geoscontext.h"
#include "core/vector/tilearea.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sylva {

// `pixels` a side, rows as the bitmap's pixel store holds them (row 0 is the south edge). None
// when GDAL could not paint them (no memory for the raster).
std::optional<ForestMask> rasteriseForests(const std::vector<GeosGeometry>& forests, const TileArea& area,
                                           std::int32_t pixels, const GeosContext& geos);

} // namespace sylva
