// The extension added to a chosen file name that has none.
#include "core/platform/defaultextension.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(DefaultExtensionTest, OnlyANameWithoutExtensionGetsOne) {
    const struct {
        const char* chosen;
        const char* named;
    } cases[] = {
        {"/out/tile", "/out/tile.geojson"},
        {"/out/tile.geojson", "/out/tile.geojson"},
        {"/out/tile.json", "/out/tile.json"},
        {"/out.d/tile", "/out.d/tile.geojson"},
        {"/out/", "/out/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withDefaultExtension(c.chosen, ".geojson").string(), c.named) << c.chosen;
    }
}

} // namespace
} // namespace sylva
