/*
 * Checks that commands run by name through CommandRouter reach the view and report the right
 * enabled and checked state. SetUp binds the handlers once; after that a test runs a command and
 * reads the tile, or asks the router about a command. The state depends on the current mode, on
 * whether something is selected and on whether the tile has a name.
 */
#include "core/view/viewcommands.h"

#include "core/view/fakeviewhost.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

using test::pixelRect;

struct ViewCommandsTest : ::testing::Test, test::ViewFixture {
    void SetUp() override {
        // The callback reads the member when it is called, so a test can take the tile name away
        // without binding again.
        bindViewCommands(router, machine, edits, [this] { return tileNameSet; });
    }

    EditCommands edits{document, geometry, host};
    CommandRouter router;
    bool tileNameSet = true;
};

TEST_F(ViewCommandsTest, EveryCommandTheViewRegistersIsBound) {
    CommandRegistry registry;
    registerViewCommands(registry);
    EXPECT_EQ(registry.at("polygonTreeArea").key, "Y");
    // The registry lists the commands and the router holds their handlers; a command registered
    // without a handler would show up here.
    for (const CommandSpec& spec : registry.all()) {
        EXPECT_TRUE(router.isBound(spec.id)) << spec.id;
        EXPECT_FALSE(spec.text.empty()) << spec.id;
    }
}

TEST_F(ViewCommandsTest, EachModeCommandChecksItselfAndNoOtherPlacingMode) {
    // Fourteen modes are checked against each other; pan comes after the loop and is asked only
    // about itself.
    const std::string_view modes[] = {"select",          "smartSelect",  "zoomArea",      "house",
                                      "houseLine",       "rowHouse",     "rowHouseLine",  "simpleVegArea",
                                      "polygonTreeArea", "libObject",    "libObjectLine", "singleTree",
                                      "xmlObject",       "xmlObjectLine"};
    for (std::string_view chosen : modes) {
        ASSERT_TRUE(router.run(chosen)) << chosen;
        for (std::string_view other : modes) {
            EXPECT_EQ(router.isChecked(other), other == chosen) << chosen << " checks " << other;
        }
    }
    ASSERT_TRUE(router.run("pan"));
    EXPECT_TRUE(router.isChecked("pan"));
}

TEST_F(ViewCommandsTest, SelectionCommandsWaitForASelectionAndEveryCommandForATileName) {
    test::arrange(document, [&](AutogenTile& tile) { tile.houses = {pixelRect(100, 100, 200, 200)}; });
    for (std::string_view c : {"move", "moveSelected", "delete", "copyHere", "moveHere"}) {
        EXPECT_FALSE(router.isEnabled(c)) << c;
    }
    ASSERT_TRUE(router.run("selectHouses"));
    EXPECT_EQ(tile.houses.front().selected, 1);
    for (std::string_view c : {"move", "moveSelected", "delete", "copyHere", "moveHere"}) {
        EXPECT_TRUE(router.isEnabled(c)) << c;
    }
    // This switches to the move mode, so the check mark appears on the move command.
    ASSERT_TRUE(router.run("moveSelected"));
    EXPECT_TRUE(router.isChecked("move"));
    ASSERT_TRUE(router.run("delete"));
    EXPECT_TRUE(tile.houses.empty());
    EXPECT_TRUE(router.isEnabled("undo"));

    tileNameSet = false;
    for (std::string_view c : {"house", "selectAll", "zoomFit", "copyHere"}) {
        EXPECT_FALSE(router.isEnabled(c)) << c;
    }
    // The keyboard's mouse buttons work without a tile, as the buttons themselves do.
    EXPECT_TRUE(router.isEnabled("clickAtMouse"));
}

} // namespace
} // namespace sylva
