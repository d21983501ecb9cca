#include "core/generators/vegoptimisation.h"

#include "core/generators/tilereach.h"
#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sylva {

namespace {

// The cells are grown from a hundredth of the tile up to the whole tile, never beyond.
constexpr int firstDivisions = 100;

double preciseJitter(double range) {
    return sharedRandom().next() * range * 2 / 32767 - range;
}

// Cells along one side: the side over the cell, rounded, at least one. A cell that is not
// positive cannot split anything, so the side then stays whole.
int cellsAlong(float side, float cell) {
    if (!(cell > 0.0f)) {
        return 1;
    }
    const double cells = static_cast<double>(side / cell) + 0.5;
    if (!(cells >= 1.0)) {
        return 1;
    }
    return cells >= INT_MAX ? INT_MAX : static_cast<int>(cells);
}

bool isFinite(const VegRect& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.w) && std::isfinite(v.h);
}

// Centred units of the tile and of the neighbourhood around it.
constexpr double tileLow = -0.5;
constexpr double tileHigh = 0.5;
constexpr double reachLow = neighbourhoodLow - 0.5;
constexpr double reachHigh = neighbourhoodHigh - 0.5;

bool withinNeighbourhood(const VegRect& v) {
    return v.x >= reachLow && static_cast<double>(v.x) + v.w <= reachHigh && v.y >= reachLow &&
           static_cast<double>(v.y) + v.h <= reachHigh;
}

// An area reaching beyond the neighbourhood is cut back to the tile, the only place where its
// cells matter; its numbers may be far too large to split as they are. Nothing when it misses
// the tile. The rectangle is positive.
std::optional<VegRect> cutToTile(const VegRect& v) {
    const double x0 = std::max<double>(v.x, tileLow);
    const double y0 = std::max<double>(v.y, tileLow);
    const double x1 = std::min(static_cast<double>(v.x) + v.w, tileHigh);
    const double y1 = std::min(static_cast<double>(v.y) + v.h, tileHigh);
    if (!(x1 > x0 && y1 > y0)) {
        return std::nullopt;
    }
    return VegRect{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                   static_cast<float>(y1 - y0)};
}

// What one area becomes in a pass: nothing, itself as a fresh record, or a grid of cells.
struct AreaSplit {
    enum class Kind { Nothing, Whole, Cells };
    Kind kind = Kind::Nothing;
    VegRect v;
    int nx = 1;
    int ny = 1;
    float cw = 0.0f;
    float ch = 0.0f;

    std::uint64_t areas() const {
        switch (kind) {
        case Kind::Nothing:
            return 0;
        case Kind::Whole:
            return 1;
        case Kind::Cells:
            break;
        }
        return static_cast<std::uint64_t>(nx) * static_cast<std::uint64_t>(ny);
    }
};

// `before` areas came from the pass so far.
AreaSplit planSplit(const AutogenObject& area, float cell, std::uint64_t before) {
    AreaSplit split;
    VegRect v = VegRecordFromRect(area);
    if (!isFinite(v)) {
        return split; // no ground to cover: nothing to split, nothing worth keeping
    }
    split.kind = AreaSplit::Kind::Whole;
    split.v = v;
    if (cell >= std::abs(v.w) && cell >= std::abs(v.h)) {
        return split;
    }
    // The sign convention of the veg record: a negative width carries a mirrored height.
    if (v.w < 0.0f) {
        v.x += v.w;
        v.w = -v.w;
        v.h = -v.h;
    }
    if (v.h < 0.0f) {
        v.y += v.h;
        v.h = -v.h;
    }
    if (!withinNeighbourhood(v)) {
        const std::optional<VegRect> cut = cutToTile(v);
        if (!cut) {
            split.kind = AreaSplit::Kind::Nothing;
            return split;
        }
        v = *cut;
    }
    split.v = v;
    split.nx = cellsAlong(v.w, cell);
    split.ny = cellsAlong(v.h, cell);
    // A split that would outgrow what the tile can hold keeps the area whole: nothing is lost.
    if (static_cast<std::uint64_t>(split.nx) * static_cast<std::uint64_t>(split.ny) >
        tileCellCapacity - std::min<std::uint64_t>(before, tileCellCapacity)) {
        return split;
    }
    split.kind = AreaSplit::Kind::Cells;
    split.cw = cell < v.w ? v.w / split.nx : v.w;
    split.ch = cell < v.h ? v.h / split.ny : v.h;
    return split;
}

// Makes the split's areas while the list holds fewer than `limit`. Cells past it are not made,
// but their draws are passed over, so the generator ends where making them would leave it.
void makeSplit(const AreaSplit& split, double rp, double rs, std::size_t limit, ObjectList& out) {
    if (split.kind == AreaSplit::Kind::Nothing || out.size() >= limit) {
        sharedRandom().discard(split.kind == AreaSplit::Kind::Cells ? 4 * split.areas() : 0);
        return;
    }
    if (split.kind == AreaSplit::Kind::Whole) {
        out.push_back(MakeRectVegArea(split.v));
        return;
    }
    const VegRect& v = split.v;
    for (int i = 0; i < split.ny; ++i) {
        for (int j = 0; j < split.nx; ++j) {
            if (out.size() >= limit) {
                const auto made = static_cast<std::uint64_t>(i) * split.nx + j;
                sharedRandom().discard(4 * (split.areas() - made));
                return;
            }
            // Four draws per cell, in this order: x, y, width, height.
            const double cx = j * split.cw + v.x + preciseJitter(rp);
            const double cy = i * split.ch + v.y + preciseJitter(rp);
            const double cwJittered = split.cw + preciseJitter(rs);
            const double chJittered = split.ch + preciseJitter(rs);
            out.push_back(MakeRectVegArea({static_cast<float>(cx), static_cast<float>(cy),
                                           static_cast<float>(cwJittered), static_cast<float>(chJittered)}));
        }
    }
}

struct SplitPass {
    ObjectList areas;        // as many as the limit allowed
    std::uint64_t count = 0; // as many as the pass gives
};

// A pass of fixed number mode that is bound to give too many areas is decided as soon as it
// has: `limit` stops making them, while the count and the generator go on as if it had not.
SplitPass splitPass(const ObjectList& vegAreas, float cell, double rp, double rs, std::size_t limit) {
    SplitPass pass;
    for (const AutogenObject& area : vegAreas) {
        const AreaSplit split = planSplit(area, cell, pass.count);
        pass.count += split.areas();
        makeSplit(split, rp, rs, limit, pass.areas);
    }
    return pass;
}

} // namespace

VegOptimiseOutcome optimiseVegAreas(ObjectList& vegAreas, const VegOptimiseValues& values) {
    const double rp = values.randomPos * 0.001;
    const double rs = values.randomSize * 0.001;
    const float fixedCell = atLeastSmallestCell(static_cast<float>(values.width * 0.001));
    const bool fixedNumber = values.mode == AreaMode::FixedNumber;
    // One more than the number decides that a pass gives too many.
    const std::size_t decided = values.number < 0 ? 0 : static_cast<std::size_t>(values.number) + 1;
    SplitPass pass;
    bool withinNumber = true;
    // Each pass starts again from the input, so only the last pass's jitter survives.
    for (int divisions = firstDivisions;; --divisions) {
        const float cell = fixedNumber ? 1.0f / static_cast<float>(divisions) : fixedCell;
        const bool lastChance = !fixedNumber || divisions == 1;
        pass = splitPass(vegAreas, cell, rp, rs, lastChance ? SIZE_MAX : decided);
        if (!fixedNumber) {
            break;
        }
        withinNumber = values.number >= 0 && pass.count <= static_cast<std::uint64_t>(values.number);
        if (withinNumber || divisions == 1) {
            break;
        }
    }
    vegAreas = std::move(pass.areas);
    return {static_cast<int>(vegAreas.size()), withinNumber};
}

VegOptimiseOutcome optimiseVegAreas(ObjectList& vegAreas, const AreaFillSettings& stored) {
    return optimiseVegAreas(vegAreas, vegOptimiseValues(stored));
}

VegOptimiseValues vegOptimiseValues(const AreaFillSettings& stored) {
    return {stored.type, stored.number, stored.width, stored.randomPos, stored.randomSize};
}

} // namespace sylva
