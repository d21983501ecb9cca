#include "core/platform/stopsignals.h"

#include <atomic>
#include <csignal>
#include <windows.h>

namespace sylva {
namespace {

std::atomic<int> caughtSignal{0};

// The console runs the handler on a thread of its own. The first Ctrl+C or Ctrl+Break (or the
// console closing) is remembered as SIGINT or SIGTERM; a second one goes on to the default
// handler, which ends the process.
BOOL WINAPI rememberStop(DWORD event) {
    const int signalNumber = event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT ? SIGINT : SIGTERM;
    int none = 0;
    return caughtSignal.compare_exchange_strong(none, signalNumber) ? TRUE : FALSE;
}

} // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    ::SetConsoleCtrlHandler(rememberStop, TRUE);
}

StopSignals::~StopSignals() {
    ::SetConsoleCtrlHandler(rememberStop, FALSE);
}

int StopSignals::caught() const {
    return caughtSignal.load();
}

// Console events arrive on a thread of their own, never on the workers.
StopSignals::WorkerMask::WorkerMask() = default;
StopSignals::WorkerMask::~WorkerMask() = default;

} // namespace sylva
