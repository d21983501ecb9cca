// The server's tile files: "<tile>an.agn" and "<tile>xm.xml" in one data folder, each with the
// timestamp of its upload as its last-write time. A file is stored under a temporary name,
// given its time, and then renamed over the old one, so a reader sees the old file or the new
// one with its time, never the new bytes with a wrong time; readers and writers need no lock.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace sylva::server {

// 15 base-4 digits followed by "an.agn" or "xm.xml": the only names the server reads or writes.
bool isSyncFileName(std::string_view name);

class TileStore {
  public:
    explicit TileStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // One line "tile,flags,timestamp\n" per stored an.agn, in name order; flags hold "x" when
    // the tile has an xm.xml. Every client asks for it all the time, so it is kept until a file
    // is written or the folder changes, and for a second at most, so that a file changed in
    // place from outside shows within a second.
    std::string list() const;
    std::optional<std::string> read(std::string_view fileName) const;
    struct WriteFailure {
        bool badRequest = false; // the name or the time is at fault, not the server
        std::string reason;
    };
    // Stores the bytes atomically with the timestamp as last-write time, exactly as named.
    std::optional<WriteFailure> write(std::string_view fileName, std::string_view bytes,
                                      std::string_view timestamp);

    // Tests move the clock of the kept list on.
    void advanceClockForTesting(std::chrono::seconds by) { clockOffset_ += by; }

  private:
    struct CachedList {
        std::string text;
        std::uint64_t generation = 0;
        std::int64_t folderTime = 0; // of the folder's last change, in nanoseconds
        std::chrono::steady_clock::time_point made;
        bool valid = false;
    };
    std::string scan() const;
    std::int64_t folderTime() const;

    std::filesystem::path folder_;
    std::atomic<std::uint64_t> generation_{0}; // counts writes
    mutable std::mutex cacheMutex_;
    mutable CachedList cache_;
    std::chrono::seconds clockOffset_{0};
};

} // namespace sylva::server
