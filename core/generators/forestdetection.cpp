/*
 * Turns the colours of a tile's bitmap into square vegetation areas. Each pixel is classed as
 * forest or not by an HSV box, and the resulting mask is summed into a table, so that counting a
 * cell normally takes four lookups however large it is. A grid of cells is then scanned over the
 * table, once for a fixed cell width or repeatedly with coarser grids for a target number, and
 * cells whose forest share exceeds the threshold become areas. A detector keeps the table between
 * calls, so a changed grid alone does not read the pixels again.
 */
#include "core/generators/forestdetection.h"

#include <cstdint>
#include <optional>

namespace sylva {

namespace {

// Exact float comparison is enough, because a mismatch only costs a rebuild of the table. A box
// with a NaN bound never equals itself and is rebuilt on every call.
bool sameBox(const HsvBox& a, const HsvBox& b) {
    return a.hueMin == b.hueMin && a.hueMax == b.hueMax && a.saturationMin == b.saturationMin &&
           a.saturationMax == b.saturationMax && a.valueMin == b.valueMin && a.valueMax == b.valueMax;
}

// The colours of the bitmap read through the box, as pixelAt reads them: a picture that is not
// 24 bits per pixel, and every pixel outside it, reads black.
ForestMask forestMaskOf(const TileBitmap& bitmap, const HsvBox& box) {
    // This one answer serves pixels outside the picture and, when the bitmap is not 24 bits, every
    // pixel inside it too.
    const bool blackIsForest = box.contains(TileBitmap::rgbToHsv(0));
    ForestMask mask(bitmap.width(), bitmap.height(), blackIsForest);
    for (std::int32_t y = 0; y < mask.height(); ++y) {
        for (std::int32_t x = 0; x < mask.width(); ++x) {
            mask.setForest(x, y,
                           bitmap.bitCount() == 24 ? box.contains(TileBitmap::rgbToHsv(bitmap.pixelAt(x, y)))
                                                   : blackIsForest);
        }
    }
    return mask;
}

// The pixels one cell position reads along an axis: offset + j truncated, for j < side. The
// float sum can skip or repeat a pixel, so contiguity is checked rather than assumed.
struct CellSpan {
    // The untruncated start, kept so that cellHits can repeat the same float sums when the span is
    // not contiguous.
    float offset = 0.0f;
    std::int64_t first = 0;
    bool contiguous = true;
};

std::vector<CellSpan> cellSpans(float cell, float limit, int side) {
    std::vector<CellSpan> spans;
    // The offsets are a running sum and the limit is exclusive: 1024 pixels in 4 cells give 0, 256
    // and 512, while 768 is not below the limit of 768. The cell must be positive or the loop
    // would not end.
    for (float offset = 0.0f; offset < limit; offset += cell) {
        CellSpan span{offset, static_cast<std::int64_t>(offset), true};
        for (int j = 1; j < side && span.contiguous; ++j) {
            span.contiguous = static_cast<std::int64_t>(offset + static_cast<float>(j)) == span.first + j;
        }
        spans.push_back(span);
    }
    return spans;
}

// Uses the table only when both spans are unbroken runs inside it; otherwise counts pixel by
// pixel, where the mask also answers for positions outside the picture.
std::uint32_t cellHits(const ForestCounts& counts, const CellSpan& column, const CellSpan& row, int side) {
    if (column.contiguous && row.contiguous && counts.covers(column.first, side) &&
        counts.covers(row.first, side)) {
        return counts.count(static_cast<std::size_t>(column.first), static_cast<std::size_t>(row.first),
                            static_cast<std::size_t>(side), static_cast<std::size_t>(side));
    }
    std::uint32_t hits = 0;
    for (int j = 0; j < side; ++j) {
        for (int i = 0; i < side; ++i) {
            const auto x = static_cast<std::int64_t>(column.offset + static_cast<float>(j));
            const auto y = static_cast<std::int64_t>(row.offset + static_cast<float>(i));
            hits += counts.isForest(x, y) ? 1 : 0;
        }
    }
    return hits;
}

std::vector<VegRect> scanGrid(const ForestCounts& counts, int cellsPerSide, float threshold) {
    std::vector<VegRect> squares;
    forEachForestCell(counts, cellsPerSide, [&](const VegRect& square, float share) {
        if (share > threshold) {
            squares.push_back(square);
        }
    });
    return squares;
}

} // namespace

// A width of 10 gives 100 cells and 300 gives 3, the fraction being dropped. Writing the test as a
// negation also rejects NaN.
std::optional<int> fixedWidthCells(float width) {
    if (!(width > 0.0f)) {
        return std::nullopt;
    }
    const float cells = 1000.0f / width;
    // Widths above 1000 give less than one cell. The upper bound is 2 to the power 31, since
    // converting a float that does not fit an int is undefined.
    if (!(cells >= 1.0f) || cells >= 2147483648.0f) {
        return std::nullopt;
    }
    return static_cast<int>(cells);
}

void forEachForestCell(const ForestCounts& counts, int cellsPerSide, const ForestCellVisitor& visit) {
    const float pictureWidth = static_cast<float>(counts.mask().width());
    const float cell = pictureWidth / static_cast<float>(cellsPerSide);
    const float frac = cell / pictureWidth;
    const float limit = pictureWidth - cell;
    // Whole pixels counted along each side of a cell: 1024 pixels in 60 cells make a cell of about
    // 17.07, so 17 by 17 pixels are counted and the share is taken of 289.
    const int side = static_cast<int>(cell);
    if (side <= 0) {
        return; // cells below one pixel hold no pixels to count
    }
    const float total = static_cast<float>(side) * static_cast<float>(side);
    const std::vector<CellSpan> spans = cellSpans(cell, limit, side);
    for (const CellSpan& row : spans) {
        for (const CellSpan& column : spans) {
            // Tile coordinates run from -0.5 to 0.5, with y falling as the row offset grows. In a
            // grid of 4 cells over 1024 pixels, column 256 and row 0 give x -0.25, y 0.25 and
            // sides of 0.25.
            visit(VegRect{column.offset / pictureWidth - 0.5f, 0.5f - row.offset / pictureWidth - frac, frac,
                          frac},
                  static_cast<float>(cellHits(counts, column, row, side)) / total);
        }
    }
}

// Builds a summed table with an extra row and column of zeros, so count needs no special case at
// the edges. The members are initialised in declaration order, which side_ and sums_ rely on.
ForestCounts::ForestCounts(ForestMask mask)
    : mask_(std::move(mask)), side_(static_cast<std::size_t>(mask_.width()) + 1),
      sums_((side_ + 1) * (side_ + 1), 0) {
    for (std::size_t y = 0; y < side_; ++y) {
        std::uint32_t rowSum = 0;
        for (std::size_t x = 0; x < side_; ++x) {
            rowSum += isForest(static_cast<std::int64_t>(x), static_cast<std::int64_t>(y)) ? 1 : 0;
            // Holds the forest pixels of rows 0 to y and columns 0 to x: the total of the rows
            // above plus this row so far.
            sums_[(y + 1) * (side_ + 1) + x + 1] = sums_[y * (side_ + 1) + x + 1] + rowSum;
        }
    }
}

std::vector<VegRect> findForestSquares(const ForestMask& mask, const ForestGrid& grid) {
    if (mask.width() < 1) {
        return {};
    }
    return findForestSquares(ForestCounts(mask), grid);
}

std::vector<VegRect> findForestSquares(const ForestCounts& counts, const ForestGrid& grid) {
    const std::int32_t maskWidth = counts.mask().width();
    const float pictureWidth = static_cast<float>(maskWidth);
    if (grid.mode == ForestGridMode::FixedWidth) {
        const std::optional<int> cells = fixedWidthCells(grid.width);
        // Cells narrower than one pixel qualify nowhere.
        if (!cells || maskWidth < 1 || pictureWidth / static_cast<float>(*cells) < 1.0f) {
            return {};
        }
        return scanGrid(counts, *cells, grid.threshold);
    }
    // With no positive target every pass would be too many; the passes end with none.
    if (grid.number <= 0 || maskWidth < 1) {
        return {};
    }
    std::vector<VegRect> squares;
    // The first grid that fits wins. At one cell the limit is 0 and no position is scanned, so the
    // loop ends with an empty list at the latest.
    for (int cells = forestFirstCellsPerSide; cells >= 1; --cells) {
        squares = scanGrid(counts, cells, grid.threshold);
        if (squares.size() <= static_cast<std::size_t>(grid.number)) {
            break;
        }
    }
    return squares;
}

std::vector<VegRect> findForestSquares(const TileBitmap& bitmap, const ForestGrid& grid, const HsvBox& box) {
    if (bitmap.width() < 1) {
        return {};
    }
    return findForestSquares(forestMaskOf(bitmap, box), grid);
}

std::vector<VegRect> ForestDetector::find(const TileBitmap& bitmap, const ForestGrid& grid,
                                          const HsvBox& box) {
    if (bitmap.width() < 1) {
        return {};
    }
    // Pixels are compared by content id only, so the id must change whenever the pixels do.
    if (!counts_ || contentId_ != bitmap.contentId() || !sameBox(box_, box)) {
        counts_.reset(); // the old table goes before the new one is built
        counts_.emplace(forestMaskOf(bitmap, box));
        // The key is stored after the table is built; if building throws, counts_ stays empty and
        // the next call builds again.
        contentId_ = bitmap.contentId();
        box_ = box;
    }
    return findForestSquares(*counts_, grid);
}

ForestGrid forestGridOf(const ForestDetectionSettings& settings) {
    return ForestGrid{settings.type == AreaMode::FixedNumber ? ForestGridMode::FixedNumber
                                                             : ForestGridMode::FixedWidth,
                      settings.number, settings.width, settings.threshold};
}

// The values are matched by position, so their order must follow the fields of HsvBox; a swapped
// pair would still compile.
HsvBox forestBoxOf(const ForestDetectionSettings& settings) {
    return HsvBox{settings.hueMin,        settings.hueMax,   settings.saturationMin,
                  settings.saturationMax, settings.valueMin, settings.valueMax};
}

void detectForests(const TileBitmap& bitmap, int mode, int number, float width, float threshold,
                   const ForestDetectionSettings& settings, ObjectList& vegAreas) {
    ForestDetector detector;
    detectForests(detector, bitmap, mode, number, width, threshold, settings, vegAreas);
}

void detectForests(ForestDetector& detector, const TileBitmap& bitmap, int mode, int number, float width,
                   float threshold, const ForestDetectionSettings& settings, ObjectList& vegAreas) {
    ForestGrid grid = forestGridOf(settings);
    // Any mode other than -1 and 0 is taken as fixed number.
    if (mode != forestModeFromSettings) {
        grid = ForestGrid{mode == 0 ? ForestGridMode::FixedWidth : ForestGridMode::FixedNumber, number, width,
                          threshold};
    }
    for (const VegRect& square : detector.find(bitmap, grid, forestBoxOf(settings))) {
        vegAreas.push_back(MakeRectVegArea(square));
    }
}

void detectForests(const TileBitmap& bitmap, const ForestDetectionSettings& settings, ObjectList& vegAreas) {
    // The zeros are ignored, because this mode takes the whole grid from the settings.
    detectForests(bitmap, forestModeFromSettings, 0, 0.0f, 0.0f, settings, vegAreas);
}

} // namespace sylva
