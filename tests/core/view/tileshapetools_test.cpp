/*
 * Checks how TileShapeTools turns the selected library entry into a placement, and a finished line
 * or polygon into objects. The tools read the selection set on them and the libraries and settings
 * of the document's session, and their results land in the tile. A finished line takes one of two
 * ways: with a sheet opener set and the tool's popUp on, the points are handed to a sheet;
 * otherwise the generator runs at once.
 */
#include "core/view/tileshapetools.h"
#include "fixtures/tilesetup.h"

#include "core/platform/messages.h"
#include "fakeviewhost.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct ShapeToolsFixture : ::testing::Test {
    void SetUp() override {
        LibraryClass church{"aaaabbbbccccddddeeeeffff00001111", "Church", 20.0f, 30.0f, {}};
        LibraryClass xml{"", "XML Library: Hangars", 0.0f, 0.0f, {}};
        xml.items.push_back(
            LibraryItem{1.0f, 0.0f, "0123456789abcdef0123456789abcdef", "Big hangar", "", 40.0f, 25.0f});
        // The list copies both classes, so the item has to be in xml before this line.
        document.editableSession().libraries.classes = {church, xml};
    }

    // Members are built in this order, and session, document, tile and tools each take one
    // declared above them.
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
    TileShapeTools tools{document};
};

TEST_F(ShapeToolsFixture, LibraryObjectTakesTheClassSizeInTileUnits) {
    tools.selection = {"Church", "ignored"};
    const PlacementTemplate placement = tools.placementFor(DrawMode::LibObject);
    // The class sizes are divided by 1000: 20 becomes 0.02.
    EXPECT_FLOAT_EQ(placement.length, 0.02f);
    EXPECT_FLOAT_EQ(placement.depth, 0.03f);
    EXPECT_EQ(placement.key, "aaaabbbbccccddddeeeeffff00001111");
    EXPECT_EQ(placement.displayName, "Church");
}

TEST_F(ShapeToolsFixture, UnknownClassGivesNoSizeAndNoKey) {
    // Names are matched with their case, so church does not find Church; the display name is still
    // taken from the selection.
    tools.selection = {"church", ""};
    const PlacementTemplate placement = tools.placementFor(DrawMode::LibObject);
    EXPECT_EQ(placement.length, 0.0f);
    EXPECT_FALSE(placement.key.has_value());
    EXPECT_EQ(placement.displayName, "church");
}

TEST_F(ShapeToolsFixture, XmlObjectTakesTheItemOfTheClassAndTheParameters) {
    tools.selection = {"XML Library: Hangars", "Big hangar"};
    // The scale is passed on in the placement and not multiplied into the size: 40 still gives
    // 0.04.
    document.editableSession().xmlParams.scale = 2.0f;
    document.editableSession().xmlParams.complexity = "SPARSE";
    const PlacementTemplate placement = tools.placementFor(DrawMode::XmlObject);
    EXPECT_FLOAT_EQ(placement.length, 0.04f);
    EXPECT_FLOAT_EQ(placement.depth, 0.025f);
    EXPECT_EQ(placement.key, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(placement.displayName, "Big hangar");
    EXPECT_EQ(placement.scale, 2.0f);
    EXPECT_EQ(placement.imageComplexity, "SPARSE");
}

TEST_F(ShapeToolsFixture, LinesAndPolygonsRunTheGeneratorsWithTheStoredSettings) {
    // The last point is there twice, so the generators also meet a segment of no length.
    const std::vector<TilePoint> line{{0.1f, 0.5f}, {0.4f, 0.5f}, {0.4f, 0.5f}};
    // No opener is set in this test, so popUp has no effect here although it is on by default.
    tools.completeLine(ObjectKind::House, line);
    EXPECT_GT(tile.houses.size(), 5u);
    EXPECT_TRUE(tile.houses[0].key.empty());

    tools.selection = {"Church", ""};
    tools.completeLine(ObjectKind::LibObject, line);
    ASSERT_FALSE(tile.libObjects.empty());
    EXPECT_EQ(tile.libObjects[0].key, "aaaabbbbccccddddeeeeffff00001111");

    const std::vector<TilePoint> polygon{
        {0.1f, 0.1f}, {0.3f, 0.1f}, {0.3f, 0.3f}, {0.1f, 0.3f}, {0.1f, 0.1f}};
    tools.completePolygon(polygon);
    EXPECT_FALSE(tile.vegAreas.empty());
}

TEST_F(ShapeToolsFixture, ALineOrPolygonOpensItsSheetWhilePopUpIsOn) {
    test::RecordingSheetOpener opener;
    tools.setSheetOpener(&opener);
    const std::vector<TilePoint> line{{0.1f, 0.5f}, {0.4f, 0.5f}, {0.4f, 0.5f}};
    const struct {
        ObjectKind kind;
        ToolSheet sheet;
    } lines[] = {{ObjectKind::House, ToolSheet::HouseLine},
                 {ObjectKind::RowHouse, ToolSheet::RowHouseLine},
                 {ObjectKind::LibObject, ToolSheet::LibObjectLine},
                 {ObjectKind::XmlObject, ToolSheet::XmlObjectLine}};
    for (const auto& l : lines) {
        tools.completeLine(l.kind, line);
        ASSERT_FALSE(opener.opened.empty());
        EXPECT_EQ(opener.opened.back(), l.sheet);
        // The sheet gets three points, the repeated one included.
        EXPECT_EQ(opener.pointCount, line.size());
        EXPECT_TRUE(tile.list(l.kind).empty()) << "the sheet lays the line";
    }
    tools.completePolygon(line);
    EXPECT_EQ(opener.opened.back(), ToolSheet::PolygonTrees);

    // With the switch off the generator lays the houses itself, and the opener stays at five
    // calls: four lines and one polygon.
    document.editableSession().settings.houseLine.popUp = false;
    tools.completeLine(ObjectKind::House, line);
    EXPECT_EQ(opener.opened.size(), 5u);
    EXPECT_FALSE(tile.houses.empty());
}

TEST(ToolSheets, EachToolFollowsItsOwnPopUpSetting) {
    // The checks rely on popUp being on by default for each tool; the pointers then switch one off
    // at a time.
    Settings settings;
    const struct {
        ToolSheet sheet;
        bool* popUp;
    } tools[] = {{ToolSheet::ForestDetection, &settings.autoVeg.popUp},
                 {ToolSheet::VegOptimisation, &settings.vegOptimise.popUp},
                 {ToolSheet::PolygonTrees, &settings.polyTree.popUp},
                 {ToolSheet::HouseLine, &settings.houseLine.popUp},
                 {ToolSheet::RowHouseLine, &settings.rowHouseLine.popUp},
                 {ToolSheet::LibObjectLine, &settings.libObjectLine.popUp},
                 {ToolSheet::XmlObjectLine, &settings.xmlObjectLine.popUp}};
    for (const auto& switched : tools) {
        *switched.popUp = false;
        for (const auto& tool : tools) {
            EXPECT_EQ(opensSheetFirst(settings, tool.sheet), tool.sheet != switched.sheet);
        }
        *switched.popUp = true;
    }
    // There is no line sheet for vegetation areas, and the answer is empty instead of some default
    // sheet.
    EXPECT_EQ(lineSheetFor(ObjectKind::VegArea), std::nullopt);
}

} // namespace
} // namespace sylva
