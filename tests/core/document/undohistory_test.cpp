#include "core/model/autogentile.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

AutogenObject named(const std::string& key, float x = 0.5f, int selected = 0) {
    AutogenObject object;
    object.corners = {{{x, 0.5f}, {x + 0.01f, 0.5f}, {x + 0.01f, 0.51f}, {x, 0.51f}}};
    object.key = key;
    object.selected = selected;
    return object;
}

std::vector<std::string> keys(const ObjectList& objects) {
    std::vector<std::string> result;
    for (const AutogenObject& object : objects)
        result.push_back(object.key);
    return result;
}

using Keys = std::vector<std::string>;

class UndoTest : public ::testing::Test {
  protected:
    Snapshot state() const {
        return {tile.houses, tile.rowHouses, tile.libObjects, tile.vegAreas, tile.xmlObjects};
    }

    RecordedMessages messages;
    AutogenTile tile{messages};
};

TEST_F(UndoTest, EmptyStacksDoNothing) {
    tile.addHouse(named("h"));
    const Snapshot before = state();
    tile.undo();
    tile.redo();
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(tile.modified);
}

TEST_F(UndoTest, PushMarksModifiedWhileUndoAndRedoLeaveTheFlag) {
    tile.pushUndo();
    EXPECT_TRUE(tile.modified);
    tile.modified = false;
    tile.undo();
    EXPECT_FALSE(tile.modified);
    tile.modified = true;
    tile.redo();
    EXPECT_TRUE(tile.modified);
}

TEST_F(UndoTest, NPushesUndoneAndRedoneRestoreEveryStateExactly) {
    std::vector<Snapshot> states{state()};
    const ObjectKind kinds[] = {ObjectKind::House,     ObjectKind::VegArea,  ObjectKind::XmlObject,
                                ObjectKind::LibObject, ObjectKind::RowHouse, ObjectKind::House};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        tile.pushUndo();
        tile.add(kinds[i],
                 named("o" + std::to_string(i), 0.1f * static_cast<float>(i), static_cast<int>(i % 2)));
        if (i == 3)
            tile.moveSelected(0.01f, 0.0f);
        if (i == 4)
            tile.houses.erase(tile.houses.begin());
        states.push_back(state());
    }
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(tile.canUndo());
        tile.undo();
        EXPECT_EQ(state(), states[i - 1]) << i;
    }
    EXPECT_FALSE(tile.canUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(tile.canRedo());
        tile.redo();
        EXPECT_EQ(state(), states[i]) << i;
    }
    EXPECT_FALSE(tile.canRedo());
}

TEST_F(UndoTest, APushAfterAnUndoDiscardsTheRedoHistory) {
    tile.pushUndo();
    tile.addHouse(named("a"));
    tile.undo();
    ASSERT_TRUE(tile.canRedo());
    tile.pushUndo();
    tile.addHouse(named("b"));
    EXPECT_FALSE(tile.canRedo());
    tile.redo();
    EXPECT_EQ(keys(tile.houses), Keys{"b"});
    tile.undo();
    EXPECT_TRUE(tile.houses.empty());
}

TEST_F(UndoTest, RestoredStateSharesNothingWithTheHistory) {
    tile.addHouse(named("original"));
    tile.pushUndo();
    tile.houses[0].key = "changed";
    tile.undo();
    EXPECT_EQ(keys(tile.houses), Keys{"original"});
    tile.houses[0].key = "scribbled";
    tile.redo();
    EXPECT_EQ(keys(tile.houses), Keys{"changed"});
}

TEST_F(UndoTest, ClearHistoryEmptiesBothStacksButKeepsTheClipboard) {
    tile.addHouse(named("h", 0.5f, 1));
    tile.copySelected(false);
    tile.pushUndo();
    tile.pushUndo();
    tile.undo();
    tile.clearHistory();
    EXPECT_FALSE(tile.canUndo());
    EXPECT_FALSE(tile.canRedo());
    EXPECT_TRUE(tile.hasClipboard());
}

TEST_F(UndoTest, CutThenUndoPutsObjectsBackInPlaceAndKeepsThemOnTheClipboard) {
    tile.addHouse(named("h0"));
    tile.addHouse(named("h1", 0.5f, 1));
    tile.addHouse(named("h2"));
    tile.addHouse(named("h3", 0.5f, 1));
    tile.addVegArea(named("v0", 0.5f, 1));
    const Snapshot before = state();

    tile.pushUndo();
    tile.copySelected(true);
    EXPECT_EQ(keys(tile.houses), (Keys{"h0", "h2"}));
    EXPECT_TRUE(tile.vegAreas.empty());
    EXPECT_FALSE(tile.anySelected());

    tile.undo();
    EXPECT_EQ(state(), before);
    ASSERT_TRUE(tile.hasClipboard());

    tile.paste();
    EXPECT_EQ(keys(tile.houses), (Keys{"h0", "h1", "h2", "h3", "h1", "h3"}));
    EXPECT_EQ(keys(tile.vegAreas), (Keys{"v0", "v0"}));
}

TEST_F(UndoTest, PasteDeselectsTheTileAndSelectsThePastedObjectsEveryTime) {
    tile.addLibObject(named("lib", 0.5f, 1));
    tile.addXmlObject(named("xml", 0.5f, 1));
    tile.addRowHouse(named("row", 0.5f, 0));
    tile.copySelected(false);
    EXPECT_EQ(keys(tile.libObjects), Keys{"lib"});

    tile.paste();
    tile.paste();
    EXPECT_EQ(keys(tile.libObjects), (Keys{"lib", "lib", "lib"}));
    EXPECT_EQ(keys(tile.xmlObjects), (Keys{"xml", "xml", "xml"}));
    EXPECT_EQ(keys(tile.rowHouses), Keys{"row"});
    const int expectedSelection[] = {0, 0, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tile.libObjects[static_cast<std::size_t>(i)].selected, expectedSelection[i]) << i;
        EXPECT_EQ(tile.xmlObjects[static_cast<std::size_t>(i)].selected, expectedSelection[i]) << i;
    }
    EXPECT_FALSE(tile.canUndo()); // callers record undo themselves
}

TEST_F(UndoTest, CopyWithNothingSelectedEmptiesTheClipboard) {
    tile.addHouse(named("h", 0.5f, 1));
    tile.copySelected(false);
    ASSERT_TRUE(tile.hasClipboard());
    tile.setAllSelected(0);
    tile.copySelected(false);
    EXPECT_FALSE(tile.hasClipboard());
    tile.paste();
    EXPECT_EQ(keys(tile.houses), Keys{"h"});
}

} // namespace
} // namespace sylva
