// A region through "-forEach <folder> -deleteVegs -autoveg -optimise -save": 256 tiles of
// 1024 x 1024 pixels with one job and with one job per core. Each run is a child process of
// its own, so its peak memory and the processor time it had are measured alone; the parallel run
// reports its efficiency against the one-job run (throughput with n jobs / (n x one-job
// throughput)). On a shared machine "cores_used" tells how many cores the run really got.
#include "core/app/batchcommandline.h"
#include "core/app/regionoptions.h"
#include "core/platform/availablecores.h"
#include "core/tiles/bmpbuilder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int tileCount = 256;
constexpr int tileSide = 1024;

// Fields with forest patches that differ from tile to tile.
std::string patchyBmp(int number) {
    sylva::test::BmpSpec spec;
    spec.width = tileSide;
    spec.height = tileSide;
    const int stride = (tileSide * 3 + 3) / 4 * 4;
    spec.pixels.assign(static_cast<std::size_t>(stride) * tileSide, 0);
    const int cell = tileSide / 16;
    for (int y = 0; y < tileSide; ++y)
        for (int x = 0; x < tileSide; ++x) {
            const int patch = (x / cell) * 3 + (y / cell) * 5 + number;
            const bool forest = patch % 4 == 0 || patch % 7 == 1;
            const std::size_t at = static_cast<std::size_t>(y) * stride + x * 3;
            spec.pixels[at] = forest ? 60 : 150;
            spec.pixels[at + 1] = forest ? 100 : 150;
            spec.pixels[at + 2] = forest ? 60 : 150;
        }
    const std::vector<std::uint8_t> bytes = sylva::test::encodeBmp(spec);
    return {bytes.begin(), bytes.end()};
}

std::string tileName(int number) {
    std::string name = "0112232003";
    for (int shift = 8; shift >= 0; shift -= 2)
        name += static_cast<char>('0' + (number >> shift) % 4);
    return name;
}

// The region, written once for every run, in memory where the system has such a folder, and
// removed when the benchmark ends.
class RegionFolder {
  public:
    RegionFolder() {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "sylva-region-bench-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            std::abort();
        path_ = name;
        fs::create_directories(path_ / "tiles");
        for (int i = 0; i < tileCount; ++i)
            std::ofstream(path_ / "tiles" / (tileName(i) + "su.bmp"), std::ios::binary) << patchyBmp(i);
        std::ofstream(path_ / "Sylva.ini") << "";
    }
    ~RegionFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& region() {
    static const RegionFolder folder;
    return folder.path();
}

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    int status = -1;
};

// One region run in a child process, its messages thrown away.
ChildRun runRegion(int jobs) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 2);
        if (::chdir(region().c_str()) != 0)
            ::_exit(120);
        ::setenv("WINEPREFIX", (region() / "wine").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (region() / "config").c_str(), 1);
        ::_exit(sylva::runBatchCommandLine({"-forEach", "tiles", "-jobs", std::to_string(jobs), "-deleteVegs",
                                            "-autoveg", "-optimise", "-save"}));
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    const auto secondsOf = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    run.cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double oneJobTilesPerSecond = 0;

void forEachRegion(benchmark::State& state) {
    const int jobs = state.range(0) == 0 ? sylva::availableCores() : static_cast<int>(state.range(0));
    region();
    ChildRun run;
    for (auto _ : state) {
        run = runRegion(jobs);
        if (run.status != 0)
            state.SkipWithError("the region run failed");
        state.SetIterationTime(run.seconds);
    }
    const double tilesPerSecond = tileCount / run.seconds;
    state.counters["jobs"] = jobs;
    state.counters["tiles_per_s"] = tilesPerSecond;
    // The cores the run really had: on a shared machine fewer than the jobs asked for.
    state.counters["cores_used"] = run.cpuSeconds / run.seconds;
    state.counters["cpu_s"] = run.cpuSeconds;
    state.counters["peak_MB"] = static_cast<double>(run.peakKilobytes) / 1024.0;
    state.counters["peak_MB_per_job"] = static_cast<double>(run.peakKilobytes) / 1024.0 / jobs;
    if (jobs == 1)
        oneJobTilesPerSecond = tilesPerSecond;
    else if (oneJobTilesPerSecond > 0)
        state.counters["efficiency"] = tilesPerSecond / (jobs * oneJobTilesPerSecond);
}

} // namespace

// One job first: the run with one job per core (0) is measured against it.
BENCHMARK(forEachRegion)->Arg(1)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
