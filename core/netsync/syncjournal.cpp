// Reading and writing the sync journal: a first line naming the format, then one line per tile,
// "name,local timestamp,server timestamp,server fingerprint" (the first format ends each line
// after the server timestamp).
#include "core/netsync/syncjournal.h"

#include "core/netsync/tilefingerprint.h"
#include "core/platform/atomicfile.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <array>

namespace sylva {

namespace {

constexpr std::string_view kFirstHeader = "sylva sync journal 1";
constexpr std::string_view kHeader = "sylva sync journal 2";

// The next line of `text` from `start`, without its line feed; moves `start` past it.
std::string_view nextLine(std::string_view text, std::size_t& start) {
    std::size_t lineFeed = text.find('\n', start);
    std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
    std::string_view line = text.substr(start, end - start);
    start = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
    return line;
}

// The entry a line holds when it has exactly `fieldCount` fields and each is what it must be.
std::optional<std::pair<std::string_view, SyncJournalEntry>> parseLine(std::string_view line,
                                                                       std::size_t fieldCount) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    for (std::size_t start = 0;; ++count) {
        std::size_t comma = line.find(',', start);
        if (count == fieldCount)
            return std::nullopt;
        fields[count] = line.substr(start, comma == std::string_view::npos ? line.npos : comma - start);
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (count + 1 != fieldCount || !isSyncTileName(fields[0]) || !parseSyncTimestamp(fields[1]) ||
        !parseSyncTimestamp(fields[2]) || (!fields[3].empty() && !isTileFingerprint(fields[3])))
        return std::nullopt;
    return std::pair{
        fields[0], SyncJournalEntry{std::string(fields[1]), std::string(fields[2]), std::string(fields[3])}};
}

} // namespace

SyncJournal SyncJournal::parse(std::string_view text) {
    SyncJournal journal;
    std::size_t start = 0;
    std::string_view header = nextLine(text, start);
    std::size_t fieldCount = header == kHeader ? 4 : header == kFirstHeader ? 3 : 0;
    if (fieldCount == 0)
        return journal;
    while (start < text.size())
        if (auto parsed = parseLine(nextLine(text, start), fieldCount))
            journal.entries_[std::string(parsed->first)] = std::move(parsed->second);
    return journal;
}

SyncJournal SyncJournal::load(const std::filesystem::path& folder) {
    std::string text;
    if (!readWholeFile(folder / kFileName, text))
        return {};
    return parse(text);
}

std::string SyncJournal::text() const {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [name, entry] : entries_)
        text += name + "," + entry.localTimestamp + "," + entry.serverTimestamp + "," +
                entry.serverFingerprint + "\n";
    return text;
}

std::optional<std::string> SyncJournal::save(const std::filesystem::path& folder) const {
    WriteStatus written = writeFileAtomically(folder / kFileName, text());
    if (written.ok())
        return std::nullopt;
    return written.reason;
}

const SyncJournalEntry* SyncJournal::find(const std::string& tileName) const {
    auto found = entries_.find(tileName);
    return found == entries_.end() ? nullptr : &found->second;
}

void SyncJournal::record(const std::string& tileName, SyncJournalEntry entry) {
    entries_[tileName] = std::move(entry);
}

} // namespace sylva
