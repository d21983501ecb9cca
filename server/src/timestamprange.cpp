// Bounds of the sync timestamps the server stores.
#include "server/src/timestamprange.h"

#include <algorithm>
#include <chrono>

namespace sylva::server {

namespace {

using namespace std::chrono;

// The system clock counts nanoseconds in 64 bits and ends in April 2262; the file clock of the
// standard library reaches further, so the system clock is the narrower of the two.
constexpr int lastWholeYear() {
    return static_cast<int>(year_month_day{floor<days>(system_clock::time_point::max())}.year()) - 1;
}

sys_seconds startOf(int yearNumber) {
    return sys_days{year{yearNumber} / January / 1};
}

} // namespace

const int kLastTimestampYear = lastWholeYear();

bool isTimestampInRange(std::string_view timestamp) {
    if (timestamp.size() != 14 ||
        !std::all_of(timestamp.begin(), timestamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    int yearNumber = 0;
    for (char digit : timestamp.substr(0, 4))
        yearNumber = yearNumber * 10 + (digit - '0');
    return yearNumber >= kFirstTimestampYear && yearNumber <= kLastTimestampYear;
}

bool isFileTimeInRange(std::filesystem::file_time_type time) {
    // Compared on the file clock, where both bounds are held exactly, so nothing overflows.
    static const std::filesystem::file_time_type first = file_clock::from_sys(startOf(kFirstTimestampYear));
    static const std::filesystem::file_time_type end = file_clock::from_sys(startOf(kLastTimestampYear + 1));
    return time >= first && time < end;
}

} // namespace sylva::server
