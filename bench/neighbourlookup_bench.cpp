// Finding the eight neighbours of tiles in a folder of 2,000 sparse tiles, so most neighbours are
// missing: each lookup of a missing one lists the folder (argument 0) or, inside a region run's
// scope, looks it up in the folder's index of bitmap names (argument 1). Timed per tile.
#include "core/tiles/bitmapnamesindex.h"
#include "core/tiles/neighbourbitmaps.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int tileCount = 2000;

struct SparseFolder {
    fs::path folder;
    std::vector<fs::path> tiles;

    SparseFolder() {
        folder = fs::temp_directory_path() / ("sylva-sparse-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        std::mt19937 random(7);
        while (tiles.size() < tileCount) {
            std::string name = "01122320";
            for (int i = 0; i < 7; ++i)
                name += static_cast<char>('0' + random() % 4);
            const fs::path bitmap = folder / (name + "su.bmp");
            if (!fs::exists(bitmap)) {
                std::ofstream(bitmap) << "x";
                tiles.push_back(bitmap);
            }
        }
    }
    ~SparseFolder() { fs::remove_all(folder); }
};

const SparseFolder& sparseFolder() {
    static const SparseFolder folder;
    return folder;
}

void neighbourLookup(benchmark::State& state) {
    const SparseFolder& folder = sparseFolder();
    const std::unique_ptr<sylva::BitmapNamesScope> scope =
        state.range(0) == 1 ? std::make_unique<sylva::BitmapNamesScope>() : nullptr;
    std::size_t next = 0;
    for (auto _ : state) {
        const fs::path& tile = folder.tiles[next++ % folder.tiles.size()];
        for (const sylva::NeighbourOffset offset : sylva::neighbourOffsets)
            benchmark::DoNotOptimize(sylva::neighbourBitmapPath(tile, offset));
    }
}

} // namespace

BENCHMARK(neighbourLookup)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
