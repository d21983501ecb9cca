/*
 * Checks the texts, colours and tooltips that counterPanes derives from the object counts, and the
 * text of the cursor pane. One set of counts gives seven panes in a fixed order, and the tests
 * address them by index. Houses, row houses and library objects share a limit of 300, vegetation
 * areas have their own of 600, and even 5000 XML objects raise no warning.
 */
#include "core/view/statuspanes.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct CountCase {
    ObjectCounts counts;
    std::array<ColourRef, 7> colours; // houses, row houses, lib objects, buildings, veg areas, XML, total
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

// Red marks a count that passes its limit by itself. Yellow appears on the houses pane when the
// shared sum passes but the houses alone do not: 200 + 101 = 301. Counts exactly at 300 and 600
// are still black.
INSTANTIATE_TEST_SUITE_P(Cases, CounterPaneColourTest,
                         ::testing::Values(CountCase{{300, 0, 0, 600, 5000}, {K, K, K, K, K, K, K}},
                                           CountCase{{301, 0, 0, 0, 0}, {R, K, K, R, K, K, K}},
                                           CountCase{{200, 101, 0, 0, 0}, {Y, K, K, R, K, K, K}},
                                           CountCase{{0, 301, 0, 0, 0}, {Y, R, K, R, K, K, K}},
                                           CountCase{{0, 0, 301, 601, 0}, {Y, K, R, R, R, K, K}},
                                           CountCase{{100, 100, 100, 0, 0}, {K, K, K, K, K, K, K}}));

// A pane in a warning colour says in its tooltip which limit its count passes; one in black says nothing.
TEST(CounterPanesTest, AWarningPaneNamesTheLimitsItsCountPasses) {
    // 200 + 120 = 320 passes the shared limit, though neither count does alone.
    const auto panes = counterPanes({200, 0, 120, 601, 0});
    EXPECT_EQ(panes[0].warning,
              "320 houses, row houses and library objects together, more than the 300 the simulator shows");
    EXPECT_EQ(panes[3].warning, panes[0].warning);
    EXPECT_EQ(panes[4].warning, "601 vegetation areas, more than the 600 the simulator shows");
    for (std::size_t i : {1u, 2u, 5u, 6u}) {
        EXPECT_EQ(panes[i].colour, K) << panes[i].text;
        EXPECT_EQ(panes[i].warning, "") << panes[i].text;
    }
    // 400 houses pass the limit by themselves, so the houses pane names them alone while the
    // buildings pane still names the sum.
    const auto houses = counterPanes({400, 0, 0, 0, 0});
    EXPECT_EQ(houses[0].warning, "400 houses, more than the 300 the simulator shows");
    EXPECT_EQ(houses[3].warning, "400 houses, row houses and library objects together, more than the 300 the "
                                 "simulator shows");
}

TEST(CounterPanesTest, TextsAndPanesInTheirOrder) {
    // Total buildings is 12 + 3 + 4 = 19; total objects adds the 50 vegetation areas but not the 7
    // XML objects.
    const auto panes = counterPanes({12, 3, 4, 50, 7});
    const std::array<PaneText, 7> expected{{
        {StatusPane::Houses, "Houses: 12", K, {}},
        {StatusPane::RowHouses, "Row houses: 3", K, {}},
        {StatusPane::LibObjects, "Lib objects: 4", K, {}},
        {StatusPane::TotalBuildings, "Total buildings: 19", K, {}},
        {StatusPane::VegAreas, "Veg areas: 50", K, {}},
        {StatusPane::XmlObjects, "XML objects: 7", K, {}},
        {StatusPane::TotalObjects, "Total objects: 69", K, {}},
    }};
    EXPECT_EQ(panes, expected);
}

TEST(CursorPaneTest, FourDecimals) {
    EXPECT_EQ(cursorPaneText(0.5f, -0.125f), "0.5000;-0.1250");
    EXPECT_EQ(cursorPaneText(1.0f / 3.0f, 2.0f), "0.3333;2.0000");
}

} // namespace
} // namespace sylva
