// Painting rounds on Qt's global thread pool.
#include "gui/view/paintworkers.h"

#include <QRunnable>
#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <vector>

namespace sylva {

namespace {

// Every `shares`-th task from `first`, then a release of `done`.
class Share : public QRunnable {
  public:
    Share(const std::function<void(int)>& task, int first, int tasks, int shares, QSemaphore& done)
        : task_(task), first_(first), tasks_(tasks), shares_(shares), done_(done) {
        // The caller's unique_ptr owns the share; with auto-delete on, the pool would delete it a
        // second time.
        setAutoDelete(false);
    }

    void run() override {
        // With 7 tasks in 3 shares, share 1 runs tasks 1 and 4.
        for (int i = first_; i < tasks_; i += shares_) {
            task_(i);
        }
        // Must stay last: once all shares have released, the caller may return and destroy them.
        done_.release();
    }

  private:
    const std::function<void(int)>& task_;
    int first_;
    int tasks_;
    int shares_;
    QSemaphore& done_;
};

} // namespace

PaintWorkers::PaintWorkers(int count) : count_(std::max(1, count)) {}

void PaintWorkers::run(int tasks, const std::function<void(int)>& task) {
    // No more shares than tasks, so none is empty; zero tasks fall through to the plain loop,
    // which does nothing.
    const int shares = std::min(tasks, count_);
    QThreadPool* pool = QThreadPool::globalInstance();
    if (shares <= 1 || pool == nullptr) {
        for (int i = 0; i < tasks; ++i) {
            task(i);
        }
        return;
    }
    QSemaphore done;
    std::vector<std::unique_ptr<Share>> allShares;
    allShares.reserve(static_cast<std::size_t>(shares));
    for (int first = 0; first < shares; ++first) {
        allShares.push_back(std::make_unique<Share>(task, first, tasks, shares, done));
    }
    std::vector<Share*> leftOver;
    for (const auto& share : allShares) {
        // tryStart() refuses instead of queueing when no thread is free.
        if (!pool->tryStart(share.get())) {
            leftOver.push_back(share.get());
        }
    }
    // Run only after every share has been offered, so the pool's threads work alongside the
    // caller.
    for (Share* share : leftOver) {
        share->run();
    }
    // Shares run on this thread have released too, so the full count is right wherever they ran.
    done.acquire(shares);
}

} // namespace sylva
