// The span of sync timestamps the server stores: from 1970 through the last whole year that
// both the system clock and the file clock of this platform hold to the second. A timestamp
// outside it could not be stored and listed back unchanged, so it is refused as malformed.
#pragma once

#include <filesystem>
#include <string_view>

namespace sylva::server {

inline constexpr int kFirstTimestampYear = 1970;
extern const int kLastTimestampYear;

// True for 14 digits whose year lies in the span; the date itself is checked by the parser.
bool isTimestampInRange(std::string_view timestamp);
// True for a file time whose timestamp lies in the span and can be formatted without overflow.
bool isFileTimeInRange(std::filesystem::file_time_type time);

} // namespace sylva::server
