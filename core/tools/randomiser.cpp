/*
 * Reorders, trims and jitters a tile's object lists in place, drawing on one shared random
 * generator. Shuffling has to precede trimming: it puts selected objects in front and trimming
 * takes from the back, so unselected objects go first and chance decides which. The combined
 * limits then work on the lists already cut by the single ones, and the jitter touches only the
 * vegetation areas that are left.
 */
#include "core/tools/randomiser.h"

#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"

namespace sylva {

namespace {

// Maps a draw of 0 to -range and 32767 to +range, both ends included.
double preciseJitter(double range) {
    return sharedRandom().next() * range * 2 / 32767 - range;
}

// Signed, so a count minus its limit can drop below zero, which deleteFromEnd takes as nothing to
// remove.
long long countOf(const ObjectList& list) {
    return static_cast<long long>(list.size());
}

} // namespace

void randomiseOrder(ObjectList& list, const SeedSource& clock) {
    ObjectList shuffled;
    ObjectList working;
    for (AutogenObject& object : list) {
        (object.selected != 0 ? shuffled : working).push_back(std::move(object));
    }
    sharedRandom().seed(clock());
    while (!working.empty()) {
        // r * n * 32769 / 2^30 stays below n for every r up to 32767; the product needs 64 bits.
        const long long n = countOf(working);
        const long long r = sharedRandom().next();
        // With n = 10, r = 16384 gives index 5 and r = 32767 gives 9, the last one.
        const auto i = static_cast<std::ptrdiff_t>((r * n * 32769) >> 30);
        shuffled.push_back(std::move(working[i]));
        working.erase(working.begin() + i);
    }
    list = std::move(shuffled);
}

void deleteFromEnd(ObjectList& list, long long n) {
    for (; n > 0 && !list.empty(); --n) {
        list.pop_back();
    }
}

void jitterVegAreas(ObjectList& vegAreas, float move, float resize) {
    const double m = move * 0.001;
    const double s = resize * 0.001;
    for (AutogenObject& area : vegAreas) {
        VegRect v = VegRecordFromRect(area);
        // All four numbers are drawn even when an amount is zero, so the generator advances
        // equally for each area.
        v.x = static_cast<float>(v.x + preciseJitter(m));
        v.y = static_cast<float>(v.y + preciseJitter(m));
        v.w = static_cast<float>(v.w + preciseJitter(s));
        v.h = static_cast<float>(v.h + preciseJitter(s));
        area = MakeRectVegArea(v);
    }
}

void runRandomiser(AutogenTile& tile, const RandomiserChoices& choices, const SeedSource& clock) {
    const struct {
        bool chosen;
        ObjectList& list;
    } shuffles[] = {{choices.shuffleHouses, tile.houses},
                    {choices.shuffleRowHouses, tile.rowHouses},
                    {choices.shuffleLibObjects, tile.libObjects},
                    {choices.shuffleVegAreas, tile.vegAreas}};
    for (const auto& step : shuffles) {
        if (step.chosen) {
            randomiseOrder(step.list, clock);
        }
    }
    const struct {
        bool chosen;
        ObjectList& list;
        int limit;
    } limits[] = {{choices.limitHouses, tile.houses, houseLimit},
                  {choices.limitRowHouses, tile.rowHouses, rowHouseLimit},
                  {choices.limitLibObjects, tile.libObjects, libObjectLimit},
                  {choices.limitVegAreas, tile.vegAreas, vegAreaLimit}};
    for (const auto& step : limits) {
        if (step.chosen) {
            deleteFromEnd(step.list, countOf(step.list) - step.limit);
        }
    }
    // Row houses alone make room here: 3 over the limit removes 3 of them, and library objects
    // stay even if they exceed it by themselves.
    if (choices.allLimitsRowHouses) {
        deleteFromEnd(tile.rowHouses,
                      countOf(tile.libObjects) + countOf(tile.rowHouses) - rowHouseAndLibObjectLimit);
    }
    // Must follow the row house step, whose deletions lower this sum and so spare houses.
    if (choices.allLimitsHouses) {
        deleteFromEnd(tile.houses, countOf(tile.libObjects) + countOf(tile.rowHouses) + countOf(tile.houses) -
                                       buildingLimit);
    }
    jitterVegAreas(tile.vegAreas, choices.move, choices.resize);
}

} // namespace sylva
