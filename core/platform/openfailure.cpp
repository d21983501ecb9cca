/*
 * Narrows down why a file could not be read, from its status first and then by trying to open it.
 */
#include "core/platform/openfailure.h"

#include "core/platform/errortext.h"

#include <cerrno>
#include <system_error>

namespace sylva {

std::string unreadableFileReason(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before the error code, which may also be set for a missing path.
    if (status.type() == std::filesystem::file_type::not_found) {
        return errorText(ENOENT);
    }
    if (error) {
        return error.message();
    }
    if (!std::filesystem::is_regular_file(status)) {
        return "not a plain file";
    }
    if (std::string reason = openForReadingFailure(path); !reason.empty()) {
        return reason;
    }
    return "the file could not be read";
}

} // namespace sylva
