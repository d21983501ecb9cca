// The tile bitmaps of one folder, as a run over a whole region takes them.
#pragma once

#include "core/platform/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sylva {

struct FolderTile {
    std::filesystem::path bitmap;
    // The file name without "su.bmp": the name the tile's messages and pictures carry.
    std::string name;

    bool operator==(const FolderTile&) const = default;
};

// The files "<tile>su.bmp" of the folder itself (not of its subfolders), in any letter case of
// "su.bmp", sorted by file name. Every entry but a folder counts, also one that is no plain file
// (a pipe, a device, a broken link): its tile fails when it is opened. Unreadable, with the
// system's reason, when the folder cannot be read.
enum class FolderProblem { None, Unreadable };
using FolderTiles = Result<std::vector<FolderTile>, FolderProblem>;
FolderTiles tileBitmapsOf(const std::filesystem::path& folder);

} // namespace sylva
