// The server's tile list and the sync folder's journal are outside input: parsing them and
// comparing the list with local tiles must never crash, hang or grow without bound.
#include "core/netsync/localtilescan.h"
#include "core/syncwire/synclistparser.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    sylva::SyncList rows;
    sylva::SyncLog log;
    // Whether or not the text is a list, the rows it gave must compare safely.
    static_cast<void>(sylva::parseSyncList(text, rows, log));
    std::vector<sylva::LocalTile> local;
    for (const sylva::SyncEntry& row : rows)
        local.push_back({row.tileName, row.hasXml, "20070101000000"});
    local.push_back({"012301230123012", false, "20070101000000"});
    sylva::SyncCounters counters;
    // The same text as a journal, and the list compared against it.
    const sylva::SyncJournal journal = sylva::SyncJournal::parse(text);
    sylva::compareLocalTiles(rows, local, journal, counters, log);
    return 0;
}
