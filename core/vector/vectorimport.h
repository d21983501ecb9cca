// Map data onto one tile: vegetation areas over the forest polygons, by the grid rules of forest
// detection, and houses from the building footprints, with vegetation kept clear of buildings.
#pragma once

#include "core/generators/forestdetection.h"
#include "core/model/objectlist.h"
#include "core/settings/settings.h"
#include "core/vector/tilearea.h"
#include "core/vector/vectorproblem.h"
#include "core/vector/vectorsource.h"

#include <cstdint>

namespace sylva {

struct VectorImport {
    ObjectList vegAreas;
    ObjectList houses;
    int forestPolygons = 0;
    int buildings = 0; // footprints, one per polygon of a building
    int narrowSkipped = 0;
    int largeSkipped = 0;
    // OpenStreetMap features cut at the edge of the file, skipped (see TilePolygons).
    int cutWays = 0;
    int cutRelations = 0;
};

// On failure the import is empty.
using VectorImportResult = Result<VectorImport, VectorProblem>;

// Everything the source holds for the tile. `pixels` is the tile bitmap's width: the mask of
// forest is painted on the tile's own pixel grid and covered by `grid` as detection covers the
// colours. Nothing is added anywhere; see addImport.
VectorImportResult importVectorData(const VectorSource& source, const TileArea& area, std::int32_t pixels,
                                    const ForestGrid& grid, const VectorImportSettings& settings);

// Appends the imported objects after those already in the lists.
inline void addImport(const VectorImport& import, ObjectList& houses, ObjectList& vegAreas) {
    houses.insert(houses.end(), import.houses.begin(), import.houses.end());
    vegAreas.insert(vegAreas.end(), import.vegAreas.begin(), import.vegAreas.end());
}

} // namespace sylva
