// The painting threads run each task of a round exactly once and return only when all are done,
// round after round, whether there are fewer tasks than threads or more.
#include "gui/view/paintworkers.h"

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

} // namespace
} // namespace sylva
