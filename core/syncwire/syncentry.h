// One row of the sync list: a tile, whether it has an XML objects file, the timestamp it is
// compared or transferred with, and what the comparison found. A server may list millions of
// tiles, so a row holds its name and timestamp as numbers: 16 bytes however it came.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

enum class SyncState {
    UpToDate = 0,
    OnlyOnServer = 1, // every row of the server list starts here
    NewerOnServer = 2,
    NewerOnDrive = 3, // the timestamp is then the local one, a second later when it was the server's
    OnlyOnDrive = 4,
    // Changed here and on the server since the last sync; the timestamp is the server's.
    Conflict = 5,
};

class SyncEntry {
  public:
    // Nothing unless the name passes the tile-name check and the timestamp is 14 digits.
    static std::optional<SyncEntry> make(std::string_view tileName, bool hasXml, std::string_view timestamp,
                                         SyncState state);

    std::string tileName() const;
    // The name's digits as a number: names are equal when their keys are, and order as them.
    std::uint32_t tileKey() const { return tile_; }
    std::string timestamp() const;
    bool hasXml() const { return hasXml_ != 0; }
    SyncState state() const { return static_cast<SyncState>(state_); }

    void setState(SyncState state) { state_ = static_cast<std::uint8_t>(state); }
    // False, and nothing changed, unless the timestamp is 14 digits.
    bool setTimestamp(std::string_view timestamp);
    void setHasXml(bool hasXml) { hasXml_ = hasXml ? 1 : 0; }

    friend bool operator==(const SyncEntry& a, const SyncEntry& b) {
        return a.time_ == b.time_ && a.tile_ == b.tile_ && a.hasXml_ == b.hasXml_ && a.state_ == b.state_;
    }

  private:
    SyncEntry() = default;

    std::uint64_t time_ = 0; // the timestamp's 14 digits as a decimal number
    std::uint32_t tile_ = 0;
    std::uint8_t hasXml_ = 0;
    std::uint8_t state_ = 0;
};

// A deque, since growing it never copies what it holds: a vector of millions of rows would for a
// moment need room for half as many again.
using SyncList = std::deque<SyncEntry>;

// The text a log line gives after the tile name, for example " Up to date".
const char* syncStateLogSuffix(SyncState state);

} // namespace sylva
