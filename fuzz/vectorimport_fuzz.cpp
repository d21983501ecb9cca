// Feeds arbitrary bytes as a GeoJSON file through the whole import onto a tile: GDAL parses
// them, and everything our own code does with what GDAL hands back (reprojection, repair,
// clipping, painting, covering, rectangles of footprints, clearing) must never crash, hang or
// allocate without bound. What an import adds must lie in the tile's neighbourhood.
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

const std::filesystem::path& inputFile() {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("sylva-vector-fuzz-" + std::to_string(::getpid()) + ".geojson");
    return file;
}

bool nearTheTile(const sylva::AutogenObject& object) {
    for (const sylva::TilePoint& corner : object.corners) {
        if (!(corner.x > -1.0f && corner.x < 2.0f && corner.y > -1.0f && corner.y < 2.0f)) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sylva;
    std::ofstream(inputFile(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const auto opened = GdalVectorSource::open(inputFile());
    const std::unique_ptr<GdalVectorSource>& source = opened.value;
    if (!source) {
        return 0;
    }
    static const TileArea area = *TileArea::ofTileName("011223200300303");
    const ForestGrid grid{ForestGridMode::FixedWidth, 600, 10.0f, 0.65f};
    const VectorImportResult imported = importVectorData(*source, area, 64, grid, VectorImportSettings{});
    for (const ObjectList* list : {&imported.value.vegAreas, &imported.value.houses}) {
        for (const AutogenObject& object : *list) {
            if (!nearTheTile(object)) {
                std::abort();
            }
        }
    }
    return 0;
}
