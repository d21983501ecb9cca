// Throughput and latency of sylva-sync-server over TLS on loopback: 200 concurrent clients
// doing a list / get / put mix, a normal list request while 200 slow connections wait, and
// lists while a crowd of unfinished connections larger than every slot holds on, with the
// server's memory before, during and after the crowd.
// SYLVA_SYNC_SERVER_UNDER_TEST names another server executable to measure (an older build).
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/synctimestamp.h"
#include "server/tests/serverprocess.h"
#include "server/tests/slowclients.h"
#include "server/tests/testcertificates.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace sylva::server::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kPassword = "bench password";
constexpr int kTiles = 100;
constexpr std::size_t kTileBytes = 8 * 1024;

std::string tileName(int index) {
    std::string name(15, '0');
    for (int digit = 14; digit >= 0 && index > 0; --digit, index /= 4)
        name[static_cast<std::size_t>(digit)] = static_cast<char>('0' + index % 4);
    return name;
}

std::string tileBytes(int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::string bytes(kTileBytes, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// One client connection: keeps its TLS connection between requests, like Sylva's retriever.
class Client {
  public:
    Client(const std::string& url, const fs::path& caFile, const std::string& cookie,
           const std::string& sourceAddress)
        : curl_(curl_easy_init()), url_(url), ca_(caFile.string()), cookie_(cookie),
          interface_("host!" + sourceAddress) {}
    ~Client() { curl_easy_cleanup(curl_); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // The HTTP status, 0 when no answer came.
    long post(const std::string& body) {
        answer_.clear();
        curl_easy_setopt(curl_, CURLOPT_URL, url_.c_str());
        curl_easy_setopt(curl_, CURLOPT_CAINFO, ca_.c_str());
        curl_easy_setopt(curl_, CURLOPT_INTERFACE, interface_.c_str());
        curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl_, CURLOPT_TIMEOUT, 20L);
        curl_easy_setopt(curl_, CURLOPT_COOKIE, cookie_.empty() ? nullptr : cookie_.c_str());
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &Client::receive);
        curl_easy_setopt(curl_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(curl_, CURLOPT_HEADERFUNCTION, &Client::header);
        curl_easy_setopt(curl_, CURLOPT_HEADERDATA, this);
        long status = 0;
        if (curl_easy_perform(curl_) == CURLE_OK)
            curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }
    const std::string& answer() const { return answer_; }
    // The "name=value" of the last Set-Cookie header.
    const std::string& setCookie() const { return setCookie_; }

  private:
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Client*>(self)->answer_.append(data, size * count);
        return size * count;
    }
    static std::size_t header(char* data, std::size_t size, std::size_t count, void* self) {
        std::string line(data, size * count);
        const std::string name = "Set-Cookie: ";
        if (line.size() > name.size() &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            static_cast<Client*>(self)->setCookie_ = line.substr(name.size(), line.find(';') - name.size());
        return size * count;
    }

    CURL* curl_;
    std::string url_, ca_, cookie_, interface_;
    std::string answer_, setCookie_;
};

// A server with a users file, a certificate and a data folder of tiles, for the whole run.
class BenchServer {
  public:
    BenchServer() : root_(fs::temp_directory_path() / ("sylva_sync_bench_" + std::to_string(getpid()))) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        fs::remove_all(root_);
        fs::create_directories(root_ / "data");
        const char* other = std::getenv("SYLVA_SYNC_SERVER_UNDER_TEST");
        std::string program = other && *other ? other : SYLVA_SYNC_SERVER;
        bool stored = true;
        for (int i = 0; i < kTiles; ++i) {
            std::string tile = tileName(i * 7);
            stored = store(tile + "an.agn", tileBytes(i)) && stored;
            if (i % 2 == 0)
                stored = store(tile + "xm.xml", "<FSData version=\"9.0\"/>") && stored;
        }
        ServerProcess adder(program);
        ready_ = stored && makeCertificates(root_) &&
                 adder.start({"adduser", "--users", (root_ / "users").string(), "bench"},
                             std::string(kPassword) + "\n") &&
                 adder.wait() == 0 && start(program) && login();
    }
    ~BenchServer() {
        server_.reset();
        fs::remove_all(root_);
    }

    bool ready() const { return ready_; }
    const std::string& url() const { return url_; }
    fs::path caFile() const { return root_ / "ca.pem"; }
    const std::string& cookie() const { return cookie_; }
    int port() const { return port_; }
    // The server's resident anonymous memory (its heap and stacks, not the pages of its
    // program and libraries) in KiB, 0 when it cannot be read.
    long residentKib() const {
        std::ifstream status("/proc/" + std::to_string(server_->pid()) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("RssAnon:"))
                return std::atol(line.c_str() + 8);
        return 0;
    }

  private:
    bool store(const std::string& name, const std::string& bytes) {
        if (!writeFileAtomically(root_ / "data" / name, bytes).ok)
            return false;
        return !setLastWriteTimeUtc(root_ / "data" / name, *parseSyncTimestamp("20240101000000"));
    }
    bool start(const std::string& program) {
        server_ = std::make_unique<ServerProcess>(program);
        if (!server_->start({"serve", "--users", (root_ / "users").string(), "--data",
                             (root_ / "data").string(), "--port", "0", "--cert",
                             (root_ / "server.pem").string(), "--key", (root_ / "server.key").string()}))
            return false;
        std::string line = server_->firstLine();
        const std::string prefix = "listening on https://127.0.0.1:";
        if (!line.starts_with(prefix))
            return false;
        port_ = std::atoi(line.c_str() + prefix.size());
        url_ = "https://127.0.0.1:" + std::to_string(port_) + "/sync";
        return true;
    }
    // One login for every client: a login hashes a password, which is not what is measured.
    bool login() {
        Client client(url_, caFile(), {}, "127.0.0.1");
        if (client.post(std::string("action=login&name=bench&pass=bench%20password")) != 200)
            return false;
        cookie_ = client.setCookie();
        return !cookie_.empty();
    }

    fs::path root_;
    std::unique_ptr<ServerProcess> server_;
    bool ready_ = false;
    std::string url_, cookie_;
    int port_ = 0;
};

BenchServer& benchServer() {
    static BenchServer server;
    return server;
}

double percentile(std::vector<double>& sorted, double fraction) {
    if (sorted.empty())
        return 0;
    std::size_t index = static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1));
    return sorted[index];
}

// Each of the clients sends its share of requests: half lists, a third downloads, the rest
// uploads, in a random order of its own. Bounded by the count and by a minute of wall time.
void BM_RequestMix(benchmark::State& state) {
    BenchServer& server = benchServer();
    if (!server.ready()) {
        state.SkipWithError("the server could not be started");
        return;
    }
    const int clients = static_cast<int>(state.range(0));
    const int requestsEach = static_cast<int>(state.range(1));
    for (auto _ : state) {
        // Latencies by client and by kind of request: list, get, put.
        std::vector<std::array<std::vector<double>, 3>> latencies(static_cast<std::size_t>(clients));
        std::atomic<int> failed{0};
        const Clock::time_point started = Clock::now();
        const Clock::time_point giveUp = started + std::chrono::seconds(60);
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c)
            threads.emplace_back([&, c] {
                Client client(server.url(), server.caFile(), server.cookie(),
                              "127.0.0." + std::to_string(2 + c % 20));
                std::mt19937 random(static_cast<unsigned>(c));
                std::string upload = hexEncode(tileBytes(c));
                for (int r = 0; r < requestsEach && Clock::now() < giveUp; ++r) {
                    unsigned kind = random() % 20;
                    std::string tile = tileName(static_cast<int>(random() % kTiles) * 7);
                    std::string body = kind < 10   ? "action=getlist"
                                       : kind < 17 ? "action=getfile&file=" + tile + "an.agn"
                                                   : "action=putfile&time=20240101000000&file=" + tile +
                                                         "an.agn&data=" + upload;
                    Clock::time_point sent = Clock::now();
                    long status = client.post(body);
                    std::size_t slot = kind < 10 ? 0 : kind < 17 ? 1 : 2;
                    latencies[static_cast<std::size_t>(c)][slot].push_back(
                        std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                    if (status != 200)
                        ++failed;
                }
            });
        for (std::thread& thread : threads)
            thread.join();
        double seconds = std::chrono::duration<double>(Clock::now() - started).count();
        state.SetIterationTime(seconds);
        std::vector<double> all;
        const char* kinds[] = {"list", "get", "put"};
        for (std::size_t kind = 0; kind < 3; ++kind) {
            std::vector<double> ofKind;
            for (const auto& each : latencies)
                ofKind.insert(ofKind.end(), each[kind].begin(), each[kind].end());
            std::sort(ofKind.begin(), ofKind.end());
            state.counters[std::string("p99_") + kinds[kind] + "_ms"] = percentile(ofKind, 0.99);
            all.insert(all.end(), ofKind.begin(), ofKind.end());
        }
        std::sort(all.begin(), all.end());
        state.counters["requests"] = static_cast<double>(all.size());
        state.counters["requests_per_second"] = static_cast<double>(all.size()) / seconds;
        state.counters["p50_ms"] = percentile(all, 0.50);
        state.counters["p99_ms"] = percentile(all, 0.99);
        state.counters["failed"] = failed.load();
    }
}
BENCHMARK(BM_RequestMix)->Args({200, 60})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A normal client connects, and asks for the list, a few times while slow connections from
// twenty addresses hold the server's attention with one byte every two seconds.
void BM_ListWhileSlowClientsWait(benchmark::State& state) {
    BenchServer& server = benchServer();
    if (!server.ready()) {
        state.SkipWithError("the server could not be started");
        return;
    }
    const int slow = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SlowCrowd crowd(server.port(), slow, 20, std::chrono::seconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        std::vector<double> latencies;
        int failed = 0;
        for (int i = 0; i < 10; ++i) {
            Client client(server.url(), server.caFile(), server.cookie(), "127.0.0.1");
            Clock::time_point sent = Clock::now();
            if (client.post("action=getlist") != 200)
                ++failed;
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
        }
        std::sort(latencies.begin(), latencies.end());
        state.SetIterationTime(std::accumulate(latencies.begin(), latencies.end(), 0.0) / 1000);
        state.counters["slow_still_open"] = crowd.stillOpen();
        state.counters["p50_ms"] = percentile(latencies, 0.5);
        state.counters["max_ms"] = latencies.back();
        state.counters["failed"] = failed;
    }
}
BENCHMARK(BM_ListWhileSlowClientsWait)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A crowd of connections that never finish their handshake, more than the server's 4096 slots,
// from 132 addresses that each stay under the per-address cap, while a normal client asks for
// the list thirty times on connections of its own. The memory the server holds is read before
// the crowd, while it holds on, and a few seconds after it has gone.
void BM_ListWhileACrowdTakesEverySlot(benchmark::State& state) {
    BenchServer& server = benchServer();
    if (!server.ready()) {
        state.SkipWithError("the server could not be started");
        return;
    }
    const int crowdSize = static_cast<int>(state.range(0));
    for (auto _ : state) {
        long before = server.residentKib();
        std::vector<double> latencies;
        int failed = 0;
        long during = 0;
        {
            SlowCrowd crowd(server.port(), crowdSize, 132, std::chrono::seconds(2));
            for (int i = 0; i < 30; ++i) {
                Client client(server.url(), server.caFile(), server.cookie(), "127.0.0.1");
                Clock::time_point sent = Clock::now();
                if (client.post("action=getlist") != 200)
                    ++failed;
                latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
            }
            during = server.residentKib();
            state.counters["crowd_still_open"] = crowd.stillOpen();
        }
        // The server frees what the crowd held within a few seconds of its going.
        long after = server.residentKib();
        for (int wait = 0; wait < 20 && after > before + 8 * 1024; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            after = server.residentKib();
        }
        // The first list may wait behind the crowd's connections in the listen queue.
        state.counters["first_ms"] = latencies.front();
        std::sort(latencies.begin(), latencies.end());
        state.SetIterationTime(std::accumulate(latencies.begin(), latencies.end(), 0.0) / 1000);
        state.counters["p50_ms"] = percentile(latencies, 0.5);
        state.counters["max_ms"] = latencies.back();
        state.counters["failed"] = failed;
        state.counters["rss_before_mb"] = static_cast<double>(before) / 1024;
        state.counters["rss_during_mb"] = static_cast<double>(during) / 1024;
        state.counters["rss_after_mb"] = static_cast<double>(after) / 1024;
    }
}
BENCHMARK(BM_ListWhileACrowdTakesEverySlot)
    ->Arg(4200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace sylva::server::test
