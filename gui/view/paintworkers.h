// Threads that paint the bands of the view, kept for the life of the view: Qt keeps font engines
// and glyph caches per thread, so threads started afresh for every paint would build them again
// every time, which costs more than the bands save.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sylva {

class PaintWorkers {
  public:
    // `count` threads in all, the caller's included.
    explicit PaintWorkers(int count);
    ~PaintWorkers();
    PaintWorkers(const PaintWorkers&) = delete;
    PaintWorkers& operator=(const PaintWorkers&) = delete;

    int count() const { return static_cast<int>(workers_.size()) + 1; }

    // Runs `task(0)` to `task(tasks - 1)`, spread over the threads with task 0 on the caller's, and
    // returns when every one has finished.
    void run(int tasks, const std::function<void(int)>& task);

  private:
    void work(int index);
    void runShare(int index, int tasks, const std::function<void(int)>& task) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(int)>* task_ = nullptr;
    int tasks_ = 0;
    int busy_ = 0;
    std::uint64_t round_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace sylva
