// The sync folder's journal is a file anyone with the folder can edit: reading it must never
// crash, hang or grow without bound, and what it kept must be written back and read again as
// the same journal. A journal of the first format comes back in the second, one comma longer for
// each of its lines, which are at least 46 bytes long.
#include "core/netsync/syncjournal.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const sylva::SyncJournal journal = sylva::SyncJournal::parse(text);
    const std::string written = journal.text();
    if (written.size() > size + size / 46 + 64 || sylva::SyncJournal::parse(written).text() != written)
        __builtin_trap();
    return 0;
}
