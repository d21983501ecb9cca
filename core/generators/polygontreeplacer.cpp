#include "core/generators/polygontreeplacer.h"

#include "core/generators/tilereach.h"
#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace sylva {

namespace {

constexpr int firstRowCount = 60;

// Metres to tile units, rounded once to single precision like every stored size.
float metresToTile(float metres) {
    return static_cast<float>(metres * 0.001);
}

int roundedCount(float length, float step) {
    if (!(step > 0.0f)) {
        return 0;
    }
    const double count = static_cast<double>(length / step) + 0.5;
    if (!(count >= 1.0)) {
        return 0;
    }
    return count >= INT_MAX ? INT_MAX : static_cast<int>(count);
}

// Where an edge crosses a scan line, held to the neighbourhood: a stretch reaching farther
// covers nothing more that can matter. Vertices far apart can overflow single precision; the
// crossing is then found in double precision.
float crossingAt(const TilePoint& a, const TilePoint& b, float scanY) {
    const float x = a.x + (scanY - a.y) * ((b.x - a.x) / (b.y - a.y));
    if (std::isfinite(x)) {
        return std::clamp(x, neighbourhoodLow, neighbourhoodHigh);
    }
    const double precise = a.x + (static_cast<double>(scanY) - a.y) *
                                     ((static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y));
    return static_cast<float>(std::clamp<double>(precise, neighbourhoodLow, neighbourhoodHigh));
}

// An edge counts from its start point up to, but not including, its end point, so a vertex
// where the outline passes straight through is crossed once.
std::vector<float> crossingsAt(std::span<const TilePoint> polygon, float scanY) {
    std::vector<float> crossings;
    for (std::size_t j = 0; j + 1 < polygon.size(); ++j) {
        const TilePoint& a = polygon[j];
        const TilePoint& b = polygon[j + 1];
        if ((a.y <= scanY && scanY < b.y) || (b.y < scanY && scanY <= a.y)) {
            crossings.push_back(crossingAt(a, b, scanY));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

struct RowPass {
    AreaMode mode;
    float fixedWidth; // g, tile units
    float rp;
    float rs;
    // How far from the tile a cell may stand and still be jittered onto it, tile units.
    float reach;
    // No more areas are made once the list holds this many: the tile is full, or a pass of
    // fixed number mode already gives too many. The draws of the rest are passed over.
    std::size_t limit = tileCellCapacity;
};

// The random ranges, held to one tile: a cell moved farther no longer stands for its place.
float jitterReach(float rp, float rs) {
    const float reach = std::abs(rp) + std::abs(rs);
    return reach <= 1.0f ? reach : 1.0f;
}

// Cells that cannot reach the tile are not made, but their draws are passed over, so the cells
// that are made get the very numbers they would have had.
void passOver(std::int64_t cells) {
    sharedRandom().discard(4 * static_cast<std::uint64_t>(std::max<std::int64_t>(cells, 0)));
}

void fillStretch(float west, float east, float rowTop, float rowHeight, bool rowReaches, const RowPass& pass,
                 ObjectList& out) {
    const float run = east - west;
    const float step = pass.mode == AreaMode::FixedNumber ? atLeastSmallestCell(rowHeight) : pass.fixedWidth;
    const int cells = roundedCount(run, step);
    if (cells <= 0) {
        return;
    }
    const float cellWidth = run / cells;
    const IndexRange reaching =
        rowReaches ? cellsOverlapping(west - 0.5, cellWidth, cells, -0.5 - pass.reach, 0.5 + pass.reach)
                   : IndexRange{};
    if (reaching.empty() || out.size() >= pass.limit) {
        passOver(cells);
        return;
    }
    passOver(reaching.first);
    for (auto j = static_cast<int>(reaching.first); j <= reaching.last; ++j) {
        if (out.size() >= pass.limit) {
            passOver(cells - j);
            return;
        }
        // Four draws per cell, in this order: x, y, width, height.
        const float x = j * cellWidth + west - 0.5f + jitter(pass.rp);
        const float y = rowTop + jitter(pass.rp);
        const float w = cellWidth + jitter(pass.rs);
        const float h = rowHeight + jitter(pass.rs);
        AutogenObject area = MakeRectVegArea({x, y, w, h});
        if (touchesTile(area)) {
            out.push_back(std::move(area));
        }
    }
    passOver(cells - 1 - reaching.last);
}

ObjectList fillRows(std::span<const TilePoint> polygon, float top, float bottom, int rows,
                    const RowPass& pass) {
    ObjectList collected;
    if (rows < 1) {
        return collected;
    }
    const float rowHeight = (bottom - top) / rows;
    for (int i = 0; i < rows; ++i) {
        const float rowTop = i * rowHeight + top - 0.5f; // centred units
        const float scanY = rowTop + (rowHeight + 1.0f) * 0.5f;
        const bool rowReaches = rowTop + rowHeight + pass.reach >= -0.5f && rowTop - pass.reach <= 0.5f;
        const std::vector<float> crossings = crossingsAt(polygon, scanY);
        // A scan line through a vertex where the outline turns back leaves the last crossing
        // without a partner; it is left out rather than paired with anything.
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            fillStretch(crossings[k], crossings[k + 1], rowTop, rowHeight, rowReaches, pass, collected);
        }
    }
    return collected;
}

} // namespace

int placePolygonTrees(ObjectList& vegAreas, std::span<const TilePoint> polygon,
                      const PolygonTreeValues& values) {
    if (polygon.size() < 3 || !allFinite(polygon)) {
        return 0;
    }
    float top = 1.0f;
    float bottom = 0.0f;
    for (const TilePoint& vertex : polygon) {
        top = std::min(top, vertex.y);
        bottom = std::max(bottom, vertex.y);
    }
    // Rows beyond the neighbourhood cover nothing that can matter.
    top = std::max(top, neighbourhoodLow);
    bottom = std::min(bottom, neighbourhoodHigh);
    const float rp = metresToTile(values.randomPos);
    const float rs = metresToTile(values.randomSize);
    RowPass pass{values.mode, atLeastSmallestCell(metresToTile(values.width)), rp, rs, jitterReach(rp, rs)};
    ObjectList collected;
    if (values.mode == AreaMode::FixedWidth) {
        collected = fillRows(polygon, top, bottom, roundedCount(bottom - top, pass.fixedWidth), pass);
    } else {
        // Fewer, taller rows until the areas fit; a single row that still gives too many
        // leaves nothing, since no smaller split exists.
        const std::size_t decided = values.number < 0 ? 0 : static_cast<std::size_t>(values.number) + 1;
        for (int rows = firstRowCount; rows >= 1; --rows) {
            pass.limit = rows == 1 ? tileCellCapacity : std::min(decided, tileCellCapacity);
            collected = fillRows(polygon, top, bottom, rows, pass);
            if (static_cast<long long>(collected.size()) <= values.number) {
                break;
            }
            if (rows == 1) {
                collected.clear();
            }
        }
    }
    vegAreas.insert(vegAreas.end(), collected.begin(), collected.end());
    return static_cast<int>(collected.size());
}

PolygonTreeValues polygonTreeValues(const AreaFillSettings& stored, float randomPos, float randomSize) {
    return {stored.type, stored.number, stored.width, randomPos, randomSize};
}

} // namespace sylva
