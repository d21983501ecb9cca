// Forest polygons as map data may hand them over, with any coordinates at all (far away, not
// finite, folded on themselves, holes outside their shell), filled onto the tile's pixel grid:
// the fill must end within the tile's rows and columns, never crash, hang or grow without bound.
#include "core/vector/forestraster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace sylva;

// The input as doubles, front to back; past its end every value is zero.
class Coordinates {
  public:
    Coordinates(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    double next() {
        double value = 0.0;
        const std::size_t n = std::min(sizeof value, size_ - used_);
        std::memcpy(&value, data_ + used_, n);
        used_ += n;
        return value;
    }
    std::size_t left() const { return size_ - used_; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// A closed ring of up to `most` points; null when GEOS refuses it.
GEOSGeometry* ringOf(Coordinates& in, unsigned most, const GeosContext& geos) {
    const unsigned points = std::clamp(static_cast<unsigned>(in.left() / 16), 3u, most);
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(geos.handle(), points + 1, 2);
    double firstX = 0.0, firstY = 0.0;
    for (unsigned i = 0; i < points; ++i) {
        const double x = in.next();
        const double y = in.next();
        if (i == 0) {
            firstX = x;
            firstY = y;
        }
        GEOSCoordSeq_setXY_r(geos.handle(), sequence, i, x, y);
    }
    GEOSCoordSeq_setXY_r(geos.handle(), sequence, points, firstX, firstY);
    return GEOSGeom_createLinearRing_r(geos.handle(), sequence);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const GeosContext geos;
    static const TileArea area = *TileArea::ofTileName("011223200300303");
    Coordinates in(data, size);
    std::vector<GeosGeometry> forests;
    while (in.left() >= 48 && forests.size() < 4) {
        GEOSGeometry* shell = ringOf(in, 64, geos);
        GEOSGeometry* hole = in.left() >= 48 ? ringOf(in, 16, geos) : nullptr;
        if (shell == nullptr) {
            if (hole != nullptr)
                GEOSGeom_destroy_r(geos.handle(), hole);
            continue;
        }
        GEOSGeometry* holes[] = {hole};
        GEOSGeometry* polygon =
            GEOSGeom_createPolygon_r(geos.handle(), shell, hole ? holes : nullptr, hole ? 1u : 0u);
        forests.push_back(geos.own(polygon));
    }
    const ForestMask mask = rasteriseForests(forests, area, 64, geos);
    if (mask.width() != 64 || mask.height() != 64)
        __builtin_trap();
    return 0;
}
