#include "core/platform/simulatorfolder.h"

#include <windows.h>

namespace sylva {

// The simulator is a 32-bit program: its key lies in the 32-bit view of the registry, which a
// 64-bit process must ask for.
std::string simulatorFolder() {
    constexpr const wchar_t* key = L"Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0";
    constexpr DWORD flags = RRF_RT_REG_SZ | RRF_SUBKEY_WOW6432KEY;
    DWORD size = 0;
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"Exe Path", flags, nullptr, nullptr, &size) !=
            ERROR_SUCCESS ||
        size < sizeof(wchar_t))
        return {};
    std::wstring value(size / sizeof(wchar_t), L'\0');
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, key, L"Exe Path", flags, nullptr, value.data(), &size) !=
        ERROR_SUCCESS)
        return {};
    value.resize(size / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0')
        value.pop_back();
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()),
                                             nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, value.data(), static_cast<int>(value.size()), utf8.data(), length,
                          nullptr, nullptr);
    return utf8;
}

} // namespace sylva
