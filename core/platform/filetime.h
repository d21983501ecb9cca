// Last-write times in whole seconds of UTC, read and set through the system's own clock.
// The standard library's file clock counts nanoseconds in 64 bits and so holds only a few
// centuries; the system's clock holds every moment a sync timestamp can name.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace sylva {

// The file's last-write time (following symbolic links), or nothing when it cannot be read.
std::optional<std::chrono::sys_seconds> lastWriteTimeUtc(const std::filesystem::path& path);

// Sets the file's last-write time, leaving its access time alone. The error of the system when
// it fails, or when the time does not fit the system's clock.
std::error_code setLastWriteTimeUtc(const std::filesystem::path& path, std::chrono::sys_seconds time);

} // namespace sylva
