/*
 * Resolves a bitmap path whose letter case may differ from the name on disk, using a process-wide
 * index of folder listings. A lookup first tries the path as given, then asks the index by
 * lower-case name, and falls back to a direct search when the index cannot answer. Living scopes
 * are counted, and the index answers only while that count is above zero. One mutex guards the
 * count and the listings, and it stays held while a folder is listed, so threads that need the
 * same folder share one listing.
 */
#include "core/tiles/bitmapnamesindex.h"

#include "core/platform/fileignoringcase.h"
#include "core/platform/textcase.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace sylva {
namespace {

constexpr std::string_view bitmapExtension = ".bmp";

// Expects a name already in lower case, since the extension is compared byte for byte.
bool isBitmapName(std::string_view lowerName) {
    return lowerName.size() >= bitmapExtension.size() &&
           lowerName.substr(lowerName.size() - bitmapExtension.size()) == bitmapExtension;
}

struct FolderNames {
    std::filesystem::file_time_type written;
    // Each lower-case name with the first (by name) of its spellings in the folder.
    std::map<std::string, std::filesystem::path, std::less<>> byLowerName;
};

FolderNames listFolder(const std::filesystem::path& folder, std::filesystem::file_time_type written) {
    FolderNames names{written, {}};
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::filesystem::path name = it->path().filename();
        std::string lower = lowerCase(name.string());
        if (!isBitmapName(lower))
            continue;
        // Two names may differ only in case. The smaller one wins whatever order the folder is
        // read in: of "a.bmp" and "A.BMP" the index keeps "A.BMP".
        auto [entry, added] = names.byLowerName.try_emplace(std::move(lower), name);
        if (!added && name < entry->second)
            entry->second = std::move(name);
    }
    return names;
}

struct Index {
    std::mutex mutex; // guards everything below
    int scopes = 0;
    std::map<std::filesystem::path, FolderNames> folders;
};

Index& theIndex() {
    static Index index;
    return index;
}

// Nothing when no scope lives or the folder cannot be read (the caller then looks itself); else
// the spelling in the folder, empty when none matches.
std::optional<std::optional<std::filesystem::path>> indexedSpelling(const std::filesystem::path& folder,
                                                                    const std::string& lowerName) {
    Index& index = theIndex();
    std::lock_guard lock(index.mutex);
    if (index.scopes == 0)
        return std::nullopt;
    std::error_code error;
    // The time is read before the folder is listed. A change made during the listing then shows as
    // a different time at the next lookup, which lists the folder again.
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(folder, error);
    if (error)
        return std::nullopt;
    auto known = index.folders.find(folder);
    if (known == index.folders.end())
        known = index.folders.emplace(folder, listFolder(folder, written)).first;
    else if (known->second.written != written)
        known->second = listFolder(folder, written);
    const auto found = known->second.byLowerName.find(lowerName);
    // The inner optional is spelled out because a plain nullopt would mean "no answer from the
    // index" and send the caller to search the folder itself.
    if (found == known->second.byLowerName.end())
        return std::optional<std::filesystem::path>();
    // The path is copied out, as the map entry may be replaced or cleared once the lock is
    // released.
    return std::optional<std::filesystem::path>(found->second);
}

} // namespace

BitmapNamesScope::BitmapNamesScope() {
    Index& index = theIndex();
    std::lock_guard lock(index.mutex);
    ++index.scopes;
}

BitmapNamesScope::~BitmapNamesScope() {
    Index& index = theIndex();
    std::lock_guard lock(index.mutex);
    if (--index.scopes == 0)
        index.folders.clear();
}

std::filesystem::path existingBitmapIgnoringCase(const std::filesystem::path& path) {
    std::error_code error;
    // An exact match is returned first and needs no listing.
    if (std::filesystem::exists(path, error) || !path.has_filename())
        return path;
    const std::string wanted = lowerCase(path.filename().string());
    if (!isBitmapName(wanted))
        return existingPathIgnoringCase(path);
    // A bare file name has an empty parent, which cannot be listed, so the current folder stands
    // in for it. The result below is still joined to the empty parent and stays a bare name.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::optional<std::optional<std::filesystem::path>> spelling = indexedSpelling(folder, wanted);
    if (!spelling)
        return existingPathIgnoringCase(path);
    return *spelling ? path.parent_path() / **spelling : path;
}

} // namespace sylva
