/*
 * Lays objects along short lines and measures the corners that placeObjectLine leaves in the
 * tile's list for the chosen kind. Input goes through line(), which shapes the points, and plain()
 * or the settings, which give sizes in metres; results are in tile units, where 20 m is 0.02. Edge
 * lengths, headings and the side on which the depth lies are then compared with values worked out
 * by hand. The random generator is shared between calls, so the tests pass a fixed clock, and one
 * of them replays the draws on a generator of its own. The last tests use the overload that also
 * takes the settings of a kind and an optional library class.
 */
#include "core/generators/objectline.h"

#include "core/generators/objecttransform.h"
#include "core/model/autogentile.h"
#include "core/platform/crtrandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sylva {
namespace {

constexpr std::uint32_t fixedSecond = 1'234'567;
// The second returned here seeds the shared generator at the start of a line, which makes the
// random variations repeatable.
std::uint32_t fixedClock() {
    return fixedSecond;
}

// The view's line points: the last one repeats the one before it.
std::vector<TilePoint> line(std::vector<TilePoint> points) {
    // Needs at least one point, since back() of an empty vector is undefined. A single point
    // becomes two equal ones, a line without length.
    points.push_back(points.back());
    return points;
}

// Signs carry meaning in these values. A negative width puts the objects left of the line, a
// negative distance centres them on it, and a negative length asks for the settings of the kind.
// The variations are not set here.
ObjectLineValues plain(float length = 15.0f, float width = 20.0f, float distance = 20.0f,
                       float direction = 0.0f) {
    ObjectLineValues values;
    values.length = length;
    values.width = width;
    values.distance = distance;
    values.direction = direction;
    return values;
}

double edgeLength(TilePoint a, TilePoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Heading of a -> b in degrees, 0 east, 90 south.
double headingOf(TilePoint a, TilePoint b) {
    // The y axis grows southwards, so a positive angle turns towards the south. atan2 gives -90
    // for north, which becomes 270.
    const double h = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / 3.14159265358979323846;
    return h < 0.0 ? h + 360.0 : h;
}

// Positive when the depth (corner 0 -> corner 3) lies right of the front edge on the map.
double depthSide(const AutogenObject& o) {
    // Cross product of the front edge and the depth edge. For an eastward front (0.015, 0) and a
    // depth (0, 0.02) to the south it is 0.0003; a depth to the north gives -0.0003.
    const auto& c = o.corners;
    return (c[1].x - c[0].x) * (c[3].y - c[0].y) - (c[1].y - c[0].y) * (c[3].x - c[0].x);
}

// GoogleTest builds a new fixture object for each test, so the tile starts out fresh every time.
class ObjectLineTest : public testing::Test {
  protected:
    AutogenTile tile;
    Settings settings;
    LineObjectFields fields;
};

struct DirectionCase {
    std::string name;
    TilePoint from;
    TilePoint to;
    float direction;
    double heading; // of every object's front edge
};

class ObjectLineDirectionTest : public ObjectLineTest, public testing::WithParamInterface<DirectionCase> {};

// A line of 100 m at 20 m spacing has its objects at 0, 20, 40, 60 and 80 m. Corner 0 is expected
// on the line point even in the turned cases, so the rotation pivots on that corner.
TEST_P(ObjectLineDirectionTest, LaysFiveObjectsAlongATenthOfTheTile) {
    const DirectionCase& c = GetParam();
    EXPECT_EQ(placeObjectLine(tile, ObjectKind::House, line({c.from, c.to}), fields,
                              plain(15.0f, 20.0f, 20.0f, c.direction), fixedClock),
              5);
    ASSERT_EQ(tile.houses.size(), 5u);
    // Every case has a segment 0.1 long along one axis, so the division gives a unit direction,
    // such as (-1, 0) for West.
    const double ux = (c.to.x - c.from.x) / 0.1;
    const double uy = (c.to.y - c.from.y) / 0.1;
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        const AutogenObject& o = tile.houses[k];
        EXPECT_NEAR(o.corners[0].x, c.from.x + ux * 0.02 * k, 1e-6);
        EXPECT_NEAR(o.corners[0].y, c.from.y + uy * 0.02 * k, 1e-6);
        EXPECT_NEAR(edgeLength(o.corners[0], o.corners[1]), 0.015, 1e-6);
        EXPECT_NEAR(edgeLength(o.corners[0], o.corners[3]), 0.02, 1e-6);
        EXPECT_NEAR(headingOf(o.corners[0], o.corners[1]), c.heading, 1e-3);
        // The depth must lie to the right of the front edge whichever way the line runs, because
        // the width is positive.
        EXPECT_GT(depthSide(o), 0.0);
    }
}

// A turn of 10 is added to the heading for East, South and North, but taken off for West, where
// 180 becomes 170. The names must be unique, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectLineDirectionTest,
    testing::Values(DirectionCase{"East", {0.2f, 0.5f}, {0.3f, 0.5f}, 0.0f, 0.0},
                    DirectionCase{"EastTurned", {0.2f, 0.5f}, {0.3f, 0.5f}, 10.0f, 10.0},
                    DirectionCase{"West", {0.3f, 0.5f}, {0.2f, 0.5f}, 0.0f, 180.0},
                    DirectionCase{"WestTurned", {0.3f, 0.5f}, {0.2f, 0.5f}, 10.0f, 170.0},
                    DirectionCase{"South", {0.5f, 0.2f}, {0.5f, 0.3f}, 0.0f, 90.0},
                    DirectionCase{"SouthTurned", {0.5f, 0.2f}, {0.5f, 0.3f}, 10.0f, 100.0},
                    DirectionCase{"North", {0.5f, 0.3f}, {0.5f, 0.2f}, 0.0f, 270.0},
                    DirectionCase{"NorthTurned", {0.5f, 0.3f}, {0.5f, 0.2f}, 10.0f, 280.0}),
    [](const auto& info) { return info.param.name; });

TEST_F(ObjectLineTest, EastLineObjectsAreRectanglesSouthOfTheLine) {
    placeObjectLine(tile, ObjectKind::RowHouse, line({{0.2f, 0.5f}, {0.3f, 0.5f}}), fields, plain(),
                    fixedClock);
    ASSERT_EQ(tile.rowHouses.size(), 5u);
    const AutogenObject& o = tile.rowHouses[2];
    // Object 2 starts at 0.2 + 2 * 0.02 = 0.24 and is 0.015 long, so its front ends at 0.255. The
    // width of 20 m takes the back edge from y = 0.5 to 0.52. The corners run front start, front
    // end, back end, back start.
    const TilePoint expected[4] = {{0.24f, 0.5f}, {0.255f, 0.5f}, {0.255f, 0.52f}, {0.24f, 0.52f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(o.corners[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(o.corners[i].y, expected[i].y, 1e-6);
    }
}

TEST_F(ObjectLineTest, NegativeWidthPutsTheObjectsLeftOfTheLine) {
    placeObjectLine(tile, ObjectKind::House, line({{0.2f, 0.5f}, {0.3f, 0.5f}}), fields, plain(15.0f, -20.0f),
                    fixedClock);
    ASSERT_EQ(tile.houses.size(), 5u);
    for (const AutogenObject& o : tile.houses) {
        EXPECT_LT(depthSide(o), 0.0);
        // The depth now goes north from the line, 0.5 - 0.02 = 0.48.
        EXPECT_NEAR(o.corners[3].y, 0.48f, 1e-6);
    }
}

TEST_F(ObjectLineTest, NegativeDistanceCentresEveryObjectOnItsLinePoint) {
    placeObjectLine(tile, ObjectKind::House, line({{0.2f, 0.5f}, {0.3f, 0.5f}}), fields,
                    plain(15.0f, 20.0f, -20.0f), fixedClock);
    ASSERT_EQ(tile.houses.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        const TilePoint centre = objectCentre(tile.houses[k]);
        EXPECT_NEAR(centre.x, 0.2f + 0.02f * k, 1e-6);
        EXPECT_NEAR(centre.y, 0.5f, 1e-6);
    }
}

TEST_F(ObjectLineTest, DiagonalSegmentEndsWhereTheSegmentEnds) {
    // 45 degrees: the spacing along x is 0.02 * cos 45, and no object starts past x = 0.3.
    placeObjectLine(tile, ObjectKind::House, line({{0.2f, 0.2f}, {0.3f, 0.3f}}), fields, plain(), fixedClock);
    // The spacing along x is about 0.01414, so the seventh object starts at 0.2849. An eighth
    // would start at 0.2990, 1.4 m before the end measured along the line, and is not expected.
    ASSERT_EQ(tile.houses.size(), 7u);
    for (std::size_t k = 0; k < tile.houses.size(); ++k) {
        const TilePoint start = tile.houses[k].corners[0];
        EXPECT_NEAR(start.x, 0.2 + k * 0.02 * std::sqrt(0.5), 1e-6);
        EXPECT_NEAR(start.y, start.x, 1e-6);
        EXPECT_LE(start.x, 0.3f);
        EXPECT_NEAR(headingOf(start, tile.houses[k].corners[1]), 45.0, 1e-3);
    }
}

TEST_F(ObjectLineTest, OffsetCarriesIntoTheNextSegment) {
    // The first segment ends 0.1 after five objects; the next one starts (d - l) = 0.005 in.
    placeObjectLine(tile, ObjectKind::House, line({{0.2f, 0.5f}, {0.3f, 0.5f}, {0.3f, 0.6f}}), fields,
                    plain(), fixedClock);
    // Five objects for each segment. The last one of the first segment covers 80 to 95 m, and the
    // 5 m gap that follows it is left to run after the corner.
    ASSERT_EQ(tile.houses.size(), 10u);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // Indices 5 to 9 belong to the southward segment, where y goes from 0.505 to 0.585 and the
        // heading changes to 90.
        const AutogenObject& o = tile.houses[5 + k];
        EXPECT_NEAR(o.corners[0].x, 0.3f, 1e-6);
        EXPECT_NEAR(o.corners[0].y, 0.505f + 0.02f * k, 1e-6);
        EXPECT_NEAR(headingOf(o.corners[0], o.corners[1]), 90.0, 1e-3);
    }
}

// The line has room for ten objects, but the returned count covers the kept ones. Object 4 ends at
// -0.025 + 0.015 = -0.01 and is dropped; object 5 runs from -0.005 to 0.01 and is kept although
// its start is off the tile.
TEST_F(ObjectLineTest, ObjectsOffTheTileAreDropped) {
    // Objects start at -0.105 + 0.02 k; those from k = 5 on reach into the tile.
    EXPECT_EQ(placeObjectLine(tile, ObjectKind::House, line({{-0.105f, 0.5f}, {0.095f, 0.5f}}), fields,
                              plain(), fixedClock),
              5);
    ASSERT_EQ(tile.houses.size(), 5u);
    EXPECT_NEAR(tile.houses.front().corners[0].x, -0.005f, 1e-6);
}

struct NothingCase {
    std::string name;
    ObjectKind target;
    std::vector<TilePoint> points;
    ObjectLineValues values;
};

class ObjectLineNothingTest : public ObjectLineTest, public testing::WithParamInterface<NothingCase> {};

// Checks the lists of all kinds as well as the count, so an object put in the wrong list would
// show up.
TEST_P(ObjectLineNothingTest, MakesNoObject) {
    const NothingCase& c = GetParam();
    EXPECT_EQ(placeObjectLine(tile, c.target, c.points, fields, c.values, fixedClock), 0);
    for (const ObjectList& list : tile.kindLists()) {
        EXPECT_TRUE(list.empty());
    }
}

// Gives five objects with the plain() values, so a case that uses it and makes nothing does so
// because of the one value or kind it changes. It is defined before the cases that copy it.
const std::vector<TilePoint> eastLine = line({{0.2f, 0.5f}, {0.3f, 0.5f}});

// The negative tiny values show that the size limits apply to the magnitude, not the sign. A
// length of -1 makes nothing here because this overload is given no settings to take a length
// from.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ObjectLineNothingTest,
    testing::Values(
        NothingCase{"TinyDistance", ObjectKind::House, eastLine, plain(15.0f, 20.0f, 0.005f)},
        NothingCase{"TinyCentredDistance", ObjectKind::House, eastLine, plain(15.0f, 20.0f, -0.005f)},
        NothingCase{"TinyLength", ObjectKind::House, eastLine, plain(0.009f)},
        NothingCase{"TinyWidth", ObjectKind::House, eastLine, plain(15.0f, -0.005f)},
        NothingCase{"NegativeLengthWithoutSettings", ObjectKind::House, eastLine, plain(-1.0f)},
        NothingCase{"OnePointOnly", ObjectKind::House, line({{0.2f, 0.5f}}), plain()},
        NothingCase{"RepeatedPoint", ObjectKind::House, line({{0.2f, 0.5f}, {0.2f, 0.5f}}), plain()},
        NothingCase{"VegetationTarget", ObjectKind::VegArea, eastLine, plain()}),
    [](const auto& info) { return info.param.name; });

// The fields are compared exactly, without a tolerance, because they must reach each object
// unchanged.
TEST_F(ObjectLineTest, EveryObjectCarriesTheTextsAndXmlFields) {
    fields.key = "SOME_OBJECT";
    fields.displayName = "Some object";
    fields.scale = 2.5f;
    fields.pitch = 3.0f;
    fields.altitude = 12.0f;
    fields.altitudeIsAgl = false;
    fields.imageComplexity = "DENSE";
    placeObjectLine(tile, ObjectKind::XmlObject, eastLine, fields, plain(), fixedClock);
    ASSERT_EQ(tile.xmlObjects.size(), 5u);
    for (const AutogenObject& o : tile.xmlObjects) {
        EXPECT_EQ(o.key, "SOME_OBJECT");
        EXPECT_EQ(o.displayName, "Some object");
        EXPECT_EQ(o.scale, 2.5f);
        EXPECT_EQ(o.pitch, 3.0f);
        EXPECT_EQ(o.altitude, 12.0f);
        EXPECT_FALSE(o.altitudeIsAgl);
        EXPECT_EQ(o.imageComplexity, "DENSE");
        EXPECT_EQ(o.selected, 0);
    }
}

TEST_F(ObjectLineTest, LengthVariationSpansTwiceItsPercentage) {
    ObjectLineValues values = plain();
    // 10 percent of 15 m spans 20 percent either way, so lengths run from 12 to 18 m.
    values.variationLength = 10.0f;
    placeObjectLine(tile, ObjectKind::House, line({{0.0f, 0.5f}, {1.0f, 0.5f}}), fields, values, fixedClock);
    ASSERT_EQ(tile.houses.size(), 50u);
    // Both starting values lie outside the possible lengths, so the first object replaces them.
    double shortest = 1.0;
    double longest = 0.0;
    for (const AutogenObject& o : tile.houses) {
        const double length = edgeLength(o.corners[0], o.corners[1]);
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    EXPECT_GE(shortest, 0.015 * 0.8 - 1e-7);
    EXPECT_LE(longest, 0.015 * 1.2 + 1e-7);
    // At least one object must be shorter than 13.5 m and one longer than 16.5 m, which a plain 10
    // percent range could not give. The fixed seed keeps the outcome the same on every run.
    EXPECT_LT(shortest, 0.015 * 0.9);
    EXPECT_GT(longest, 0.015 * 1.1);
}

TEST_F(ObjectLineTest, EachObjectDrawsWidthLengthRotationSpacingInOrder) {
    ObjectLineValues values = plain();
    values.variationLength = 10.0f;
    values.variationWidth = 15.0f;
    values.variationDistance = 10.0f;
    values.variationDirection = 5.0f;
    placeObjectLine(tile, ObjectKind::House, eastLine, fields, values, fixedClock);
    // The spacing is random too, so the count is not fixed, but the checks below read the first
    // two objects.
    ASSERT_GE(tile.houses.size(), 2u);

    CrtRandom reference;
    reference.seed(fixedSecond);
    // Maps a draw of 0 to -range and a draw of 32767 to +range. Every call takes one number from
    // the reference.
    auto offset = [&](double range) { return reference.next() * range * 2 / 32767 - range; };
    // These four statements must stay in this order, as each takes the next number of the
    // sequence. The factor 0.02 is a percentage doubled: 15 percent of 20 m gives 6 m either way,
    // so the width lies between 14 and 26 m.
    const double width = 0.02 + offset(0.02 * 15 * 0.02);
    const double length = 0.015 + offset(0.015 * 10 * 0.02);
    // The turn is doubled as well, so a variation of 5 spans 10 degrees either way.
    const double turn = offset(5 * 2.0);
    const double spacing = 0.02 + offset(0.02 * 10 * 0.02);

    const AutogenObject& first = tile.houses[0];
    EXPECT_NEAR(edgeLength(first.corners[0], first.corners[1]), length, 1e-6);
    EXPECT_NEAR(edgeLength(first.corners[0], first.corners[3]), width, 1e-6);
    double heading = headingOf(first.corners[0], first.corners[1]);
    // headingOf returns 0 to 360, while the turn can be negative: -4 is read as 356 and has to be
    // brought back.
    if (heading > 180.0) {
        heading -= 360.0;
    }
    EXPECT_NEAR(heading, turn, 1e-3);
    // The spacing drawn with the first object shows in where the second one starts.
    EXPECT_NEAR(tile.houses[1].corners[0].x, 0.2 + spacing, 1e-6);
}

TEST_F(ObjectLineTest, SameClockSecondRepeatsTheLine) {
    ObjectLineValues values = plain();
    values.variationWidth = 20.0f;
    values.variationDirection = 8.0f;
    placeObjectLine(tile, ObjectKind::House, eastLine, fields, values, fixedClock);
    // Moves the shared generator on, so the two lists can match only if the second call seeds it
    // again.
    sharedRandom().next(); // whatever ran in between
    placeObjectLine(tile, ObjectKind::RowHouse, eastLine, fields, values, fixedClock);
    EXPECT_EQ(tile.houses, tile.rowHouses);
}

// Gives the four kinds the same sizes and no variation, so each test changes just the setting it
// is about.
class ObjectLineSettingsTest : public ObjectLineTest {
  protected:
    void SetUp() override {
        for (ObjectLineSettings* line : {&settings.houseLine, &settings.rowHouseLine, &settings.libObjectLine,
                                         &settings.xmlObjectLine}) {
            line->length = 15.0f;
            line->width = 20.0f;
            line->distance = 20.0f;
            line->variationLength = line->variationWidth = 0.0f;
            line->variationDistance = line->variationDirection = 0.0f;
        }
    }
    const std::optional<ChosenLibraryClass> noClass;
};

// Side 1 puts the houses left of the line and side 2 centres the row houses on it. The XML line is
// told apart by its length of 10 m. The second row house is centred at 0.2 + 0.02 = 0.22.
TEST_F(ObjectLineSettingsTest, NegativeLengthTakesTheKindsSettingsAndSide) {
    settings.houseLine.side = 1;
    settings.rowHouseLine.side = 2;
    settings.xmlObjectLine.length = 10.0f;
    placeObjectLine(tile, ObjectKind::House, eastLine, fields, plain(-1.0f),
                    lineSettingsOf(settings, ObjectKind::House), noClass, fixedClock);
    placeObjectLine(tile, ObjectKind::RowHouse, eastLine, fields, plain(-1.0f),
                    lineSettingsOf(settings, ObjectKind::RowHouse), noClass, fixedClock);
    placeObjectLine(tile, ObjectKind::XmlObject, eastLine, fields, plain(-1.0f),
                    lineSettingsOf(settings, ObjectKind::XmlObject), noClass, fixedClock);
    ASSERT_EQ(tile.houses.size(), 5u);
    ASSERT_EQ(tile.rowHouses.size(), 5u);
    ASSERT_EQ(tile.xmlObjects.size(), 5u);
    EXPECT_LT(depthSide(tile.houses[0]), 0.0);
    EXPECT_NEAR(objectCentre(tile.rowHouses[1]).x, 0.22f, 1e-6);
    EXPECT_NEAR(objectCentre(tile.rowHouses[1]).y, 0.5f, 1e-6);
    EXPECT_NEAR(edgeLength(tile.xmlObjects[0].corners[0], tile.xmlObjects[0].corners[1]), 0.01, 1e-6);
}

TEST_F(ObjectLineSettingsTest, LibraryObjectsTakeTheChosenClass) {
    // Without a chosen class the size is 0 and nothing is made.
    EXPECT_EQ(placeObjectLine(tile, ObjectKind::LibObject, eastLine, fields, plain(-1.0f),
                              lineSettingsOf(settings, ObjectKind::LibObject), noClass, fixedClock),
              0);
    settings.libObjectLine.distance = 35.0f;
    // If this were applied, lengths would spread up to 100 percent either way and the exact 0.03
    // below would fail.
    settings.libObjectLine.variationLength = 50.0f; // a library class never varies in size
    // Length, width and key come from the class in place of the 15 by 20 m in the settings. The
    // spacing still comes from the settings: 35 m puts objects at 0, 35 and 70 m, three in all.
    const ChosenLibraryClass chosen{30.0f, 12.0f, "0123456789abcdef0123456789abcdef"};
    EXPECT_EQ(placeObjectLine(tile, ObjectKind::LibObject, eastLine, fields, plain(-1.0f),
                              lineSettingsOf(settings, ObjectKind::LibObject), chosen, fixedClock),
              3);
    for (const AutogenObject& o : tile.libObjects) {
        EXPECT_EQ(o.key, "0123456789abcdef0123456789abcdef");
        EXPECT_NEAR(edgeLength(o.corners[0], o.corners[1]), 0.03, 1e-6);
        EXPECT_NEAR(edgeLength(o.corners[0], o.corners[3]), 0.012, 1e-6);
    }
}

// A positive length keeps the settings out altogether. Side 1 would put the houses on the left and
// the spacing of 20 m would make five, but they lie on the right and 35 m makes three.
TEST_F(ObjectLineSettingsTest, ExplicitValuesIgnoreTheSettings) {
    settings.houseLine.side = 1;
    placeObjectLine(tile, ObjectKind::House, eastLine, fields, plain(15.0f, 20.0f, 35.0f),
                    lineSettingsOf(settings, ObjectKind::House), noClass, fixedClock);
    ASSERT_EQ(tile.houses.size(), 3u);
    EXPECT_GT(depthSide(tile.houses[0]), 0.0);
}

} // namespace
} // namespace sylva
