/*
 * Remembers the first stop request in one atomic that all code in the process shares. The
 * constructor clears it, saves the previous signal actions and installs the handler; the handler
 * records the signal and returns both signals to their default, so the next one ends the process.
 * The destructor puts the saved actions back.
 */
#include "core/platform/stopsignals.h"

#include <atomic>
#include <csignal>
#include <iterator>
#include <pthread.h>

namespace sylva {
namespace {

std::atomic<int> caughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only touch lock-free atomics");

constexpr int watchedSignals[] = {SIGINT, SIGTERM};

struct sigaction previousActions[std::size(watchedSignals)];

// Only async-signal-safe calls here: sigaction is one.
extern "C" void rememberStop(int signalNumber) {
    // The exchange succeeds only from 0, so a SIGTERM that arrives just after SIGINT does not
    // replace it.
    int none = 0;
    caughtSignal.compare_exchange_strong(none, signalNumber);
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    for (int watched : watchedSignals)
        sigaction(watched, &defaultAction, nullptr);
}

sigset_t watchedSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : watchedSignals)
        sigaddset(&set, signalNumber);
    return set;
}

} // namespace

StopSignals::StopSignals() {
    caughtSignal = 0;
    struct sigaction action {};
    action.sa_handler = rememberStop;
    sigemptyset(&action.sa_mask);
    // Restarted calls keep reads and writes whole.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(watchedSignals); ++i)
        sigaction(watchedSignals[i], &action, &previousActions[i]);
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < std::size(watchedSignals); ++i)
        sigaction(watchedSignals[i], &previousActions[i], nullptr);
}

int StopSignals::caught() const {
    return caughtSignal.load();
}

// A new thread inherits its creator's signal mask, so the mask must be set before the workers
// start.
StopSignals::WorkerMask::WorkerMask() {
    const sigset_t set = watchedSet();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

StopSignals::WorkerMask::~WorkerMask() {
    const sigset_t set = watchedSet();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace sylva
