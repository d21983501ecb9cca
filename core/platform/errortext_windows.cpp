/*
 * Turns two separate kinds of error number into text: C run-time errno values through strerror_s,
 * and the thread's last Windows error through FormatMessageW, converted to UTF-8.
 */
#include "core/platform/errortext.h"

#include <cstring>
#include <string_view>
#include <windows.h>

namespace sylva {

std::string errorText(int errorNumber) {
    char buffer[256] = {};
    if (::strerror_s(buffer, sizeof buffer, errorNumber) != 0)
        return "Unknown error " + std::to_string(errorNumber);
    return buffer;
}

std::string lastSystemErrorText() {
    // Read before anything else, since later system calls may overwrite the thread's error code.
    const DWORD code = ::GetLastError();
    wchar_t* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address through the cast
    // pointer, so it must be released with LocalFree. IGNORE_INSERTS is needed because no
    // arguments are passed for placeholders.
    const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                              FORMAT_MESSAGE_IGNORE_INSERTS,
                                          nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr)
        return "Unknown error " + std::to_string(code);
    std::wstring_view wide(text, length);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' '))
        wide.remove_suffix(1);
    // The first call only measures; with an explicit length, no terminator is counted.
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr,
                          nullptr);
    ::LocalFree(text);
    return utf8;
}

} // namespace sylva
