// The polygon tree placer: fills a polygon drawn in the view with rows of vegetation areas,
// one row of cells over every stretch where a row's middle line lies inside the polygon.
#pragma once

#include "core/model/objectlist.h"
#include "core/model/tilepoint.h"
#include "core/settings/settings.h"

#include <span>

namespace sylva {

// The values of one fill; the defaults are those of a fresh settings file. The editor's right
// click passes no random ranges; the preview page passes its own.
struct PolygonTreeValues {
    AreaMode mode = AreaMode::FixedNumber;
    int number = 600;        // upper bound on the areas made (fixed number mode)
    float width = 10.0f;     // area width in metres (fixed width mode)
    float randomPos = 0.0f;  // largest random shift of each area, metres
    float randomSize = 0.0f; // largest random change of each area's width and height, metres
};

// Appends the areas that touch the tile after the existing vegetation areas, rows from north
// to south and cells from west to east; returns how many were added. The polygon is closed:
// its last vertex repeats the first. Fewer than three vertices, or one that is not finite, make
// nothing. The polygon counts only as far as the neighbouring tiles, cells are never narrower
// than a metre and no more are made than the tile holds at that cell, so the work stays bounded
// by the tile however large its numbers.
int placePolygonTrees(ObjectList& vegAreas, std::span<const TilePoint> polygon,
                      const PolygonTreeValues& values);

// The stored PolyTree mode, number and width with the caller's random ranges (the editor's
// right click passes 0 for both).
PolygonTreeValues polygonTreeValues(const AreaFillSettings& stored, float randomPos, float randomSize);

} // namespace sylva
