// The local half of a check: which tiles the local folder holds, and how each compares with the
// server's list.
#pragma once

#include "core/netsync/synccounters.h"
#include "core/netsync/syncjournal.h"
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
    // A server copy kept beside it by a conflict ("<tile>an.conflict-<time>.agn") is still there:
    // the conflict lasts until the user removes it.
    bool conflictCopyKept = false;
};

// Every "<tile>an.agn" of `folder` whose name passes the tile-name check, in name order; has XML
// when `xmlFolder` holds "<tile>xm.xml". A folder that cannot be read gives no tiles.
// Conflict copies are no tiles of their own.
std::vector<LocalTile> listLocalTiles(const std::filesystem::path& folder,
                                      const std::filesystem::path& xmlFolder);

// Compares the local tiles with the rows of the server list: equal times are up to date. A tile
// the journal knows and whose times differ is a conflict when both times changed since the
// journal's, or while a conflict copy of it is kept, an update on the side whose time changed
// otherwise. Without a journal entry, a
// greater server time is an update on the server, a smaller one an update on the drive. An
// update on the drive takes the local time; an unknown tile is appended as new on the drive;
// afterwards each row still only on the server counts as new there. Each tile is found through a
// sorted table of the rows' names, so the whole comparison takes n log n of the lists. A local
// tile whose name or time a row cannot hold is passed over; the scan gives none.
void compareLocalTiles(SyncList& rows, std::span<const LocalTile> localTiles, const SyncJournal& journal,
                       SyncCounters& counters, SyncLog& log);

} // namespace sylva
