// The server's tile files: "<tile>an.agn" and "<tile>xm.xml" in one data folder, each with the
// timestamp of its upload as its last-write time. A file is stored under a temporary name,
// given its time, and then renamed over the old one, so a reader sees the old file or the new
// one with its time, never the new bytes with a wrong time; readers and writers need no lock.
#pragma once

#include <filesystem>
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
    // the tile has an xm.xml.
    std::string list() const;
    std::optional<std::string> read(std::string_view fileName) const;
    struct WriteFailure {
        bool badRequest = false; // the name or the time is at fault, not the server
        std::string reason;
    };
    // Stores the bytes atomically with the timestamp as last-write time, exactly as named.
    std::optional<WriteFailure> write(std::string_view fileName, std::string_view bytes,
                                      std::string_view timestamp);

  private:
    std::filesystem::path folder_;
};

} // namespace sylva::server
