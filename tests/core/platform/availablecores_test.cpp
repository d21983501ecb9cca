/*
 * Runs a table of texts, each meant as a quota and a period, through the function that turns them
 * into cores.
 */
#include "core/platform/availablecores.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace sylva {
namespace {

TEST(AvailableCoresTest, AQuotaGrantsItsWholeCpusRoundedUp) {
    struct Case {
        std::string text;
        std::optional<int> cores;
    };
    // 150000 over 100000 is 1.5 and rounds up to 2; zero, negative or malformed numbers give no
    // count, and a huge quota stops at 1 << 20.
    const std::vector<Case> cases{
        {"200000 100000\n", 2},
        {"150000 100000", 2},
        {"50000 100000", 1},
        {"max 100000\n", std::nullopt},
        {"", std::nullopt},
        {"100000", std::nullopt},
        {"0 100000", std::nullopt},
        {"-5 100000", std::nullopt},
        {"100000 0", std::nullopt},
        {"1x 100000", std::nullopt},
        {"9223372036854775807 100000", 1 << 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cpuQuotaCores(c.text), c.cores) << c.text;
}

} // namespace
} // namespace sylva
