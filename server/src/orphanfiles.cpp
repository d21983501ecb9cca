// Clean-up of temporary files left by an interrupted save.
#include "server/src/orphanfiles.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace sylva::server {

// Tells leftover temporary files by name alone: the last eleven characters, ".tmp-" and six more,
// are cut off and the caller's predicate judges what remains. If it refuses, the test runs again
// on the shorter name, so "a.tmp-111111.tmp-222222" counts when "a" is accepted. The folder pass
// applies this test to each entry and deletes the matches.
bool isOrphanedTemporaryName(std::string_view fileName,
                             const std::function<bool(std::string_view)>& isOwnFile) {
    constexpr std::string_view marker = ".tmp-";
    constexpr std::size_t suffixLength = marker.size() + 6;
    if (fileName.size() <= suffixLength)
        return false;
    std::string_view name = fileName.substr(0, fileName.size() - suffixLength);
    std::string_view suffix = fileName.substr(name.size());
    return suffix.starts_with(marker) &&
           std::all_of(suffix.begin() + marker.size(), suffix.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }) &&
           (isOwnFile(name) || isOrphanedTemporaryName(name, isOwnFile));
}

int removeOrphanedTemporaryFiles(const std::filesystem::path& folder,
                                 const std::function<bool(std::string_view)>& isOwnFile) {
    // The paths are gathered first, since it is unspecified whether a running directory iterator
    // notices removed entries. Links are not followed, so a symbolic link with such a name stays.
    std::vector<std::filesystem::path> orphans;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (isOrphanedTemporaryName(it->path().filename().string(), isOwnFile) &&
            it->symlink_status(error).type() == std::filesystem::file_type::regular)
            orphans.push_back(it->path());
    int removed = 0;
    for (const std::filesystem::path& orphan : orphans)
        removed += std::filesystem::remove(orphan, error) ? 1 : 0;
    return removed;
}

} // namespace sylva::server
