// Sync timestamps: 14 digits (year, month, day, hour, minute, second) of a last-write time in
// UTC. Both sides compare them as byte strings, so the format never varies.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

std::string formatSyncTimestamp(std::filesystem::file_time_type time);

// The time a timestamp names; nothing unless it is exactly 14 digits of a real date and time.
std::optional<std::filesystem::file_time_type> parseSyncTimestamp(std::string_view timestamp);

} // namespace sylva
