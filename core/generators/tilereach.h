// How far from its tile a generator's work can matter, and the smallest cell it splits into.
// A corrupt file or setting may hold any distance or size; these bounds tie the time and memory
// of every generator to the tile, never to the size of the numbers it is handed.
#pragma once

#include "core/model/tilepoint.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace sylva {

// The tile with its eight neighbours, the square the view shows, in tile units. Work inside it
// comes out exactly as it always has; only what reaches beyond it is cut back.
inline constexpr float neighbourhoodLow = -1.0f;
inline constexpr float neighbourhoodHigh = 2.0f;

// One metre, the smallest width the generator pages offer.
inline constexpr float smallestCell = 0.001f;

// The most objects one run of a generator makes: as many cells of one metre as the tile holds.
// Only corrupt numbers, or asking for far more than a tile can use, reach it.
inline constexpr std::size_t tileCellCapacity = 1'000'000;

// A positive cell below one metre becomes one metre; every other value stays as it is.
float atLeastSmallestCell(float cell);

bool isFinite(TilePoint p);
bool allFinite(std::span<const TilePoint> points);

struct IndexRange {
    std::int64_t first = 0;
    std::int64_t last = -1;

    bool empty() const { return last < first; }
};

// Of the cells k = 0 .. count - 1, each spanning start + k * step to start + (k + 1) * step, those
// that may overlap [low, high], one more on each side to allow for the rounding of the caller's
// own single-precision arithmetic. The step must be positive and every value finite.
IndexRange cellsOverlapping(double start, double step, std::int64_t count, double low, double high);

} // namespace sylva
