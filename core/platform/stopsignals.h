// Ctrl+C (SIGINT) and SIGTERM as a request to stop: long work asks between its steps whether
// one came, so it can end where no file is left half-written and say how far it got.
#pragma once

namespace sylva {

// While one lives, the first SIGINT or SIGTERM is only remembered; a second one ends the
// process at once, the default way, for a user who will not wait. One at a time.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The number of the signal that asked to stop, or 0 while none did.
    int caught() const;

    // Threads started while one lives leave the signals to the thread that made it, which
    // then never misses one while they wait in a system call.
    class WorkerMask {
      public:
        WorkerMask();
        ~WorkerMask();
        WorkerMask(const WorkerMask&) = delete;
        WorkerMask& operator=(const WorkerMask&) = delete;
    };
};

} // namespace sylva
