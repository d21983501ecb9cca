/*
 * Checks how command ids are tied to an action and to two optional questions, whether the command
 * is enabled and whether it is checked. An id must be bound before it can run, and run() reports
 * whether an action was carried out.
 */
#include "core/commands/commandrouter.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(CommandRouterTest, RunsOnlyBoundEnabledCommandsAndAnswersTheirStates) {
    CommandRouter router;
    int runs = 0;
    bool enabled = false;
    bool checked = true;
    EXPECT_FALSE(router.isEnabled("pan"));
    EXPECT_FALSE(router.run("pan"));

    // The functions capture the variables by reference, so changing a variable later changes the
    // router's answer without binding again.
    router.bind("pan", {[&] { ++runs; }, [&] { return enabled; }, [&] { return checked; }});
    EXPECT_FALSE(router.isEnabled("pan"));
    EXPECT_FALSE(router.run("pan"));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(router.isChecked("pan"));

    enabled = true;
    checked = false;
    EXPECT_TRUE(router.run("pan"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(router.isChecked("pan"));

    // A button that only opens its menu is enabled, never checked, and runs nothing.
    router.bind("zoomMenu", {});
    EXPECT_TRUE(router.isEnabled("zoomMenu"));
    EXPECT_FALSE(router.isChecked("zoomMenu"));
    EXPECT_FALSE(router.run("zoomMenu"));

    // Binding an id again replaces the earlier action: the count goes from 1 to 11, not 12.
    router.bind("pan", {[&] { runs += 10; }, {}, {}});
    EXPECT_TRUE(router.run("pan"));
    EXPECT_EQ(runs, 11);
}

} // namespace
} // namespace sylva
