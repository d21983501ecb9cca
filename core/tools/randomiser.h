// The Randomiser: brings a tile within the simulator's per-tile object limits and breaks up
// regular patterns by shuffling, thinning and jittering the object lists. XML objects are
// never touched.
#pragma once

#include "core/model/autogentile.h"
#include "core/model/tilelimits.h"
#include "core/platform/timeseed.h"

namespace sylva {

// The ten boxes and two amounts of the dialog, as a fresh dialog shows them.
struct RandomiserChoices {
    bool shuffleHouses = true;
    bool limitHouses = true;
    bool allLimitsHouses = true;
    bool shuffleRowHouses = true;
    bool limitRowHouses = true;
    bool allLimitsRowHouses = true;
    bool shuffleLibObjects = true;
    bool limitLibObjects = true;
    bool shuffleVegAreas = true;
    bool limitVegAreas = true;
    float move = 0.0f;   // thousandths of the tile's width
    float resize = 0.0f; // thousandths of the tile's width
};

// Selected objects first in their old order, then the unselected ones in random order. Every
// call reseeds the shared generator from the clock.
void randomiseOrder(ObjectList& list, const SeedSource& clock = currentTimeSeed);

// Removes the last object n times; stops at the empty list, does nothing for n <= 0.
void deleteFromEnd(ObjectList& list, long long n);

// Moves each area by up to move and resizes it by up to resize (thousandths of the tile),
// drawing x, y, width, height in this order. Every area comes out axis-aligned and deselected.
void jitterVegAreas(ObjectList& vegAreas, float move, float resize);

// The dialog's OK: shuffles, deletes to the limits (the two combined limits with the counts of
// that moment) and jitters the vegetation areas, in that order.
void runRandomiser(AutogenTile& tile, const RandomiserChoices& choices,
                   const SeedSource& clock = currentTimeSeed);

} // namespace sylva
