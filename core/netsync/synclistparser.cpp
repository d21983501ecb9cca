// Parsing of the server's tile list.
#include "core/netsync/synclistparser.h"

#include "core/netsync/synctilename.h"

namespace sylva {

namespace {

void addRow(std::string_view line, SyncList& rows) {
    std::size_t firstComma = line.find(',');
    std::string_view name = line.substr(0, firstComma);
    if (!isSyncTileName(name))
        return;
    std::string_view rest =
        firstComma == std::string_view::npos ? std::string_view{} : line.substr(firstComma + 1);
    std::size_t secondComma = rest.find(',');
    std::string_view flags = rest.substr(0, secondComma);
    std::string_view timestamp =
        secondComma == std::string_view::npos ? std::string_view{} : rest.substr(secondComma + 1);
    rows.push_back({std::string(name), flags.find('x') != std::string_view::npos, std::string(timestamp),
                    SyncState::OnlyOnServer});
}

} // namespace

void parseSyncList(std::string_view text, SyncList& rows, SyncLog& log) {
    std::size_t start = 0;
    for (;;) {
        std::size_t lineFeed = text.find('\n', start);
        if (lineFeed == std::string_view::npos)
            return;
        std::string_view line = text.substr(start, lineFeed - start);
        // A server that ends its lines with CR LF means the same lines: a CR kept in the
        // timestamp would make every tile look newer on the server, again after each download.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() <= kSyncTileNameLength)
            return;
        start = lineFeed + 1;
        log.append("<< " + std::string(line));
        addRow(line, rows);
    }
}

} // namespace sylva
