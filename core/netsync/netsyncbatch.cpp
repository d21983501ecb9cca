// Headless sync run.
#include "core/netsync/netsyncbatch.h"

#include "core/netsync/httpretriever.h"
#include "core/netsync/syncengine.h"

#include <chrono>
#include <thread>

namespace sylva {

namespace {

// Waits for the worker; when the run's time is up first, stops it and tells so. A download cut
// short leaves its tile as it was, since every file is replaced only when complete.
bool waitUntil(SyncEngine& engine, std::chrono::steady_clock::time_point latest, std::ostream& out,
               const NetsyncConfig& config) {
    while (!engine.done()) {
        if (std::chrono::steady_clock::now() >= latest) {
            engine.stop();
            out << "Netsync: stopped, the run took longer than NetSync.RunTimeout ("
                << config.runTimeout.count() << " s)\n";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    engine.wait();
    return true;
}

} // namespace

int runNetsyncBatch(const NetsyncConfig& config, std::ostream& out, Messages& messages,
                    const SyncEngine::FileCheck& fileCheck) {
    HttpRetriever retriever;
    if (!config.extraCaFile.empty())
        retriever.trustCaFile(config.extraCaFile);
    return runNetsyncBatch(config, retriever, out, messages, fileCheck);
}

int runNetsyncBatch(const NetsyncConfig& config, Retriever& retriever, std::ostream& out, Messages& messages,
                    const SyncEngine::FileCheck& fileCheck) {
    const auto latest = std::chrono::steady_clock::now() + config.runTimeout;
    // The login runs on this thread, so the retriever itself must give up at the run's end.
    retriever.setLatestFinish(latest);
    // The workers print through the log's listener, which runs under the log's lock; the lines
    // are printed, never kept.
    SyncLog log([&out](const std::string& line) { out << line << '\n'
                                                      << std::flush; },
                SyncLog::Keeping::Nothing);
    SyncEngine engine(retriever, messages, log);
    engine.setConfig(config);
    engine.setFileCheck(fileCheck);
    if (!engine.checkForUpdates()) {
        if (!engine.status().empty())
            out << engine.status() << '\n';
        return 1;
    }
    if (!waitUntil(engine, latest, out, config))
        return 1;
    out << engine.tick() << '\n';
    if (engine.listFailed())
        return 1;
    for (SyncCounter counter : kAllSyncCounters)
        engine.counters().setSelected(counter, true);
    if (engine.counters().selectedTotal() > 0) {
        engine.startTransfer();
        if (!waitUntil(engine, latest, out, config))
            return 1;
        out << engine.tick() << '\n';
    }
    out << "Netsync: " << engine.downloadedTiles() << " downloaded, " << engine.uploadedTiles()
        << " uploaded, " << engine.failedTiles() << " failed, " << engine.upToDateTiles() << " up to date\n";
    if (engine.conflictTiles() > 0)
        out << "Netsync: " << engine.conflictTiles()
            << " conflict(s): changed here and on the server; the server's copies are beside the local tiles"
               " as <tile>an.conflict-<time>.agn, the local tiles were not sent\n";
    if (engine.failedTiles() > 0)
        return 1;
    return engine.conflictTiles() > 0 ? kNetsyncConflictStatus : 0;
}

} // namespace sylva
