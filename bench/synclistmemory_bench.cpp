// Memory of a check against a very large server list: a stand-in server on loopback (TLS, as a
// real one speaks) sends a list of about 200 MB of valid rows, and the client fetches, parses and
// compares it with an empty folder as the "-netsync" command does, printing each log line (and,
// as the Netsync dialog does, keeping it). The
// figure is the peak of the client's heap above what it held before, counted by every allocation
// of this program, and its ratio to the list's size. The server's copy of the list is made
// before counting starts.
#include "core/netsync/httpretriever.h"
#include "core/netsync/misbehavingserver.h"
#include "core/netsync/syncengine.h"
#include "core/platform/messages.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> heldBytes{0};
std::atomic<std::size_t> peakBytes{0};

void countAllocation(void* block) {
    std::size_t held = heldBytes.fetch_add(malloc_usable_size(block)) + malloc_usable_size(block);
    std::size_t peak = peakBytes.load();
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held)) {
    }
}

void* allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    countAllocation(block);
    return block;
}

void release(void* block) noexcept {
    if (!block)
        return;
    heldBytes.fetch_sub(malloc_usable_size(block));
    std::free(block);
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* block) noexcept {
    release(block);
}
void operator delete[](void* block) noexcept {
    release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    release(block);
}

namespace {

namespace fs = std::filesystem;

std::string tileName(std::uint32_t index) {
    std::string name(15, '0');
    for (int digit = 14; digit >= 0 && index > 0; --digit, index /= 4)
        name[static_cast<std::size_t>(digit)] = static_cast<char>('0' + index % 4);
    return name;
}

// Rows of 33 bytes: every third tile has an XML objects file.
std::string serverList(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 64);
    for (std::uint32_t i = 0; text.size() < bytes; ++i)
        text += tileName(i) + (i % 3 == 0 ? ",x," : ",,") + "2007010100000" + std::to_string(i % 10) + "\n";
    return text;
}

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("sylva-listmemory-" + std::to_string(::getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path / "tiles");
    }
    ~Folder() { fs::remove_all(path); }
    fs::path path;
};

void BM_CheckOfALargeList(benchmark::State& state) {
    Folder folder;
    if (!sylva::test::MisbehavingServer::makeCertificate(folder.path)) {
        state.SkipWithError("could not make the test certificate with openssl");
        return;
    }
    const std::size_t listBytes = static_cast<std::size_t>(state.range(0)) << 20;
    const auto keeping =
        state.range(1) != 0 ? sylva::SyncLog::Keeping::Lines : sylva::SyncLog::Keeping::Nothing;
    sylva::test::MisbehavingServer server(folder.path,
                                          {{"login", {"OK"}}, {"getlist", {serverList(listBytes), 1 << 20}}});
    sylva::NetsyncConfig config;
    config.scriptUrl = server.url();
    config.localDirectory = (folder.path / "tiles").string();
    config.password = "secret";
    config.requestTimeout = std::chrono::seconds(600);
    double peakMegabytes = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::size_t before = heldBytes.load();
        peakBytes.store(before);
        {
            sylva::HttpRetriever retriever;
            retriever.trustCaFile((folder.path / "cert.pem").string());
            sylva::RecordedMessages messages;
            std::size_t lines = 0;
            sylva::SyncLog log([&lines](const std::string&) { ++lines; }, keeping);
            sylva::SyncEngine engine(retriever, messages, log);
            engine.setConfig(config);
            if (!engine.checkForUpdates()) {
                state.SkipWithError("the check did not start");
                return;
            }
            engine.wait();
            if (engine.listFailed()) {
                state.SkipWithError("the list was refused");
                return;
            }
            rows = static_cast<std::size_t>(engine.counters().count(sylva::SyncCounter::NewOnServer));
            benchmark::DoNotOptimize(lines);
        }
        peakMegabytes = static_cast<double>(peakBytes.load() - before) / (1 << 20);
    }
    state.counters["list_MB"] = static_cast<double>(listBytes) / (1 << 20);
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["peak_MB"] = peakMegabytes;
    state.counters["peak_per_list_byte"] = peakMegabytes * (1 << 20) / static_cast<double>(listBytes);
}
// The second argument: whether the log keeps its lines, as the Netsync dialog's does.
BENCHMARK(BM_CheckOfALargeList)
    ->ArgNames({"list_MB", "log_kept"})
    ->Args({200, 0})
    ->Args({200, 1})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace
