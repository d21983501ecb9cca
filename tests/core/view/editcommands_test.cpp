/*
 * Runs EditCommands against a small tile and checks what a command does to the objects, their
 * selection, the undo history and the zoom. A test adjusts the tile through test::arrange, or the
 * session settings and geometry directly, runs commands and reads the outcome back through tile, a
 * live reference into the document. Houses and vegetation mix selected and unselected objects, so
 * a command that reaches too far shows up in the selectionSummary string. The vegetation tools are
 * exercised both running at once and handing over to a recording sheet opener.
 */
#include "core/view/editcommands.h"

#include "core/tiles/bmpbuilder.h"
#include "fakeviewhost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sylva {
namespace {

using test::pixelRect;
using test::selectionSummary;

struct EditFixture : ::testing::Test, test::ViewFixture {
    // Selected: the second house, the row house, the veg area and the XML object.
    void SetUp() override {
        // Each lambda assigns a whole list, so calling SetUp again restores the start instead of
        // adding to it. In selectionSummary's order (houses, row houses, lib objects, vegetation,
        // XML objects) the start reads -S-|S|-|S-|S.
        test::arrange(document, [&](AutogenTile& tile) {
            tile.houses = {pixelRect(0, 0, 10, 10), pixelRect(20, 0, 30, 10, 1), pixelRect(40, 0, 50, 10)};
        });
        test::arrange(document, [&](AutogenTile& tile) { tile.rowHouses = {pixelRect(0, 20, 10, 30, 1)}; });
        test::arrange(document, [&](AutogenTile& tile) { tile.libObjects = {pixelRect(0, 40, 10, 50)}; });
        test::arrange(document, [&](AutogenTile& tile) {
            tile.vegAreas = {pixelRect(0, 60, 10, 70, 1), pixelRect(20, 60, 30, 70)};
        });
        test::arrange(document, [&](AutogenTile& tile) { tile.xmlObjects = {pixelRect(0, 80, 10, 90, 1)}; });
    }

    // Passes true as the second argument; with false, even SelectAll is refused, as the end of the
    // first test shows.
    bool run(EditCommand command) { return commands.run(command, true); }

    // Bound to members of the ViewFixture base, which are constructed before this one.
    EditCommands commands{document, geometry, host};
};

TEST_F(EditFixture, SelectionByKindLeavesTheOtherKinds) {
    // The strings are read against the start: SelectHouses turns -S- into SSS and leaves the other
    // groups. SelectRowHouses finds its one object already selected, changes nothing and still has
    // to return true.
    const struct {
        EditCommand command;
        const char* after;
    } cases[] = {
        {EditCommand::SelectHouses, "SSS|S|-|S-|S"},       {EditCommand::SelectRowHouses, "-S-|S|-|S-|S"},
        {EditCommand::SelectLibObjects, "-S-|S|S|S-|S"},   {EditCommand::SelectXmlObjects, "-S-|S|-|S-|S"},
        {EditCommand::SelectVegetation, "-S-|S|-|SS|S"},   {EditCommand::SelectAll, "SSS|S|S|SS|S"},
        {EditCommand::DeselectHouses, "---|S|-|S-|S"},     {EditCommand::DeselectRowHouses, "-S-|-|-|S-|S"},
        {EditCommand::DeselectXmlObjects, "-S-|S|-|S-|-"}, {EditCommand::DeselectVegetation, "-S-|S|-|--|S"},
        {EditCommand::DeselectAll, "---|-|-|--|-"},
    };
    for (const auto& c : cases) {
        // Without this reset a row would inherit the selection left by the row before it.
        SetUp();
        EXPECT_TRUE(run(c.command));
        EXPECT_EQ(selectionSummary(tile), c.after) << static_cast<int>(c.command);
    }
    // Selection changes alone must not enter the undo history.
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(commands.run(EditCommand::SelectAll, false));
}

TEST_F(EditFixture, DeleteRemovesEverySelectedObjectKeepingTheOrder) {
    ASSERT_TRUE(run(EditCommand::Delete));
    EXPECT_EQ(selectionSummary(tile), "--||-|-|");
    // The former third house closes the gap left by the second.
    EXPECT_EQ(tile.houses[1], pixelRect(40, 0, 50, 10));
    EXPECT_TRUE(document.canUndo());
    // Delete needs a selection, and the first run removed every selected object, so isEnabled and
    // run must both refuse it now.
    EXPECT_FALSE(commands.isEnabled(EditCommand::Delete, true));
    EXPECT_FALSE(run(EditCommand::Delete));
}

TEST_F(EditFixture, CutThenPasteBringsTheObjectsBackAtTheEndsSelected) {
    ASSERT_TRUE(run(EditCommand::Cut));
    EXPECT_EQ(selectionSummary(tile), "--||-|-|");
    ASSERT_TRUE(run(EditCommand::Paste));
    // The pasted house lands at index 2, not at its old index 1, so pasting does not restore the
    // order from before the cut.
    EXPECT_EQ(selectionSummary(tile), "--S|S|-|-S|S");
    EXPECT_EQ(tile.houses[2], pixelRect(20, 0, 30, 10, 1));
    EXPECT_EQ(tile.xmlObjects[0], pixelRect(0, 80, 10, 90, 1));
    // Cut and Paste record one step each, so two undos reach the start, selection flags included.
    // The clipboard is not rewound, which keeps Paste enabled.
    run(EditCommand::Undo);
    run(EditCommand::Undo);
    EXPECT_EQ(selectionSummary(tile), "-S-|S|-|S-|S");
    EXPECT_TRUE(commands.isEnabled(EditCommand::Paste, true));
}

TEST_F(EditFixture, CopyMakesNoUndoStep) {
    run(EditCommand::Delete);
    // Delete took all selected objects with it, so one has to be selected again for Copy to have
    // something to take.
    test::arrange(document, [&](AutogenTile& tile) { tile.houses[0].selected = 1; });
    ASSERT_TRUE(run(EditCommand::Copy));
    // A step recorded by Copy would be the one taken back here, leaving two houses instead of
    // three.
    ASSERT_TRUE(run(EditCommand::Undo));
    EXPECT_EQ(tile.houses.size(), 3u);
    EXPECT_FALSE(commands.isEnabled(EditCommand::Undo, true));
    EXPECT_TRUE(commands.isEnabled(EditCommand::Redo, true));
    EXPECT_TRUE(run(EditCommand::Redo));
    EXPECT_EQ(tile.houses.size(), 2u);
    EXPECT_FALSE(run(EditCommand::Redo));
}

TEST_F(EditFixture, EmptyClipboardDisablesPaste) {
    EXPECT_FALSE(commands.isEnabled(EditCommand::Paste, true));
    test::arrange(document, [&](AutogenTile& tile) { tile.setAllSelected(0); });
    // With nothing selected Copy reports false and leaves the clipboard empty, so the Paste that
    // follows fails too.
    EXPECT_FALSE(run(EditCommand::Copy));
    EXPECT_FALSE(run(EditCommand::Paste));
    EXPECT_FALSE(document.canUndo());
}

TEST_F(EditFixture, RotateRightTurnsClockwiseAboutTheCentreButNotVegetation) {
    document.editableSession().settings.rotate = 90.0f;
    // Held by value, because tile shows the document as it changes.
    const AutogenObject vegBefore = tile.vegAreas[0];
    ASSERT_TRUE(run(EditCommand::RotateRight));
    // Turned a quarter clockwise on the screen, the front edge now points south.
    const AutogenObject& house = tile.houses[1];
    // The house spans x 0.020 to 0.030 and y 0 to 0.010, so its own centre is (0.025, 0.005). With
    // y pointing down, a clockwise quarter turn takes the top left corner (0.020, 0) to the top
    // right (0.030, 0), and the top right to (0.030, 0.010).
    EXPECT_NEAR(house.corners[0].x, 0.030f, 1e-5);
    EXPECT_NEAR(house.corners[0].y, 0.000f, 1e-5);
    EXPECT_NEAR(house.corners[1].x, 0.030f, 1e-5);
    EXPECT_NEAR(house.corners[1].y, 0.010f, 1e-5);
    // This area is selected, so it stays put because of its kind; the house checked next stays put
    // because it is not selected.
    EXPECT_EQ(tile.vegAreas[0], vegBefore);
    EXPECT_EQ(tile.houses[0], pixelRect(0, 0, 10, 10));
    ASSERT_TRUE(run(EditCommand::RotateLeft));
    EXPECT_NEAR(tile.houses[1].corners[0].x, 0.020f, 1e-5);
    EXPECT_TRUE(document.canUndo());
}

TEST_F(EditFixture, ZoomFitUsesTheSmallerClientSide) {
    geometry.setClientSize(800, 600);
    geometry.setImageSize(256, 256);
    ASSERT_TRUE(run(EditCommand::ZoomFit));
    // The width would allow 800 / 256 = 3.125, but the height only 600 / 256 = 2.34375. That value
    // is exact in a float, so plain equality works.
    EXPECT_EQ(geometry.zoom, 600.0f / 256.0f);
    EXPECT_EQ(geometry.scrollX, 0);
}

TEST_F(EditFixture, OptimiseNeedsABitmapOnShow) {
    test::arrange(document, [&](AutogenTile& tile) { tile.vegAreas = {pixelRect(0, 0, 500, 500)}; });
    // An image size of zero must make the tool do nothing, without leaving an empty undo step.
    geometry.setImageSize(0, 0);
    run(EditCommand::OptimiseVegetation);
    EXPECT_FALSE(document.canUndo());
    EXPECT_EQ(tile.vegAreas.size(), 1u);
    geometry.setImageSize(1000, 1000);
    run(EditCommand::OptimiseVegetation);
    EXPECT_TRUE(document.canUndo());
    // The single large area has been split, although it was not selected. No sheet opener is set
    // here, so the tool runs at once.
    EXPECT_GT(tile.vegAreas.size(), 1u);
}

TEST_F(EditFixture, DetectForestsAddsAreasOverForestColouredPixels) {
    constexpr std::uint32_t forest = 0x2E5A3C;
    test::arrange(document, [&](AutogenTile& tile) { tile.vegAreas.clear(); });
    // The document has no bitmap yet, so there are no pixels to search and no step may be
    // recorded.
    run(EditCommand::DetectForests);
    EXPECT_FALSE(document.canUndo());
    document.bitmap = test::bitmapOf(test::Rows(64, std::vector<std::uint32_t>(64, forest)));
    // Kept equal to the 64 x 64 bitmap assigned above.
    geometry.setImageSize(64, 64);
    ASSERT_TRUE(run(EditCommand::AutoDetectVegetation));
    EXPECT_TRUE(document.canUndo());
    EXPECT_FALSE(tile.vegAreas.empty());
}

TEST_F(EditFixture, VegetationToolsOpenTheirSheetWithoutAnUndoStepWhilePopUpIsOn) {
    test::RecordingSheetOpener opener;
    // Lets the opener note whether an undo step already existed at the moment a sheet was opened.
    opener.document = &document;
    commands.setSheetOpener(&opener);
    document.bitmap = test::bitmapOf(test::Rows(64, std::vector<std::uint32_t>(64, 0x2E5A3C)));
    geometry.setImageSize(64, 64);
    const ObjectList before = tile.vegAreas;
    run(EditCommand::DetectForests);
    run(EditCommand::OptimiseVegetation);
    EXPECT_EQ(opener.opened,
              (std::vector<ToolSheet>{ToolSheet::ForestDetection, ToolSheet::VegOptimisation}));
    // Only the sheet's OK records a step; a cancelled sheet leaves none behind.
    EXPECT_FALSE(opener.undoBefore);
    EXPECT_EQ(tile.vegAreas, before) << "the sheets run the tools";
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.isModified());

    // With popUp off the tool runs directly even though an opener is still set: the count of
    // opened sheets stays at 2, and the new areas join the existing ones as an undoable change.
    document.editableSession().settings.autoVeg.popUp = false;
    run(EditCommand::DetectForests);
    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_GT(tile.vegAreas.size(), before.size());
    EXPECT_TRUE(document.canUndo());
}

} // namespace
} // namespace sylva
