// Forest detection: covers the wooded parts of a tile with square vegetation areas, found by
// counting the pixels of each grid cell whose colour lies in a configured HSV box.
#pragma once

#include "core/generators/forestmask.h"
#include "core/model/geometry.h"
#include "core/model/objectlist.h"
#include "core/settings/settings.h"
#include "core/tiles/tilebitmap.h"

#include <cstdint>
#include <functional>
#include <optional>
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

// The finest grid of fixed number mode, in cells per side.
inline constexpr int forestFirstCellsPerSide = 60;

// The grid and the colour box of the AutoVeg settings.
ForestGrid forestGridOf(const ForestDetectionSettings& settings);
HsvBox forestBoxOf(const ForestDetectionSettings& settings);

// Cells per side of a fixed width grid; none when the width gives no usable grid (zero,
// negative or not a number would make the scan step zero or negative and never end).
std::optional<int> fixedWidthCells(float width);

// Mode of a detection request: -1 takes the grid from the settings.
inline constexpr int forestModeFromSettings = -1;

// Forest pixels of a mask counted once, so that every pass of every grid asks only for sums.
// The table covers the square of W + 1 columns and rows that the grid can touch (the grid uses
// the width for both axes); pixels outside the mask read as the mask says.
class ForestCounts {
  public:
    explicit ForestCounts(ForestMask mask);

    const ForestMask& mask() const { return mask_; }
    bool isForest(std::int64_t x, std::int64_t y) const { return mask_.isForest(x, y); }

    bool covers(std::int64_t start, std::int64_t length) const {
        return start >= 0 && start + length <= static_cast<std::int64_t>(side_);
    }

    // Forest pixels of columns x0 .. x0 + w - 1 and rows y0 .. y0 + h - 1, all covered.
    std::uint32_t count(std::size_t x0, std::size_t y0, std::size_t w, std::size_t h) const {
        const std::size_t stride = side_ + 1;
        return sums_[(y0 + h) * stride + x0 + w] - sums_[y0 * stride + x0 + w] -
               sums_[(y0 + h) * stride + x0] + sums_[y0 * stride + x0];
    }

  private:
    ForestMask mask_;
    std::size_t side_;
    std::vector<std::uint32_t> sums_;
};

// The squares of forest, in collection order: pixel rows of the store from the bottom up, and
// west to east within a row. A width that is not positive, a number that is not positive in
// fixed number mode, or cells smaller than one pixel give no squares.
std::vector<VegRect> findForestSquares(const TileBitmap& bitmap, const ForestGrid& grid, const HsvBox& box);

// The covering step alone, on a mask of forest pixels: the same grid over the mask's width, so
// squares found in map data look and optimise like squares detected in the colours.
std::vector<VegRect> findForestSquares(const ForestMask& mask, const ForestGrid& grid);
std::vector<VegRect> findForestSquares(const ForestCounts& counts, const ForestGrid& grid);

// Every cell of one pass over a grid of `cellsPerSide` cells, in collection order, with its
// forest share as the threshold is compared with it (a square is found where share > threshold).
// The last position of each axis is scanned only when the running float sum of offsets stays
// below W - cell; cells below one pixel are not visited.
using ForestCellVisitor = std::function<void(const VegRect& square, float share)>;
void forEachForestCell(const ForestCounts& counts, int cellsPerSide, const ForestCellVisitor& visit);

// Detection that keeps its classified pixels and their table between calls: a call with the
// same pixels and the same colour box only scans the grid again, with the same squares as a
// fresh detection. The preview of a moving slider calls it on every step.
class ForestDetector {
  public:
    std::vector<VegRect> find(const TileBitmap& bitmap, const ForestGrid& grid, const HsvBox& box);

  private:
    std::uint64_t contentId_ = 0;
    HsvBox box_;
    std::optional<ForestCounts> counts_;
};

// Appends one vegetation area per forest square to `vegAreas`, after those already there.
// `mode` is 0 (fixed width), 1 (fixed number) or -1 (mode, number, width and threshold from
// `settings`); the HSV box always comes from `settings`.
void detectForests(const TileBitmap& bitmap, int mode, int number, float width, float threshold,
                   const ForestDetectionSettings& settings, ObjectList& vegAreas);
// The same through a detector that keeps its work between calls.
void detectForests(ForestDetector& detector, const TileBitmap& bitmap, int mode, int number, float width,
                   float threshold, const ForestDetectionSettings& settings, ObjectList& vegAreas);

// The call of the batch command line and of the view: everything from the settings. Records no
// undo step; the callers that want one push it first.
void detectForests(const TileBitmap& bitmap, const ForestDetectionSettings& settings, ObjectList& vegAreas);

} // namespace sylva
