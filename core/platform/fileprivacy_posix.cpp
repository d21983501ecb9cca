/*
 * Judges the mode bits of the file a symbolic link leads to; a failed stat gives false.
 */
#include "core/platform/fileprivacy.h"

#include <sys/stat.h>

namespace sylva {

bool othersMayAccess(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0;
}

} // namespace sylva
