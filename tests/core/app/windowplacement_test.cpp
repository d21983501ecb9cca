/*
 * Checks how a window is shrunk and moved to lie on the available screen area, and how the first
 * window's size and place are chosen. Rectangles are given as left, top, width and height, without
 * the frame, whose margins are passed separately.
 */
#include "core/app/windowplacement.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

struct FitCase {
    const char* name;
    ScreenRect window;
    FrameMargins frame;
    ScreenRect available;
    ScreenRect fitted;
};

class FitOnScreenTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitOnScreenTest, KeepsTheWholeWindowOnTheAvailableArea) {
    EXPECT_EQ(fitOnScreen(GetParam().window, GetParam().frame, GetParam().available), GetParam().fitted)
        << GetParam().name;
}

// A 1920 x 1080 screen at 150 % offers 1280 x 720 logical pixels, less a 32 pixel panel on top.
constexpr ScreenRect scaled{0, 32, 1280, 688};

// In the "frame counts" case the area ends at 32 + 688 = 720. The frame takes 28 above and 4
// below, so the top moves to 60 and the height shrinks to 656.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitOnScreenTest,
    ::testing::Values(
        FitCase{"fits already", {100, 100, 800, 500}, {}, scaled, {100, 100, 800, 500}},
        FitCase{"too tall: shrunk and moved up", {50, 40, 1100, 780}, {}, scaled, {50, 32, 1100, 688}},
        FitCase{"frame counts", {50, 60, 1100, 780}, {4, 28, 4, 4}, scaled, {50, 60, 1100, 656}},
        FitCase{"off to the right and below", {1000, 600, 600, 400}, {}, scaled, {680, 320, 600, 400}},
        FitCase{"left of a second screen",
                {-500, 100, 600, 400},
                {},
                {1280, 0, 1920, 1080},
                {1280, 100, 600, 400}},
        FitCase{"larger than the screen both ways", {0, 0, 5000, 5000}, {}, scaled, {0, 32, 1280, 688}}));

TEST(FitOnScreenTest, AWindowThatCannotShrinkEnoughKeepsItsTopLeftOnTheScreen) {
    // The minimum width of 886 exceeds the screen's 800, so the left edge stays at 0 and the right
    // side hangs over. The height of 700 fits, and the top moves up to 800 - 700 = 100.
    EXPECT_EQ(fitOnScreen({300, 300, 1000, 700}, {}, {0, 0, 800, 800}, {886, 186}),
              (ScreenRect{0, 100, 886, 700}));
    EXPECT_EQ(firstWindowPlacement(1100, 780, {0, 0, 800, 800}, {886, 186}), (ScreenRect{0, 40, 886, 720}));
}

TEST(FirstWindowPlacementTest, ThePreferredSizeWhereItFitsElseAShareOfTheScreenCentred) {
    EXPECT_EQ(firstWindowPlacement(1100, 780, {0, 0, 1920, 1050}), (ScreenRect{410, 135, 1100, 780}));
    // The height of 780 does not fit, so nine tenths of 688 are used, cut to 619. Centring adds
    // half of the remaining 69 to the panel's 32, giving 66.
    EXPECT_EQ(firstWindowPlacement(1100, 780, scaled), (ScreenRect{90, 66, 1100, 619}));
}

// On a small screen the status bar needs every pixel of its width, frame included.
TEST(FirstWindowPlacementTest, AScreenTooNarrowForThePreferredWidthIsFilledAcross) {
    EXPECT_EQ(firstWindowPlacement(1100, 780, {0, 0, 800, 600}), (ScreenRect{0, 30, 800, 540}));
    // The side margins of 4 each leave 1272 of 1280 pixels. The height is nine tenths of 720, and
    // the 36 pixels above it hold the frame's 28.
    EXPECT_EQ(firstWindowPlacement(1400, 900, {0, 0, 1280, 720}, {}, {4, 28, 4, 4}),
              (ScreenRect{4, 36, 1272, 648}));
}

} // namespace
} // namespace sylva
