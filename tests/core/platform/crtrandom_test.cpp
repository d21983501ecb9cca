#include "core/platform/crtrandom.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(CrtRandom, UnseededSequenceIsTheClassicRunTimeOne) {
    CrtRandom generator;
    for (int expected : {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358})
        EXPECT_EQ(generator.next(), expected);
}

TEST(CrtRandom, ReseedingRestartsTheSequenceAndStaysInRange) {
    CrtRandom a;
    a.seed(12345);
    int first = a.next();
    for (int i = 0; i < 100000; ++i) {
        int value = a.next();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, CrtRandom::maxValue);
    }
    a.seed(12345);
    EXPECT_EQ(a.next(), first);
}

TEST(CrtRandom, JitterSpansMinusToPlusRange) {
    sharedRandom().seed(1);
    // The first draw of seed 1 is 41.
    EXPECT_FLOAT_EQ(jitter(10.0f), 41.0f * 10.0f * 2.0f / 32767.0f - 10.0f);
}

} // namespace
} // namespace sylva
