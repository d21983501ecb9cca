/*
 * Checks how a client pixel or a dragged band is matched to the objects of a tile. The lower layer
 * turns tile corners into whole client pixels and tests a point against the resulting quad. On top
 * of it, hitTest reports one object by a fixed priority, selectAt steps through the kinds from
 * click to click, and selectInRect selects by corners inside a band. One test drives the whole
 * path through the draw mode machine with mouse events.
 */
#include "core/view/objectpicking.h"
#include "fixtures/tilesetup.h"

#include "fakeviewhost.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

using test::pixelRect;
using test::selectionSummary;

struct ContainmentCase {
    const char* name;
    ScreenQuad quad;
    ScreenPoint point;
    bool inside;
};

// Corners run clockwise on the screen from the top left, the same order pixelRect uses.
const ScreenQuad square{{{100, 100}, {200, 100}, {200, 200}, {100, 200}}};
// The left edge runs from (10, 0) to (7, 10); at y 5 it lies at 8.5, which the truncating
// quotient turns into 9.
const ScreenQuad slanted{{{10, 0}, {7, 10}, {20, 10}, {20, 0}}};

// The left and top edges are outside and the right and bottom edges inside, so a pixel on a border
// shared by two adjoining squares belongs to just one of them. For the slant at y 5, -3 * 5 / 10
// truncates to -1 and puts the edge at 10 - 1 = 9: x 9 is on the edge and outside, x 10 is inside.
const ContainmentCase containmentCases[] = {
    {"centre", square, {150, 150}, true},
    {"left edge is outside", square, {100, 150}, false},
    {"right edge is inside", square, {200, 150}, true},
    {"top edge is outside", square, {150, 100}, false},
    {"bottom edge is inside", square, {150, 200}, true},
    {"beyond the right edge", square, {201, 150}, false},
    {"above", square, {150, 99}, false},
    {"truncated slant moves the edge right", slanted, {9, 5}, false},
    {"right of the truncated slant", slanted, {10, 5}, true},
    {"degenerate quad", ScreenQuad{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}}, {5, 5}, false},
};

TEST(QuadContains, FollowsTheIntegerCrossingRule) {
    for (const ContainmentCase& c : containmentCases) {
        EXPECT_EQ(quadContains(c.quad, c.point.x, c.point.y), c.inside) << c.name;
    }
}

TEST(RoundedCorners, RoundToTheNearestClientPixel) {
    ViewGeometry geometry;
    geometry.setClientSize(400, 400);
    geometry.setImageSize(1000, 1000);
    geometry.scrollX = 30;
    geometry.scrollY = 10;
    AutogenObject object;
    object.corners = {TilePoint{0.0995f, 0.2004f}, TilePoint{0.3f, 0.2f}, TilePoint{0.3f, 0.4f},
                      TilePoint{-1e30f, 1e30f}};
    // On the 1000-pixel image 0.0995 becomes 99.5 and rounds up to 100, while 0.2004 becomes 200.4
    // and rounds down to 200; the scroll offsets are then taken off. The last corner scales to
    // about 1e33, and converting such a float to int without bounding it first is undefined
    // behaviour.
    const ScreenQuad quad = roundedCorners(geometry, object);
    EXPECT_EQ(quad[0], (ScreenPoint{100 - 30, 200 - 10}));
    EXPECT_EQ(quad[1], (ScreenPoint{300 - 30, 200 - 10}));
    // A corner far off the tile saturates instead of overflowing.
    EXPECT_LT(quad[3].x, -1000000);
    EXPECT_GT(quad[3].y, 1000000);
}

// Picking works on any tile; these cases build their own.
struct PickingFixture : ::testing::Test, test::ViewFixture {
    // Hides the base's read-only reference of the same name, so a test can fill this tile
    // directly; the machine still works on the document's tile.
    AutogenTile tile;
};

TEST_F(PickingFixture, HitTestPrefersHousesThenVegetationThenRowHouses) {
    tile.rowHouses.push_back(pixelRect(100, 100, 300, 300));
    tile.vegAreas.push_back(pixelRect(100, 100, 300, 300, 1));
    tile.houses.push_back(pixelRect(250, 250, 400, 400));
    tile.xmlObjects.push_back(pixelRect(600, 600, 700, 700));
    // The row house covers this pixel too, but vegetation wins. The flag in the result tells
    // whether the object hit is selected.
    EXPECT_EQ(hitTest(tile, geometry, 150, 150), (HitResult{PickKind::VegArea, true}));
    // All three rectangles overlap here, and the house wins although it is unselected and the
    // vegetation area is selected.
    EXPECT_EQ(hitTest(tile, geometry, 260, 260), (HitResult{PickKind::House, false}));
    EXPECT_EQ(hitTest(tile, geometry, 650, 650), (HitResult{PickKind::XmlObject, false}));
    EXPECT_EQ(hitTest(tile, geometry, 500, 500), (HitResult{}));
}

TEST_F(PickingFixture, RepeatedClicksStepThroughOverlappingKinds) {
    test::arrange(document, [](AutogenTile& clicked) {
        clicked.houses.push_back(pixelRect(100, 100, 300, 300));
        clicked.rowHouses.push_back(pixelRect(100, 100, 300, 300));
        clicked.vegAreas.push_back(pixelRect(100, 100, 300, 300));
    });
    machine.command(ModeCommand::Select);
    // The clicks pick the row house, the house, the vegetation area and then the row house again.
    // This differs from hitTest's priority, and each click replaces the selection made by the one
    // before.
    const char* expected[] = {"-|S||-|", "S|-||-|", "-|-||S|", "-|S||-|"};
    for (const char* selection : expected) {
        machine.leftDown({150, 150});
        machine.leftUp({150, 150});
        // Reads the document's tile, since the clicks act on that and not on the fixture's own.
        EXPECT_EQ(selectionSummary(document.tile()), selection);
    }
}

TEST_F(PickingFixture, SelectAtAdvancesPastEmptyKindsAndReportsAMiss) {
    PickOrder next = PickOrder::RowHouses;
    EXPECT_FALSE(selectAt(tile, geometry, 10, 10, next));
    // A miss leaves the position untouched, so the next click resumes at the same kind.
    EXPECT_EQ(next, PickOrder::RowHouses);
    tile.xmlObjects.push_back(pixelRect(0, 0, 50, 50));
    EXPECT_TRUE(selectAt(tile, geometry, 10, 10, next));
    // The search passed the empty row houses, found the XML object and moved the position on to
    // the kind after it.
    EXPECT_EQ(next, PickOrder::Houses);
    EXPECT_EQ(selectionSummary(tile), "||||S");
}

TEST_F(PickingFixture, BandSelectsOnlyObjectsWithACornerStrictlyInside) {
    tile.vegAreas.push_back(pixelRect(0, 0, 1000, 1000, 1));  // covers the band, no corner inside
    tile.houses.push_back(pixelRect(450, 450, 800, 800));     // one corner inside
    tile.houses.push_back(pixelRect(500, 300, 700, 350, 1));  // corner on the band's edge
    tile.libObjects.push_back(pixelRect(420, 420, 440, 440)); // wholly inside
    // The band is given in tile units, 0.4 to 0.5 on both axes, so selectInRect needs no geometry.
    const AutogenObject band = pixelRect(400, 400, 500, 500);
    selectInRect(tile, band, false);
    // With false the band replaces the selection: the vegetation area and the second house, both
    // selected before, are cleared.
    EXPECT_EQ(selectionSummary(tile), "S-||S|-|");

    // Selected again by hand, because the first call cleared it; with true the band must add to
    // the selection and leave this flag set.
    tile.vegAreas[0].selected = 1;
    selectInRect(tile, band, true);
    EXPECT_EQ(selectionSummary(tile), "S-||S|S|");
}

} // namespace
} // namespace sylva
