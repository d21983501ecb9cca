// Forest detection in fixed number mode (Number 600) on an all-forest picture: the
// straightforward detection that re-reads every pixel on every pass against the detection
// that classifies each pixel once, and a preview step of a detector that keeps its table.
#include "core/generators/forestdetection.h"

#include "core/generators/forestdetectionreference.h"
#include "core/tiles/bmpbuilder.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

const sylva::TileBitmap& allForest(int side) {
    static std::map<int, sylva::TileBitmap> pictures;
    auto [it, added] = pictures.try_emplace(side);
    if (added) {
        it->second =
            sylva::test::bitmapOf(sylva::test::Rows(side, std::vector<std::uint32_t>(side, 0x2E5A3C)));
    }
    return it->second;
}

const sylva::ForestGrid grid{sylva::ForestGridMode::FixedNumber, 600, 10.0f, 0.65f};

void straightforward(benchmark::State& state) {
    const sylva::TileBitmap& bitmap = allForest(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sylva::test::referenceForestSquares(bitmap, grid, sylva::HsvBox{}));
    }
}

void classifiedOnce(benchmark::State& state) {
    const sylva::TileBitmap& bitmap = allForest(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sylva::findForestSquares(bitmap, grid, sylva::HsvBox{}));
    }
}

// A preview step that only moves the threshold: the kept detector rescans its table.
void thresholdStep(benchmark::State& state) {
    const sylva::TileBitmap& bitmap = allForest(static_cast<int>(state.range(0)));
    sylva::ForestDetector detector;
    sylva::ForestGrid step = grid;
    int percent = 0;
    for (auto _ : state) {
        step.threshold = static_cast<float>((50 + percent++ % 40) * 0.01);
        benchmark::DoNotOptimize(detector.find(bitmap, step, sylva::HsvBox{}));
    }
}

} // namespace

BENCHMARK(thresholdStep)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(straightforward)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
BENCHMARK(classifiedOnce)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);
