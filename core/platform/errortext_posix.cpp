#include "core/platform/errortext.h"

#include <cerrno>
#include <cstring>

namespace sylva {

namespace {

// strerror_r comes in two shapes: the GNU one returns the text, which may or may not lie in the
// buffer; the POSIX one fills the buffer and returns zero on success.
[[maybe_unused]] std::string textOf(const char* gnuResult, const char*, int) {
    return gnuResult;
}
[[maybe_unused]] std::string textOf(int posixResult, const char* buffer, int errorNumber) {
    return posixResult == 0 ? std::string(buffer) : "Unknown error " + std::to_string(errorNumber);
}

} // namespace

std::string errorText(int errorNumber) {
    char buffer[256] = {};
    return textOf(::strerror_r(errorNumber, buffer, sizeof buffer), buffer, errorNumber);
}

std::string lastSystemErrorText() {
    return errorText(errno);
}

} // namespace sylva
