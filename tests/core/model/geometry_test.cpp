/*
 * Checks the conversions between rectangles as records hold them and the four corners the model
 * works with, in both directions. Records measure from the tile's centre, so a corner is the
 * record's position plus 0.5, with y growing southward. The exact corner and VegRect comparisons
 * use fractions a float holds exactly, while the random and decimal rectangles go through
 * expectNear.
 */
#include "core/model/geometry.h"
#include "fixtures/objectbuilders.h"

#include <gtest/gtest.h>

#include <random>

namespace sylva {
namespace {

using test::quad;

struct TouchCase {
    const char* name;
    AutogenObject object;
    bool touches;
};

// Both 0 and 1 belong to the tile: a corner at x = 1.0 touches it, one at 1.0001 does not.
TEST(TouchesTile, NeedsOneCornerInTheClosedUnitSquare) {
    const TouchCase cases[] = {
        {"inside", quad({0.2f, 0.2f}, {0.3f, 0.2f}, {0.3f, 0.3f}, {0.2f, 0.3f}), true},
        {"one corner on the east edge", quad({1.0f, 0.5f}, {1.1f, 0.5f}, {1.1f, 0.6f}, {1.0f, 0.6f}), true},
        {"corner at the origin", quad({0.0f, 0.0f}, {-1, 0}, {-1, -1}, {0, -1}), true},
        {"just east", quad({1.0001f, 0.5f}, {1.1f, 0.5f}, {1.1f, 0.6f}, {1.0001f, 0.6f}), false},
        {"just north", quad({0.5f, -0.0001f}, {0.6f, -0.1f}, {0.6f, -0.2f}, {0.5f, -0.2f}), false},
        // Spanning the whole tile without a corner inside still counts as outside.
        {"straddling", quad({-1, -1}, {2, -1}, {2, 2}, {-1, 2}), false},
    };
    for (const TouchCase& c : cases)
        EXPECT_EQ(touchesTile(c.object), c.touches) << c.name;
}

// Corner 0 is -0.25 + 0.5 = 0.25 on both axes. Length 0.5 along (1, 0) puts corner 1 at x = 0.75,
// and width 0.25 along (-dy, dx) = (0, 1) puts corner 2 at y = 0.5.
TEST(RectFromRecord, PositiveWidthOfAnEastwardFrontEdgeLiesSouth) {
    const AutogenObject object = RectFromRecord({-0.25f, -0.25f, 1.0f, 0.0f, 0.5f, 0.25f});
    const std::array<TilePoint, 4> expected{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.75f, 0.5f}, {0.25f, 0.5f}}};
    EXPECT_EQ(object.corners, expected);
    EXPECT_EQ(object.selected, 0);
    EXPECT_TRUE(object.key.empty());
    EXPECT_TRUE(object.displayName.empty());
}

void expectNear(const OrientedRect& actual, const OrientedRect& expected) {
    // The random sizes go down to 0.001, where a corner rounded by some 6e-8 already turns the
    // edge by about 6e-5, so the direction cannot be held much tighter.
    const float tolerance = 1e-4f;
    EXPECT_NEAR(actual.x0, expected.x0, tolerance);
    EXPECT_NEAR(actual.y0, expected.y0, tolerance);
    EXPECT_NEAR(actual.dx, expected.dx, tolerance);
    EXPECT_NEAR(actual.dy, expected.dy, tolerance);
    EXPECT_NEAR(actual.length, expected.length, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
}

TEST(RecordFromRect, InvertsRectFromRecordForAnyDirectionAndSignedWidth) {
    // The fixed seed makes a failing index from SCOPED_TRACE repeatable with the same standard
    // library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> position(-0.5f, 0.5f);
    std::uniform_real_distribution<float> angle(-3.14159f, 3.14159f);
    std::uniform_real_distribution<float> size(0.001f, 0.3f);
    for (int i = 0; i < 500; ++i) {
        const float a = angle(random);
        const float width = (i % 2 == 0 ? 1.0f : -1.0f) * size(random);
        const OrientedRect r{position(random), position(random), std::cos(a),
                             std::sin(a),      size(random),     width};
        SCOPED_TRACE(i);
        expectNear(RecordFromRect(RectFromRecord(r)), r);
    }
}

// The fourth corner at (0, 0) in the first two cases lies off the rectangle, yet the expected
// records follow from the first three. In the second case the edge runs along (0, 1), whose
// positive width side is -x, so the substitute side of 0.01 along +x gives -0.01. For a point both
// substitutes run along x, and the width still has to be 0.01, not 0.
TEST(RecordFromRect, DegenerateEdgesBecomeOneHundredthLongAlongX) {
    struct Case {
        const char* name;
        AutogenObject object;
        OrientedRect expected;
    };
    const Case cases[] = {
        {"front edge of no length",
         quad({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.7f}, {0, 0}),
         {0.0f, 0.0f, 1.0f, 0.0f, 0.01f, 0.2f}},
        {"side of no length",
         quad({0.5f, 0.5f}, {0.5f, 0.7f}, {0.5f, 0.7f}, {0, 0}),
         {0.0f, 0.0f, 0.0f, 1.0f, 0.2f, -0.01f}},
        {"a point",
         quad({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}),
         {0.0f, 0.0f, 1.0f, 0.0f, 0.01f, 0.01f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectNear(RecordFromRect(c.object), c.expected);
    }
}

TEST(RecordFromRect, WidthIsNegativeOnTheNorthSideOfAnEastwardEdge) {
    const OrientedRect r = RecordFromRect(quad({0.2f, 0.5f}, {0.6f, 0.5f}, {0.6f, 0.3f}, {0.2f, 0.3f}));
    expectNear(r, {-0.3f, 0.0f, 1.0f, 0.0f, 0.4f, -0.2f});
}

TEST(VegRect, RoundTripsThroughTheModelWithEitherSignOfWidth) {
    const VegRect cases[] = {
        {-0.25f, 0.125f, 0.25f, 0.375f},
        {0.25f, 0.125f, -0.25f, 0.375f},
        {0.0f, 0.0f, -0.125f, -0.0625f},
        {0.0f, 0.0f, 0.0f, 0.0f},
    };
    // The empty rectangle must come back with zero sizes; the 0.01 substitute of RecordFromRect
    // does not apply here.
    for (const VegRect& v : cases) {
        EXPECT_EQ(VegRecordFromRect(MakeRectVegArea(v)), v) << v.x << " " << v.w << " " << v.h;
    }
}

// Width -0.25 takes x from 0.5 to 0.25, and the height 0.125 then runs north, taking y from 0.5 to
// 0.375.
TEST(MakeRectVegArea, NegatesTheHeightWhenTheWidthIsNegative) {
    const AutogenObject area = MakeRectVegArea({0.0f, 0.0f, -0.25f, 0.125f});
    const std::array<TilePoint, 4> expected{{{0.5f, 0.5f}, {0.25f, 0.5f}, {0.25f, 0.375f}, {0.5f, 0.375f}}};
    EXPECT_EQ(area.corners, expected);
}

// The width is the x step from corner 0 to corner 1, 0.75 - 0.5, and the height the y step to
// corner 3, 0.75 - 0.5. The sides are really about 0.28 long, so the turn is lost.
TEST(VegRecordFromRect, StoresATurnedAreaThroughCornerZeroAndTheNeighboursAxes) {
    const AutogenObject turned = quad({0.5f, 0.5f}, {0.75f, 0.625f}, {0.625f, 0.875f}, {0.375f, 0.75f});
    EXPECT_EQ(VegRecordFromRect(turned), (VegRect{0.0f, 0.0f, 0.25f, 0.25f}));
}

} // namespace
} // namespace sylva
