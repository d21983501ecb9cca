#include "core/generators/polygontreeplacer.h"

#include "core/model/autogentile.h"
#include "core/platform/crtrandom.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sylva {
namespace {

// The view closes the polygon: the first vertex is repeated at the end.
std::vector<TilePoint> closed(std::vector<TilePoint> vertices) {
    vertices.push_back(vertices.front());
    return vertices;
}

const std::vector<TilePoint> square = closed({{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.4f}, {0.2f, 0.4f}});

PolygonTreeValues fixedWidth(float metres) {
    PolygonTreeValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = metres;
    return values;
}

PolygonTreeValues fixedNumber(int number) {
    PolygonTreeValues values;
    values.mode = AreaMode::FixedNumber;
    values.number = number;
    return values;
}

void expectArea(const AutogenObject& actual, float x0, float y0, float x1, float y1) {
    EXPECT_NEAR(actual.corners[0].x, x0, 1e-6);
    EXPECT_NEAR(actual.corners[0].y, y0, 1e-6);
    EXPECT_NEAR(actual.corners[2].x, x1, 1e-6);
    EXPECT_NEAR(actual.corners[2].y, y1, 1e-6);
}

// The areas of the row whose north edge is at y.
std::vector<AutogenObject> rowAt(const ObjectList& areas, float y) {
    std::vector<AutogenObject> row;
    std::copy_if(areas.begin(), areas.end(), std::back_inserter(row),
                 [y](const AutogenObject& a) { return std::abs(a.corners[0].y - y) < 1e-6; });
    return row;
}

class PolygonTreesTest : public testing::Test {
  protected:
    RecordedMessages messages;
    AutogenTile tile;
};

TEST_F(PolygonTreesTest, FixedWidthFillsTheSquareWithRowsOfCells) {
    EXPECT_EQ(placePolygonTrees(tile.vegAreas, square, fixedWidth(10.0f)), 400);
    ASSERT_EQ(tile.vegAreas.size(), 400u);
    expectArea(tile.vegAreas.front(), 0.2f, 0.2f, 0.21f, 0.21f);
    expectArea(tile.vegAreas[21], 0.21f, 0.21f, 0.22f, 0.22f); // second row, second cell
    expectArea(tile.vegAreas.back(), 0.39f, 0.39f, 0.4f, 0.4f);
    EXPECT_TRUE(messages.shown.empty());
}

struct NumberCase {
    int number;
    int expectedAreas; // N rows of N cells, N falling from 60
};

class PolygonNumberTest : public PolygonTreesTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(PolygonNumberTest, RowsGrowTallerUntilTheAreasFit) {
    placePolygonTrees(tile.vegAreas, square, fixedNumber(GetParam().number));
    EXPECT_EQ(static_cast<int>(tile.vegAreas.size()), GetParam().expectedAreas);
}

INSTANTIATE_TEST_SUITE_P(Numbers, PolygonNumberTest,
                         testing::Values(NumberCase{600, 576}, NumberCase{3600, 3600}, NumberCase{5000, 3600},
                                         NumberCase{1000, 961}, NumberCase{1, 1}));

TEST_F(PolygonTreesTest, ConcaveRowsFillEveryInsideStretchSeparately) {
    // A U open to the north: two prongs 0.1 wide over a base 0.3 wide.
    const auto u = closed({{0.1f, 0.1f},
                           {0.2f, 0.1f},
                           {0.2f, 0.3f},
                           {0.3f, 0.3f},
                           {0.3f, 0.1f},
                           {0.4f, 0.1f},
                           {0.4f, 0.4f},
                           {0.1f, 0.4f}});
    placePolygonTrees(tile.vegAreas, u, fixedWidth(10.0f));
    // 20 rows of two 10-cell prongs, then 10 rows of 30 cells.
    EXPECT_EQ(tile.vegAreas.size(), 20u * 20u + 10u * 30u);
    for (const AutogenObject& a : tile.vegAreas) {
        const float middleX = (a.corners[0].x + a.corners[2].x) / 2;
        const float middleY = (a.corners[0].y + a.corners[2].y) / 2;
        EXPECT_FALSE(middleX > 0.2f && middleX < 0.3f && middleY < 0.3f) << middleX << ", " << middleY;
    }
}

TEST_F(PolygonTreesTest, ScanLineThroughAPassingVertexCountsOneCrossing) {
    // Rows of 0.125 from 0.25 to 0.75; the second row's middle line (y = 0.4375) runs
    // through the west vertex, where the outline passes on northwards.
    const auto pentagon =
        closed({{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}, {0.125f, 0.4375f}});
    placePolygonTrees(tile.vegAreas, pentagon, fixedWidth(125.0f));
    const auto row = rowAt(tile.vegAreas, 0.375f);
    ASSERT_EQ(row.size(), 5u); // 0.125 .. 0.75 in cells of 0.125
    expectArea(row.front(), 0.125f, 0.375f, 0.25f, 0.5f);
    expectArea(row.back(), 0.625f, 0.375f, 0.75f, 0.5f);
}

TEST_F(PolygonTreesTest, UnpairedCrossingAtATurningVertexIsLeftOut) {
    // A notch from the south whose tip (0.5, 0.4375) lies on the second row's middle line:
    // the crossings there are 0.25, 0.5 and 0.75; the last one has no partner.
    const auto notched =
        closed({{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.4375f}, {0.25f, 0.75f}});
    placePolygonTrees(tile.vegAreas, notched, fixedWidth(125.0f));
    const auto row = rowAt(tile.vegAreas, 0.375f);
    ASSERT_EQ(row.size(), 2u);
    expectArea(row[0], 0.25f, 0.375f, 0.375f, 0.5f);
    expectArea(row[1], 0.375f, 0.375f, 0.5f, 0.5f);
    for (const AutogenObject& a : tile.vegAreas) {
        EXPECT_GE(a.corners[0].x, 0.25f - 1e-6);
        EXPECT_LE(a.corners[2].x, 0.75f + 1e-6);
    }
}

TEST_F(PolygonTreesTest, AreasOffTheTileAreDropped) {
    // Straddles the west edge: in each row only the 20 eastern cells touch the tile.
    const auto straddling = closed({{-0.205f, 0.2f}, {0.195f, 0.2f}, {0.195f, 0.4f}, {-0.205f, 0.4f}});
    EXPECT_EQ(placePolygonTrees(tile.vegAreas, straddling, fixedWidth(10.0f)), 20 * 20);
    for (const AutogenObject& a : tile.vegAreas) {
        EXPECT_GE(a.corners[1].x, 0.0f);
    }
}

TEST_F(PolygonTreesTest, AppendsAfterTheExistingAreas) {
    AutogenObject existing;
    existing.corners = {TilePoint{0.9f, 0.9f}, TilePoint{0.95f, 0.9f}, TilePoint{0.95f, 0.95f},
                        TilePoint{0.9f, 0.95f}};
    tile.vegAreas.push_back(existing);
    placePolygonTrees(tile.vegAreas, square, fixedWidth(10.0f));
    ASSERT_EQ(tile.vegAreas.size(), 401u);
    EXPECT_EQ(tile.vegAreas.front(), existing);
}

struct NothingCase {
    std::string name;
    std::vector<TilePoint> polygon;
    PolygonTreeValues values;
};

class PolygonMakesNothingTest : public PolygonTreesTest, public testing::WithParamInterface<NothingCase> {};

TEST_P(PolygonMakesNothingTest, LeavesTheListAlone) {
    EXPECT_EQ(placePolygonTrees(tile.vegAreas, GetParam().polygon, GetParam().values), 0);
    EXPECT_TRUE(tile.vegAreas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PolygonMakesNothingTest,
    testing::Values(NothingCase{"TwoPoints", {{0.2f, 0.2f}, {0.4f, 0.4f}}, fixedWidth(10.0f)},
                    NothingCase{"ZeroWidth", square, fixedWidth(0.0f)},
                    NothingCase{"NegativeWidth", square, fixedWidth(-10.0f)},
                    // Even one row gives one area, more than none.
                    NothingCase{"NumberZero", square, fixedNumber(0)},
                    NothingCase{"Flat", closed({{0.2f, 0.3f}, {0.4f, 0.3f}, {0.3f, 0.3f}}), fixedNumber(600)},
                    NothingCase{"SouthOfTheTile",
                                closed({{0.2f, 1.2f}, {0.4f, 1.2f}, {0.4f, 1.4f}, {0.2f, 1.4f}}),
                                fixedWidth(10.0f)}),
    [](const auto& info) { return info.param.name; });

TEST_F(PolygonTreesTest, JitterDrawsXThenYThenWidthThenHeightPerCell) {
    PolygonTreeValues values = fixedWidth(100.0f);
    values.randomPos = 5.0f;
    values.randomSize = 3.0f;
    // One row of 0.1, one stretch of two cells.
    const auto band = closed({{0.3f, 0.3f}, {0.5f, 0.3f}, {0.5f, 0.4f}, {0.3f, 0.4f}});
    sharedRandom().seed(4242);
    placePolygonTrees(tile.vegAreas, band, values);
    ASSERT_EQ(tile.vegAreas.size(), 2u);

    CrtRandom reference;
    reference.seed(4242);
    auto offset = [&](double range) { return reference.next() * range * 2 / 32767 - range; };
    for (int j = 0; j < 2; ++j) {
        const double x = 0.3 + j * 0.1 + offset(0.005);
        const double y = 0.3 + offset(0.005);
        const double w = 0.1 + offset(0.003);
        const double h = 0.1 + offset(0.003);
        SCOPED_TRACE(j);
        expectArea(tile.vegAreas[j], static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                   static_cast<float>(y + h));
    }
}

} // namespace
} // namespace sylva
