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
    // The an.agn file, read only when its fingerprint decides how the tile compares.
    std::filesystem::path agnFile{};
};

// Every "<tile>an.agn" of `folder` whose name passes the tile-name check, in name order; has XML
// when `xmlFolder` holds "<tile>xm.xml". A folder that cannot be read gives no tiles.
// Conflict copies are no tiles of their own.
std::vector<LocalTile> listLocalTiles(const std::filesystem::path& folder,
                                      const std::filesystem::path& xmlFolder);

// Compares the local tiles with the rows of the server list. A tile the journal knows changed here
// when its time differs from the journal's local one, unless the file is the server's copy the
// journal recorded (its time and fingerprint); it changed on the server when the server's time
// differs from the journal's. Changed on both sides, or on either while a conflict copy of it is
// kept, it is a conflict, even when both times are now equal; changed on one side, an update on
// that side, whatever the times; changed on neither, up to date when the times are equal.
// Without a journal entry, equal times are up to date, a kept conflict copy is a conflict, and
// otherwise the newer side is the update (as it is when neither side changed but the times
// differ). An update on the drive takes the local time; an unknown tile is appended as new on the
// drive; afterwards each row still only on the server counts as new there. Each tile is found
// through a sorted table of the rows' names, so the whole comparison takes n log n of the lists.
// A local tile whose name or time a row cannot hold is passed over; the scan gives none.
void compareLocalTiles(SyncList& rows, std::span<const LocalTile> localTiles, const SyncJournal& journal,
                       SyncCounters& counters, SyncLog& log);

} // namespace sylva
