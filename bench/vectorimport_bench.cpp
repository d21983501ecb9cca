// Import of a GeoJSON file with 20 000 building footprints and 2 000 forest polygons over one
// tile, against the time GDAL itself needs to open the same file and read every feature with
// its geometry. Both include opening the file, since the import must open it too.
#include "core/vector/gdalerrors.h"
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"

#include <benchmark/benchmark.h>
#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

namespace {

using namespace sylva;

const TileArea& area() {
    static const TileArea tile = *TileArea::ofTileName("011223200300303");
    return tile;
}

std::string point(double x, double y) {
    const GeoPoint geo = area().toGeographic(TilePoint{static_cast<float>(x), static_cast<float>(y)});
    char text[64];
    std::snprintf(text, sizeof text, "[%.9f,%.9f]", geo.longitude, geo.latitude);
    return text;
}

// An irregular ring of `corners` points around a centre, in tile units.
std::string ring(double cx, double cy, double radius, int corners, double turn) {
    std::string text = "[[";
    for (int i = 0; i <= corners; ++i) {
        const double angle = turn + 2.0 * std::numbers::pi * (i % corners) / corners;
        const double r = radius * (0.75 + 0.25 * std::sin(3.0 * angle + turn));
        text += (i ? "," : "") + point(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return text + "]]";
}

std::string rectangle(double cx, double cy, double length, double width, double turn) {
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    std::string text = "[[";
    const double corners[5][2] = {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}, {-0.5, -0.5}};
    for (int i = 0; i < 5; ++i) {
        const double u = corners[i][0] * length;
        const double v = corners[i][1] * width;
        text += (i ? "," : "") + point(cx + c * u - s * v, cy + s * u + c * v);
    }
    return text + "]]";
}

std::string feature(const char* tag, const char* value, const std::string& polygon) {
    return std::string("{\"type\":\"Feature\",\"properties\":{\"") + tag + "\":\"" + value +
           "\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":" + polygon + "}}";
}

// The file is written once per run and removed when the run ends.
struct MapFile {
    std::filesystem::path path;
    ~MapFile() { std::filesystem::remove(path); }
};

const std::filesystem::path& mapFile() {
    static const MapFile file{[] {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("sylva-vector-bench-" + std::to_string(::getpid()) + ".geojson");
        std::ofstream out(path, std::ios::binary);
        out << "{\"type\":\"FeatureCollection\",\"features\":[";
        bool first = true;
        auto add = [&](const std::string& text) {
            out << (first ? "" : ",") << text;
            first = false;
        };
        // The woods, overlapping one another, cover the west half; the houses stand close
        // together in the east half, so both the covering and the clearing have work to do.
        for (int row = 0; row < 50; ++row) {
            for (int column = 0; column < 40; ++column) {
                add(feature(
                    "landuse", "forest",
                    ring((column + 0.5) / 80.0, (row + 0.5) / 50.0, 0.012, 12, 0.1 * (row + column))));
            }
        }
        for (int row = 0; row < 200; ++row) {
            for (int column = 0; column < 100; ++column) {
                add(feature(
                    "building", "yes",
                    rectangle(0.5 + (column + 0.5) / 200.0, (row + 0.5) / 200.0, 0.004, 0.003, 0.05 * row)));
            }
        }
        out << "]}";
        return path;
    }()};
    return file.path;
}

void gdalReadsTheFile(benchmark::State& state) {
    registerGdalDrivers();
    const std::filesystem::path& file = mapFile();
    for (auto _ : state) {
        GDALDatasetUniquePtr dataset(GDALDataset::FromHandle(
            GDALOpenEx(file.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
        std::size_t points = 0;
        for (OGRLayer* layer : dataset->GetLayers()) {
            for (auto& feature : *layer) {
                points += feature->GetGeometryRef()->toPolygon()->getExteriorRing()->getNumPoints();
            }
        }
        benchmark::DoNotOptimize(points);
    }
}

void sylvaImportsTheFile(benchmark::State& state) {
    const std::filesystem::path& file = mapFile();
    const ForestGrid grid{ForestGridMode::FixedNumber, 600, 10.0f, 0.65f};
    VectorImport import;
    for (auto _ : state) {
        const auto opened = GdalVectorSource::open(file);
        import = importVectorData(*opened.value, area(), 256, grid, VectorImportSettings{}).value;
        benchmark::DoNotOptimize(import);
    }
    state.counters["forests"] = import.forestPolygons;
    state.counters["buildings"] = import.buildings;
    state.counters["houses"] = static_cast<double>(import.houses.size());
    state.counters["vegAreas"] = static_cast<double>(import.vegAreas.size());
}

} // namespace

BENCHMARK(gdalReadsTheFile)->Unit(benchmark::kMillisecond);
BENCHMARK(sylvaImportsTheFile)->Unit(benchmark::kMillisecond);
