// Paths shortened for the recent file menu.
#include "core/platform/abbreviatedpath.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// With a limit of 30, "/.../texture/north/a1su.bmp" has 27 characters, and adding "/scenery" would
// make 35. A path that fits stays whole.
TEST(AbbreviatedPathTest, KeepsTheRootAndTheLastFoldersThatFit) {
    const struct {
        const char* path;
        const char* shown;
    } cases[] = {
        {"/home/ann/tiles/011223200300303su.bmp", "/.../011223200300303su.bmp"},
        {"/home/ann/t/a1su.bmp", "/home/ann/t/a1su.bmp"},
        {"/home/ann/scenery/texture/north/a1su.bmp", "/.../texture/north/a1su.bmp"},
        {"C:\\Flight\\Scenery\\Texture\\a1su.bmp", "C:\\...\\Texture\\a1su.bmp"},
        {"/x/0112232003003031234567890su.bmp", "0112232003003031234567890su.bmp"},
        {"a-very-long-file-name-without-any-folder.bmp", "a-very-long-file-name-without-any-folder.bmp"},
    };
    for (const auto& c : cases) {
        // The file name is not cut: "0112232003003031234567890su.bmp" has 31 characters and comes
        // back alone, over the limit.
        const std::string shown = abbreviatedPath(c.path, 30);
        EXPECT_EQ(shown, c.shown) << c.path;
    }
    EXPECT_LE(abbreviatedPath("/home/ann/scenery/texture/north/a1su.bmp", 30).size(), 30u);
}

} // namespace
} // namespace sylva
