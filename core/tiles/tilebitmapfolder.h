// The tile bitmaps of one folder, as a run over a whole region takes them.
#pragma once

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
// (a pipe, a device, a broken link): its tile fails when it is opened. Nothing, with the system's reason,
// when the folder cannot be read.
std::optional<std::vector<FolderTile>> tileBitmapsOf(const std::filesystem::path& folder, std::string& why);

} // namespace sylva
