// Forest detection: covers the wooded parts of a tile with square vegetation areas, found by
// counting the pixels of each grid cell whose colour lies in a configured HSV box.
#pragma once

#include "core/generators/forestmask.h"
#include "core/model/geometry.h"
#include "core/model/objectlist.h"
#include "core/settings/settings.h"
#include "core/tiles/tilebitmap.h"

#include <vector>

namespace sylva {

// The inclusive HSV box of forest colours, in the units of TileBitmap::rgbToHsv.
struct HsvBox {
    float hueMin = 0.25f;
    float hueMax = 0.55f;
    float saturationMin = 0.05f;
    float saturationMax = 0.5f;
    float valueMin = 0.0f;
    float valueMax = 0.9f;

    bool contains(const Hsv& hsv) const {
        return hueMin <= hsv.h && hsv.h <= hueMax && saturationMin <= hsv.s && hsv.s <= saturationMax &&
               valueMin <= hsv.v && hsv.v <= valueMax;
    }
};

enum class ForestGridMode { FixedWidth = 0, FixedNumber = 1 };

// One grid choice: in fixed width mode the grid has (int)(1000 / width) cells per side; in
// fixed number mode it is shrunk from 60 cells per side until at most `number` areas result.
struct ForestGrid {
    ForestGridMode mode = ForestGridMode::FixedNumber;
    int number = 600;
    float width = 10.0f;
    float threshold = 0.65f; // a cell becomes an area when its forest share is greater
};

// The grid and the colour box of the AutoVeg settings.
ForestGrid forestGridOf(const ForestDetectionSettings& settings);
HsvBox forestBoxOf(const ForestDetectionSettings& settings);

// Mode of a detection request: -1 takes the grid from the settings.
inline constexpr int forestModeFromSettings = -1;

// The squares of forest, in collection order: pixel rows of the store from the bottom up, and
// west to east within a row. A width that is not positive, a number that is not positive in
// fixed number mode, or cells smaller than one pixel give no squares.
std::vector<VegRect> findForestSquares(const TileBitmap& bitmap, const ForestGrid& grid, const HsvBox& box);

// The covering step alone, on a mask of forest pixels: the same grid over the mask's width, so
// squares found in map data look and optimise like squares detected in the colours.
std::vector<VegRect> findForestSquares(const ForestMask& mask, const ForestGrid& grid);

// Appends one vegetation area per forest square to `vegAreas`, after those already there.
// `mode` is 0 (fixed width), 1 (fixed number) or -1 (mode, number, width and threshold from
// `settings`); the HSV box always comes from `settings`.
void detectForests(const TileBitmap& bitmap, int mode, int number, float width, float threshold,
                   const ForestDetectionSettings& settings, ObjectList& vegAreas);

// The call of the batch command line and of the view: everything from the settings. Records no
// undo step; the callers that want one push it first.
void detectForests(const TileBitmap& bitmap, const ForestDetectionSettings& settings, ObjectList& vegAreas);

} // namespace sylva
