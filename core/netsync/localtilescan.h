// The local half of a check: which tiles the local folder holds, and how each compares with the
// server's list.
#pragma once

#include "core/netsync/synccounters.h"
#include "core/syncwire/syncentry.h"
#include "core/syncwire/synclog.h"

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sylva {

struct LocalTile {
    std::string tileName;
    bool hasXml = false;
    std::string timestamp; // of the an.agn file
};

// Every "<tile>an.agn" of `folder` whose name passes the tile-name check, in name order; has XML
// when `xmlFolder` holds "<tile>xm.xml". A folder that cannot be read gives no tiles.
std::vector<LocalTile> listLocalTiles(const std::filesystem::path& folder,
                                      const std::filesystem::path& xmlFolder);

// Compares the local tiles with the rows of the server list: equal times are up to date, a
// greater server time is an update on the server, a smaller one an update on the drive (the row
// takes the local time), an unknown tile is appended as new on the drive; afterwards each row
// still only on the server counts as new there. Each tile is found through a hash of the names,
// so the whole comparison is linear in both lists.
void compareLocalTiles(SyncList& rows, std::span<const LocalTile> localTiles, SyncCounters& counters,
                       SyncLog& log);

} // namespace sylva
