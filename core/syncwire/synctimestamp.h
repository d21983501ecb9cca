// Sync timestamps: 14 digits (year, month, day, hour, minute, second) of a last-write time in
// UTC. Both sides compare them as byte strings, so the format never varies.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// The moments a timestamp may name: the start of 1970 to the end of 9999. Both the client's and
// the server's file times hold each of them exactly, and each has four digits of year.
inline constexpr std::chrono::sys_seconds kEarliestSyncTime{std::chrono::seconds{0}};
inline constexpr std::chrono::sys_seconds kLatestSyncTime{std::chrono::seconds{253402300799}};

// A time outside the range above is written as the nearest end of it, so that every timestamp
// written reads back.
std::string formatSyncTimestamp(std::chrono::sys_seconds time);

// The moment a timestamp names; nothing unless it is exactly 14 digits of a real date and time
// from kEarliestSyncTime to kLatestSyncTime.
std::optional<std::chrono::sys_seconds> parseSyncTimestamp(std::string_view timestamp);

} // namespace sylva
