// A small pool of painting threads.
#include "gui/view/paintworkers.h"

#include <algorithm>

namespace sylva {

PaintWorkers::PaintWorkers(int count) {
    const int extra = std::max(1, count) - 1;
    workers_.reserve(static_cast<std::size_t>(extra));
    for (int i = 1; i <= extra; ++i) {
        workers_.emplace_back([this, i] { work(i); });
    }
}

PaintWorkers::~PaintWorkers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void PaintWorkers::runShare(int index, int tasks, const std::function<void(int)>& task) const {
    for (int i = index; i < tasks; i += count()) {
        task(i);
    }
}

void PaintWorkers::run(int tasks, const std::function<void(int)>& task) {
    const int helpers = std::min(tasks, count()) - 1;
    if (helpers > 0) {
        {
            const std::lock_guard lock(mutex_);
            task_ = &task;
            tasks_ = tasks;
            busy_ = helpers;
            ++round_;
        }
        wake_.notify_all();
    }
    runShare(0, tasks, task);
    if (helpers > 0) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [this] { return busy_ == 0; });
        task_ = nullptr;
    }
}

void PaintWorkers::work(int index) {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
        if (stopping_) {
            return;
        }
        seen = round_;
        if (index >= tasks_) {
            continue;
        }
        const std::function<void(int)>& task = *task_;
        const int tasks = tasks_;
        lock.unlock();
        runShare(index, tasks, task);
        lock.lock();
        if (--busy_ == 0) {
            finished_.notify_one();
        }
    }
}

} // namespace sylva
