/*
 * Converts between Windows file times and UTC seconds since 1970 by scaling the ticks and shifting
 * the epoch. Reading and writing both go through a short-lived handle that asks only for access to
 * the file's attributes.
 */
#include "core/platform/filetime.h"

#include <windows.h>

namespace sylva {
namespace {

// FILETIME counts 100-nanosecond steps since 1601-01-01 UTC.
constexpr long long ticksPerSecond = 10'000'000;
// 369 years with 89 leap days make 134774 days of 86400 seconds.
constexpr long long secondsFrom1601To1970 = 11'644'473'600;

// Owns one handle and closes it on destruction. Sharing reads, writes and deletes lets the file be
// opened beside other users that permit it, and FILE_FLAG_BACKUP_SEMANTICS is what allows a folder
// to be opened too.
class FileHandle {
  public:
    FileHandle(const std::filesystem::path& path, DWORD access)
        : handle_(::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
    ~FileHandle() {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE get() const { return handle_; }
    bool opened() const { return handle_ != INVALID_HANDLE_VALUE; }

  private:
    HANDLE handle_;
};

std::error_code lastError() {
    return {static_cast<int>(::GetLastError()), std::system_category()};
}

} // namespace

std::optional<std::chrono::sys_seconds> lastWriteTimeUtc(const std::filesystem::path& path) {
    const FileHandle file(path, FILE_READ_ATTRIBUTES);
    FILETIME written{};
    if (!file.opened() || !::GetFileTime(file.get(), nullptr, nullptr, &written))
        return std::nullopt;
    const long long ticks = static_cast<long long>(
        (static_cast<unsigned long long>(written.dwHighDateTime) << 32) | written.dwLowDateTime);
    // The division drops the part of a second: 116444736000000000 ticks become 11644473600
    // seconds, which is 0 after the shift.
    return std::chrono::sys_seconds{std::chrono::seconds{ticks / ticksPerSecond - secondsFrom1601To1970}};
}

std::error_code setLastWriteTimeUtc(const std::filesystem::path& path, std::chrono::sys_seconds time) {
    const long long seconds = time.time_since_epoch().count();
    // The last second whose tick count still fits a signed 64-bit number. Testing against it first
    // keeps the multiplication below from overflowing, and the lower bound keeps the ticks from
    // going negative.
    constexpr long long latest = 0x7FFFFFFFFFFFFFFFLL / ticksPerSecond - secondsFrom1601To1970;
    if (seconds < -secondsFrom1601To1970 || seconds > latest)
        return std::make_error_code(std::errc::value_too_large);
    const auto ticks = static_cast<unsigned long long>((seconds + secondsFrom1601To1970) * ticksPerSecond);
    const FILETIME written{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
    const FileHandle file(path, FILE_WRITE_ATTRIBUTES);
    // The error code is fetched before the handle's destructor runs, so closing the file cannot
    // replace it.
    if (!file.opened() || !::SetFileTime(file.get(), nullptr, nullptr, &written))
        return lastError();
    return {};
}

} // namespace sylva
