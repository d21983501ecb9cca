// Corrupt numbers of any size through every generator: each run ends, makes no more objects than
// the tile can hold at the cell asked for, and makes none from numbers that are not finite.
#include "core/generators/objectline.h"
#include "core/generators/polygontreeplacer.h"
#include "core/generators/tilereach.h"
#include "core/generators/vegoptimisation.h"
#include "core/model/autogentile.h"
#include "core/platform/crtrandom.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace sylva {
namespace {

using test::box;

constexpr float inf = std::numeric_limits<float>::infinity();
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float huge = 6e36f; // one flipped exponent bit in an ordinary width
// The span from -largest to largest is twice the greatest float and overflows to infinity, so
// corners can be finite while a width worked out from them is not.
constexpr float largest = std::numeric_limits<float>::max();

// Cells of the given side that can overlap the tile's closed square, with a partial one at
// either end of a row.
std::size_t tileCapacity(float cell) {
    // Works in tile units, where the tile's side is 1, and needs a cell above zero. A cell of 0.01
    // gives 100 + 2 = 102 per side, so 10404 in all.
    const auto perSide = static_cast<std::size_t>(std::ceil(1.0f / cell)) + 2;
    return perSide * perSide;
}

// An empty list passes, so dropping an area altogether satisfies the check as well as cutting it
// back does. A list that still holds a non-finite input fails.
bool everyCornerFinite(const ObjectList& objects) {
    for (const AutogenObject& o : objects) {
        for (const TilePoint& p : o.corners) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return false;
        }
    }
    return true;
}

struct AreaCase {
    std::string name;
    AutogenObject area;
};

class CorruptAreaTest : public testing::TestWithParam<AreaCase> {};

// Runs the same corrupt area through a fixed width and a fixed number. Each run gets its own list
// because optimiseVegAreas changes the list it is given.
TEST_P(CorruptAreaTest, OptimiseStaysWithinTheTile) {
    VegOptimiseValues fixedWidth;
    fixedWidth.mode = AreaMode::FixedWidth;
    fixedWidth.width = 10.0f;
    ObjectList split{GetParam().area};
    optimiseVegAreas(split, fixedWidth);
    // A metre is 0.001 of the tile's side, so the width of 10 m is a cell of 0.01.
    EXPECT_LE(split.size(), tileCapacity(0.01f));
    EXPECT_TRUE(everyCornerFinite(split));

    VegOptimiseValues fixedNumber;
    fixedNumber.number = 600;
    ObjectList fitted{GetParam().area};
    // The flag must be true even where no area is left, and the size is checked separately so that
    // the flag alone does not decide the test.
    EXPECT_TRUE(optimiseVegAreas(fitted, fixedNumber).withinNumber);
    EXPECT_LE(fitted.size(), 600u);
    EXPECT_TRUE(everyCornerFinite(fitted));
}

// The NaN and infinite cases can pass with an empty list but not with the input left in place,
// because its own corners would fail the finite check. GoogleTest needs the names returned by the
// lambda to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Areas, CorruptAreaTest,
                         testing::Values(AreaCase{"FlippedWidth", box(0.2f, 0.2f, huge, 0.3f)},
                                         AreaCase{"FlippedEverywhere", box(-huge, -huge, huge, huge)},
                                         AreaCase{"NegativeHugeWidth", box(0.5f, 0.5f, -huge, -huge)},
                                         AreaCase{"FarOffTheTile", box(1e30f, 1e30f, 2e30f, 2e30f)},
                                         AreaCase{"WidthBeyondSinglePrecision",
                                                  box(-largest, 0.2f, largest, 0.3f)},
                                         AreaCase{"NotANumber", box(nan, 0.2f, 0.3f, 0.3f)},
                                         AreaCase{"InfiniteWidth", box(0.2f, 0.2f, inf, 0.3f)},
                                         AreaCase{"MinusInfinity", box(-inf, -inf, 0.3f, 0.3f)},
                                         AreaCase{"InfiniteHeight", box(0.2f, 0.2f, 0.3f, inf)}),
                         [](const auto& info) { return info.param.name; });

// The area runs far off the tile to the west and east but ends at 0.5 in y. Cutting it back leaves
// 1.0 by 0.5, which is 100 columns by 50 rows of 10 m cells.
TEST(OptimiseBounds, AreaBeyondTheNeighboursIsCutBackToTheTile) {
    VegOptimiseValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = 10.0f;
    ObjectList split{box(-huge, 0.0f, huge, 0.5f)};
    optimiseVegAreas(split, values);
    // A fatal check, since front() and back() on an empty list are undefined.
    ASSERT_EQ(split.size(), 100u * 50u);
    EXPECT_NEAR(split.front().corners[0].x, 0.0f, 1e-6);
    EXPECT_NEAR(split.back().corners[2].x, 1.0f, 1e-5);
    EXPECT_NEAR(split.back().corners[2].y, 0.5f, 1e-5);
}

TEST(OptimiseBounds, SplitsBeyondWhatTheTileHoldsKeepTheirAreasWhole) {
    VegOptimiseValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = 1.0f;
    // A million cells of a metre cover the tile once; the second area stays as it was.
    ObjectList split{box(0.0f, 0.0f, 1.0f, 1.0f), box(0.2f, 0.2f, 0.8f, 0.8f)};
    optimiseVegAreas(split, values);
    // The first area's 1000 by 1000 cells use up tileCellCapacity, which leaves no room for the
    // 600 by 600 of the second. The one extra entry is that second area, and it must come last.
    ASSERT_EQ(split.size(), tileCellCapacity + 1);
    const AutogenObject whole = box(0.2f, 0.2f, 0.8f, 0.8f);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(split.back().corners[i].x, whole.corners[i].x, 1e-6);
        EXPECT_NEAR(split.back().corners[i].y, whole.corners[i].y, 1e-6);
    }
}

// A pass that gives too many areas must still advance the shared generator as if all of them had
// been made, or later random values would shift. N = 49 gives 25 per side and 625 areas, over the
// limit of 600; N = 48 gives 24 per side and 576, which ends the search.
TEST(OptimiseBounds, PassesWithTooManyAreasLeaveTheGeneratorWhereWholePassesWould) {
    VegOptimiseValues values;
    values.number = 600;
    values.randomPos = 2.0f;
    // A quarter of the tile: N cells per tile side give (int)(N / 2 + 0.5) squared areas, and
    // every pass down to N = 48 draws four numbers for each.
    ObjectList split{box(0.25f, 0.25f, 0.75f, 0.75f)};
    sharedRandom().seed(5);
    optimiseVegAreas(split, values);
    EXPECT_EQ(split.size(), 576u);
    std::uint64_t draws = 0;
    for (int n = 100; n >= 48; --n) {
        // The cast truncates after the 0.5 is added: N = 100 gives 50.5, hence 50 per side and
        // 10000 draws for that pass.
        const auto side = static_cast<std::uint64_t>(0.5f / (1.0f / static_cast<float>(n)) + 0.5f);
        draws += 4 * side * side;
    }
    CrtRandom reference;
    reference.seed(5);
    reference.discard(draws);
    // Equal next values show that both generators stand at the same place in the sequence.
    EXPECT_EQ(sharedRandom().next(), reference.next());
}

TEST(OptimiseBounds, CellsAreNeverNarrowerThanAMetre) {
    VegOptimiseValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = 0.0001f;
    ObjectList split{box(0.5f, 0.5f, 0.51f, 0.51f)};
    optimiseVegAreas(split, values);
    // The area is 10 m square, so cells of one metre give 10 by 10. The width asked for would give
    // 100000 per side.
    EXPECT_EQ(split.size(), 10u * 10u);
}

std::vector<TilePoint> closed(std::vector<TilePoint> vertices) {
    // Needs at least one vertex, as front() of an empty vector is undefined.
    vertices.push_back(vertices.front());
    return vertices;
}

struct PolygonCase {
    std::string name;
    std::vector<TilePoint> polygon;
    float widthMetres;
};

class CorruptPolygonTest : public testing::TestWithParam<PolygonCase> {
  protected:
    AutogenTile tile;
};

TEST_P(CorruptPolygonTest, FillStaysWithinTheTile) {
    PolygonTreeValues fixedWidth;
    fixedWidth.mode = AreaMode::FixedWidth;
    fixedWidth.width = GetParam().widthMetres;
    placePolygonTrees(tile.vegAreas, GetParam().polygon, fixedWidth);
    // Turns metres into tile units with a floor of one metre: 10 m gives 0.01 and a bound of 10404
    // areas, 0.0001 m gives 0.001 and a bound of 1004004.
    const float cell = std::max(GetParam().widthMetres * 0.001f, 0.001f);
    EXPECT_LE(tile.vegAreas.size(), tileCapacity(cell));
    EXPECT_TRUE(everyCornerFinite(tile.vegAreas));

    // Emptied so that the second count holds nothing from the first run.
    tile.vegAreas.clear();
    PolygonTreeValues fixedNumber;
    fixedNumber.number = 600;
    placePolygonTrees(tile.vegAreas, GetParam().polygon, fixedNumber);
    EXPECT_LE(tile.vegAreas.size(), 600u);
    EXPECT_TRUE(everyCornerFinite(tile.vegAreas));
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, CorruptPolygonTest,
    testing::Values(
        PolygonCase{"VertexFarSouth", closed({{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, huge}}), 10.0f},
        PolygonCase{"VertexFarWest", closed({{0.2f, 0.2f}, {-huge, 0.3f}, {0.4f, 0.4f}}), 10.0f},
        PolygonCase{"CoversEverything", closed({{-huge, -huge}, {huge, -huge}, {huge, huge}, {-huge, huge}}),
                    10.0f},
        PolygonCase{
            "LargestFloats",
            closed({{-largest, -largest}, {largest, -largest}, {largest, largest}, {-largest, largest}}),
            10.0f},
        PolygonCase{"NotANumber", closed({{0.2f, 0.2f}, {nan, 0.2f}, {0.4f, 0.4f}}), 10.0f},
        PolygonCase{"Infinite", closed({{0.2f, 0.2f}, {0.4f, inf}, {0.4f, 0.4f}}), 10.0f},
        // Rows a ten-thousandth of a millimetre high would give cells of that width.
        PolygonCase{"Sliver", closed({{0.0f, 0.5f}, {1.0f, 0.5f}, {1.0f, 0.5000001f}}), 10.0f},
        PolygonCase{"WidthFarBelowAMetre",
                    closed({{0.5f, 0.5f}, {0.52f, 0.5f}, {0.52f, 0.52f}, {0.5f, 0.52f}}), 0.0001f}),
    [](const auto& info) { return info.param.name; });

TEST(PolygonBounds, CellsOffTheTileLeaveTheGeneratorWhereMakingThemWould) {
    AutogenTile tile;
    PolygonTreeValues values;
    values.mode = AreaMode::FixedWidth;
    values.width = 10.0f;
    values.randomPos = 5.0f;
    values.randomSize = 3.0f;
    // 20 rows of 40 cells, half of each row west of the tile and most of it out of reach.
    const auto straddling = closed({{-0.205f, 0.2f}, {0.195f, 0.2f}, {0.195f, 0.4f}, {-0.205f, 0.4f}});
    sharedRandom().seed(31);
    placePolygonTrees(tile.vegAreas, straddling, values);
    // The column from -0.005 to 0.005 lies across the tile's edge, where the random shift can
    // decide whether it stays. The 19 columns that start at 0.005 or further east must remain.
    EXPECT_GE(tile.vegAreas.size(), 20u * 19u);
    CrtRandom reference;
    reference.seed(31);
    // Four numbers for each of the 800 cells, the dropped ones included.
    reference.discard(4 * 20 * 40);
    EXPECT_EQ(sharedRandom().next(), reference.next());
}

TEST(PolygonBounds, PassesWithTooManyAreasLeaveTheGeneratorWhereWholePassesWould) {
    AutogenTile tile;
    PolygonTreeValues values;
    values.number = 600;
    values.randomPos = 1.0f;
    // N rows of N cells from N = 60 down to 24, where 576 fit.
    const auto square = closed({{0.2f, 0.2f}, {0.4f, 0.2f}, {0.4f, 0.4f}, {0.2f, 0.4f}});
    sharedRandom().seed(8);
    // Here N counts cells along the polygon's own side. 25 by 25 is 625 and too many, so 24 by 24
    // is the first pass that fits.
    EXPECT_EQ(placePolygonTrees(tile.vegAreas, square, values), 576);
    std::uint64_t draws = 0;
    for (std::uint64_t n = 60; n >= 24; --n) {
        // The squares from 24 to 60 add up to 69486, which makes 277944 draws.
        draws += 4 * n * n;
    }
    CrtRandom reference;
    reference.seed(8);
    reference.discard(draws);
    EXPECT_EQ(sharedRandom().next(), reference.next());
}

constexpr std::uint32_t fixedSecond = 99;
// Stands in for the clock that placeObjectLine seeds the shared generator from, so that a
// reference generator can start from the same seed.
std::uint32_t fixedClock() {
    return fixedSecond;
}

ObjectLineValues lineValues(float distance) {
    ObjectLineValues values;
    values.length = 15.0f;
    values.width = 20.0f;
    values.distance = distance;
    return values;
}

// The expected count is a range because rounding at far offsets decides whether the objects at the
// ends of the visible stretch are kept. Both bounds at 0 demand that nothing is made.
struct LineCase {
    std::string name;
    TilePoint from;
    TilePoint to;
    float distance;
    std::size_t fewest;
    std::size_t most;
};

class CorruptLineTest : public testing::TestWithParam<LineCase> {
  protected:
    AutogenTile tile;
};

TEST_P(CorruptLineTest, LineStaysWithinTheTile) {
    const LineCase& c = GetParam();
    const std::vector<TilePoint> points{c.from, c.to, c.to};
    placeObjectLine(tile, ObjectKind::House, points, LineObjectFields{}, lineValues(c.distance), fixedClock);
    EXPECT_GE(tile.houses.size(), c.fewest);
    EXPECT_LE(tile.houses.size(), c.most);
    EXPECT_TRUE(everyCornerFinite(tile.houses));
}

// A tile holds 50 objects at 20 m, and the half from x = 0.5 to an edge holds 25, or 500 at 1 m.
// The upper bounds leave a few more for objects that lie across an edge or shift by rounding.
// BeyondSinglePrecision has finite ends but a length that overflows, and is expected to give
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Lines, CorruptLineTest,
    testing::Values(LineCase{"Flipped", {-huge, 0.5f}, {huge, 0.5f}, 20.0f, 0, 60},
                    LineCase{"BeyondSinglePrecision", {-largest, 0.5f}, {largest, 0.5f}, 20.0f, 0, 0},
                    LineCase{"FromFarAway", {-1e30f, 0.5f}, {0.5f, 0.5f}, 20.0f, 0, 27},
                    // Offsets of a hundred kilometres are too coarse for 20 m in single precision.
                    LineCase{"FromAHundredTilesWest", {-100.0f, 0.5f}, {0.5f, 0.5f}, 20.0f, 24, 27},
                    LineCase{"OnToAHundredTilesEast", {0.5f, 0.5f}, {100.0f, 0.5f}, 20.0f, 25, 27},
                    LineCase{"FarAtTheSmallestSpacing", {0.5f, 0.5f}, {3e7f, 0.5f}, 1.0f, 500, 540},
                    LineCase{"NotANumber", {nan, 0.5f}, {0.5f, 0.5f}, 20.0f, 0, 0},
                    LineCase{"Infinite", {0.2f, 0.5f}, {inf, 0.5f}, 20.0f, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(LineBounds, ObjectsOffTheTileLeaveTheGeneratorWhereMakingThemWould) {
    AutogenTile tile;
    // 50 objects from the west neighbour into the tile, all but the last five or six off it.
    const std::vector<TilePoint> points{{-0.895f, 0.5f}, {0.095f, 0.5f}, {0.095f, 0.5f}};
    // The objects are 0.015 long. The one at k = 44 runs from -0.015 to 0.0 and just touches the
    // tile, so rounding may keep or drop it; the five from k = 45 on must be there.
    EXPECT_GE(
        placeObjectLine(tile, ObjectKind::House, points, LineObjectFields{}, lineValues(20.0f), fixedClock),
        5);
    CrtRandom reference;
    reference.seed(fixedSecond);
    // The whole line is 0.99 long and takes 50 objects, each drawing four numbers whether it is
    // kept or not.
    reference.discard(4 * 50);
    EXPECT_EQ(sharedRandom().next(), reference.next());
}

} // namespace
} // namespace sylva
