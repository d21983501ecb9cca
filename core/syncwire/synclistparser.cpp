// Parsing of the server's tile list.
#include "core/syncwire/synclistparser.h"

#include "core/syncwire/synctilename.h"
#include "core/syncwire/synctimestamp.h"

namespace sylva {

namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n";

bool onlyWhiteSpace(std::string_view text) {
    return text.find_first_not_of(kWhiteSpace) == std::string_view::npos;
}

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
    rows.push_back(*SyncEntry::make(name, flags.find('x') != std::string_view::npos, timestamp,
                                    SyncState::OnlyOnServer));
    return nullptr;
}

} // namespace

void SyncListParser::passOver(std::string_view text) {
    bytesAfterEnd_ += text.size();
    textAfterEnd_ = textAfterEnd_ || !onlyWhiteSpace(text);
}

// `line` holds the line feed that ends it.
void SyncListParser::takeLine(std::string_view line) {
    std::string_view content = line.substr(0, line.size() - 1);
    // A server that ends its lines with CR LF means the same lines: a CR kept in the timestamp
    // would make every tile look newer on the server, again after each download.
    if (content.ends_with('\r'))
        content.remove_suffix(1);
    if (content.size() <= kSyncTileNameLength) {
        ended_ = true;
        passOver(line);
        return;
    }
    log_.append("<< " + std::string(content));
    if (const char* reason = addRow(content, rows_))
        log_.append(">> !! Skipped the line above: " + std::string(reason) + " !!");
}

void SyncListParser::feed(std::string_view piece) {
    textSeen_ = textSeen_ || !onlyWhiteSpace(piece);
    while (!ended_ && !piece.empty()) {
        std::size_t lineFeed = piece.find('\n');
        if (lineFeed == std::string_view::npos) {
            partialLine_.append(piece);
            return;
        }
        std::string_view end = piece.substr(0, lineFeed + 1);
        piece.remove_prefix(lineFeed + 1);
        if (partialLine_.empty()) {
            takeLine(end);
        } else {
            partialLine_.append(end);
            takeLine(partialLine_);
            partialLine_.clear();
        }
    }
    if (ended_)
        passOver(piece);
}

SyncListStatus SyncListParser::finish() {
    passOver(partialLine_);
    partialLine_.clear();
    if (textAfterEnd_)
        log_.append(">> !! The list ends here: " + std::to_string(bytesAfterEnd_) +
                    " bytes after it ignored !!");
    if (rows_.size() > rowsBefore_ || !textSeen_)
        return {};
    return SyncListStatus::failure(SyncListProblem::NotAList);
}

SyncListStatus parseSyncList(std::string_view text, SyncList& rows, SyncLog& log) {
    SyncListParser parser(rows, log);
    parser.feed(text);
    return parser.finish();
}

} // namespace sylva
