/*
 * Checks that the core count stays between one and the number of processors in this process's
 * affinity mask.
 */
#include "core/platform/availablecores.h"

#include <gtest/gtest.h>

#include <sched.h>

namespace sylva {
namespace {

TEST(AvailableCoresTest, NeverMoreThanTheAffinityAllows) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
    EXPECT_GE(availableCores(), 1);
    EXPECT_LE(availableCores(), CPU_COUNT(&cores));
}

} // namespace
} // namespace sylva
