// Temporary files that a killed server leaves behind. Every file is saved through a temporary
// "<name>.tmp-XXXXXX" beside it; one that is still there at start-up belongs to a save that
// never finished, and its name is never listed, so nothing but a clean-up would remove it.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace sylva::server {

// True for "<name>.tmp-" and six letters or digits, where `name` is accepted by `isOwnFile` or
// is itself such a temporary name (a save of a file that is staged under a temporary name).
bool isOrphanedTemporaryName(std::string_view fileName,
                             const std::function<bool(std::string_view)>& isOwnFile);

// Removes those files from the folder (not from folders below it); the number removed.
int removeOrphanedTemporaryFiles(const std::filesystem::path& folder,
                                 const std::function<bool(std::string_view)>& isOwnFile);

} // namespace sylva::server
