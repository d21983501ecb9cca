/*
 * Finds a file whose name may differ in letter case by trying the exact path first and scanning
 * its folder only when that fails. The scan compares lower-cased names, and a folder that cannot
 * be read yields the path unchanged if nothing matched before the error.
 */
#include "core/platform/fileignoringcase.h"

#include "core/platform/textcase.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

namespace sylva {

std::filesystem::path existingPathIgnoringCase(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || !path.has_filename()) {
        return path;
    }
    // A bare name has an empty parent, which cannot be listed; the result is still built from the
    // empty parent, so it stays a bare name.
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string wanted = lowerCase(path.filename().string());
    std::vector<std::filesystem::path> matches;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (lowerCase(it->path().filename().string()) == wanted) {
            matches.push_back(it->path().filename());
        }
    }
    if (matches.empty()) {
        return path;
    }
    // Directory order is arbitrary; sorting makes the choice repeatable.
    std::sort(matches.begin(), matches.end());
    return path.parent_path() / matches.front();
}

} // namespace sylva
