// One row of the sync list: a tile, whether it has an XML objects file, the timestamp it is
// compared or transferred with, and what the comparison found.
#pragma once

#include <string>
#include <vector>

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

struct SyncEntry {
    std::string tileName;
    bool hasXml = false;
    std::string timestamp;
    SyncState state = SyncState::OnlyOnServer;
};

using SyncList = std::vector<SyncEntry>;

// The text a log line gives after the tile name, for example " Up to date".
const char* syncStateLogSuffix(SyncState state);

} // namespace sylva
