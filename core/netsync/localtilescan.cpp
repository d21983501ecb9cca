// Local scan of a sync check.
#include "core/netsync/localtilescan.h"

#include "core/netsync/tilefingerprint.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

namespace sylva {

namespace {

constexpr std::string_view kAgnSuffix = "an.agn";
constexpr std::string_view kConflictInfix = "an.conflict-";

bool isTileAgnName(std::string_view fileName) {
    return fileName.size() == kSyncTileNameLength + kAgnSuffix.size() && fileName.ends_with(kAgnSuffix) &&
           isSyncTileName(fileName.substr(0, kSyncTileNameLength));
}

bool isConflictCopyName(std::string_view fileName) {
    return fileName.size() > kSyncTileNameLength + kConflictInfix.size() &&
           fileName.substr(kSyncTileNameLength).starts_with(kConflictInfix) &&
           isSyncTileName(fileName.substr(0, kSyncTileNameLength));
}

void logRow(SyncLog& log, const SyncEntry& row) {
    log.append("-- " + row.tileName() + syncStateLogSuffix(row.state()));
}

// Whether the local file is the very copy of the server the journal recorded, as a conflict copy
// moved over the tile is: it then carries the server's time and bytes.
bool holdsRecordedServerCopy(const LocalTile& tile, const SyncJournalEntry& synced) {
    if (tile.timestamp != synced.serverTimestamp || synced.serverFingerprint.empty())
        return false;
    return tileFileFingerprint(tile.agnFile) == synced.serverFingerprint;
}

SyncState newerSide(const SyncEntry& row, const LocalTile& tile) {
    if (row.timestamp() == tile.timestamp)
        return SyncState::UpToDate;
    return row.timestamp() > tile.timestamp ? SyncState::NewerOnServer : SyncState::NewerOnDrive;
}

// The journal is asked before the times are compared: times have whole seconds only, so two
// edits of the same second on two machines leave equal times behind.
SyncState compareTile(const SyncEntry& row, const LocalTile& tile, const SyncJournalEntry* synced) {
    if (!synced) {
        if (tile.conflictCopyKept && row.timestamp() != tile.timestamp)
            return SyncState::Conflict;
        return newerSide(row, tile);
    }
    bool serverChanged = row.timestamp() != synced->serverTimestamp;
    bool localChanged = tile.timestamp != synced->localTimestamp && !holdsRecordedServerCopy(tile, *synced);
    if (localChanged && serverChanged)
        return SyncState::Conflict;
    if (tile.conflictCopyKept && (localChanged || serverChanged || row.timestamp() != tile.timestamp))
        return SyncState::Conflict;
    if (localChanged)
        return SyncState::NewerOnDrive;
    if (serverChanged)
        return SyncState::NewerOnServer;
    return newerSide(row, tile);
}

// An upload carries the local time, unless that is the server's time too: every other machine
// would then take the server's copy for the one it already has, so it goes up a second later.
std::string uploadTimestamp(const std::string& serverTimestamp, const std::string& localTimestamp) {
    std::optional<std::chrono::sys_seconds> time = parseSyncTimestamp(localTimestamp);
    if (localTimestamp != serverTimestamp || !time)
        return localTimestamp;
    return formatSyncTimestamp(*time + std::chrono::seconds{1});
}

SyncCounter counterOf(SyncState state) {
    switch (state) {
    case SyncState::NewerOnServer:
        return SyncCounter::UpdatedOnServer;
    case SyncState::NewerOnDrive:
        return SyncCounter::UpdatedOnDrive;
    default:
        return SyncCounter::Conflict;
    }
}

} // namespace

std::vector<LocalTile> listLocalTiles(const std::filesystem::path& folder,
                                      const std::filesystem::path& xmlFolder) {
    std::vector<LocalTile> tiles;
    std::unordered_set<std::string> conflicted;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string fileName = it->path().filename().string();
        if (isConflictCopyName(fileName))
            conflicted.insert(fileName.substr(0, kSyncTileNameLength));
        if (!isTileAgnName(fileName) || !it->is_regular_file(error))
            continue;
        std::optional<std::chrono::sys_seconds> time = lastWriteTimeUtc(it->path());
        if (!time)
            continue;
        std::string name = fileName.substr(0, kSyncTileNameLength);
        bool hasXml = std::filesystem::exists(xmlFolder / (name + "xm.xml"), error);
        error.clear();
        tiles.push_back({name, hasXml, formatSyncTimestamp(*time), false, it->path()});
    }
    for (LocalTile& tile : tiles)
        tile.conflictCopyKept = conflicted.contains(tile.tileName);
    std::sort(tiles.begin(), tiles.end(),
              [](const LocalTile& a, const LocalTile& b) { return a.tileName < b.tileName; });
    return tiles;
}

namespace {

// The first row of each name, as a front-to-back search would find it: the server's rows through
// a sorted table of key and position (8 bytes a row, where a hash table of names takes seven times
// that), the few rows appended for local tiles through a hash table.
class FirstRowIndex {
  public:
    explicit FirstRowIndex(const SyncList& rows) {
        table_.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            table_.push_back(std::uint64_t{rows[i].tileKey()} << 32 | i);
        std::sort(table_.begin(), table_.end());
    }

    std::optional<std::size_t> find(std::uint32_t key) const {
        auto found = std::lower_bound(table_.begin(), table_.end(), std::uint64_t{key} << 32);
        if (found != table_.end() && *found >> 32 == key)
            return static_cast<std::size_t>(*found & 0xffffffffu);
        if (auto appended = appended_.find(key); appended != appended_.end())
            return appended->second;
        return std::nullopt;
    }
    void addAppended(std::uint32_t key, std::size_t row) { appended_.try_emplace(key, row); }

  private:
    std::vector<std::uint64_t> table_;
    std::unordered_map<std::uint32_t, std::size_t> appended_;
};

} // namespace

void compareLocalTiles(SyncList& rows, std::span<const LocalTile> localTiles, const SyncJournal& journal,
                       SyncCounters& counters, SyncLog& log) {
    FirstRowIndex firstRow(rows);
    for (const LocalTile& tile : localTiles) {
        std::optional<SyncEntry> local =
            SyncEntry::make(tile.tileName, tile.hasXml, tile.timestamp, SyncState::OnlyOnDrive);
        if (!local)
            continue; // the scan gives no such tile
        std::optional<std::size_t> found = firstRow.find(local->tileKey());
        if (!found) {
            rows.push_back(*local);
            firstRow.addAppended(local->tileKey(), rows.size() - 1);
            counters.increment(SyncCounter::NewOnDrive);
            logRow(log, rows.back());
            continue;
        }
        SyncEntry& row = rows[*found];
        row.setState(compareTile(row, tile, journal.find(tile.tileName)));
        // What goes up is the local tile, with its XML objects file when it has one here.
        if (row.state() == SyncState::NewerOnDrive) {
            row.setTimestamp(uploadTimestamp(row.timestamp(), tile.timestamp));
            row.setHasXml(tile.hasXml);
        }
        if (row.state() != SyncState::UpToDate)
            counters.increment(counterOf(row.state()));
        logRow(log, row);
    }
    for (const SyncEntry& row : rows) {
        if (row.state() == SyncState::OnlyOnServer) {
            counters.increment(SyncCounter::NewOnServer);
            logRow(log, row);
        }
    }
}

} // namespace sylva
