// The system's text for an error number, safe to call from any thread (strerror is not).
#pragma once

#include <string>

namespace sylva {

std::string errorText(int errorNumber);

// The system's text for the error of the last failed system call of this thread (errno on POSIX,
// GetLastError on Windows), in UTF-8.
std::string lastSystemErrorText();

} // namespace sylva
