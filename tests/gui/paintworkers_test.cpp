// The painting threads run each task of a round exactly once and return only when all are done,
// round after round, whether there are fewer tasks than threads or more; the tasks run on the
// threads of Qt's pool, where the raster engine keeps its fills on the painting thread, and a
// round still finishes when every thread of the pool is busy elsewhere.
#include "gui/view/paintworkers.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <gtest/gtest.h>
#include <vector>

namespace sylva {
namespace {

TEST(PaintWorkersTest, RunsEveryTaskOnceAndWaitsForAllOfThem) {
    for (const int threads : {1, 3, 8}) {
        PaintWorkers workers(threads);
        EXPECT_EQ(workers.count(), threads);
        for (int round = 0; round < 200; ++round) {
            const int tasks = round % 11;
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
            workers.run(tasks, [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
            for (int i = 0; i < tasks; ++i) {
                ASSERT_EQ(runs[static_cast<std::size_t>(i)].load(), 1)
                    << threads << " threads, round " << round << ", task " << i;
            }
        }
    }
}

TEST(PaintWorkersTest, TasksOfARoundRunOnThePoolsThreads) {
    PaintWorkers workers(4);
    std::atomic<int> outside{0};
    workers.run(8, [&](int) {
        if (!QThreadPool::globalInstance()->contains(QThread::currentThread())) {
            outside.fetch_add(1);
        }
    });
    EXPECT_EQ(outside.load(), 0);
}

TEST(PaintWorkersTest, ARoundFinishesWhileEveryPoolThreadIsBusy) {
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threads = pool.maxThreadCount();
    QSemaphore holding;
    QSemaphore release;
    for (int i = 0; i < threads; ++i) {
        pool.start([&] {
            holding.release();
            release.acquire();
        });
    }
    holding.acquire(threads);
    PaintWorkers workers(4);
    std::atomic<int> runs{0};
    workers.run(6, [&](int) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 6);
    release.release(threads);
    pool.waitForDone();
}

} // namespace
} // namespace sylva
