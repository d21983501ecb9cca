// Fuzzed numbers, any float at all, through the generators that take areas, drawn shapes and
// stored values: optimisation, the polygon tree placer and object lines. Each must end within
// bounded time and memory and make no more objects than the tile can hold.
#include "core/generators/objectline.h"
#include "core/generators/polygontreeplacer.h"
#include "core/generators/tilereach.h"
#include "core/generators/vegoptimisation.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace sylva;

// Reads the input front to back; past its end every value is zero.
class Numbers {
  public:
    Numbers(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    float nextFloat() {
        std::uint32_t bits = nextBits();
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    int nextInt() { return static_cast<int>(nextBits()); }
    bool nextFlag() { return (nextBits() & 1u) != 0; }
    TilePoint nextPoint() {
        const float x = nextFloat();
        return {x, nextFloat()};
    }
    std::size_t left() const { return size_ - used_; }

  private:
    std::uint32_t nextBits() {
        std::uint32_t bits = 0;
        const std::size_t n = std::min<std::size_t>(4, left());
        std::memcpy(&bits, data_ + used_, n);
        used_ += n;
        return bits;
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t used_ = 0;
};

AreaMode nextMode(Numbers& in) {
    return in.nextFlag() ? AreaMode::FixedNumber : AreaMode::FixedWidth;
}

// A handful of vertices: a drawn shape has few, and each vertex may cost a tile's worth of work.
std::vector<TilePoint> nextShape(Numbers& in) {
    std::vector<TilePoint> points;
    while (points.size() < 8 && in.left() >= 8) {
        points.push_back(in.nextPoint());
    }
    return points;
}

void optimise(Numbers& in) {
    const VegOptimiseValues values{nextMode(in), in.nextInt(), in.nextFloat(), in.nextFloat(),
                                   in.nextFloat()};
    ObjectList vegAreas;
    for (int i = 0; i < 4; ++i) {
        AutogenObject area;
        for (TilePoint& corner : area.corners) {
            corner = in.nextPoint();
        }
        vegAreas.push_back(area);
    }
    optimiseVegAreas(vegAreas, values);
    if (vegAreas.size() > tileCellCapacity + 4) {
        std::abort();
    }
}

void fillPolygon(Numbers& in) {
    const PolygonTreeValues values{nextMode(in), in.nextInt(), in.nextFloat(), in.nextFloat(),
                                   in.nextFloat()};
    std::vector<TilePoint> polygon = nextShape(in);
    if (!polygon.empty()) {
        polygon.push_back(polygon.front());
    }
    AutogenTile tile;
    placePolygonTrees(tile.vegAreas, polygon, values);
    if (tile.vegAreas.size() > tileCellCapacity) {
        std::abort();
    }
}

void layLine(Numbers& in) {
    ObjectLineValues values;
    for (float* value :
         {&values.length, &values.width, &values.distance, &values.direction, &values.variationLength,
          &values.variationWidth, &values.variationDistance, &values.variationDirection}) {
        *value = in.nextFloat();
    }
    std::vector<TilePoint> points = nextShape(in);
    if (!points.empty()) {
        points.push_back(points.back());
    }
    AutogenTile tile;
    placeObjectLine(tile, ObjectKind::House, points, LineObjectFields{}, values, [] { return 7u; });
    if (tile.houses.size() > tileCellCapacity) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Numbers in(data, size);
    switch (static_cast<std::uint32_t>(in.nextInt()) % 3) {
    case 0:
        optimise(in);
        break;
    case 1:
        fillPolygon(in);
        break;
    default:
        layLine(in);
        break;
    }
    return 0;
}
