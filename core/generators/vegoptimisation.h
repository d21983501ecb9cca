// Vegetation optimisation: splits every vegetation area larger than a cell into a grid of
// smaller, randomly moved and resized areas, so the simulator grows its trees more densely.
#pragma once

#include "core/model/objectlist.h"
#include "core/settings/settings.h"

namespace sylva {

// The values of one optimisation; the defaults are those of a fresh settings file.
struct VegOptimiseValues {
    AreaMode mode = AreaMode::FixedNumber;
    int number = 600;        // upper bound on the resulting areas (fixed number mode)
    float width = 10.0f;     // cell width in metres (fixed width mode)
    float randomPos = 0.0f;  // largest random shift of each new area, metres
    float randomSize = 0.0f; // largest random change of each new area's width and height, metres
};

struct VegOptimiseOutcome {
    int areaCount = 0;
    // False only in fixed number mode when even whole-tile cells leave more areas than the
    // number asked for (the input already held more): that split stands as the result.
    bool withinNumber = true;
};

// Replaces the list by the split areas, in the order made. Areas reaching beyond the tile keep
// their parts outside it as far as the neighbouring tiles; one that reaches farther is cut back
// to the tile before it is split, and one whose numbers are not finite is left out. Cells are
// never narrower than a metre, and an area whose split would take the result past what the tile
// holds at that cell stays whole. Every area comes out as a fresh, deselected, axis-aligned record.
VegOptimiseOutcome optimiseVegAreas(ObjectList& vegAreas, const VegOptimiseValues& values);

// The call with the stored VegOptimise settings (the editor command without its page, and the
// batch command line).
VegOptimiseOutcome optimiseVegAreas(ObjectList& vegAreas, const AreaFillSettings& stored);

VegOptimiseValues vegOptimiseValues(const AreaFillSettings& stored);

} // namespace sylva
