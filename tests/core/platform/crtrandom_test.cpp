#include "core/platform/crtrandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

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

TEST(CrtRandom, DiscardLeavesTheSequenceWhereAsManyDrawsWould) {
    for (std::uint64_t count : {0ull, 1ull, 2ull, 3ull, 1000ull, 123457ull}) {
        CrtRandom drawn;
        CrtRandom skipped;
        drawn.seed(7);
        skipped.seed(7);
        for (std::uint64_t i = 0; i < count; ++i)
            drawn.next();
        skipped.discard(count);
        EXPECT_EQ(skipped.next(), drawn.next()) << count;
    }
    // The state wraps at 2^32, so a whole period comes back to the start.
    CrtRandom wrapped;
    wrapped.seed(7);
    wrapped.discard(1ull << 32);
    CrtRandom fresh;
    fresh.seed(7);
    EXPECT_EQ(wrapped.next(), fresh.next());
}

TEST(CrtRandom, JitterSpansMinusToPlusRange) {
    sharedRandom().seed(1);
    // The first draw of seed 1 is 41.
    EXPECT_FLOAT_EQ(jitter(10.0f), 41.0f * 10.0f * 2.0f / 32767.0f - 10.0f);
}

TEST(CrtRandom, AScopedGeneratorServesItsThreadOnlyAndStepsAsideWhenItEnds) {
    sharedRandom().seed(1);
    CrtRandom tileOwn;
    int otherThreadDraw = 0;
    {
        const RandomScope scope(tileOwn);
        EXPECT_EQ(&sharedRandom(), &tileOwn);
        EXPECT_EQ(sharedRandom().next(), 41); // a fresh generator, as a run of its own starts
        // Another thread still draws from the shared sequence, untouched by this one.
        std::thread([&] { otherThreadDraw = sharedRandom().next(); }).join();
        {
            CrtRandom inner;
            const RandomScope nested(inner);
            EXPECT_EQ(&sharedRandom(), &inner);
        }
        EXPECT_EQ(&sharedRandom(), &tileOwn);
    }
    EXPECT_EQ(otherThreadDraw, 41);
    EXPECT_EQ(sharedRandom().next(), 18467); // the shared sequence goes on where it was
}

} // namespace
} // namespace sylva
