/*
 * Opens an existing file for reading and closes it again. Sharing reads and writes lets it succeed
 * beside a program that is writing the file.
 */
#include "core/platform/openfailure.h"

#include "core/platform/errortext.h"

#include <windows.h>

namespace sylva {

std::string openForReadingFailure(const std::filesystem::path& path) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return lastSystemErrorText();
    ::CloseHandle(file);
    return {};
}

} // namespace sylva
