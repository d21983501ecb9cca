// Tile-name check of the sync list and the local scan.
#include "core/syncwire/synctilename.h"

#include <algorithm>

namespace sylva {

bool isSyncTileName(std::string_view name) {
    return name.size() == kSyncTileNameLength &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '3'; });
}

} // namespace sylva
