// Sync rows and the log texts of their states.
#include "core/syncwire/syncentry.h"

#include "core/syncwire/synctilename.h"

#include <algorithm>

namespace sylva {

namespace {

constexpr std::size_t kTimestampDigits = 14;

// Checks the form only, not whether the digits make a real date. Fourteen decimal digits stay far
// below the 64-bit limit, so the sum cannot overflow.
std::optional<std::uint64_t> timestampNumber(std::string_view timestamp) {
    if (timestamp.size() != kTimestampDigits ||
        !std::all_of(timestamp.begin(), timestamp.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::uint64_t number = 0;
    for (char digit : timestamp)
        number = number * 10 + static_cast<std::uint64_t>(digit - '0');
    return number;
}

} // namespace

std::optional<SyncEntry> SyncEntry::make(std::string_view tileName, bool hasXml, std::string_view timestamp,
                                         SyncState state) {
    std::optional<std::uint64_t> time = timestampNumber(timestamp);
    // Checked before the packing below, which subtracts '0' from each character without looking at
    // it.
    if (!isSyncTileName(tileName) || !time)
        return std::nullopt;
    SyncEntry entry;
    // Packs the name as a base-4 number, two bits a digit: "0123" gives 0, 1, 6, then 27. Only
    // digits 0 to 3 come back unchanged from tileName().
    for (char digit : tileName)
        entry.tile_ = entry.tile_ * 4 + static_cast<std::uint32_t>(digit - '0');
    entry.time_ = *time;
    entry.setHasXml(hasXml);
    entry.setState(state);
    return entry;
}

// Undoes the packing of make(), filling from the right with the lowest digit first. The fixed
// length brings back leading zeros that the number cannot hold.
std::string SyncEntry::tileName() const {
    std::string name(kSyncTileNameLength, '0');
    std::uint32_t rest = tile_;
    for (auto digit = name.rbegin(); digit != name.rend(); ++digit, rest /= 4)
        *digit = static_cast<char>('0' + rest % 4);
    return name;
}

// The same walk as tileName() in base 10, padded with zeros to 14 digits.
std::string SyncEntry::timestamp() const {
    std::string text(kTimestampDigits, '0');
    std::uint64_t rest = time_;
    for (auto digit = text.rbegin(); digit != text.rend(); ++digit, rest /= 10)
        *digit = static_cast<char>('0' + rest % 10);
    return text;
}

// Parses into a local first, so a refused text leaves the stored time alone.
bool SyncEntry::setTimestamp(std::string_view timestamp) {
    std::optional<std::uint64_t> time = timestampNumber(timestamp);
    if (time)
        time_ = *time;
    return time.has_value();
}

const char* syncStateLogSuffix(SyncState state) {
    switch (state) {
    case SyncState::UpToDate:
        return " Up to date";
    case SyncState::OnlyOnServer:
        return " File not on local disk";
    case SyncState::NewerOnServer:
        return " Update available";
    case SyncState::NewerOnDrive:
        return " Newer than file on server";
    case SyncState::OnlyOnDrive:
        return " New file";
    case SyncState::Conflict:
        return " Conflict: changed here and on the server since the last sync";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so compilers can
    // warn about a state added without a text.
    return "";
}

} // namespace sylva
