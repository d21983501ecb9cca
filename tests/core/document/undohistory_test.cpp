/*
 * Checks how a document steps back and forth through its edits and how its clipboard behaves
 * beside that history. Changes made with document.edit become steps that undo and redo walk over,
 * while test::arrange changes the tile without adding a step. The tests take copies of the five
 * object lists and compare them after each move. The clipboard is separate: undoing a cut or
 * clearing the history leaves it filled.
 */
#include "core/document/tiledocument.h"
#include "core/model/autogentile.h"
#include "fixtures/tilesetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Returns an empty path when the folder cannot be made.
fs::path scratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "sylva-undo-XXXXXX").string();
    return ::mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
}

// Builds a square with sides of 0.01 whose left edge is at x: the default 0.5 gives corners from
// 0.5 to 0.51 both ways. A selected value of 1 makes it a target for copy, cut and move.
AutogenObject named(const std::string& key, float x = 0.5f, int selected = 0) {
    AutogenObject object;
    object.corners = {{{x, 0.5f}, {x + 0.01f, 0.5f}, {x + 0.01f, 0.51f}, {x, 0.51f}}};
    object.key = key;
    object.selected = selected;
    return object;
}

// Keeps the order of the list, so comparing keys also checks that objects stand at their old
// places.
std::vector<std::string> keys(const ObjectList& objects) {
    std::vector<std::string> result;
    for (const AutogenObject& object : objects)
        result.push_back(object.key);
    return result;
}

using Keys = std::vector<std::string>;

class UndoTest : public ::testing::Test {
  protected:
    // The lists are copied in the order the Snapshot aggregate declares them, so the result stays
    // as it was while the tile goes on changing.
    Snapshot state() const {
        return {tile.houses, tile.rowHouses, tile.libObjects, tile.vegAreas, tile.xmlObjects};
    }

    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
};

TEST_F(UndoTest, EmptyStacksDoNothing) {
    // The house gives undo and redo something to damage, while both stacks stay empty because
    // arrange adds no step.
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h")); });
    const Snapshot before = state();
    document.undo();
    document.redo();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(document.isModified());
}

// Modified means the history is away from the step last saved: undoing back to it is unmodified
// again, and once a new edit has dropped that step nothing leads back to it.
TEST_F(UndoTest, ModifiedIsTheHistoryAwayFromTheSavedStep) {
    EXPECT_FALSE(document.isModified());
    document.edit(DocumentChange::Objects, [](AutogenTile& tile) { tile.addHouse(named("a")); });
    EXPECT_TRUE(document.isModified());
    document.undo();
    EXPECT_FALSE(document.isModified());
    document.redo();
    EXPECT_TRUE(document.isModified());
    const fs::path folder = scratchFolder();
    // Saving moves the saved step to the present one. From here the undo that used to lead to
    // unmodified leads away from it.
    ASSERT_TRUE(document.writeTile(folder / "003321112320000an.agn").ok());
    EXPECT_FALSE(document.isModified());
    document.undo();
    EXPECT_TRUE(document.isModified());
    document.redo();
    EXPECT_FALSE(document.isModified());
    document.undo();
    // The saved step was waiting to be redone, and this edit drops it. The undo that follows
    // reaches the empty tile, which is no longer the saved state.
    document.edit(DocumentChange::Objects, [](AutogenTile& tile) { tile.addHouse(named("b")); });
    document.undo();
    EXPECT_TRUE(document.isModified());
    // A change the history does not hold stays until a save.
    document.markChanged();
    document.redo();
    document.undo();
    EXPECT_TRUE(document.isModified());
    fs::remove_all(folder);
}

TEST_F(UndoTest, NPushesUndoneAndRedoneRestoreEveryStateExactly) {
    std::vector<Snapshot> states{state()};
    // House stands first and last, so the final add meets a list that has already been filled and
    // then emptied again by the erase at step 4.
    const ObjectKind kinds[] = {ObjectKind::House,     ObjectKind::VegArea,  ObjectKind::XmlObject,
                                ObjectKind::LibObject, ObjectKind::RowHouse, ObjectKind::House};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        document.edit(DocumentChange::Objects, [&](AutogenTile& tile) {
            // Odd steps add selected objects, so o1 and o3 are the ones the move after step 3
            // shifts.
            tile.add(kinds[i],
                     named("o" + std::to_string(i), 0.1f * static_cast<float>(i), static_cast<int>(i % 2)));
        });
        // These two changes come after the edit and outside the history. Undo and redo still have
        // to return to them, so a state must be captured when it is left, not when the edit ends.
        if (i == 3)
            test::arrange(document, [&](AutogenTile& tile) { tile.moveSelected(0.01f, 0.0f); });
        if (i == 4)
            test::arrange(document, [&](AutogenTile& tile) { tile.houses.erase(tile.houses.begin()); });
        states.push_back(state());
    }
    // Seven states were recorded for six edits. Walking down from index 6 uses up exactly six
    // undos, after which canUndo must be false.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(document.canUndo());
        document.undo();
        EXPECT_EQ(state(), states[i - 1]) << i;
    }
    EXPECT_FALSE(document.canUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(document.canRedo());
        document.redo();
        EXPECT_EQ(state(), states[i]) << i;
    }
    EXPECT_FALSE(document.canRedo());
}

TEST_F(UndoTest, APushAfterAnUndoDiscardsTheRedoHistory) {
    document.edit(DocumentChange::Objects, [&](AutogenTile& tile) { tile.addHouse(named("a")); });
    document.undo();
    ASSERT_TRUE(document.canRedo());
    document.edit(DocumentChange::Objects, [&](AutogenTile& tile) { tile.addHouse(named("b")); });
    EXPECT_FALSE(document.canRedo());
    // With the redo history dropped this does nothing. Had "a" survived there, it would replace
    // "b".
    document.redo();
    EXPECT_EQ(keys(tile.houses), Keys{"b"});
    document.undo();
    EXPECT_TRUE(tile.houses.empty());
}

TEST_F(UndoTest, RestoredStateSharesNothingWithTheHistory) {
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("original")); });
    document.edit(DocumentChange::Objects, [&](AutogenTile& tile) { tile.houses[0].key = "changed"; });
    document.undo();
    EXPECT_EQ(keys(tile.houses), Keys{"original"});
    // Writing to the live tile after an undo must not reach the waiting redo state. If the two
    // shared objects, the redo below would bring back "scribbled".
    test::arrange(document, [&](AutogenTile& tile) { tile.houses[0].key = "scribbled"; });
    document.redo();
    EXPECT_EQ(keys(tile.houses), Keys{"changed"});
}

TEST_F(UndoTest, ClearHistoryEmptiesBothStacksButKeepsTheClipboard) {
    // Selected, because copySelected takes nothing from an unselected tile and the clipboard check
    // at the end would fail.
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h", 0.5f, 1)); });
    document.copySelected(false);
    document.edit({}, [](AutogenTile&) {});
    document.edit({}, [](AutogenTile&) {});
    document.undo();
    document.clearHistory();
    EXPECT_FALSE(document.canUndo());
    EXPECT_FALSE(document.canRedo());
    EXPECT_TRUE(document.hasClipboard());
}

TEST_F(UndoTest, CutThenUndoPutsObjectsBackInPlaceAndKeepsThemOnTheClipboard) {
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h0")); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h1", 0.5f, 1)); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h2")); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h3", 0.5f, 1)); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addVegArea(named("v0", 0.5f, 1)); });
    const Snapshot before = state();
    // True means cut: h1, h3 and v0 leave the tile. The undo must put h1 and h3 back between their
    // neighbours, not at the end.
    document.copySelected(true);
    EXPECT_EQ(keys(tile.houses), (Keys{"h0", "h2"}));
    EXPECT_TRUE(tile.vegAreas.empty());
    EXPECT_FALSE(tile.anySelected());

    document.undo();
    EXPECT_EQ(state(), before);
    ASSERT_TRUE(document.hasClipboard());

    document.paste();
    // Paste appends the copies in their old relative order, and the originals restored by the undo
    // stay where they are.
    EXPECT_EQ(keys(tile.houses), (Keys{"h0", "h1", "h2", "h3", "h1", "h3"}));
    EXPECT_EQ(keys(tile.vegAreas), (Keys{"v0", "v0"}));
}

TEST_F(UndoTest, PasteDeselectsTheTileAndSelectsThePastedObjectsEveryTime) {
    test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(named("lib", 0.5f, 1)); });
    test::arrange(document, [&](AutogenTile& tile) { tile.addXmlObject(named("xml", 0.5f, 1)); });
    // Not selected, so it is not copied, and the list must still hold one row house after two
    // pastes.
    test::arrange(document, [&](AutogenTile& tile) { tile.addRowHouse(named("row", 0.5f, 0)); });
    document.copySelected(false);
    EXPECT_EQ(keys(tile.libObjects), Keys{"lib"});

    document.paste();
    document.paste();
    EXPECT_EQ(keys(tile.libObjects), (Keys{"lib", "lib", "lib"}));
    EXPECT_EQ(keys(tile.xmlObjects), (Keys{"xml", "xml", "xml"}));
    EXPECT_EQ(keys(tile.rowHouses), Keys{"row"});
    // The first paste deselects the original and the second deselects the first copies, so only
    // the last of the three stays selected.
    const int expectedSelection[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tile.libObjects[static_cast<std::size_t>(i)].selected, expectedSelection[i]) << i;
        EXPECT_EQ(tile.xmlObjects[static_cast<std::size_t>(i)].selected, expectedSelection[i]) << i;
    }
    // Each paste is an edit of its own.
    EXPECT_TRUE(document.canUndo());
}

TEST_F(UndoTest, CopyWithNothingSelectedEmptiesTheClipboard) {
    test::arrange(document, [&](AutogenTile& tile) { tile.addHouse(named("h", 0.5f, 1)); });
    document.copySelected(false);
    ASSERT_TRUE(document.hasClipboard());
    test::arrange(document, [&](AutogenTile& tile) { tile.setAllSelected(0); });
    // A copy without a selection replaces the old clipboard with nothing, so the paste below adds
    // no second house.
    document.copySelected(false);
    EXPECT_FALSE(document.hasClipboard());
    document.paste();
    EXPECT_EQ(keys(tile.houses), Keys{"h"});
}

} // namespace
} // namespace sylva
