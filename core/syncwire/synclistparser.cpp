// Parsing of the server's tile list.
#include "core/syncwire/synclistparser.h"

#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

#include <string>

namespace sylva {

namespace {

// Why a line gives no row; nothing when it gives one.
const char* addRow(std::string_view line, SyncList& rows) {
    std::size_t firstComma = line.find(',');
    std::string_view name = line.substr(0, firstComma);
    if (!isSyncTileName(name))
        return "no tile name";
    std::string_view rest =
        firstComma == std::string_view::npos ? std::string_view{} : line.substr(firstComma + 1);
    std::size_t secondComma = rest.find(',');
    std::string_view flags = rest.substr(0, secondComma);
    std::string_view timestamp =
        secondComma == std::string_view::npos ? std::string_view{} : rest.substr(secondComma + 1);
    if (!parseSyncTimestamp(timestamp))
        return "no timestamp of 1970 to 9999";
    rows.push_back({std::string(name), flags.find('x') != std::string_view::npos, std::string(timestamp),
                    SyncState::OnlyOnServer});
    return nullptr;
}

bool onlyWhiteSpace(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

} // namespace

SyncListStatus parseSyncList(std::string_view text, SyncList& rows, SyncLog& log) {
    const std::size_t rowsBefore = rows.size();
    std::size_t start = 0;
    for (;;) {
        std::size_t lineFeed = text.find('\n', start);
        if (lineFeed == std::string_view::npos)
            break;
        std::string_view line = text.substr(start, lineFeed - start);
        // A server that ends its lines with CR LF means the same lines: a CR kept in the
        // timestamp would make every tile look newer on the server, again after each download.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() <= kSyncTileNameLength)
            break;
        start = lineFeed + 1;
        log.append("<< " + std::string(line));
        if (const char* reason = addRow(line, rows))
            log.append(">> !! Skipped the line above: " + std::string(reason) + " !!");
    }
    std::string_view rest = text.substr(start);
    if (!onlyWhiteSpace(rest))
        log.append(">> !! The list ends here: " + std::to_string(rest.size()) + " bytes after it ignored !!");
    if (rows.size() > rowsBefore || onlyWhiteSpace(text))
        return {};
    return SyncListStatus::failure(SyncListProblem::NotAList);
}

} // namespace sylva
