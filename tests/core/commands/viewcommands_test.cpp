/*
 * Checks the commands of the view as they are bound to a router: which mode is checked, which
 * commands need a selection or a tile name, and what running them does to the tile. Commands go
 * through the router and act on the fixture's document and view machine, and the tests then read
 * the result from the router's states and the tile.
 */
#include "core/commands/viewcommands.h"

#include "core/view/fakeviewhost.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

using test::pixelRect;

// The fixture base is built before the members, so edits can take its document, geometry and host.
// SetUp runs once all members exist. The bound function reads tileNameSet on each call, so a test
// can flip it after binding.
struct ViewCommandsTest : ::testing::Test, test::ViewFixture {
    void SetUp() override {
        bindViewCommands(router, machine, edits, [this] { return tileNameSet; });
    }

    EditCommands edits{document, geometry, host};
    CommandRouter router;
    bool tileNameSet = true;
};

TEST_F(ViewCommandsTest, EachModeCommandChecksItselfAndNoOtherPlacingMode) {
    const Command modes[] = {Command::Select,       Command::SmartSelect,   Command::ZoomArea,
                             Command::House,        Command::HouseLine,     Command::RowHouse,
                             Command::RowHouseLine, Command::SimpleVegArea, Command::PolygonTreeArea,
                             Command::LibObject,    Command::LibObjectLine, Command::SingleTree,
                             Command::XmlObject,    Command::XmlObjectLine};
    // The modes run one after another on the same machine, so each round also shows that the mode
    // before it is no longer checked.
    for (Command chosen : modes) {
        ASSERT_TRUE(router.run(chosen)) << static_cast<int>(chosen);
        for (Command other : modes) {
            EXPECT_EQ(router.isChecked(other), other == chosen)
                << static_cast<int>(chosen) << " checks " << static_cast<int>(other);
        }
    }
    ASSERT_TRUE(router.run(Command::Pan));
    EXPECT_TRUE(router.isChecked(Command::Pan));
}

TEST_F(ViewCommandsTest, SelectionCommandsWaitForASelectionAndEveryCommandForATileName) {
    test::arrange(document, [&](AutogenTile& tile) { tile.houses = {pixelRect(100, 100, 200, 200)}; });
    for (Command c :
         {Command::Move, Command::MoveSelected, Command::Delete, Command::CopyHere, Command::MoveHere}) {
        EXPECT_FALSE(router.isEnabled(c)) << static_cast<int>(c);
    }
    // Selecting goes through a command as well, and this alone enables the commands that were
    // refused above.
    ASSERT_TRUE(router.run(Command::SelectHouses));
    EXPECT_EQ(tile.houses.front().selected, 1);
    for (Command c :
         {Command::Move, Command::MoveSelected, Command::Delete, Command::CopyHere, Command::MoveHere}) {
        EXPECT_TRUE(router.isEnabled(c)) << static_cast<int>(c);
    }
    ASSERT_TRUE(router.run(Command::MoveSelected));
    // MoveSelected enters the move mode, which is shown as checked under Move.
    EXPECT_TRUE(router.isChecked(Command::Move));
    ASSERT_TRUE(router.run(Command::Delete));
    EXPECT_TRUE(tile.houses.empty());
    EXPECT_TRUE(router.isEnabled(Command::Undo));

    tileNameSet = false;
    for (Command c : {Command::House, Command::SelectAll, Command::ZoomFit, Command::CopyHere}) {
        EXPECT_FALSE(router.isEnabled(c)) << static_cast<int>(c);
    }
    // The keyboard's mouse buttons work without a tile, as the buttons themselves do.
    EXPECT_TRUE(router.isEnabled(Command::ClickAtMouse));
}

} // namespace
} // namespace sylva
