// Tool sheets open beside the shape they preview.
#include "core/preferences/sheetplacement.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Strict comparisons: rectangles that only share an edge do not overlap.
bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST(SheetPlacementTest, TheSheetStandsBesideTheShapeAndOnTheScreen) {
    const ScreenRect screen{0, 0, 1280, 720};
    const struct {
        const char* where;
        ScreenRect shape;
        ScreenSpot spot;
    } cases[] = {
        {"left of the screen: to its right", {100, 200, 200, 100}, {312, 50}},
        {"right of the screen: to its left", {900, 300, 200, 100}, {288, 150}},
        {"near the top: centred as far as it can", {100, 0, 200, 50}, {312, 0}},
        {"wide shape: below it", {50, 50, 1100, 100}, {300, 162}},
    };
    // The gap is 12. In the first case the shape ends at x 300, so the sheet starts at 312; its
    // middle is at y 250, so a height of 400 starts at 50. The third would start at -175 and is
    // held at 0.
    for (const auto& c : cases) {
        const ScreenSpot spot = sheetBesideShape(c.shape, 600, 400, screen);
        EXPECT_EQ(spot, c.spot) << c.where;
        EXPECT_FALSE(overlaps({spot.x, spot.y, 600, 400}, c.shape)) << c.where;
    }
}

TEST(SheetPlacementTest, WithoutRoomAnywhereTheSheetStaysOnTheScreen) {
    const ScreenRect screen{0, 0, 1280, 720};
    // No side has room: right needs 1112 + 600, left 100 - 612, below 612 + 400, and above 100 -
    // 412.
    const ScreenSpot spot = sheetBesideShape({100, 100, 1000, 500}, 600, 400, screen);
    EXPECT_GE(spot.x, 0);
    EXPECT_GE(spot.y, 0);
    EXPECT_LE(spot.x + 600, 1280);
    EXPECT_LE(spot.y + 400, 720);
}

} // namespace
} // namespace sylva
