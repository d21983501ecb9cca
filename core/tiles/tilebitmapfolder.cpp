#include "core/tiles/tilebitmapfolder.h"

#include "core/platform/textcase.h"

#include <algorithm>
#include <string_view>
#include <system_error>

namespace sylva {
namespace {

constexpr std::string_view bitmapSuffix = "su.bmp";

// The tile's name, or nothing for a file that is no tile bitmap.
std::optional<std::string> tileNameOf(const std::string& fileName) {
    if (fileName.size() <= bitmapSuffix.size())
        return std::nullopt;
    const std::size_t nameLength = fileName.size() - bitmapSuffix.size();
    if (!equalIgnoringCase(std::string_view(fileName).substr(nameLength), bitmapSuffix))
        return std::nullopt;
    return fileName.substr(0, nameLength);
}

} // namespace

FolderTiles tileBitmapsOf(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    std::vector<FolderTile> tiles;
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        // Anything else named like a tile bitmap (a pipe, a device, a broken link) is a tile
        // whose bitmap cannot be read: it fails, where skipping it would hide it from the count.
        std::error_code ignored;
        if (entries->is_directory(ignored))
            continue;
        const std::string fileName = entries->path().filename().string();
        if (std::optional<std::string> name = tileNameOf(fileName))
            tiles.push_back({entries->path(), std::move(*name)});
    }
    if (error)
        return FolderTiles::failure(FolderProblem::Unreadable, {}, error.message());
    std::sort(tiles.begin(), tiles.end(), [](const FolderTile& a, const FolderTile& b) {
        return a.bitmap.filename() < b.bitmap.filename();
    });
    return {std::move(tiles)};
}

} // namespace sylva
