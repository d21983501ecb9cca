// The sync engine behind the Netsync dialog and the "-netsync" batch command. A check logs in,
// then a worker fetches the server's tile list and compares it with the local folder; a
// transfer worker then downloads and uploads what the selected counters hold. At most one
// worker runs at a time. Everything a window shows (status text, counters, flags, log lines,
// done flag) is held here and can be polled from another thread; the engine stops and joins its
// worker before it goes away.
#pragma once

#include "core/netsync/netsyncconfig.h"
#include "core/netsync/retriever.h"
#include "core/netsync/synccounters.h"
#include "core/netsync/syncjournal.h"
#include "core/platform/messages.h"
#include "core/syncwire/syncentry.h"
#include "core/syncwire/synclog.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace sylva {

enum class SyncPhase { Idle = 0, RetrievingList = 1, ScanningLocal = 2, SyncingFiles = 3 };

class SyncEngine {
  public:
    SyncEngine(Retriever& retriever, Messages& messages, SyncLog& log);
    ~SyncEngine();
    SyncEngine(const SyncEngine&) = delete;
    SyncEngine& operator=(const SyncEngine&) = delete;

    // Why the bytes of a downloaded file are not the whole file they are named as (an .agn the
    // reader stops in, an XML objects file that does not parse); nothing when they are.
    using FileCheck =
        std::function<std::optional<std::string>(std::string_view fileName, std::string_view bytes)>;
    // The check every download must pass before it replaces a file; ignored while a worker runs.
    void setFileCheck(FileCheck check);

    // The settings to sync with; ignored while a worker runs.
    void setConfig(NetsyncConfig config);
    const NetsyncConfig& config() const { return config_; }

    // Logs in (blocking the caller) and, when the server accepts, starts the worker that
    // fetches the list and scans the local folder. False when nothing was started.
    bool checkForUpdates();
    // The same without blocking the caller: the worker logs in too. False (with the message
    // shown) when the settings lack the server script or the local directory.
    bool startCheck();
    // Starts the worker that transfers every tile whose counter is selected. Shows "Nothing to
    // do!" and returns false when the selected counters hold nothing.
    bool startTransfer();
    // Waits for the worker to finish.
    void wait();
    // Makes a running worker give up as soon as it can and waits for it.
    void stop();

    bool running() const;
    SyncPhase phase() const { return phase_.load(); }
    bool done() const { return done_.load(); }
    int handledTiles() const { return handled_.load(); }
    int transferTotal() const { return total_.load(); }
    SyncCounters& counters() { return counters_; }
    const SyncCounters& counters() const { return counters_; }

    // One step of the 100 ms poll: the status text to show (spinner, progress or the final
    // text once the worker is done), also kept as the current status.
    std::string tick();
    std::string status() const;
    // A copy of the sync list.
    SyncList entries() const;
    int upToDateTiles() const;

    // Results of the last transfer, and whether the last check failed to get the server's list.
    int downloadedTiles() const { return downloaded_.load(); }
    int uploadedTiles() const { return uploaded_.load(); }
    int failedTiles() const { return failed_.load(); }
    // Tiles changed here and on the server whose server copy the last transfer kept beside them.
    int conflictTiles() const { return conflicts_.load(); }
    bool listFailed() const { return listFailed_.load(); }

  private:
    enum class Direction { None, Download, Upload, KeepServerCopy };
    // What a transfer leaves of a tile: the fingerprint of the server's .agn as sent or fetched,
    // and whether a conflict was none after all, the server's copy being the local files.
    struct Transferred {
        std::string serverFingerprint;
        bool sameAsLocal = false;
    };

    void startWorker(SyncPhase phase, void (SyncEngine::*work)());
    bool prepareCheck();
    bool login();
    void runLoginAndCheck();
    void runCheck();
    void dropRows();
    void failList(const std::string& reason);
    void runTransfer();
    Direction directionOf(const SyncEntry& row, SyncCounter& counter) const;
    std::optional<Transferred> transferTile(const SyncEntry& row, Direction direction);
    std::optional<Transferred> uploadTile(const SyncEntry& row);
    bool sameAsLocal(const SyncEntry& row, const std::string& agnBytes,
                     const std::optional<std::string>& xmlBytes) const;
    void recordSynced(const SyncEntry& row, Direction direction, std::string serverFingerprint = {});
    void saveJournal();
    std::optional<std::string> fetchFile(const std::string& fileName);
    bool storeFile(const SyncEntry& row, const std::filesystem::path& path, const std::string& bytes);
    std::optional<std::string> uploadFile(const SyncEntry& row, const std::string& fileName,
                                          const std::filesystem::path& path);
    Retrieved post(const std::string& body, const std::string& loggedBody);
    Streamed postInto(const std::string& body, const Retriever::TextSink& sink);
    // Whether a request succeeded, and why not.
    bool answered(const Streamed& answer) const;
    std::string failureReason(const Streamed& answer) const;
    static Streamed arrival(const Retrieved& answer);
    void logAnswer(std::string_view answer);
    void setStatus(std::string text);
    void appendStatus(std::string_view text);

    Retriever& retriever_;
    Messages& messages_;
    SyncLog& log_;
    NetsyncConfig config_;
    FileCheck fileCheck_;

    mutable std::mutex rowsMutex_; // the scan writes the rows; everyone else only reads them
    SyncList rows_;
    SyncCounters counters_;
    std::array<bool, 4> transferSelection_{};
    // Read by the check, updated by each transfer and saved at its end.
    SyncJournal journal_;
    bool journalChanged_ = false;

    mutable std::mutex statusMutex_;
    std::string status_;
    int spinner_ = 0;

    std::atomic<SyncPhase> phase_{SyncPhase::Idle};
    std::atomic<bool> done_{true};
    std::atomic<bool> cancel_{false};
    std::atomic<int> handled_{0};
    std::atomic<int> total_{0};
    std::atomic<int> downloaded_{0};
    std::atomic<int> uploaded_{0};
    std::atomic<int> failed_{0};
    std::atomic<int> conflicts_{0};
    std::atomic<bool> listFailed_{false};
    std::thread worker_;
};

} // namespace sylva
