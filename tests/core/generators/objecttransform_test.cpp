#include "core/generators/objecttransform.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sylva {
namespace {

using test::box;

// Turning (x, y) clockwise on the map (y points south) by a degrees about c.
TilePoint turned(TilePoint p, TilePoint c, double degrees) {
    const double a = degrees * 3.14159265358979323846 / 180.0;
    const double x = p.x - c.x;
    const double y = p.y - c.y;
    return {static_cast<float>(c.x + x * std::cos(a) - y * std::sin(a)),
            static_cast<float>(c.y + x * std::sin(a) + y * std::cos(a))};
}

struct RotateCase {
    std::string name;
    float angle;
    Pivot pivot;
    TilePoint centre; // where the pivot of box(0.4, 0.5, 0.6, 0.6) lies
};

class RotateObjectTest : public testing::TestWithParam<RotateCase> {};

TEST_P(RotateObjectTest, TurnsEveryCornerClockwiseAboutThePivot) {
    const RotateCase& c = GetParam();
    const AutogenObject original = box(0.4f, 0.5f, 0.6f, 0.6f);
    AutogenObject object = original;
    rotateObject(object, c.angle, c.pivot);
    for (int i = 0; i < 4; ++i) {
        const TilePoint expected = turned(original.corners[i], c.centre, c.angle);
        EXPECT_NEAR(object.corners[i].x, expected.x, 1e-6) << "corner " << i;
        EXPECT_NEAR(object.corners[i].y, expected.y, 1e-6) << "corner " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, RotateObjectTest,
    testing::Values(RotateCase{"Zero", 0.0f, Pivot::Centre, {0.5f, 0.55f}},
                    RotateCase{"QuarterAboutCentre", 90.0f, Pivot::Centre, {0.5f, 0.55f}},
                    RotateCase{"BackwardsAboutCentre", -30.0f, Pivot::Centre, {0.5f, 0.55f}},
                    RotateCase{"HalfTurn", 180.0f, Pivot::Centre, {0.5f, 0.55f}},
                    RotateCase{"BeyondHalfTurn", 200.0f, Pivot::Centre, {0.5f, 0.55f}},
                    RotateCase{"QuarterAboutCorner0", 90.0f, Pivot::Corner0, {0.4f, 0.5f}},
                    RotateCase{"AboutCorner1", 45.0f, Pivot::Corner1, {0.6f, 0.5f}},
                    RotateCase{"AboutCorner2", -120.0f, Pivot::Corner2, {0.6f, 0.6f}},
                    RotateCase{"AboutCorner3", 10.0f, Pivot::Corner3, {0.4f, 0.6f}}),
    [](const auto& info) { return info.param.name; });

TEST(RotateObject, PivotCornerStaysExactlyInPlace) {
    AutogenObject object = box(0.4f, 0.5f, 0.6f, 0.6f);
    rotateObject(object, 37.0f, Pivot::Corner2);
    EXPECT_EQ(object.corners[2], (TilePoint{0.6f, 0.6f}));
}

TEST(RotateObject, CornerStraightAboveOrBelowThePivotStaysANumber) {
    // Corner 3 lies due south of corner 0 and corner 1 due north of corner 2.
    AutogenObject object = box(0.3f, 0.7f, 0.3001f, 0.9f);
    rotateObject(object, 90.0f, Pivot::Corner0);
    for (const TilePoint& corner : object.corners) {
        EXPECT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y));
    }
    EXPECT_NEAR(object.corners[3].x, 0.3f - 0.2f, 1e-6);
    EXPECT_NEAR(object.corners[3].y, 0.7f, 1e-6);
}

TEST(MoveObject, ShiftsAllCornersAndKeepsTheRest) {
    AutogenObject object = box(0.1f, 0.2f, 0.3f, 0.4f);
    object.selected = 1;
    object.key = "k";
    moveObject(object, 0.25f, -0.125f);
    AutogenObject expected = box(0.35f, 0.075f, 0.55f, 0.275f);
    expected.selected = 1;
    expected.key = "k";
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(object.corners[i].x, expected.corners[i].x);
        EXPECT_FLOAT_EQ(object.corners[i].y, expected.corners[i].y);
    }
    EXPECT_EQ(object.selected, 1);
    EXPECT_EQ(object.key, "k");
}

} // namespace
} // namespace sylva
