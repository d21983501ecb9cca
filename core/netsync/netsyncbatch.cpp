// Headless sync run.
#include "core/netsync/netsyncbatch.h"

#include "core/netsync/httpretriever.h"
#include "core/netsync/syncengine.h"

namespace sylva {

namespace {

int upToDateTiles(const SyncList& rows) {
    int count = 0;
    for (const SyncEntry& row : rows)
        if (row.state == SyncState::UpToDate)
            ++count;
    return count;
}

} // namespace

int runNetsyncBatch(const NetsyncConfig& config, std::ostream& out, Messages& messages) {
    HttpRetriever retriever;
    if (!config.extraCaFile.empty())
        retriever.trustCaFile(config.extraCaFile);
    return runNetsyncBatch(config, retriever, out, messages);
}

int runNetsyncBatch(const NetsyncConfig& config, Retriever& retriever, std::ostream& out,
                    Messages& messages) {
    // The workers print through the log's listener, which runs under the log's lock.
    SyncLog log([&out](const std::string& line) { out << line << '\n' << std::flush; });
    SyncEngine engine(retriever, messages, log);
    engine.setConfig(config);
    if (!engine.checkForUpdates()) {
        if (!engine.status().empty())
            out << engine.status() << '\n';
        return 1;
    }
    engine.wait();
    out << engine.tick() << '\n';
    if (engine.listFailed())
        return 1;
    for (SyncCounter counter : kAllSyncCounters)
        engine.counters().setSelected(counter, true);
    if (engine.counters().selectedTotal() > 0) {
        engine.startTransfer();
        engine.wait();
        out << engine.tick() << '\n';
    }
    out << "Netsync: " << engine.downloadedTiles() << " downloaded, " << engine.uploadedTiles()
        << " uploaded, " << engine.failedTiles() << " failed, " << upToDateTiles(engine.entries())
        << " up to date\n";
    return engine.failedTiles() == 0 ? 0 : 1;
}

} // namespace sylva
