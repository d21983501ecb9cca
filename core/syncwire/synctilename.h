// The one check a tile name must pass before it may name a file: 15 base-4 digits. Names come
// from the server and from the local folder, and only such a name can never reach a path
// outside the synchronised folder.
#pragma once

#include <string_view>

namespace sylva {

inline constexpr std::size_t kSyncTileNameLength = 15;

bool isSyncTileName(std::string_view name);

} // namespace sylva
