// Sync timestamps come from the server's list and from every upload the server takes. Parsing one
// must never crash or overflow, every moment it accepts must lie in the sync range and be written
// back as the same text, and any time at all must be written as a timestamp that parses.
#include "core/syncwire/synctimestamp.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto moment = sylva::parseSyncTimestamp(text)) {
        if (*moment < sylva::kEarliestSyncTime || *moment > sylva::kLatestSyncTime ||
            sylva::formatSyncTimestamp(*moment) != text)
            __builtin_trap();
    }
    std::int64_t seconds = 0;
    std::memcpy(&seconds, data, size < sizeof seconds ? size : sizeof seconds);
    std::string written = sylva::formatSyncTimestamp(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
    if (written.size() != 14 || !sylva::parseSyncTimestamp(written))
        __builtin_trap();
    return 0;
}
