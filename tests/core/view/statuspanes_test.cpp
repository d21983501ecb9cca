#include "core/view/statuspanes.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct CountCase {
    ObjectCounts counts;
    std::array<ColourRef, 6> colours; // houses, row houses, lib objects, buildings, veg areas, total
};

class CounterPaneColourTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CounterPaneColourTest, CountersWarnAboveTheLimits) {
    const auto panes = counterPanes(GetParam().counts);
    for (std::size_t i = 0; i < panes.size(); ++i) {
        EXPECT_EQ(panes[i].colour, GetParam().colours[i]) << panes[i].text;
    }
}

constexpr ColourRef K = paneBlack;
constexpr ColourRef Y = paneYellow;
constexpr ColourRef R = paneRed;

INSTANTIATE_TEST_SUITE_P(Cases, CounterPaneColourTest,
                         ::testing::Values(CountCase{{300, 0, 0, 600}, {K, K, K, K, K, K}},
                                           CountCase{{301, 0, 0, 0}, {R, K, K, R, K, K}},
                                           CountCase{{200, 101, 0, 0}, {Y, K, K, R, K, K}},
                                           CountCase{{0, 301, 0, 0}, {Y, R, K, R, K, K}},
                                           CountCase{{0, 0, 301, 601}, {Y, K, R, R, R, K}},
                                           CountCase{{100, 100, 100, 0}, {K, K, K, K, K, K}}));

TEST(CounterPanesTest, TextsAndPanesInTheirOrder) {
    const auto panes = counterPanes({12, 3, 4, 50});
    const std::array<PaneText, 6> expected{{
        {StatusPane::Houses, "Houses: 12", K},
        {StatusPane::RowHouses, "Row houses: 3", K},
        {StatusPane::LibObjects, "Lib objects: 4", K},
        {StatusPane::TotalBuildings, "Total buildings: 19", K},
        {StatusPane::VegAreas, "Veg areas: 50", K},
        {StatusPane::TotalObjects, "Total objects: 69", K},
    }};
    EXPECT_EQ(panes, expected);
}

TEST(CursorPaneTest, FourDecimals) {
    EXPECT_EQ(cursorPaneText(0.5f, -0.125f), "0.5000;-0.1250");
    EXPECT_EQ(cursorPaneText(1.0f / 3.0f, 2.0f), "0.3333;2.0000");
}

} // namespace
} // namespace sylva
