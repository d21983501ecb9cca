/*
 * Finds the manual by looking at the installed place first and then upwards from the program's
 * folder.
 */
#include "core/app/manuallocation.h"

namespace sylva {

std::filesystem::path installedManual(const std::filesystem::path& programFolder) {
    // A program in "/usr/bin" gives "/usr/share/doc/sylva/README.md".
    return (programFolder.parent_path() / "share" / "doc" / "sylva" / "README.md").lexically_normal();
}

std::optional<std::filesystem::path> manualPath(const std::filesystem::path& programFolder) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    const std::filesystem::path installed = installedManual(programFolder);
    if (std::filesystem::is_regular_file(installed, ignored))
        return installed;
    std::filesystem::path folder = programFolder;
    // Level 0 is the program's folder itself; a relative path may run out of parents sooner.
    for (int level = 0; level < 3 && !folder.empty(); ++level) {
        const std::filesystem::path readme = folder / "README.md";
        if (std::filesystem::is_regular_file(readme, ignored))
            return readme;
        folder = folder.parent_path();
    }
    return std::nullopt;
}

} // namespace sylva
