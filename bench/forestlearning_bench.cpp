// Learning forest detection from the areas of a tile: woods in dark greens among fields and
// roads, the areas those a detection with the greens' box gives, at the sizes of real tiles.
#include "core/generators/forestlearning.h"

#include "core/tiles/bmpbuilder.h"

#include <benchmark/benchmark.h>

#include <map>
#include <random>

namespace {

// Times learnForestDetection on a synthetic tile. Seeded random patches of wood and field are
// painted, then findForestSquares marks the areas, so learning starts from areas a known colour
// box really yields. Each size is built once, before the timed loop.
struct Example {
    sylva::TileBitmap bitmap;
    sylva::ObjectList areas;
};

const sylva::ForestGrid fixedWidth{sylva::ForestGridMode::FixedWidth, 600, 10.0f, 0.6f};

const Example& exampleOf(int side) {
    static std::map<int, Example> examples;
    auto [it, added] = examples.try_emplace(side);
    if (added) {
        std::mt19937 random(17);
        // The map is 16 by 16 patches, 64 pixels wide at side 1024. A side that 16 does not divide
        // would index past the 256 flags.
        const int blob = side / 16;
        std::vector<bool> wooded(256);
        for (std::size_t i = 0; i < wooded.size(); ++i) {
            wooded[i] = random() % 5 < 2;
        }
        sylva::test::Rows rows(static_cast<std::size_t>(side),
                               std::vector<std::uint32_t>(static_cast<std::size_t>(side)));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const auto d = static_cast<std::uint32_t>(random() % 16);
                // One pixel in twelve inside a wood is painted as field.
                const bool forest =
                    wooded[static_cast<std::size_t>((y / blob) * 16 + x / blob)] && random() % 12 != 0;
                // At most 15 is added, so 190 reaches 205 and no channel carries into the next.
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                    forest ? ((34 + d) << 16 | (80 + d) << 8 | (44 + d))
                           : ((190 + d) << 16 | (172 + d) << 8 | (96 + d));
            }
        }
        it->second.bitmap = sylva::test::bitmapOf(rows);
        // The darkest wood, 34/80/44, has hue 0.37, saturation 0.58 and value 0.31; a field's hue
        // is about 0.13.
        const sylva::HsvBox greens{0.3f, 0.45f, 0.3f, 0.7f, 0.2f, 0.5f};
        for (const sylva::VegRect& square : sylva::findForestSquares(it->second.bitmap, fixedWidth, greens)) {
            it->second.areas.push_back(sylva::MakeRectVegArea(square));
        }
    }
    return it->second;
}

void learning(benchmark::State& state) {
    const Example& example = exampleOf(static_cast<int>(state.range(0)));
    sylva::RecordedMessages messages;
    double score = 0.0;
    for (auto _ : state) {
        score = sylva::learnForestDetection(example.bitmap, example.areas, {fixedWidth, {}}, messages).score;
    }
    state.counters["score"] = score;
}

} // namespace

BENCHMARK(learning)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->Iterations(1);
