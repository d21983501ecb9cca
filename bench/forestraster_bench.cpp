// One forest ring that zig-zags across the tile's east edge, every tooth crossing it twice, as
// a wood traced along a river at the edge of a region file. Painting it onto the tile, and the
// whole import of the same ring from a GeoJSON file, must grow no faster than n log n in its
// vertices (the complexity fit is printed).
#include "core/vector/forestraster.h"
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace sylva;

constexpr std::int32_t pixels = 1024;

const TileArea& area() {
    static const TileArea tile = *TileArea::ofTileName("011223200300303");
    return tile;
}

// The ring's points in metres of the local frame: teeth reaching 30 m either side of the east
// edge from south to north, then back along the west half. Not closed.
std::vector<LocalPoint> zigZag(int vertices) {
    const double east = area().halfWidthMetres();
    const double height = 2.0 * area().halfHeightMetres();
    const int teeth = vertices - 2;
    std::vector<LocalPoint> ring;
    for (int i = 0; i < teeth; ++i) {
        const double y = -area().halfHeightMetres() + height * (i + 0.5) / teeth;
        ring.push_back({east + (i % 2 == 0 ? 30.0 : -30.0), y});
    }
    ring.push_back({0.0, area().halfHeightMetres() - 1.0});
    ring.push_back({0.0, -area().halfHeightMetres() + 1.0});
    return ring;
}

GeosGeometry polygonOf(const std::vector<LocalPoint>& ring, const GeosContext& geos) {
    GEOSCoordSequence* sequence =
        GEOSCoordSeq_create_r(geos.handle(), static_cast<unsigned>(ring.size() + 1), 2);
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const LocalPoint& point = ring[i % ring.size()];
        GEOSCoordSeq_setXY_r(geos.handle(), sequence, static_cast<unsigned>(i), point.x, point.y);
    }
    GEOSGeometry* shell = GEOSGeom_createLinearRing_r(geos.handle(), sequence);
    return geos.own(GEOSGeom_createPolygon_r(geos.handle(), shell, nullptr, 0));
}

void paintingTheZigZagRing(benchmark::State& state) {
    const GeosContext geos;
    std::vector<GeosGeometry> forests;
    forests.push_back(polygonOf(zigZag(static_cast<int>(state.range(0))), geos));
    for (auto _ : state) {
        benchmark::DoNotOptimize(rasteriseForests(forests, area(), pixels, geos));
    }
    state.SetComplexityN(state.range(0));
}

std::string coordinate(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9f", value);
    return text;
}

// The ring as a wood in a GeoJSON file, written once per size and removed when the run ends.
struct RingFiles {
    std::map<int, std::filesystem::path> paths;
    ~RingFiles() {
        for (const auto& [vertices, path] : paths) {
            std::filesystem::remove(path);
        }
    }
    const std::filesystem::path& of(int vertices) {
        auto known = paths.find(vertices);
        if (known != paths.end()) {
            return known->second;
        }
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("sylva-zigzag-bench-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(vertices) + ".geojson");
        std::ofstream out(path, std::ios::binary);
        out << "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{"
               "\"landuse\":"
               "\"forest\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[";
        const std::vector<LocalPoint> ring = zigZag(vertices);
        const double width = 2.0 * area().halfWidthMetres();
        const double height = 2.0 * area().halfHeightMetres();
        for (std::size_t i = 0; i <= ring.size(); ++i) {
            const LocalPoint& point = ring[i % ring.size()];
            const double longitude = area().west() + (point.x + area().halfWidthMetres()) / width *
                                                         (area().east() - area().west());
            const double latitude = area().north() - (area().halfHeightMetres() - point.y) / height *
                                                         (area().north() - area().south());
            out << (i ? "," : "") << "[" << coordinate(longitude) << "," << coordinate(latitude) << "]";
        }
        out << "]]}}]}";
        return paths.emplace(vertices, path).first->second;
    }
};

void importingTheZigZagRing(benchmark::State& state) {
    static RingFiles files;
    const std::filesystem::path& file = files.of(static_cast<int>(state.range(0)));
    const ForestGrid grid{ForestGridMode::FixedNumber, 600, 10.0f, 0.65f};
    const auto opened = GdalVectorSource::open(file);
    if (!opened) {
        state.SkipWithError(opened.reason.c_str());
        return;
    }
    for (auto _ : state) {
        const VectorImportResult outcome =
            importVectorData(*opened.value, area(), pixels, grid, VectorImportSettings{});
        if (!outcome || outcome.value.forestPolygons != 1) {
            state.SkipWithError("the ring was not imported");
            return;
        }
        benchmark::DoNotOptimize(outcome);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(paintingTheZigZagRing)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK(importingTheZigZagRing)
    ->Arg(100'000)
    ->Arg(300'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
