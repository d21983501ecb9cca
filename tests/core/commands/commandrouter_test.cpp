#include "core/commands/commandrouter.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(CommandRouterTest, RunsOnlyBoundEnabledCommandsAndAnswersTheirStates) {
    CommandRouter router;
    int runs = 0;
    bool enabled = false;
    bool checked = true;
    EXPECT_FALSE(router.isEnabled(Command::Pan));
    EXPECT_FALSE(router.run(Command::Pan));

    router.bind(Command::Pan, {[&] { ++runs; }, [&] { return enabled; }, [&] { return checked; }});
    EXPECT_FALSE(router.isEnabled(Command::Pan));
    EXPECT_FALSE(router.run(Command::Pan));
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(router.isChecked(Command::Pan));

    enabled = true;
    checked = false;
    EXPECT_TRUE(router.run(Command::Pan));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(router.isChecked(Command::Pan));

    // A button that only opens its menu is enabled, never checked, and runs nothing.
    router.bind(Command::ZoomMenu, {});
    EXPECT_TRUE(router.isEnabled(Command::ZoomMenu));
    EXPECT_FALSE(router.isChecked(Command::ZoomMenu));
    EXPECT_FALSE(router.run(Command::ZoomMenu));

    router.bind(Command::Pan, {[&] { runs += 10; }, {}, {}});
    EXPECT_TRUE(router.run(Command::Pan));
    EXPECT_EQ(runs, 11);
}

} // namespace
} // namespace sylva
