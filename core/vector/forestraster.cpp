#include "core/vector/forestraster.h"

#include <algorithm>
#include <cmath>

namespace sylva {

namespace {

// One edge of a ring in pixel units (x east, y south from the tile's north-west corner), with
// the rows whose centre lines it crosses: a centre line at y + 0.5 meets the edge when it lies
// at or below the edge's upper end and above its lower end, so a vertex on a line is counted
// once.
struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    std::int32_t firstRow;
    std::int32_t endRow;
};

// The rows of the tile whose centre line at or beyond y: the first row r with r + 0.5 >= y.
std::int32_t firstRowFrom(double y, std::int32_t pixels) {
    return static_cast<std::int32_t>(std::clamp(std::ceil(y - 0.5), 0.0, static_cast<double>(pixels)));
}

class PixelFrame {
  public:
    PixelFrame(const TileArea& area, std::int32_t pixels)
        : halfWidth_(area.halfWidthMetres()), halfHeight_(area.halfHeightMetres()),
          pixelWidth_(2.0 * area.halfWidthMetres() / pixels),
          pixelHeight_(2.0 * area.halfHeightMetres() / pixels), pixels_(pixels) {}

    // The edges of every ring of a polygonal geometry that cross a row of the tile.
    void addEdges(const GEOSGeometry& geometry, const GeosContext& geos, std::vector<Edge>& edges) const {
        const int type = GEOSGeomTypeId_r(geos.handle(), &geometry);
        if (type == GEOS_POLYGON) {
            addRing(GEOSGetExteriorRing_r(geos.handle(), &geometry), geos, edges);
            const int holes = GEOSGetNumInteriorRings_r(geos.handle(), &geometry);
            for (int i = 0; i < holes; ++i) {
                addRing(GEOSGetInteriorRingN_r(geos.handle(), &geometry, i), geos, edges);
            }
        } else if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
            const int parts = GEOSGetNumGeometries_r(geos.handle(), &geometry);
            for (int i = 0; i < parts; ++i) {
                if (const GEOSGeometry* part = GEOSGetGeometryN_r(geos.handle(), &geometry, i)) {
                    addEdges(*part, geos, edges);
                }
            }
        }
    }

  private:
    void addRing(const GEOSGeometry* ring, const GeosContext& geos, std::vector<Edge>& edges) const {
        const GEOSCoordSequence* sequence =
            ring != nullptr ? GEOSGeom_getCoordSeq_r(geos.handle(), ring) : nullptr;
        unsigned int size = 0;
        if (sequence == nullptr || GEOSCoordSeq_getSize_r(geos.handle(), sequence, &size) == 0 || size < 2) {
            return;
        }
        std::vector<double> xy(2 * static_cast<std::size_t>(size));
        if (GEOSCoordSeq_copyToBuffer_r(geos.handle(), sequence, xy.data(), 0, 0) == 0) {
            return;
        }
        for (std::size_t i = 0; i < xy.size(); i += 2) {
            xy[i] = (xy[i] + halfWidth_) / pixelWidth_;
            xy[i + 1] = (halfHeight_ - xy[i + 1]) / pixelHeight_;
        }
        // GEOS closes its rings: the last point is the first again.
        for (std::size_t i = 0; i + 3 < xy.size(); i += 2) {
            addEdge(xy[i], xy[i + 1], xy[i + 2], xy[i + 3], edges);
        }
    }

    void addEdge(double xa, double ya, double xb, double yb, std::vector<Edge>& edges) const {
        if (!std::isfinite(xa) || !std::isfinite(ya) || !std::isfinite(xb) || !std::isfinite(yb) ||
            ya == yb) {
            return; // a level edge meets no centre line but at its ends, which its neighbours hold
        }
        Edge edge = ya < yb ? Edge{xa, ya, xb, yb, 0, 0} : Edge{xb, yb, xa, ya, 0, 0};
        edge.firstRow = firstRowFrom(edge.y0, pixels_);
        edge.endRow = firstRowFrom(edge.y1, pixels_);
        if (edge.firstRow < edge.endRow) {
            edges.push_back(edge);
        }
    }

    double halfWidth_;
    double halfHeight_;
    double pixelWidth_;
    double pixelHeight_;
    std::int32_t pixels_;
};

// The first column whose centre lies at or beyond x, within [0, pixels].
std::int32_t columnFrom(double x, std::int32_t pixels) {
    return static_cast<std::int32_t>(std::clamp(std::floor(x + 0.5), 0.0, static_cast<double>(pixels)));
}

// Even-odd fill of the edges' rings row by row, keeping only the edges that cross the row.
void fill(std::vector<Edge>& edges, std::int32_t pixels, ForestMask& mask) {
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.firstRow < b.firstRow; });
    std::vector<const Edge*> active;
    std::vector<double> crossings;
    std::size_t next = 0;
    for (std::int32_t row = edges.empty() ? pixels : edges.front().firstRow; row < pixels; ++row) {
        std::erase_if(active, [row](const Edge* edge) { return edge->endRow <= row; });
        for (; next < edges.size() && edges[next].firstRow <= row; ++next) {
            active.push_back(&edges[next]);
        }
        if (active.empty()) {
            if (next == edges.size()) {
                return;
            }
            row = edges[next].firstRow - 1;
            continue;
        }
        const double centre = row + 0.5;
        crossings.clear();
        for (const Edge* edge : active) {
            crossings.push_back((centre - edge->y0) * (edge->x1 - edge->x0) / (edge->y1 - edge->y0) +
                                edge->x0);
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const std::int32_t end = columnFrom(crossings[i + 1], pixels);
            for (std::int32_t column = columnFrom(crossings[i], pixels); column < end; ++column) {
                mask.setForest(column, pixels - 1 - row, true);
            }
        }
    }
}

} // namespace

ForestMask rasteriseForests(const std::vector<GeosGeometry>& forests, const TileArea& area,
                            std::int32_t pixels, const GeosContext& geos) {
    ForestMask mask(pixels, pixels);
    if (pixels <= 0) {
        return mask;
    }
    const PixelFrame frame(area, pixels);
    std::vector<Edge> edges;
    for (const GeosGeometry& forest : forests) {
        edges.clear();
        frame.addEdges(*forest, geos, edges);
        fill(edges, pixels, mask);
    }
    return mask;
}

} // namespace sylva
