#include "core/generators/vegoptimisation.h"

#include "core/model/geometry.h"
#include "core/platform/crtrandom.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace sylva {
namespace {

using test::box;

VegOptimiseValues fixedWidth(float metres) {
    VegOptimiseValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = metres;
    return values;
}

VegOptimiseValues fixedNumber(int number) {
    VegOptimiseValues values;
    values.mode = AreaMode::FixedNumber;
    values.number = number;
    return values;
}

void expectArea(const AutogenObject& actual, float x0, float y0, float x1, float y1) {
    const AutogenObject expected = box(x0, y0, x1, y1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual.corners[i].x, expected.corners[i].x, 1e-6) << "corner " << i;
        EXPECT_NEAR(actual.corners[i].y, expected.corners[i].y, 1e-6) << "corner " << i;
    }
}

TEST(OptimiseVegAreas, FixedWidthSplitsIntoRowsOfEqualCells) {
    // 0.035 x 0.02 with cells of 0.01: 4 columns of 0.00875 and 2 rows of 0.01.
    ObjectList vegAreas{box(0.0f, 0.0f, 0.035f, 0.02f)};
    const VegOptimiseOutcome outcome = optimiseVegAreas(vegAreas, fixedWidth(10.0f));
    ASSERT_EQ(vegAreas.size(), 8u);
    EXPECT_EQ(outcome.areaCount, 8);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 4; ++j) {
            SCOPED_TRACE("row " + std::to_string(i) + " column " + std::to_string(j));
            expectArea(vegAreas[i * 4 + j], j * 0.00875f, i * 0.01f, (j + 1) * 0.00875f, (i + 1) * 0.01f);
        }
    }
}

TEST(OptimiseVegAreas, SmallAreaComesBackAsAFreshDeselectedRecord) {
    AutogenObject small = box(0.5f, 0.5f, 0.505f, 0.504f);
    small.selected = 1;
    small.key = "kept?";
    ObjectList vegAreas{small};
    optimiseVegAreas(vegAreas, fixedWidth(10.0f));
    ASSERT_EQ(vegAreas.size(), 1u);
    expectArea(vegAreas[0], 0.5f, 0.5f, 0.505f, 0.504f);
    EXPECT_EQ(vegAreas[0].selected, 0);
    EXPECT_TRUE(vegAreas[0].key.empty());
}

TEST(OptimiseVegAreas, SplitAreasKeepTheirPartsBeyondTheTileEdge) {
    ObjectList vegAreas{box(0.9f, 0.9f, 1.1f, 1.0f)};
    optimiseVegAreas(vegAreas, fixedWidth(50.0f));
    ASSERT_EQ(vegAreas.size(), 8u); // 4 x 2 cells of 0.05
    expectArea(vegAreas.back(), 1.05f, 0.95f, 1.1f, 1.0f);
}

struct NumberCase {
    int number;
    int expectedAreas;
};

class FixedNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(FixedNumberTest, GrowsTheCellUntilTheAreasFit) {
    // A quarter of the tile: N cells per tile side give (int)(N / 2 + 0.5) squared areas.
    ObjectList vegAreas{box(0.25f, 0.25f, 0.75f, 0.75f)};
    const VegOptimiseOutcome outcome = optimiseVegAreas(vegAreas, fixedNumber(GetParam().number));
    EXPECT_EQ(static_cast<int>(vegAreas.size()), GetParam().expectedAreas);
    EXPECT_TRUE(outcome.withinNumber);
}

// 600: 49 cells per side give 25 x 25 = 625, 48 give 24 x 24 = 576.
INSTANTIATE_TEST_SUITE_P(Numbers, FixedNumberTest,
                         testing::Values(NumberCase{600, 576}, NumberCase{625, 625}, NumberCase{1000, 961},
                                         NumberCase{2500, 2500}, NumberCase{1, 1}));

TEST(OptimiseVegAreas, FixedNumberCellsAreSquaresOfTheTileFraction) {
    ObjectList vegAreas{box(0.25f, 0.25f, 0.75f, 0.75f)};
    optimiseVegAreas(vegAreas, fixedNumber(600));
    ASSERT_EQ(vegAreas.size(), 576u);
    expectArea(vegAreas[0], 0.25f, 0.25f, 0.25f + 0.5f / 24, 0.25f + 0.5f / 24);
    expectArea(vegAreas[575], 0.75f - 0.5f / 24, 0.75f - 0.5f / 24, 0.75f, 0.75f);
}

TEST(OptimiseVegAreas, TooManyAreasAtWholeTileCellsLeaveThatSplitStanding) {
    ObjectList vegAreas{box(0.1f, 0.1f, 0.2f, 0.2f), box(0.3f, 0.3f, 0.4f, 0.4f),
                        box(0.5f, 0.5f, 0.6f, 0.6f)};
    const VegOptimiseOutcome outcome = optimiseVegAreas(vegAreas, fixedNumber(2));
    EXPECT_FALSE(outcome.withinNumber);
    ASSERT_EQ(vegAreas.size(), 3u);
    expectArea(vegAreas[1], 0.3f, 0.3f, 0.4f, 0.4f);
}

TEST(OptimiseVegAreas, EmptyListStaysEmpty) {
    for (const VegOptimiseValues& values : {fixedWidth(10.0f), fixedNumber(600), fixedNumber(0)}) {
        ObjectList vegAreas;
        const VegOptimiseOutcome outcome = optimiseVegAreas(vegAreas, values);
        EXPECT_TRUE(vegAreas.empty());
        EXPECT_TRUE(outcome.withinNumber);
    }
}

TEST(OptimiseVegAreas, NegativeWidthAreaSplitsOverTheSameGroundAsItsMirror) {
    // Corner 1 west of corner 0; the record carries the height negated.
    ObjectList mirrored{MakeRectVegArea({-0.2f, -0.1f, -0.035f, 0.02f})};
    ObjectList plain{MakeRectVegArea({-0.235f, -0.12f, 0.035f, 0.02f})};
    optimiseVegAreas(mirrored, fixedWidth(10.0f));
    optimiseVegAreas(plain, fixedWidth(10.0f));
    ASSERT_EQ(mirrored.size(), 8u);
    ASSERT_EQ(plain.size(), mirrored.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        for (int c = 0; c < 4; ++c) {
            EXPECT_NEAR(mirrored[i].corners[c].x, plain[i].corners[c].x, 1e-6);
            EXPECT_NEAR(mirrored[i].corners[c].y, plain[i].corners[c].y, 1e-6);
        }
    }
}

TEST(OptimiseVegAreas, CellWidthThatIsNotPositiveLeavesAreasWhole) {
    for (float metres : {0.0f, -5.0f}) {
        ObjectList vegAreas{box(0.2f, 0.2f, 0.3f, 0.25f)};
        optimiseVegAreas(vegAreas, fixedWidth(metres));
        ASSERT_EQ(vegAreas.size(), 1u) << metres;
        expectArea(vegAreas[0], 0.2f, 0.2f, 0.3f, 0.25f);
    }
}

TEST(OptimiseVegAreas, JitterDrawsXThenYThenWidthThenHeightPerCell) {
    VegOptimiseValues values = fixedWidth(10.0f);
    values.randomPos = 4.0f;
    values.randomSize = 2.0f;
    ObjectList vegAreas{box(0.0f, 0.0f, 0.02f, 0.01f)}; // two cells of 0.01
    sharedRandom().seed(99);
    optimiseVegAreas(vegAreas, values);
    ASSERT_EQ(vegAreas.size(), 2u);

    CrtRandom reference;
    reference.seed(99);
    auto offset = [&](double range) { return reference.next() * range * 2 / 32767 - range; };
    for (int j = 0; j < 2; ++j) {
        const double x = j * 0.01 + offset(0.004);
        const double y = offset(0.004);
        const double w = 0.01 + offset(0.002);
        const double h = 0.01 + offset(0.002);
        SCOPED_TRACE(j);
        expectArea(vegAreas[j], static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                   static_cast<float>(y + h));
    }
}

TEST(OptimiseVegAreas, WithoutRandomRangesTheSplitRepeatsExactly) {
    const ObjectList input{box(0.1f, 0.1f, 0.45f, 0.3f), box(0.6f, 0.2f, 0.62f, 0.9f)};
    ObjectList first = input;
    ObjectList second = input;
    sharedRandom().seed(1);
    optimiseVegAreas(first, fixedNumber(600));
    sharedRandom().seed(777);
    optimiseVegAreas(second, fixedNumber(600));
    EXPECT_EQ(first, second);
    EXPECT_LE(first.size(), 600u);
}

TEST(OptimiseVegAreas, StoredSettingsGiveTheValues) {
    AreaFillSettings stored;
    stored.type = AreaMode::FixedWidth;
    stored.width = 10.0f;
    ObjectList vegAreas{box(0.0f, 0.0f, 0.035f, 0.02f)};
    optimiseVegAreas(vegAreas, stored);
    EXPECT_EQ(vegAreas.size(), 8u);
    stored.type = AreaMode::FixedNumber;
    stored.number = 600;
    vegAreas = {box(0.25f, 0.25f, 0.75f, 0.75f)};
    optimiseVegAreas(vegAreas, stored);
    EXPECT_EQ(vegAreas.size(), 576u);
}

} // namespace
} // namespace sylva
