/*
 * Searches for detection values by scoring trial values against the drawn vegetation areas. The
 * areas are painted into a pixel mask with a table of sums, and the bitmap's colours are turned
 * once into integer codes, so a trial needs neither repainting nor colour conversion. A histogram
 * search gives a first colour box, a grid search gives its threshold and cells, and coordinate
 * descent then moves the bounds until a round brings no gain. The examples must be built before
 * the learner, which keeps a reference to them. The reported score is measured afresh on the
 * squares that the detection itself returns.
 */
#include "core/generators/forestlearning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace sylva {

namespace {

// Bounds are searched in thousandths: bound k is k / 1000 as a float, for k = 0 .. 1000.
constexpr int boundSteps = 1000;
// Thresholds are whole hundredths 0 .. 99, which also serve as indices into the arrays of a tally.
constexpr int thresholdSteps = 100;
// A fixed width grid is learned among these many cells per side at most.
constexpr int mostCellsPerSide = 300;

float boundValue(int k) {
    return static_cast<float>(k) / static_cast<float>(boundSteps);
}

float thresholdValue(int percent) {
    // The product is formed in double and rounded once to float, so percent 65 gives the float
    // nearest to 0.65.
    return static_cast<float>(percent * 0.01);
}

// A channel value as a code that the bounds compare exactly as the float comparisons of the
// detection do: 2 (j + 1) when the value equals bound j, 2 (j + 1) + 1 when it lies strictly
// between bound j and bound j + 1 (j = -1 below bound 0). Then value >= bound k exactly when
// code >= 2 (k + 1), and value <= bound k exactly when code <= 2 (k + 1).
std::uint16_t codeOf(float value) {
    // The product is only a first guess, since bound k is a rounded float and need not sit exactly
    // at k thousandths. The two loops below move j until bound j <= value < bound j + 1 holds for
    // the floats themselves.
    int j = static_cast<int>(std::floor(static_cast<double>(value) * boundSteps));
    j = std::clamp(j, -1, boundSteps);
    while (j >= 0 && boundValue(j) > value) {
        --j;
    }
    while (j < boundSteps && boundValue(j + 1) <= value) {
        ++j;
    }
    const bool exact = j >= 0 && boundValue(j) == value;
    // Example: 0.5 equals bound 500 and gets code 1002, which is lowCode(500), so it passes as
    // both low and high bound. 0.5004 gets 1003, which is above bound 500 but still below
    // lowCode(501) = 1004.
    return static_cast<std::uint16_t>(2 * (j + 1) + (exact ? 0 : 1));
}

int lowCode(int k) {
    return 2 * (k + 1);
}

// The largest code is 2003, for a value above bound 1000, so 2004 entries hold every code from 0.
constexpr int codeCount = 2 * (boundSteps + 1) + 2;

// The box as bound indices: hue, saturation, value, each low and high.
struct BoundBox {
    // Channel c has its low bound at index 2c and its high bound at 2c + 1. The default spans
    // bounds 0 to 1000 in all three channels.
    std::array<int, 6> k{0, boundSteps, 0, boundSteps, 0, boundSteps};

    HsvBox box() const {
        return HsvBox{boundValue(k[0]), boundValue(k[1]), boundValue(k[2]),
                      boundValue(k[3]), boundValue(k[4]), boundValue(k[5])};
    }
    bool valid() const {
        // Low may equal high, which admits a single value. Hue is held to low <= high as well, so
        // a box cannot wrap round the end of the hue scale.
        return k[0] <= k[1] && k[2] <= k[3] && k[4] <= k[5] &&
               std::all_of(k.begin(), k.end(), [](int b) { return b >= 0 && b <= boundSteps; });
    }
    bool channelHolds(int channel, std::uint16_t code) const {
        // Both ends are inclusive. The comparison of integers gives the same answer as comparing
        // the floats, by the way codeOf numbers them.
        return lowCode(k[2 * channel]) <= code && code <= lowCode(k[2 * channel + 1]);
    }
};

// Columns x0 .. x1 - 1 and store rows y0 .. y1 - 1.
struct PixelBox {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    PixelBox clippedTo(const PixelBox& o) const {
        PixelBox b{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
        // Boxes that share no pixel would get negative lengths here, and two negative lengths
        // multiply to a positive size. Raising the end to the start makes size() return 0.
        b.x1 = std::max(b.x1, b.x0);
        b.y1 = std::max(b.y1, b.y0);
        return b;
    }
    std::int64_t size() const { return (x1 - x0) * (y1 - y0); }
};

// A pixel belongs to a shape when its centre does, the shape taken half open: the first pixel
// at or after a coordinate is the one whose centre is not before it.
std::int64_t firstPixelFrom(double coordinate) {
    // Pixel n has its centre at n + 0.5. Coordinate 2.5 gives pixel 2 and 2.6 gives pixel 3, so
    // two shapes that meet at a coordinate share no pixel and leave none out.
    return static_cast<std::int64_t>(std::ceil(coordinate - 0.5));
}

// Tile coordinates to the pixel grid: x eastwards from the west edge, y as store rows; the
// detection measures both axes in picture widths.
double columnOf(float tileX, std::int32_t width) {
    return static_cast<double>(tileX) * width;
}
double rowOf(float tileY, std::int32_t width) {
    // The axis is turned over: tile y 1 falls on row 0 and tile y 0 on row `width`. The scale is
    // the width even when the bitmap's height differs, so the height serves merely to clip.
    return (1.0 - static_cast<double>(tileY)) * width;
}

// Takes the bounding box of the corners, in whatever order they come. That is exact for a
// rectangle parallel to the axes; a turned area has to go through rasterise instead.
PixelBox pixelBoxOf(const AutogenObject& rect, std::int32_t width) {
    double u0 = columnOf(rect.corners[0].x, width), u1 = u0, w0 = rowOf(rect.corners[0].y, width), w1 = w0;
    for (const TilePoint& p : rect.corners) {
        u0 = std::min(u0, columnOf(p.x, width));
        u1 = std::max(u1, columnOf(p.x, width));
        w0 = std::min(w0, rowOf(p.y, width));
        w1 = std::max(w1, rowOf(p.y, width));
    }
    return PixelBox{firstPixelFrom(u0), firstPixelFrom(w0), firstPixelFrom(u1), firstPixelFrom(w1)};
}

// Fills the pixels whose centres lie inside the area's outline (even-odd over its four edges).
void rasterise(const AutogenObject& area, std::int32_t width, std::int32_t height,
               std::vector<std::uint8_t>& mask) {
    std::array<double, 4> u{}, w{};
    for (std::size_t i = 0; i < 4; ++i) {
        u[i] = columnOf(area.corners[i].x, width);
        w[i] = rowOf(area.corners[i].y, width);
    }
    const double top = *std::min_element(w.begin(), w.end());
    const double bottom = *std::max_element(w.begin(), w.end());
    const std::int64_t firstRow = std::max<std::int64_t>(0, firstPixelFrom(top));
    const std::int64_t endRow = std::min<std::int64_t>(height, firstPixelFrom(bottom));
    for (std::int64_t row = firstRow; row < endRow; ++row) {
        const double centre = static_cast<double>(row) + 0.5;
        std::array<double, 4> crossings{};
        std::size_t count = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t j = (i + 1) % 4;
            // An edge counts when the row centre lies in its half open span. A corner lying
            // exactly on the centre is thus counted once where the outline passes through and
            // twice or not at all at a tip, which keeps the number of crossings even. Level edges
            // drop out, so the division below has no zero divisor.
            if ((w[i] <= centre && centre < w[j]) || (w[j] <= centre && centre < w[i])) {
                crossings[count++] = u[i] + (centre - w[i]) * (u[j] - u[i]) / (w[j] - w[i]);
            }
        }
        for (std::size_t i = 1; i < count; ++i) { // at most four: an insertion sort
            for (std::size_t j = i; j > 0 && crossings[j] < crossings[j - 1]; --j) {
                std::swap(crossings[j], crossings[j - 1]);
            }
        }
        // Sorted crossings pair up as entry and exit. An outline that crosses itself can give four
        // of them, and the stretch between the second and third stays unfilled.
        for (std::size_t c = 0; c + 1 < count; c += 2) {
            const std::int64_t from = std::max<std::int64_t>(0, firstPixelFrom(crossings[c]));
            const std::int64_t to = std::min<std::int64_t>(width, firstPixelFrom(crossings[c + 1]));
            for (std::int64_t x = from; x < to; ++x) {
                // Pixels are set and not cleared here, so areas that overlap merge and a shared
                // pixel counts once.
                mask[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)] = 1;
            }
        }
    }
}

// The example areas inside the done area, with a table of sums for counting them in boxes.
class Examples {
  public:
    Examples(const TileBitmap& bitmap, const ObjectList& vegAreas, const std::optional<VegRect>& doneArea)
        : width_(bitmap.width()), height_(bitmap.height()),
          mask_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
          sums_((static_cast<std::size_t>(width_) + 1) * (static_cast<std::size_t>(height_) + 1), 0) {
        known_ = PixelBox{0, 0, width_, height_};
        if (doneArea) {
            // The done area is turned into pixels the same way as the detected squares in
            // overlap(), so a shared edge is rounded alike for both.
            known_ = pixelBoxOf(MakeRectVegArea(*doneArea), width_).clippedTo(known_);
        }
        for (const AutogenObject& area : vegAreas) {
            rasterise(area, width_, height_, mask_);
        }
        const std::size_t stride = static_cast<std::size_t>(width_) + 1;
        for (std::int64_t y = 0; y < height_; ++y) {
            std::uint32_t rowSum = 0;
            for (std::int64_t x = 0; x < width_; ++x) {
                const bool inside = x >= known_.x0 && x < known_.x1 && y >= known_.y0 && y < known_.y1;
                if (!inside) {
                    // Forest drawn outside the done area is erased before it is summed, so it
                    // enters neither forestPixels_ nor any later count.
                    mask_[index(x, y)] = 0;
                }
                rowSum += mask_[index(x, y)];
                // Entry (x + 1, y + 1) holds the example pixels in columns 0 .. x and rows 0 .. y:
                // the entry for the rows before, plus this row's running sum.
                sums_[static_cast<std::size_t>(y + 1) * stride + static_cast<std::size_t>(x + 1)] =
                    sums_[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x + 1)] + rowSum;
            }
        }
        forestPixels_ = count(known_);
    }

    const PixelBox& known() const { return known_; }
    std::int64_t forestPixels() const { return forestPixels_; }
    bool isForest(std::int64_t x, std::int64_t y) const { return mask_[index(x, y)] != 0; }

    // Example pixels in a box already clipped to the known pixels.
    std::int64_t count(const PixelBox& b) const {
        const std::size_t stride = static_cast<std::size_t>(width_) + 1;
        const auto at = [&](std::int64_t x, std::int64_t y) {
            return static_cast<std::int64_t>(
                sums_[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)]);
        };
        // Four lookups whatever the size of the box. For columns 2 .. 4 and rows 1 .. 3 the box is
        // (2, 1, 5, 4), and the result is at(5, 4) - at(2, 4) - at(5, 1) + at(2, 1).
        return at(b.x1, b.y1) - at(b.x0, b.y1) - at(b.x1, b.y0) + at(b.x0, b.y0);
    }

    // What one detected square adds: example pixels it covers, known pixels it covers.
    std::pair<std::int64_t, std::int64_t> overlap(const VegRect& square) const {
        const PixelBox b = pixelBoxOf(MakeRectVegArea(square), width_).clippedTo(known_);
        return {count(b), b.size()};
    }

    double score(std::int64_t intersection, std::int64_t detected) const {
        // Pixels in both sets would be counted twice, so they are taken off once. With 100 example
        // pixels, 80 detected and 60 in common the union is 120 and the score 0.5.
        const std::int64_t united = forestPixels_ + detected - intersection;
        return united > 0 ? static_cast<double>(intersection) / static_cast<double>(united) : 0.0;
    }

  private:
    std::size_t index(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    std::int32_t width_;
    std::int32_t height_;
    PixelBox known_;
    std::vector<std::uint8_t> mask_;
    std::vector<std::uint32_t> sums_;
    std::int64_t forestPixels_ = 0;
};

// One complete set of values with the score it reached. The starting score of -1 lies below every
// real score, so the first grid or threshold tried is accepted even when it scores 0.
struct Candidate {
    BoundBox bounds;
    int cellsPerSide = 0; // fixed width only
    int thresholdPercent = 65;
    double score = -1.0;
};

// Holds the search state for one tile. The bitmap, the examples and the progress function are kept
// by reference and must outlive the learner; the grid is a copy.
class Learner {
  public:
    Learner(const TileBitmap& bitmap, const Examples& examples, const ForestGrid& grid,
            const ForestLearningProgress& progress)
        : bitmap_(bitmap), examples_(examples), grid_(grid), progress_(progress) {
        const std::size_t pixels =
            static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height());
        for (auto& codes : codes_) {
            codes.resize(pixels);
        }
        std::size_t i = 0;
        for (std::int32_t y = 0; y < bitmap.height(); ++y) {
            for (std::int32_t x = 0; x < bitmap.width(); ++x, ++i) {
                // Colours are converted once here. Every later trial compares the stored codes,
                // which matters because the descent classifies the whole bitmap again for each
                // trial box.
                const Hsv hsv = TileBitmap::rgbToHsv(bitmap.pixelAt(x, y));
                codes_[0][i] = codeOf(hsv.h);
                codes_[1][i] = codeOf(hsv.s);
                codes_[2][i] = codeOf(hsv.v);
            }
        }
        black_ = TileBitmap::rgbToHsv(0);
    }

    bool cancelled() const { return cancelled_; }

    std::optional<Candidate> run() {
        Candidate best;
        best.bounds = boxFromHistograms();
        // Rounding is needed because the float 0.65 times 100 comes out just below 65, and cutting
        // it off would give 64.
        best.thresholdPercent = static_cast<int>(std::lround(static_cast<double>(grid_.threshold) * 100.0));
        best.thresholdPercent = std::clamp(best.thresholdPercent, 0, thresholdSteps - 1);
        best.cellsPerSide = fixedWidthCells(grid_.width).value_or(100);
        if (!report(0.3)) {
            return std::nullopt;
        }
        const ForestCounts start = countsOf(best.bounds);
        if (grid_.mode == ForestGridMode::FixedWidth) {
            // The colour mask does not depend on the grid, so the same counts serve all cell
            // numbers here and the threshold search below.
            bestCells(start, best);
        }
        bestThreshold(start, best);
        double before = -1.0;
        int round = 0;
        // A further round runs only after the last one raised the score. Accepted changes strictly
        // raise it and the values are finite in number, so the loop ends.
        while (best.score > before) {
            before = best.score;
            if (!descend(best, round++)) {
                return std::nullopt;
            }
            if (grid_.mode == ForestGridMode::FixedWidth) {
                const ForestCounts counts = countsOf(best.bounds);
                // The moved bounds may suit another cell number. A new one is taken only if it
                // scores strictly higher, so the gain from descend cannot be lost.
                bestCells(counts, best);
            }
        }
        return best;
    }

    ForestGrid gridOf(const Candidate& c) const {
        // Starts from the requested grid, so its mode and number pass through unchanged; in fixed
        // number mode its width does too.
        ForestGrid grid = grid_;
        grid.threshold = thresholdValue(c.thresholdPercent);
        if (grid.mode == ForestGridMode::FixedWidth) {
            grid.width = widthFor(c.cellsPerSide);
        }
        return grid;
    }

  private:
    bool report(double done) {
        if (progress_ && !progress_(std::min(done, 1.0))) {
            // An answer of false is remembered, and later reports return false even if the
            // function would agree again. An empty function means the search cannot be cancelled.
            cancelled_ = true;
        }
        return !cancelled_;
    }

    // The width whose grid has exactly `cells` cells per side, as the detection computes it.
    static float widthFor(int cells) {
        // Division in single precision can land just beside the width at which the cell number
        // changes. The loops step one float at a time, narrower for more cells and wider for
        // fewer, until fixedWidthCells returns the number that was scored.
        float width = 1000.0f / static_cast<float>(cells);
        while (fixedWidthCells(width).value_or(0) < cells) {
            width = std::nextafter(width, 0.0f);
        }
        while (fixedWidthCells(width).value_or(0) > cells) {
            width = std::nextafter(width, 2000.0f);
        }
        return width;
    }

    // Per channel in turn, the interval of bounds that best separates example pixels from the
    // other known pixels among those the other two channels admit, until no channel improves.
    BoundBox boxFromHistograms() const {
        BoundBox bounds;
        const PixelBox& known = examples_.known();
        // Shared by all three channels, so an interval replaces the current one only when it beats
        // the best box found so far.
        double best = -1.0;
        for (bool improved = true; improved;) {
            improved = false;
            for (int channel = 0; channel < 3; ++channel) {
                std::vector<std::int64_t> forest(codeCount + 1, 0), other(codeCount + 1, 0);
                for (std::int64_t y = known.y0; y < known.y1; ++y) {
                    for (std::int64_t x = known.x0; x < known.x1; ++x) {
                        const std::size_t i =
                            static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap_.width()) +
                            static_cast<std::size_t>(x);
                        // A pixel that another channel already rejects cannot be won by this one,
                        // so it stays out of the histograms. If it is an example pixel it still
                        // counts as missed, because score() works with all example pixels.
                        if (!admitsOthers(bounds, channel, i)) {
                            continue;
                        }
                        (examples_.isForest(x, y)
                             ? forest
                             : other)[codes_[static_cast<std::size_t>(channel)][i] + 1u]++;
                    }
                }
                // Counts were stored one place up, at code + 1, so after summing, entry n holds
                // the pixels with codes below n.
                std::partial_sum(forest.begin(), forest.end(), forest.begin());
                std::partial_sum(other.begin(), other.end(), other.begin());
                // Pixels with codes lowCode(lo) .. lowCode(hi): sums at lowCode(hi) + 1 minus lowCode(lo).
                for (int lo = 0; lo <= boundSteps; ++lo) {
                    // All 501501 pairs with lo <= hi are tried, at a few lookups each, so the cost
                    // of this part does not grow with the bitmap.
                    for (int hi = lo; hi <= boundSteps; ++hi) {
                        const auto inside = [&](const std::vector<std::int64_t>& cumulative) {
                            return cumulative[static_cast<std::size_t>(lowCode(hi) + 1)] -
                                   cumulative[static_cast<std::size_t>(lowCode(lo))];
                        };
                        const double score = examples_.score(inside(forest), inside(forest) + inside(other));
                        // The margin keeps rounding differences from passing as gains, and among
                        // equal intervals the first one found stays.
                        if (score > best + 1e-12) {
                            best = score;
                            bounds.k[static_cast<std::size_t>(2 * channel)] = lo;
                            bounds.k[static_cast<std::size_t>(2 * channel + 1)] = hi;
                            improved = true;
                        }
                    }
                }
            }
        }
        return bounds;
    }

    bool admitsOthers(const BoundBox& bounds, int channel, std::size_t i) const {
        for (int other = 0; other < 3; ++other) {
            if (other != channel && !bounds.channelHolds(other, codes_[static_cast<std::size_t>(other)][i])) {
                return false;
            }
        }
        return true;
    }

    ForestCounts countsOf(const BoundBox& bounds) const {
        // Squares may reach past the bitmap, where the mask answers with this flag: forest if the
        // trial box admits black, otherwise not.
        ForestMask mask(bitmap_.width(), bitmap_.height(), bounds.box().contains(black_));
        std::size_t i = 0;
        for (std::int32_t y = 0; y < bitmap_.height(); ++y) {
            for (std::int32_t x = 0; x < bitmap_.width(); ++x, ++i) {
                mask.setForest(x, y,
                               bounds.channelHolds(0, codes_[0][i]) && bounds.channelHolds(1, codes_[1][i]) &&
                                   bounds.channelHolds(2, codes_[2][i]));
            }
        }
        return ForestCounts(std::move(mask));
    }

    // The best threshold for the candidate's box and grid, every hundredth tried.
    void bestThreshold(const ForestCounts& counts, Candidate& c) const {
        if (grid_.mode == ForestGridMode::FixedWidth) {
            // With a fixed width the grid is given, so one tally answers for all thresholds.
            const auto [percent, score] = bestOf(tally(counts, c.cellsPerSide));
            c.thresholdPercent = percent;
            c.score = score;
            return;
        }
        // Fixed number: each threshold takes the first grid, from the finest down, whose
        // squares are few enough; one pass per grid serves every threshold.
        std::array<bool, thresholdSteps> settled{};
        std::array<double, thresholdSteps> scores{};
        int open = thresholdSteps;
        for (int cells = forestFirstCellsPerSide; cells >= 1 && open > 0; --cells) {
            const Tally t = tally(counts, cells);
            for (std::size_t p = 0; p < thresholdSteps; ++p) {
                // With a limit of 50, a threshold that yields 80 squares on one grid stays open,
                // and settles on the next coarser one if that yields 45. A limit of zero or less
                // settles everything at once with score 0.
                if (!settled[p] && (grid_.number <= 0 || t.squares[p] <= grid_.number)) {
                    settled[p] = true;
                    scores[p] = grid_.number <= 0 ? 0.0 : examples_.score(t.intersection[p], t.size[p]);
                    --open;
                }
            }
        }
        // A trial arrives with the score of the candidate it was copied from. That must not
        // compete with the scores of the new box, so it is reset first.
        c.score = -1.0;
        for (std::size_t p = 0; p < thresholdSteps; ++p) {
            if (scores[p] > c.score) {
                c.score = scores[p];
                c.thresholdPercent = static_cast<int>(p);
            }
        }
    }

    // For each threshold: the squares one pass finds, the example pixels and known pixels they cover.
    struct Tally {
        std::array<std::int64_t, thresholdSteps> squares{}, intersection{}, size{};
    };

    // One pass gives every threshold's squares: a cell counts for each threshold below its share.
    Tally tally(const ForestCounts& counts, int cells) const {
        Tally t;
        forEachForestCell(counts, cells, [&](const VegRect& square, float share) {
            // Thresholds 0 .. passes - 1 lie below the share.
            int passes = std::clamp(static_cast<int>(std::ceil(static_cast<double>(share) * thresholdSteps)),
                                    0, thresholdSteps);
            // Scaling and rounding up may miss by one. The float nearest to 0.07 lies slightly
            // above it, so ceil gives 8, yet it does not exceed threshold 7, and the loop corrects
            // passes to 7.
            while (passes > 0 && !(share > thresholdValue(passes - 1))) {
                --passes;
            }
            while (passes < thresholdSteps && share > thresholdValue(passes)) {
                ++passes;
            }
            // A share of zero exceeds no threshold, not even 0, so such a cell is left out
            // entirely.
            if (passes > 0) {
                const auto [covered, size] = examples_.overlap(square);
                // The cell is entered at its highest threshold only. The loop after the pass adds
                // each entry to the one below, so a share of 0.655, entered at 65, ends up in
                // thresholds 0 .. 65.
                const auto last = static_cast<std::size_t>(passes - 1);
                t.squares[last] += 1;
                t.intersection[last] += covered;
                t.size[last] += size;
            }
        });
        for (std::size_t p = thresholdSteps - 1; p > 0; --p) {
            t.squares[p - 1] += t.squares[p];
            t.intersection[p - 1] += t.intersection[p];
            t.size[p - 1] += t.size[p];
        }
        return t;
    }

    // The threshold with the best score, the lowest among equals.
    std::pair<int, double> bestOf(const Tally& t) const {
        std::pair<int, double> best{0, -1.0};
        for (std::size_t p = 0; p < thresholdSteps; ++p) {
            const double score = examples_.score(t.intersection[p], t.size[p]);
            // Strictly greater, which is what leaves the lowest threshold in place when several
            // score the same.
            if (score > best.second) {
                best = {static_cast<int>(p), score};
            }
        }
        return best;
    }

    void bestCells(const ForestCounts& counts, Candidate& c) const {
        // More cells than pixel columns would make cells narrower than a pixel.
        const int most = std::min<int>(mostCellsPerSide, bitmap_.width());
        for (int cells = 1; cells <= most; ++cells) {
            const auto [percent, score] = bestOf(tally(counts, cells));
            if (score > c.score) {
                // Cells, threshold and score are replaced together, since the threshold was chosen
                // for exactly this grid; the bounds stay.
                c = Candidate{c.bounds, cells, percent, score};
            }
        }
    }

    // Coordinate descent on the six bounds with the real detection: each bound moves by a step
    // while that improves the score; then the step halves, down to one thousandth.
    bool descend(Candidate& best, int round) {
        const std::array<int, 5> steps{16, 8, 4, 2, 1};
        for (std::size_t s = 0; s < steps.size(); ++s) {
            for (bool improved = true; improved;) {
                improved = false;
                for (std::size_t bound = 0; bound < 6; ++bound) {
                    for (const int direction : {-1, 1}) {
                        Candidate trial = best;
                        // Example: a low bound at 10 moved down by 16 would be -6 and is skipped,
                        // but the later step of 8 can still take it to 2.
                        trial.bounds.k[bound] += direction * steps[s];
                        if (!trial.bounds.valid()) {
                            continue;
                        }
                        const ForestCounts counts = countsOf(trial.bounds);
                        bestThreshold(counts, trial);
                        if (trial.score > best.score + 1e-12) {
                            // An accepted move is the starting point for the very next trial, not
                            // just for the next sweep over the bounds.
                            best = trial;
                            improved = true;
                        }
                        // The number of rounds is not known beforehand, so each round covers half
                        // of what remains: round 0 ends at 0.65 and round 1 at 0.825.
                        if (!report(0.3 +
                                    0.7 * (1.0 - std::pow(0.5, round + static_cast<double>(s + 1) / 5.0)))) {
                            return false;
                        }
                    }
                }
            }
        }
        return true;
    }

    const TileBitmap& bitmap_;
    const Examples& examples_;
    ForestGrid grid_;
    const ForestLearningProgress& progress_;
    // Hue, saturation and value codes, row by row in the bitmap's order, so index y * width + x
    // matches the mask of the examples.
    std::array<std::vector<std::uint16_t>, 3> codes_;
    Hsv black_;
    bool cancelled_ = false;
};

bool anyInside(const Examples& examples) {
    // Counts pixel centres, so an area too small to hold one is treated like an area outside the
    // done area.
    return examples.forestPixels() > 0;
}

} // namespace

// The outcome is not looked at, so the caller has to check for Learned first. In fixed number mode
// the stored width is left as it was.
void storeForestLearning(ForestDetectionSettings& settings, const ForestLearning& learned) {
    settings.hueMin = learned.box.hueMin;
    settings.hueMax = learned.box.hueMax;
    settings.saturationMin = learned.box.saturationMin;
    settings.saturationMax = learned.box.saturationMax;
    settings.valueMin = learned.box.valueMin;
    settings.valueMax = learned.box.valueMax;
    settings.threshold = learned.grid.threshold;
    if (learned.grid.mode == ForestGridMode::FixedWidth) {
        settings.width = learned.grid.width;
    }
}

int forestScorePercent(double score) {
    // 0.29 * 100 is slightly below 29 in double precision; the small addition stops floor from
    // turning it into 28. A score of 0.999 still gives 99.
    return static_cast<int>(std::floor(std::clamp(score, 0.0, 1.0) * 100.0 + 1e-9));
}

double forestAgreement(const TileBitmap& bitmap, const ObjectList& vegAreas,
                       const std::vector<VegRect>& squares, const std::optional<VegRect>& doneArea) {
    const Examples examples(bitmap, vegAreas, doneArea);
    ObjectList detected;
    for (const VegRect& square : squares) {
        detected.push_back(MakeRectVegArea(square));
    }
    // The squares are painted into a mask of their own, so a pixel under two squares counts once
    // here, whereas a tally adds up the squares one by one.
    const Examples found(bitmap, detected, doneArea);
    const PixelBox& known = examples.known();
    std::int64_t intersection = 0, detectedPixels = 0;
    for (std::int64_t y = known.y0; y < known.y1; ++y) {
        for (std::int64_t x = known.x0; x < known.x1; ++x) {
            if (found.isForest(x, y)) {
                ++detectedPixels;
                intersection += examples.isForest(x, y) ? 1 : 0;
            }
        }
    }
    return examples.score(intersection, detectedPixels);
}

ForestLearning learnForestDetection(const TileBitmap& bitmap, const ObjectList& vegAreas,
                                    const ForestLearningRequest& request, Messages& messages,
                                    const ForestLearningProgress& progress) {
    ForestLearning result;
    // The result starts out as Refused, so the early returns need only show their message.
    if (!bitmap.isLoaded() || bitmap.bitCount() != 24 || bitmap.width() < 1 || bitmap.height() < 1) {
        messages.showError("Forest colours can only be learned from a tile with a 24-bit bitmap.");
        return result;
    }
    if (vegAreas.empty()) {
        messages.showError("This tile has no vegetation areas to learn the forest colours from.");
        return result;
    }
    const Examples examples(bitmap, vegAreas, request.doneArea);
    if (!anyInside(examples)) {
        messages.showError("None of this tile's vegetation areas lies inside the finished part of the tile.");
        return result;
    }
    Learner learner(bitmap, examples, request.grid, progress);
    const std::optional<Candidate> best = learner.run();
    if (!best) {
        result.outcome = ForestLearning::Outcome::Cancelled;
        return result;
    }
    result.outcome = ForestLearning::Outcome::Learned;
    result.box = best->bounds.box();
    result.grid = learner.gridOf(*best);
    // Detection runs once more with the final values, so the score belongs to the squares the user
    // will get and not to the tally of the search.
    result.score = forestAgreement(bitmap, vegAreas, findForestSquares(bitmap, result.grid, result.box),
                                   request.doneArea);
    if (progress) {
        // The work is finished, so the answer is ignored and can no longer cancel.
        progress(1.0);
    }
    return result;
}

} // namespace sylva
