/*
 * Checks the conversion between fifteen-digit tile names and the north-west corners of their cells
 * in degrees, and the step from a tile to its neighbours. nameOfCell builds names from row and
 * column bits without using the tested code, so it serves as the reference for both directions.
 * Random cells come from fixed seeds, which makes a failure repeatable. Cells and points outside
 * the grid are tested separately, because they must give a refused name or at least a well-formed
 * one.
 */
#include "core/tiles/tilename.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace sylva {
namespace {

// Rows fill 14 of the 15 bits, and columns stop at three quarters of 32768. Hence a cell's name
// starts with 0 or 1, and a leading 1 is followed by 0 or 2 only.
constexpr int rowCount = 16384;
constexpr int columnCount = 24576;

// The name straight from its definition: digit k is bit (14 - k) of the column plus twice
// bit (14 - k) of the row.
std::string nameOfCell(int row, int column) {
    std::string digits;
    // Digits run from the coarsest split to the finest. Row 16383 with column 24575, the last
    // cell, gives 1, then 2, then thirteen 3s.
    for (int bit = 14; bit >= 0; --bit) {
        digits += static_cast<char>('0' + ((column >> bit) & 1) + 2 * ((row >> bit) & 1));
    }
    return digits;
}

bool denotesTile(const std::string& name) {
    return tileNorthWest(name).ok;
}

// A refused name is expected to report 0, 0 as its corner besides ok being false.
struct CornerCase {
    const char* name;
    double north;
    double west;
    bool ok;
};

class TileNorthWestTest : public testing::TestWithParam<CornerCase> {};

TEST_P(TileNorthWestTest, GivesTheCornerOfTheNamedCell) {
    const CornerCase& c = GetParam();
    const TileCorner corner = tileNorthWest(c.name);
    EXPECT_EQ(corner.ok, c.ok);
    EXPECT_DOUBLE_EQ(corner.north, c.north);
    EXPECT_DOUBLE_EQ(corner.west, c.west);
}

// The first digit is worth 180 degrees of latitude and 240 of longitude, and each later one half
// of the digit before. So 003 lies 45 south and 60 east of (90, -180), which is (45, -120).
INSTANTIATE_TEST_SUITE_P(
    Names, TileNorthWestTest,
    testing::Values(
        CornerCase{"000000000000000", 90.0, -180.0, true},
        CornerCase{"103333333333333", tileLatitudeStep, 180.0 - tileLongitudeStep, true},
        CornerCase{"010000000000000", 90.0, -60.0, true}, CornerCase{"020000000000000", 0.0, -180.0, true},
        CornerCase{"030000000000000", 0.0, -60.0, true}, CornerCase{"100000000000000", 90.0, 60.0, true},
        CornerCase{"120000000000000", 0.0, 60.0, true}, CornerCase{"110000000000000", 0.0, 0.0, false},
        CornerCase{"130000000000000", 0.0, 0.0, false}, CornerCase{"2", 0.0, 0.0, false},
        CornerCase{"", 0.0, 0.0, false},
        // Suffix letters add nothing; a short name is the larger cell of its digits.
        CornerCase{"000000000000000su.bmp", 90.0, -180.0, true}, CornerCase{"03su.bmp", 0.0, -60.0, true},
        CornerCase{"003", 45.0, -120.0, true},
        // Only 15 characters are read: the 16th digit would move the corner.
        CornerCase{"0000000000000003", 90.0, -180.0, true},
        // Characters other than 1, 2, 3 count as 0.
        CornerCase{"00x3", 90.0 - 22.5, -180.0 + 30.0, true}));

TEST(TileNameTest, NameCornerNameRoundTripsOverTheWholeGrid) {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anyRow(0, rowCount - 1);
    std::uniform_int_distribution<int> anyColumn(0, columnCount - 1);
    for (int n = 0; n < 20000; ++n) {
        // The first two rounds pin the first and last cells of the grid, which random draws would
        // hardly hit.
        const int row = n == 0 ? 0 : n == 1 ? rowCount - 1 : anyRow(random);
        const int column = n == 0 ? 0 : n == 1 ? columnCount - 1 : anyColumn(random);
        const std::string name = nameOfCell(row, column);
        const TileCorner corner = tileNorthWest(name);
        ASSERT_TRUE(corner.ok) << name;
        ASSERT_DOUBLE_EQ(corner.north, 90.0 - row * tileLatitudeStep) << name;
        ASSERT_DOUBLE_EQ(corner.west, column * tileLongitudeStep - 180.0) << name;
        // A corner belongs to the cell it names, so rounding must not push the point into the cell
        // to the north or west. The next check uses the cell's centre, well away from the edges.
        ASSERT_EQ(tileNameAt(corner.north, corner.west), name + "Su");
        ASSERT_EQ(tileNameAt(corner.north - tileLatitudeStep / 2, corner.west + tileLongitudeStep / 2),
                  name + "Su");
    }
}

TEST(TileNameTest, NeighboursAreTheAdjacentCells) {
    std::mt19937 random(7);
    // Leaving out the outermost rows and columns guarantees that all neighbours exist.
    std::uniform_int_distribution<int> innerRow(1, rowCount - 2);
    std::uniform_int_distribution<int> innerColumn(1, columnCount - 2);
    for (int n = 0; n < 2000; ++n) {
        const int row = innerRow(random);
        const int column = innerColumn(random);
        for (const NeighbourOffset offset : neighbourOffsets) {
            // Rows count southwards, so a step north lowers the row. The ending of the given name
            // is replaced by Su.
            ASSERT_EQ(neighbourName(nameOfCell(row, column) + "su.bmp", offset.east, offset.north),
                      nameOfCell(row - offset.north, column + offset.east) + "Su");
        }
    }
}

TEST(TileNameTest, NeighboursBeyondTheGridDoNotWrap) {
    struct Case {
        int row, column, east, north;
    };
    // Only the refusal matters here, not which digits come back. A wrapped result would name a
    // real tile on the far side of the world.
    const Case cases[] = {
        {0, 100, 0, 1},               // north of the pole
        {rowCount - 1, 100, 0, -1},   // south of the south pole
        {100, columnCount - 1, 1, 0}, // east of the 180th meridian
        {100, 0, -1, 0},              // west of the 180th meridian
        {0, 0, -1, 1},                // both at once
        {rowCount - 1, columnCount - 1, 1, -1},
    };
    for (const Case& c : cases) {
        const std::string name = neighbourName(nameOfCell(c.row, c.column), c.east, c.north);
        EXPECT_FALSE(denotesTile(name)) << c.row << "," << c.column << " -> " << name;
    }
}

TEST(TileNameTest, PointsOutsideTheWorldGiveFifteenDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    // Converting infinity, NaN or 1e300 to an integer is undefined in C++, so such values must be
    // dealt with before any cell number is formed. As a longitude, -91 is an ordinary value.
    const double values[] = {-1e300, -91.0, 1e300, inf, -inf, std::nan("")};
    for (const double value : values) {
        for (const std::string& name : {tileNameAt(value, 0.0), tileNameAt(0.0, value)}) {
            ASSERT_EQ(name.size(), 17u);
            EXPECT_EQ(name.substr(15), "Su");
            // S at position 15 is the first character outside 0 to 3, so all fifteen before it are
            // valid digits.
            EXPECT_EQ(name.find_first_not_of("0123"), 15u) << name;
        }
    }
}

} // namespace
} // namespace sylva
