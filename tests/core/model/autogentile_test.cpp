/*
 * Exercises AutogenTile directly: objects are added to its five lists by kind, then selected,
 * moved, cleared or measured, and the lists and counters are inspected. The initial state is
 * checked through a TileDocument instead. Coordinates are in tile units, with the east edge at x =
 * 1. Most expected values are sums of powers of two, so exact float comparison works.
 */
#include "core/document/tiledocument.h"
#include "core/model/autogentile.h"
#include "fixtures/tilesetup.h"

#include "core/model/geometry.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Corners run from (x, y) along x first and then around, so corner 0 is the one with the smallest
// coordinates for a positive size.
AutogenObject square(float x, float y, float size = 0.125f, std::string key = {}) {
    AutogenObject object;
    object.corners = {{{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}}};
    object.key = std::move(key);
    return object;
}

// The declaration order matters: the session is built from messages and the document from the
// session, and members are destroyed in reverse. The separate tile does not belong to the
// document.
class AutogenTileTest : public ::testing::Test {
  protected:
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    AutogenTile tile;
};

TEST_F(AutogenTileTest, StartsEmptyWithTheInitialParameters) {
    for (const ObjectList& objects : document.tile().kindLists())
        EXPECT_TRUE(objects.empty());
    EXPECT_EQ(document.tile().params, AutogenParameters{});
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.hasFile());
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_FALSE(document.hasClipboard());
}

// Compares addresses, not contents, because all five lists are empty here and would be equal by
// value in any order. It also ties kindOrder and list() to the same order.
TEST_F(AutogenTileTest, KindListsWalkTheListsInTheFixedKindOrder) {
    KindLists lists = tile.kindLists();
    const ObjectList* expected[] = {&tile.houses, &tile.rowHouses, &tile.libObjects, &tile.vegAreas,
                                    &tile.xmlObjects};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(&lists[i].get(), expected[i]) << i;
        EXPECT_EQ(&tile.list(kindOrder[i]), expected[i]) << i;
    }
}

TEST_F(AutogenTileTest, EveryAddAppendsToItsOwnListOnlyWhenTheObjectTouchesTheTile) {
    using Add = void (AutogenTile::*)(AutogenObject);
    const std::pair<ObjectKind, Add> adders[] = {
        {ObjectKind::House, &AutogenTile::addHouse},
        {ObjectKind::RowHouse, &AutogenTile::addRowHouse},
        {ObjectKind::LibObject, &AutogenTile::addLibObject},
        {ObjectKind::VegArea, &AutogenTile::addVegArea},
        {ObjectKind::XmlObject, &AutogenTile::addXmlObject},
    };
    // Three squares go in and two must stay, in the order they were added. The one at x = 1.5 is
    // dropped, while the one at x = 1.0 only touches the edge and is kept.
    for (const auto& [kind, add] : adders) {
        AutogenTile fresh;
        (fresh.*add)(square(0.25f, 0.25f, 0.125f, "first"));
        (fresh.*add)(square(1.5f, 0.5f));                 // wholly east of the tile
        (fresh.*add)(square(1.0f, 0.5f, 0.125f, "edge")); // corner 0 on the east edge
        const ObjectList& objects = fresh.list(kind);
        ASSERT_EQ(objects.size(), 2u);
        EXPECT_EQ(objects[0].key, "first");
        EXPECT_EQ(objects[1].key, "edge");
        // Counting over all lists shows that nothing was also added to a list of another kind.
        std::size_t total = 0;
        for (const ObjectList& any : fresh.kindLists())
            total += any.size();
        EXPECT_EQ(total, 2u);
    }
}

// Only the objects, the counters and the stored name lengths are reset. Other parameters, such as
// the density of 55, survive.
TEST_F(AutogenTileTest, ClearObjectsForgetsCountsAndStoredTextureLengthsButKeepsTheTexts) {
    tile.addHouse(square(0.1f, 0.1f));
    tile.addXmlObject(square(0.1f, 0.1f));
    tile.params.houseTexture.set("brick");
    tile.params.rowHouseTexture.set("terrace");
    tile.params.overallDensity = 55;
    tile.houseCount = 4;
    tile.vegAreaCount = 3;
    tile.totalVegArea = 0.5f;
    tile.clearObjects();

    for (const ObjectList& objects : tile.kindLists())
        EXPECT_TRUE(objects.empty());
    EXPECT_EQ(tile.houseCount, 0);
    EXPECT_EQ(tile.vegAreaCount, 0);
    EXPECT_EQ(tile.totalVegArea, 0.0f);
    EXPECT_EQ(tile.params.houseTexture.length, 0);
    EXPECT_EQ(tile.params.houseTexture.text, "brick");
    EXPECT_EQ(tile.params.rowHouseTexture.length, 0);
    EXPECT_EQ(tile.params.rowHouseTexture.text, "terrace");
    EXPECT_EQ(tile.params.overallDensity, 55);
}

TEST_F(AutogenTileTest, SelectionOverTheWholeTileAndOneList) {
    EXPECT_FALSE(tile.anySelected());
    // Selecting everything on an empty tile selects nothing, so anySelected must look at objects
    // and not at a remembered flag.
    tile.setAllSelected(1);
    EXPECT_FALSE(tile.anySelected());

    tile.addVegArea(square(0.1f, 0.1f));
    tile.addXmlObject(square(0.3f, 0.1f));
    tile.setAllSelected(1);
    EXPECT_TRUE(tile.anySelected());

    // The overload with a kind changes that one list; the XML object stays selected and keeps
    // anySelected true.
    tile.setAllSelected(ObjectKind::VegArea, 0);
    EXPECT_EQ(tile.vegAreas[0].selected, 0);
    EXPECT_EQ(tile.xmlObjects[0].selected, 1);
    EXPECT_TRUE(tile.anySelected());

    tile.setAllSelected(0);
    EXPECT_FALSE(tile.anySelected());
}

TEST_F(AutogenTileTest, MoveSelectedShiftsAllCornersOfSelectedObjectsOfEveryKind) {
    tile.addHouse(square(0.125f, 0.125f));
    tile.addHouse(square(0.5f, 0.5f));
    tile.addLibObject(square(0.25f, 0.25f));
    tile.houses[1].selected = 1;
    tile.libObjects[0].selected = 1;

    tile.moveSelected(0.25f, -0.125f);

    EXPECT_EQ(tile.houses[0], square(0.125f, 0.125f));
    // The comparison includes the selected flag, so the expected object needs it as well. The
    // house moves from (0.5, 0.5) to (0.75, 0.375).
    AutogenObject movedHouse = square(0.75f, 0.375f);
    movedHouse.selected = 1;
    EXPECT_EQ(tile.houses[1], movedHouse);
    AutogenObject movedLib = square(0.5f, 0.125f);
    movedLib.selected = 1;
    EXPECT_EQ(tile.libObjects[0], movedLib);
}

TEST_F(AutogenTileTest, TotalVegAreaSumsTheAbsoluteStoredAreas) {
    // A negative width or height must not reduce the sum: -0.25 by 0.25 counts as 0.0625. The
    // three areas add up to 0.3125.
    tile.addVegArea(MakeRectVegArea({0.0f, 0.0f, 0.25f, 0.5f}));
    tile.addVegArea(MakeRectVegArea({0.0f, 0.0f, -0.25f, 0.25f}));
    tile.addVegArea(MakeRectVegArea({0.0f, 0.0f, 0.5f, -0.25f}));
    tile.addHouse(square(0.1f, 0.1f, 0.5f)); // only veg areas count
    EXPECT_EQ(tile.computeTotalVegArea(), 0.125f + 0.0625f + 0.125f);
}

} // namespace
} // namespace sylva
