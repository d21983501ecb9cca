/*
 * Opens the file for reading and closes it at once, so only the system's verdict is kept, taken
 * from errno.
 */
#include "core/platform/openfailure.h"

#include "core/platform/errortext.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace sylva {

std::string openForReadingFailure(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return errorText(errno);
    ::close(descriptor);
    return {};
}

} // namespace sylva
