#include "core/generators/vegoptimisation.h"

#include "core/generators/tilereach.h"
#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"

#include <algorithm>
#include <climits>
#include <cmath>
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

void splitArea(const AutogenObject& area, float cell, double rp, double rs, ObjectList& out) {
    VegRect v = VegRecordFromRect(area);
    if (!isFinite(v)) {
        return; // no ground to cover: nothing to split, nothing worth keeping
    }
    if (cell >= std::abs(v.w) && cell >= std::abs(v.h)) {
        out.push_back(MakeRectVegArea(v));
        return;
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
            return;
        }
        v = *cut;
    }
    const int nx = cellsAlong(v.w, cell);
    const int ny = cellsAlong(v.h, cell);
    const float cw = cell < v.w ? v.w / nx : v.w;
    const float ch = cell < v.h ? v.h / ny : v.h;
    for (int i = 0; i < ny; ++i) {
        for (int j = 0; j < nx; ++j) {
            // Four draws per cell, in this order: x, y, width, height.
            const double cx = j * cw + v.x + preciseJitter(rp);
            const double cy = i * ch + v.y + preciseJitter(rp);
            const double cwJittered = cw + preciseJitter(rs);
            const double chJittered = ch + preciseJitter(rs);
            out.push_back(MakeRectVegArea({static_cast<float>(cx), static_cast<float>(cy),
                                           static_cast<float>(cwJittered), static_cast<float>(chJittered)}));
        }
    }
}

ObjectList splitPass(const ObjectList& vegAreas, float cell, double rp, double rs) {
    ObjectList collected;
    for (const AutogenObject& area : vegAreas) {
        splitArea(area, cell, rp, rs, collected);
    }
    return collected;
}

} // namespace

VegOptimiseOutcome optimiseVegAreas(ObjectList& vegAreas, const VegOptimiseValues& values) {
    const double rp = values.randomPos * 0.001;
    const double rs = values.randomSize * 0.001;
    const float fixedCell = atLeastSmallestCell(static_cast<float>(values.width * 0.001));
    ObjectList collected;
    bool withinNumber = true;
    // Each pass starts again from the input, so only the last pass's jitter survives.
    for (int divisions = firstDivisions;; --divisions) {
        const bool fixedNumber = values.mode == AreaMode::FixedNumber;
        const float cell = fixedNumber ? 1.0f / static_cast<float>(divisions) : fixedCell;
        collected = splitPass(vegAreas, cell, rp, rs);
        if (!fixedNumber) {
            break;
        }
        withinNumber = static_cast<long long>(collected.size()) <= values.number;
        if (withinNumber || divisions == 1) {
            break;
        }
    }
    vegAreas = std::move(collected);
    return {static_cast<int>(vegAreas.size()), withinNumber};
}

VegOptimiseOutcome optimiseVegAreas(AutogenTile& tile, const VegOptimiseValues& values) {
    return optimiseVegAreas(tile.vegAreas, values);
}

VegOptimiseOutcome optimiseVegAreas(AutogenTile& tile) {
    return optimiseVegAreas(tile.vegAreas, vegOptimiseValues(tile.settings.vegOptimise));
}

VegOptimiseValues vegOptimiseValues(const AreaFillSettings& stored) {
    return {stored.type, stored.number, stored.width, stored.randomPos, stored.randomSize};
}

} // namespace sylva
