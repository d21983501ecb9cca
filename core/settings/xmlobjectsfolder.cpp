/*
 * Steps from the tile folder to its sibling named by the location, and falls back to the tile
 * folder when the default sibling is not a directory.
 */
#include "core/settings/xmlobjectsfolder.h"

#include "core/platform/textcase.h"

#include <system_error>

namespace sylva {

std::filesystem::path xmlObjectsFolder(const std::filesystem::path& tileFolder, std::string_view location) {
    std::filesystem::path folder = tileFolder / ".." / std::filesystem::path(location);
    std::error_code error;
    // With the error code passed, a failed query gives false instead of throwing, so it counts as
    // no folder.
    if (equalIgnoringCase(location, "Texture") && !std::filesystem::is_directory(folder, error)) {
        return tileFolder;
    }
    return folder;
}

} // namespace sylva
