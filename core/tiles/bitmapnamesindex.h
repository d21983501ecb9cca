// Finding a neighbour whose bitmap is missing, or named in another letter case, lists its
// folder. A run over thousands of tiles of one sparse folder would list it eight times a tile;
// while a BitmapNamesScope lives, each folder's bitmap names are listed once and looked up
// after, and listed again only when the folder's entries changed (its modification time).
#pragma once

#include <filesystem>

namespace sylva {

class BitmapNamesScope {
  public:
    BitmapNamesScope();
    // The last scope to end forgets the folders.
    ~BitmapNamesScope();
    BitmapNamesScope(const BitmapNamesScope&) = delete;
    BitmapNamesScope& operator=(const BitmapNamesScope&) = delete;
};

// What existingPathIgnoringCase finds for `path`; for a ".bmp" name while a scope lives, from
// the index of its folder. Thread-safe.
std::filesystem::path existingBitmapIgnoringCase(const std::filesystem::path& path);

} // namespace sylva
