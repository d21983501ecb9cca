// Conversion between file times and sync timestamps.
#include "core/syncwire/synctimestamp.h"

#include <algorithm>
#include <cstdio>

namespace sylva {

namespace {

// The range must lie within the text and hold decimal digits, since nothing is checked here;
// parseSyncTimestamp tests length and characters before its first call.
int digitsValue(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

} // namespace

std::string formatSyncTimestamp(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    // Clamping keeps the year at four digits, so the text is always 14 characters long.
    time = std::clamp(time, kEarliestSyncTime, kLatestSyncTime);
    // Flooring to the day leaves 0 to 86399 seconds for the clock: 90061 seconds after the start
    // of 1970 are one day and 01:01:01, written as 19700102010101.
    auto day = floor<days>(time);
    year_month_day date{day};
    hh_mm_ss clock{time - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::optional<std::chrono::sys_seconds> parseSyncTimestamp(std::string_view timestamp) {
    using namespace std::chrono;
    if (timestamp.size() != 14 ||
        !std::all_of(timestamp.begin(), timestamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    year_month_day date{year{digitsValue(timestamp, 0, 4)},
                        month{static_cast<unsigned>(digitsValue(timestamp, 4, 2))},
                        day{static_cast<unsigned>(digitsValue(timestamp, 6, 2))}};
    int hour = digitsValue(timestamp, 8, 2);
    int minute = digitsValue(timestamp, 10, 2);
    int second = digitsValue(timestamp, 12, 2);
    // The calendar check refuses 20230229000000, as 2023 has no 29 February. A second of 60 is
    // refused too, so a leap second has no timestamp.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    sys_seconds moment = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
    // A real date can still be too early: 19691231235959 lies one second before the range.
    if (moment < kEarliestSyncTime || moment > kLatestSyncTime)
        return std::nullopt;
    return moment;
}

} // namespace sylva
