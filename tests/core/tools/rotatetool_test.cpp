/*
 * Checks how headings are measured and how objects are turned, both by the live preview and by the
 * direct command. The preview remembers the objects as they were when it was opened, and each
 * applyRotation starts again from them, so angles replace one another and do not add up. Expected
 * objects are mostly made with the same rotateObject the tool relies on, and headings are checked
 * on their own against the arc tangent. Vegetation is present and selected in the fixture, but
 * must never turn.
 */
#include "core/tools/rotatetool.h"

#include "core/generators/objecttransform.h"
#include "core/platform/crtrandom.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace sylva {
namespace {

// A 0.02 x 0.01 rectangle at (x, y) whose front edge points along (dx, dy).
AutogenObject pointing(float x, float y, float dx, float dy, int selected = 1) {
    // Only the direction of (dx, dy) counts, as it is scaled to unit length. It must not be (0,
    // 0), which would divide by zero.
    const float len = std::hypot(dx, dy);
    const float ux = dx / len * 0.02f;
    const float uy = dy / len * 0.02f;
    // (-dy, dx) is the front direction turned a quarter clockwise, because y grows downwards. For
    // a front edge pointing east the side edge points south.
    const float wx = -dy / len * 0.01f;
    const float wy = dx / len * 0.01f;
    AutogenObject object;
    object.corners = {TilePoint{x, y}, TilePoint{x + ux, y + uy}, TilePoint{x + ux + wx, y + uy + wy},
                      TilePoint{x + wx, y + wy}};
    object.selected = selected;
    return object;
}

struct HeadingCase {
    std::string name;
    float dx, dy;
    float heading;
};

class FrontEdgeHeadingTest : public testing::TestWithParam<HeadingCase> {};

TEST_P(FrontEdgeHeadingTest, MeasuresClockwiseFromEast) {
    EXPECT_NEAR(frontEdgeHeading(pointing(0.5f, 0.5f, GetParam().dx, GetParam().dy)), GetParam().heading,
                1e-3);
}

// Besides the main directions, two cases test the calculation itself: arctan 3 is 71.565 degrees,
// and an edge slightly north of east must give 359.427 and not -0.573.
INSTANTIATE_TEST_SUITE_P(Directions, FrontEdgeHeadingTest,
                         testing::Values(HeadingCase{"East", 1, 0, 0}, HeadingCase{"South", 0, 1, 90},
                                         HeadingCase{"West", -1, 0, 180}, HeadingCase{"North", 0, -1, 270},
                                         HeadingCase{"SouthEast", 1, 1, 45},
                                         HeadingCase{"SouthWest", -1, 1, 135},
                                         HeadingCase{"NorthWest", -1, -1, 225},
                                         HeadingCase{"NorthEast", 1, -1, 315},
                                         HeadingCase{"SteepSouth", 1, 3, 71.565f},
                                         HeadingCase{"JustNorthOfEast", 1, -0.01f, 359.427f}),
                         [](const auto& info) { return info.param.name; });

TEST(FrontEdgeHeading, AgreesWithTheArcTangentOnRandomEdges) {
    CrtRandom generator;
    generator.seed(5);
    for (int i = 0; i < 2000; ++i) {
        // Gives multiples of 1/16384 from -1 to just under 1. Adding 0.5 to these is exact in
        // float, so the corners below carry no rounding error of their own.
        const float dx = (generator.next() - 16384) / 16384.0f;
        const float dy = (generator.next() - 16384) / 16384.0f;
        // An edge without length has no direction to compare, and a separate test covers it.
        if (dx == 0.0f && dy == 0.0f) {
            continue;
        }
        double expected = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
        // atan2 returns -180 to 180 degrees, so the northern half is moved up: straight north goes
        // from -90 to 270.
        if (expected < 0.0) {
            expected += 360.0;
        }
        // Corners 2 and 3 keep their defaults, as the heading depends on the front edge from
        // corner 0 to corner 1 alone.
        AutogenObject object;
        object.corners[0] = {0.5f, 0.5f};
        object.corners[1] = {0.5f + dx, 0.5f + dy};
        const float heading = frontEdgeHeading(object);
        ASSERT_GE(heading, 0.0f);
        // 360 itself is excluded. A tiny negative angle that rounds up to 360 after the shift
        // would fail here.
        ASSERT_LT(heading, 360.0f);
        // Near east the heading may wrap to the other end of the range.
        const double difference = std::remainder(heading - expected, 360.0);
        ASSERT_NEAR(difference, 0.0, 2e-3) << dx << ", " << dy;
    }
}

TEST(FrontEdgeHeading, FrontEdgeWithoutLengthCountsAsEast) {
    AutogenObject object;
    object.corners = {TilePoint{0.3f, 0.3f}, TilePoint{0.3f, 0.3f}, TilePoint{0.3f, 0.4f},
                      TilePoint{0.2f, 0.4f}};
    EXPECT_EQ(frontEdgeHeading(object), 0.0f);
}

// Provides a tile with objects of every kind facing various ways. Only the second row house is
// unselected, so it tells turning the selection from turning everything.
class RotateToolTest : public testing::Test {
  protected:
    RecordedMessages messages;
    AutogenTile tile;

    void SetUp() override {
        tile.houses = {pointing(0.2f, 0.2f, 1, 0), pointing(0.3f, 0.3f, 0, -1)};
        tile.rowHouses = {pointing(0.4f, 0.4f, 1, 1), pointing(0.45f, 0.4f, 1, 0, 0)};
        tile.libObjects = {pointing(0.5f, 0.5f, -1, 0)};
        tile.xmlObjects = {pointing(0.6f, 0.6f, 1, 2)};
        tile.vegAreas = {pointing(0.7f, 0.7f, 1, 0)};
    }

    // Works on a copy and turns once about the centre. The tests compare for exact equality, so
    // the tool must reach its result with a single turn by the full angle.
    static AutogenObject turnedBy(AutogenObject object, float angle) {
        rotateObject(object, angle, Pivot::Centre);
        return object;
    }
};

TEST_F(RotateToolTest, AngleZeroLeavesEverythingAsItWas) {
    const AutogenTile before = tile;
    RotatePreview preview(tile);
    preview.applyRotation(RotateChoices{});
    for (ObjectKind kind : kindOrder) {
        const ObjectList& now = tile.list(kind);
        const ObjectList& then = before.list(kind);
        ASSERT_EQ(now.size(), then.size());
        for (std::size_t i = 0; i < now.size(); ++i) {
            for (int c = 0; c < 4; ++c) {
                // A tolerance is used because turning by 0 may still recalculate the corners and
                // round them.
                EXPECT_NEAR(now[i].corners[c].x, then[i].corners[c].x, 1e-6);
                EXPECT_NEAR(now[i].corners[c].y, then[i].corners[c].y, 1e-6);
            }
        }
    }
}

TEST_F(RotateToolTest, PreviewsStartFromTheOpeningObjectsAndNeverAddUp) {
    const ObjectList houses = tile.houses;
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 5.0f; // "CW" once with step 5
    preview.applyRotation(choices);
    // The angle is the total since opening and not a further step. If previews added up, the
    // houses would stand at 15 and not at 10.
    choices.angle = 10.0f; // and again
    preview.applyRotation(choices);
    EXPECT_EQ(tile.houses[0], turnedBy(houses[0], 10.0f));
    EXPECT_EQ(tile.houses[1], turnedBy(houses[1], 10.0f));
}

TEST_F(RotateToolTest, OnlySelectedObjectsTurnUnlessAllObjectsIsChecked) {
    const ObjectList rowHouses = tile.rowHouses;
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 30.0f;
    preview.applyRotation(choices);
    EXPECT_EQ(tile.rowHouses[0], turnedBy(rowHouses[0], 30.0f));
    EXPECT_EQ(tile.rowHouses[1], rowHouses[1]);
    choices.allObjects = true;
    preview.applyRotation(choices);
    EXPECT_EQ(tile.rowHouses[1], turnedBy(rowHouses[1], 30.0f));
}

TEST_F(RotateToolTest, NothingSelectedAndNotAllObjectsTurnsNothing) {
    // Has to happen before the preview is opened, since the preview works from the objects as they
    // are at that moment.
    tile.setAllSelected(0);
    const AutogenTile before = tile;
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 45.0f;
    preview.applyRotation(choices);
    for (ObjectKind kind : kindOrder) {
        EXPECT_EQ(tile.list(kind), before.list(kind));
    }
}

TEST_F(RotateToolTest, RelativeToTrueNorthTurnsEveryObjectToTheAngle) {
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 90.0f;
    // The angle is now the heading to reach. The first house turns by 90 degrees and the
    // north-pointing one by 180, and both end up facing south.
    choices.relativeToNorth = true;
    choices.allObjects = true;
    preview.applyRotation(choices);
    // East- and north-pointing houses, and every other turnable kind, now face south.
    for (const ObjectList* list : {&tile.houses, &tile.rowHouses, &tile.libObjects, &tile.xmlObjects}) {
        for (const AutogenObject& object : *list) {
            EXPECT_NEAR(frontEdgeHeading(object), 90.0f, 1e-3);
        }
    }
}

TEST_F(RotateToolTest, AngleBeyondTheSliderRangeStillTurnsByIt) {
    const AutogenObject house = tile.houses[0];
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 200.0f;
    preview.applyRotation(choices);
    EXPECT_EQ(tile.houses[0], turnedBy(house, 200.0f));
    // The heading started at 0, so 200 shows that the angle was neither clamped nor wrapped to a
    // negative range.
    EXPECT_NEAR(frontEdgeHeading(tile.houses[0]), 200.0f, 1e-3);
}

TEST_F(RotateToolTest, UncheckingAKindPutsItBackAtOnce) {
    const ObjectList houses = tile.houses;
    const ObjectList libObjects = tile.libObjects;
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.angle = 20.0f;
    preview.applyRotation(choices);
    // Makes sure that the houses had really turned, or their return below would prove nothing.
    ASSERT_NE(tile.houses, houses);
    choices.houses = false;
    preview.applyRotation(choices);
    EXPECT_EQ(tile.houses, houses);
    // The kind still checked stays at 20 degrees. A second turn on top of the first would have
    // left it at 40.
    EXPECT_EQ(tile.libObjects[0], turnedBy(libObjects[0], 20.0f));
}

TEST_F(RotateToolTest, CancelAfterPreviewsRestoresAllFourListsExactly) {
    const AutogenTile before = tile;
    RotatePreview preview(tile);
    RotateChoices choices;
    choices.allObjects = true;
    for (float angle : {15.0f, -70.0f, 133.0f}) {
        choices.angle = angle;
        // Only -70 uses the relative mode, so the restore follows a mixture of both ways of
        // turning.
        choices.relativeToNorth = angle < 0.0f;
        preview.applyRotation(choices);
        EXPECT_EQ(tile.vegAreas, before.vegAreas);
    }
    preview.restore();
    for (ObjectKind kind : kindOrder) {
        // Exact equality calls for putting back the saved objects. Turning them back by the
        // opposite angle could miss it through rounding.
        EXPECT_EQ(tile.list(kind), before.list(kind));
    }
}

TEST_F(RotateToolTest, RotateRightTurnsSelectedObjectsAboutTheirCentresButNotVegetation) {
    // The selection is stated outright, because the test depends on vegetation staying put
    // although it is selected.
    tile.vegAreas[0].selected = 1;
    const AutogenTile before = tile;
    rotateSelected(tile, 5.0f);
    EXPECT_NEAR(frontEdgeHeading(tile.houses[0]), 5.0f, 1e-3);
    // The heading changes but the centre must not, which rules out turning about a corner.
    EXPECT_NEAR(objectCentre(tile.houses[0]).x, objectCentre(before.houses[0]).x, 1e-6);
    EXPECT_NEAR(objectCentre(tile.houses[0]).y, objectCentre(before.houses[0]).y, 1e-6);
    EXPECT_EQ(tile.houses[1], turnedBy(before.houses[1], 5.0f));
    EXPECT_EQ(tile.rowHouses[1], before.rowHouses[1]); // not selected
    EXPECT_EQ(tile.libObjects[0], turnedBy(before.libObjects[0], 5.0f));
    EXPECT_EQ(tile.xmlObjects[0], turnedBy(before.xmlObjects[0], 5.0f));
    EXPECT_EQ(tile.vegAreas, before.vegAreas);
    rotateSelected(tile, -5.0f); // Rotate Left undoes it up to rounding
    EXPECT_NEAR(frontEdgeHeading(tile.houses[0]), 0.0f, 1e-3);
}

} // namespace
} // namespace sylva
