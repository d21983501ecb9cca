/*
 * Reads modification times with stat and writes them with utimensat, both following symbolic links
 * and dropping or zeroing the fraction of a second.
 */
#include "core/platform/filetime.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>

namespace sylva {

std::optional<std::chrono::sys_seconds> lastWriteTimeUtc(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    // The nanoseconds are never negative, so the seconds already round down.
    return std::chrono::sys_seconds{std::chrono::seconds{status.st_mtim.tv_sec}};
}

std::error_code setLastWriteTimeUtc(const std::filesystem::path& path, std::chrono::sys_seconds time) {
    auto seconds = time.time_since_epoch().count();
    // Checked before the cast below, because time_t may be narrower than the count of seconds.
    if (seconds < std::numeric_limits<time_t>::min() || seconds > std::numeric_limits<time_t>::max())
        return std::make_error_code(std::errc::value_too_large);
    // The first entry is the access time, which UTIME_OMIT leaves untouched; the second is the
    // modification time.
    struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        return {errno, std::generic_category()};
    return {};
}

} // namespace sylva
