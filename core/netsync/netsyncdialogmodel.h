// What the Netsync dialog shows and lets the user do, over the sync engine: the status line,
// the four counters and their check boxes, and which buttons may be pressed. While a worker
// runs, no button starts another phase and the check boxes keep the choice the transfer took.
// The dialog polls `poll` every 100 ms while `working` says so; closing stops the worker
// before anything it uses goes away.
#pragma once

#include "core/netsync/netsyncconfig.h"
#include "core/netsync/syncengine.h"

#include <array>
#include <string>

namespace sylva {

struct NetsyncDialogView {
    std::string status;
    // "%d New Tiles" / "%d Updated Tiles", in the order of kAllSyncCounters.
    std::array<std::string, 4> counters;
    std::array<bool, 4> checked{};
    // "%d Conflicts": tiles changed here and on the server, whose server copy a transfer keeps
    // beside the local one.
    std::string conflicts;
    // Check for Updates, Down- / Upload Updates, Preferences and the check boxes.
    bool controlsEnabled = true;
    // A worker runs: keep polling.
    bool working = false;
};

class NetsyncDialogModel {
  public:
    NetsyncDialogModel(Retriever& retriever, Messages& messages, SyncLog& log);

    // Taken when the dialog opens and after its preferences are confirmed; ignored while a
    // worker runs.
    void setConfig(NetsyncConfig config);
    const NetsyncConfig& config() const { return engine_.config(); }

    // The buttons: each starts its phase unless a worker runs; false when nothing started.
    bool checkForUpdates();
    bool transfer();
    // The check boxes; refused while a worker runs.
    void setChecked(SyncCounter counter, bool on);

    // One poll: advances the spinner while a phase runs.
    NetsyncDialogView poll();
    // The view without advancing anything, for the dialog's first paint.
    NetsyncDialogView view() const;
    bool working() const { return engine_.running(); }

    // Close and the window's close box: stops and joins the worker.
    void close();

    SyncEngine& engine() { return engine_; }

  private:
    NetsyncDialogView viewWithStatus(std::string status) const;

    SyncEngine engine_;
};

// "%d New Tiles", "%d Updated Tiles" or "%d Conflicts" for a counter.
std::string counterText(SyncCounter counter, int count);

} // namespace sylva
