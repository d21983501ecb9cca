// Reading and writing the sync journal: a first line naming the format, then one line per tile,
// "name,local timestamp,server timestamp".
#include "core/netsync/syncjournal.h"

#include "core/platform/atomicfile.h"
#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

namespace sylva {

namespace {

constexpr std::string_view kHeader = "sylva sync journal 1";

// The next line of `text` from `start`, without its line feed; moves `start` past it.
std::string_view nextLine(std::string_view text, std::size_t& start) {
    std::size_t lineFeed = text.find('\n', start);
    std::size_t end = lineFeed == std::string_view::npos ? text.size() : lineFeed;
    std::string_view line = text.substr(start, end - start);
    start = lineFeed == std::string_view::npos ? text.size() : lineFeed + 1;
    return line;
}

} // namespace

SyncJournal SyncJournal::parse(std::string_view text) {
    SyncJournal journal;
    std::size_t start = 0;
    if (nextLine(text, start) != kHeader)
        return journal;
    while (start < text.size()) {
        std::string_view line = nextLine(text, start);
        std::size_t first = line.find(',');
        std::size_t second = first == std::string_view::npos ? first : line.find(',', first + 1);
        if (second == std::string_view::npos)
            continue;
        std::string_view name = line.substr(0, first);
        std::string_view local = line.substr(first + 1, second - first - 1);
        std::string_view server = line.substr(second + 1);
        if (isSyncTileName(name) && parseSyncTimestamp(local) && parseSyncTimestamp(server))
            journal.entries_[std::string(name)] = {std::string(local), std::string(server)};
    }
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
        text += name + "," + entry.localTimestamp + "," + entry.serverTimestamp + "\n";
    return text;
}

std::optional<std::string> SyncJournal::save(const std::filesystem::path& folder) const {
    WriteResult written = writeFileAtomically(folder / kFileName, text());
    if (written.ok)
        return std::nullopt;
    return written.error;
}

const SyncJournalEntry* SyncJournal::find(const std::string& tileName) const {
    auto found = entries_.find(tileName);
    return found == entries_.end() ? nullptr : &found->second;
}

void SyncJournal::record(const std::string& tileName, SyncJournalEntry entry) {
    entries_[tileName] = std::move(entry);
}

} // namespace sylva
