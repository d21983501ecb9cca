// The "-netsync" batch command: a whole sync without a window, for scripts and cron. It checks
// for updates, transfers everything the four counters hold, prints every log line and a one-line
// summary, and tells by its exit status whether everything went through.
#pragma once

#include "core/netsync/netsyncconfig.h"
#include "core/netsync/retriever.h"
#include "core/netsync/syncengine.h"
#include "core/platform/messages.h"

#include <ostream>

namespace sylva {

// The exit status of a run that went through but found tiles changed on both sides.
inline constexpr int kNetsyncConflictStatus = 3;

// 0 when the login, the list and every transfer succeeded; 1 when any failed; otherwise
// kNetsyncConflictStatus when a tile was in conflict.
// Every download must pass `fileCheck` before it replaces a file.
int runNetsyncBatch(const NetsyncConfig& config, std::ostream& out, Messages& messages,
                    const SyncEngine::FileCheck& fileCheck = {});
// The same over a given retriever.
int runNetsyncBatch(const NetsyncConfig& config, Retriever& retriever, std::ostream& out, Messages& messages,
                    const SyncEngine::FileCheck& fileCheck = {});

} // namespace sylva
