// Engine time of a check over a large folder: parsing a server list of 20 000 rows and comparing
// it with 20 000 local tiles (half of them known to the server), log lines included.
#include "core/netsync/localtilescan.h"
#include "core/syncwire/synclistparser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::string tileName(int index) {
    std::string name(15, '0');
    for (int digit = 14; digit >= 0 && index > 0; --digit, index /= 4)
        name[static_cast<std::size_t>(digit)] = static_cast<char>('0' + index % 4);
    return name;
}

std::string serverList(int rows) {
    std::string text;
    for (int i = 0; i < rows; ++i)
        text +=
            tileName(2 * i) + (i % 3 == 0 ? ",x," : ",,") + "2007010100000" + std::to_string(i % 3) + "\n";
    return text;
}

std::vector<sylva::LocalTile> localTiles(int tiles) {
    std::vector<sylva::LocalTile> local;
    for (int i = 0; i < tiles; ++i)
        local.push_back({tileName(i), i % 2 == 0, "20070101000001"});
    return local;
}

void BM_ParseAndCompare(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    const std::string list = serverList(size);
    const std::vector<sylva::LocalTile> local = localTiles(size);
    for (auto _ : state) {
        sylva::SyncList rows;
        sylva::SyncLog log;
        sylva::SyncCounters counters;
        benchmark::DoNotOptimize(sylva::parseSyncList(list, rows, log));
        sylva::compareLocalTiles(rows, local, sylva::SyncJournal{}, counters, log);
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * size);
}
BENCHMARK(BM_ParseAndCompare)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
