// The server's tile list and the sync folder's journal are outside input: parsing them and
// comparing the list with local tiles must never crash, hang or grow without bound. The list
// arrives in pieces cut anywhere, so it is parsed in pieces whose sizes the input's first byte
// chooses, and must give the same rows and log as the whole text at once.
#include "core/netsync/localtilescan.h"
#include "core/syncwire/synclistparser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

sylva::SyncListStatus parseInPieces(std::string_view text, std::uint8_t seed, sylva::SyncList& rows,
                                    sylva::SyncLog& log) {
    sylva::SyncListParser parser(rows, log);
    std::uint32_t state = seed;
    while (!text.empty()) {
        state = state * 1103515245u + 12345u;
        std::size_t piece = std::min<std::size_t>(text.size(), 1 + (state >> 16) % 40);
        parser.feed(text.substr(0, piece));
        text.remove_prefix(piece);
    }
    return parser.finish();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    sylva::SyncList rows;
    sylva::SyncLog log;
    // Whether or not the text is a list, the rows it gave must compare safely.
    sylva::SyncListStatus whole = sylva::parseSyncList(text, rows, log);
    sylva::SyncList pieceRows;
    sylva::SyncLog pieceLog;
    sylva::SyncListStatus pieces = parseInPieces(text, data[0], pieceRows, pieceLog);
    if (pieces.problem != whole.problem || pieceRows != rows || pieceLog.linesFrom(0) != log.linesFrom(0))
        std::abort();
    std::vector<sylva::LocalTile> local;
    for (const sylva::SyncEntry& row : rows)
        local.push_back({row.tileName(), row.hasXml(), "20070101000000"});
    local.push_back({"012301230123012", false, "20070101000000"});
    sylva::SyncCounters counters;
    // The same text as a journal, and the list compared against it.
    const sylva::SyncJournal journal = sylva::SyncJournal::parse(text);
    sylva::compareLocalTiles(rows, local, journal, counters, log);
    return 0;
}
