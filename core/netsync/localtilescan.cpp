// Local scan of a sync check.
#include "core/netsync/localtilescan.h"

#include "core/platform/filetime.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <unordered_map>

namespace sylva {

namespace {

constexpr std::string_view kAgnSuffix = "an.agn";

bool isTileAgnName(std::string_view fileName) {
    return fileName.size() == kSyncTileNameLength + kAgnSuffix.size() && fileName.ends_with(kAgnSuffix) &&
           isSyncTileName(fileName.substr(0, kSyncTileNameLength));
}

void logRow(SyncLog& log, const SyncEntry& row) {
    log.append("-- " + row.tileName + syncStateLogSuffix(row.state));
}

} // namespace

std::vector<LocalTile> listLocalTiles(const std::filesystem::path& folder,
                                      const std::filesystem::path& xmlFolder) {
    std::vector<LocalTile> tiles;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::string fileName = it->path().filename().string();
        if (!isTileAgnName(fileName) || !it->is_regular_file(error))
            continue;
        std::optional<std::chrono::sys_seconds> time = lastWriteTimeUtc(it->path());
        if (!time)
            continue;
        std::string name = fileName.substr(0, kSyncTileNameLength);
        bool hasXml = std::filesystem::exists(xmlFolder / (name + "xm.xml"), error);
        error.clear();
        tiles.push_back({name, hasXml, formatSyncTimestamp(*time)});
    }
    std::sort(tiles.begin(), tiles.end(),
              [](const LocalTile& a, const LocalTile& b) { return a.tileName < b.tileName; });
    return tiles;
}

void compareLocalTiles(SyncList& rows, std::span<const LocalTile> localTiles, SyncCounters& counters,
                       SyncLog& log) {
    // The map points into the rows' names, so the rows appended below must never move them.
    rows.reserve(rows.size() + localTiles.size());
    // The first row of each name, as a front-to-back search would find it.
    std::unordered_map<std::string_view, std::size_t> firstRow;
    firstRow.reserve(rows.size() + localTiles.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        firstRow.try_emplace(rows[i].tileName, i);

    for (const LocalTile& tile : localTiles) {
        auto found = firstRow.find(tile.tileName);
        if (found == firstRow.end()) {
            rows.push_back({tile.tileName, tile.hasXml, tile.timestamp, SyncState::OnlyOnDrive});
            firstRow.try_emplace(rows.back().tileName, rows.size() - 1);
            counters.increment(SyncCounter::NewOnDrive);
            logRow(log, rows.back());
            continue;
        }
        SyncEntry& row = rows[found->second];
        if (row.timestamp == tile.timestamp) {
            row.state = SyncState::UpToDate;
        } else if (row.timestamp > tile.timestamp) {
            row.state = SyncState::NewerOnServer;
            counters.increment(SyncCounter::UpdatedOnServer);
        } else {
            row.state = SyncState::NewerOnDrive;
            row.timestamp = tile.timestamp;
            counters.increment(SyncCounter::UpdatedOnDrive);
        }
        logRow(log, row);
    }
    for (const SyncEntry& row : rows) {
        if (row.state == SyncState::OnlyOnServer) {
            counters.increment(SyncCounter::NewOnServer);
            logRow(log, row);
        }
    }
}

} // namespace sylva
