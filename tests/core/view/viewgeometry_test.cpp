/*
 * Checks the arithmetic that ties tile units, bitmap pixels and client pixels together. A screen
 * position is the tile position times image width and zoom, less the scroll position, plus the
 * origin. Image size, client size and zoom determine the scroll maxima and the origin, and the
 * zoom, wheel and scroll calls move the view from there. Zoom, scroll, maxima and origin are plain
 * fields, so the tests write some of them directly and read the results back.
 */
#include "core/view/viewgeometry.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Builds a square image in a client area. The zoom is a plain field and must be set before the
// sizes, because the setters work out the scroll range and origin from it.
ViewGeometry geometry(int image, int clientWidth, int clientHeight, float zoom = 1.0f) {
    ViewGeometry g;
    g.zoom = zoom;
    g.setImageSize(image, image);
    g.setClientSize(clientWidth, clientHeight);
    return g;
}

TEST(ViewGeometryTest, TransformsUseImageWidthZoomScrollAndOrigin) {
    ViewGeometry g = geometry(256, 100, 100, 2.0f);
    g.scrollX = 10;
    g.scrollY = 30;
    // 0.5 * 256 * 2 - 10 = 246 and 0.25 * 256 * 2 - 30 = 98.
    EXPECT_EQ(g.tileToScreen({0.5f, 0.25f}), (ScreenPoint{246, 98}));
    EXPECT_EQ(g.screenToPixel(0, 0), (ScreenPoint{5, 15}));
    EXPECT_EQ(g.screenToPixel(3, 3), (ScreenPoint{6, 16})); // (10 + 3) / 2 truncates
    EXPECT_EQ(g.pixelToScreen(5, 15), (ScreenPoint{0, 0}));

    // A centred image shifts everything by the origin.
    ViewGeometry centred = geometry(256, 800, 600);
    EXPECT_EQ(centred.tileToScreen({0.0f, 0.0f}), (ScreenPoint{272, 172}));
    EXPECT_EQ(centred.screenToPixel(272, 172), (ScreenPoint{0, 0}));
    EXPECT_EQ(centred.pixelToScreen(256, 256), (ScreenPoint{528, 428}));
}

TEST(ViewGeometryTest, TilesAreSquareOnScreenWhateverTheBitmapHeight) {
    ViewGeometry g;
    g.setImageSize(200, 100);
    g.setClientSize(50, 50);
    // The width of 200 scales both axes, so y = 1 lands at 200 although the bitmap is 100 high.
    EXPECT_EQ(g.tileToScreen({1.0f, 1.0f}), (ScreenPoint{200, 200}));
}

struct RangeCase {
    int image;
    int clientWidth;
    int clientHeight;
    float zoom;
    int maxScrollX;
    int maxScrollY;
    int originX;
    int originY;
};

class ScrollRangeTest : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ScrollRangeTest, RangesAndOriginsFollowTheClientArea) {
    const RangeCase& c = GetParam();
    const ViewGeometry g = geometry(c.image, c.clientWidth, c.clientHeight, c.zoom);
    EXPECT_EQ(g.maxScrollX, c.maxScrollX);
    EXPECT_EQ(g.maxScrollY, c.maxScrollY);
    EXPECT_EQ(g.originX, c.originX);
    EXPECT_EQ(g.originY, c.originY);
}

// The maximum is the zoomed width less the client side, and the origin is half the room left over,
// both in whole pixels. 256 at zoom 2 in 200 gives 512 - 200 = 312; 100 at 1.25 is 125, so 300
// leaves (300 - 125) / 2 = 87.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollRangeTest,
                         ::testing::Values(
                             // Larger window: centred, nothing to scroll.
                             RangeCase{256, 800, 600, 1.0f, 0, 0, 272, 172},
                             // Smaller window: scrollable, no origin.
                             RangeCase{256, 200, 100, 2.0f, 312, 412, 0, 0},
                             // Half a pixel of room is no origin.
                             RangeCase{256, 257, 256, 1.0f, 0, 0, 0, 0},
                             // Fractional zoomed sizes truncate.
                             RangeCase{100, 10, 300, 1.25f, 115, 0, 0, 87},
                             // No bitmap shown: the origin is the centre of the client area.
                             RangeCase{0, 300, 200, 1.0f, 0, 0, 150, 100}));

TEST(ViewGeometryTest, SetZoomKeepsTheCentrePixel) {
    ViewGeometry g = geometry(1024, 200, 200);
    g.scrollX = 100;
    g.scrollY = 100;
    const ScreenPoint centre = g.screenToPixel(100, 100);
    g.setZoom(2.0f);
    // The centre shows pixel 200; at zoom 2 it lies at 400, and 400 - 100 = 300.
    EXPECT_EQ(g.scrollX, 300);
    EXPECT_EQ(g.scrollY, 300);
    EXPECT_EQ(g.screenToPixel(100, 100), centre);
    g.setZoom(0.5f);
    EXPECT_EQ(g.screenToPixel(100, 100), centre);
}

TEST(ViewGeometryTest, SetZoomDoesNotScrollAnImageThatFits) {
    ViewGeometry g = geometry(256, 200, 1000);
    g.scrollX = 20;
    g.scrollY = 20;
    g.setZoom(0.5f);
    EXPECT_EQ(g.scrollX, 0); // fits in both directions now
    EXPECT_EQ(g.scrollY, 0);
    g.setZoom(2.0f);
    // At 512 pixels the image fits the height of 1000, so the origin is (1000 - 512) / 2 = 244,
    // but not the width of 200, so x scrolls.
    EXPECT_EQ(g.originY, 244);
    EXPECT_EQ(g.scrollY, 0);
    EXPECT_GT(g.scrollX, 0);
}

TEST(ViewGeometryTest, SetZoomLeavesScrollPositionsUnclamped) {
    ViewGeometry g = geometry(1024, 200, 200);
    g.scrollX = 824;
    g.scrollY = 824;
    // Code that needs the scroll position inside the range cannot count on it right after setZoom.
    g.setZoom(0.5f);
    // The centre pixel (924, 924) now lies at screen 462: the scroll goes past the new maximum 312.
    EXPECT_EQ(g.maxScrollX, 312);
    EXPECT_EQ(g.scrollX, 362);
}

struct ZoomStepCase {
    float from;
    bool in;
    float expected;
};

class ZoomStepTest : public ::testing::TestWithParam<ZoomStepCase> {};

TEST_P(ZoomStepTest, ZoomCommandsStayWithinTheirLimits) {
    const ZoomStepCase& c = GetParam();
    ViewGeometry g = geometry(256, 100, 100, c.from);
    if (c.in) {
        g.zoomIn();
    } else {
        g.zoomOut();
    }
    EXPECT_FLOAT_EQ(g.zoom, c.expected);
}

// Steps that would pass a limit stop at it: 29.8 goes to 30, and 0.25 stays.
INSTANTIATE_TEST_SUITE_P(Cases, ZoomStepTest,
                         ::testing::Values(ZoomStepCase{1.0f, true, 1.5f}, ZoomStepCase{29.8f, true, 30.0f},
                                           ZoomStepCase{30.0f, true, 30.0f}, ZoomStepCase{1.0f, false, 0.5f},
                                           ZoomStepCase{0.5f, false, 0.25f},
                                           ZoomStepCase{0.25f, false, 0.25f},
                                           // A zoom above the limit (from Zoom Area) comes back down to it.
                                           ZoomStepCase{45.0f, true, 30.0f}));

TEST(ViewGeometryTest, WheelZoomsAndDriftsTowardsTheMouse) {
    ViewGeometry g = geometry(1024, 400, 300);
    // The drift is a quarter of the mouse's distance from the centre (200, 150): (600 - 200) / 4 =
    // 100. It comes on top of the scroll position setZoom gives.
    ASSERT_TRUE(g.wheel(120, {600, 100}));
    EXPECT_FLOAT_EQ(g.zoom, 1.5f);
    ViewGeometry expected = geometry(1024, 400, 300);
    expected.setZoom(1.5f);
    EXPECT_EQ(g.scrollX, expected.scrollX + 100);
    EXPECT_EQ(g.scrollY, expected.scrollY - 12); // (100 - 150) / 4 rounds towards zero

    ASSERT_TRUE(g.wheel(-120, {200, 150}));
    EXPECT_FLOAT_EQ(g.zoom, 1.0f);
}

TEST(ViewGeometryTest, WheelDoesNothingWithoutDeltaOrBelowTheSmallestZoom) {
    ViewGeometry g = geometry(1024, 400, 300, 0.25f);
    g.scrollX = 7;
    // At the smallest zoom the call returns false and leaves out the drift as well, though the
    // mouse is off centre.
    EXPECT_FALSE(g.wheel(-120, {0, 0}));
    EXPECT_FALSE(g.wheel(0, {0, 0}));
    EXPECT_FLOAT_EQ(g.zoom, 0.25f);
    EXPECT_EQ(g.scrollX, 7);
}

TEST(ViewGeometryTest, ResetZoomReturnsToOneAndTheTopLeft) {
    ViewGeometry g = geometry(1024, 400, 300, 3.0f);
    g.scrollX = 50;
    g.scrollY = 60;
    g.resetZoom();
    EXPECT_FLOAT_EQ(g.zoom, 1.0f);
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.scrollY, 0);
    // The range is worked out anew for zoom 1: 1024 - 400 = 624.
    EXPECT_EQ(g.maxScrollX, 624);
}

TEST(ViewGeometryTest, ZoomFitUsesTheSmallerClientSide) {
    ViewGeometry g = geometry(256, 800, 600, 4.0f);
    g.scrollX = 40;
    ASSERT_TRUE(g.zoomFit());
    // 600 / 256 = 2.34375; the image is then 600 wide, and half of the remaining 200 pixels is the
    // origin.
    EXPECT_FLOAT_EQ(g.zoom, 2.34375f);
    EXPECT_EQ(g.scrollX, 0);
    EXPECT_EQ(g.originX, 100);
    EXPECT_EQ(g.originY, 0);
}

TEST(ViewGeometryTest, ZoomFitIsRefusedWithoutBitmapOrClientArea) {
    ViewGeometry noBitmap = geometry(0, 800, 600, 2.0f);
    EXPECT_FALSE(noBitmap.zoomFit());
    EXPECT_FLOAT_EQ(noBitmap.zoom, 2.0f);
    ViewGeometry noClient = geometry(256, 0, 600, 2.0f);
    EXPECT_FALSE(noClient.zoomFit());
    EXPECT_FLOAT_EQ(noClient.zoom, 2.0f);
}

TEST(ViewGeometryTest, ZoomAreaFillsTheClientAreaWithTheRectangle) {
    ViewGeometry g = geometry(1024, 1000, 700);
    // 300 x 200 pixels from bitmap pixel (100, 50).
    ASSERT_TRUE(g.zoomToRect({100.0f / 1024, 50.0f / 1024}, {400.0f / 1024, 250.0f / 1024}));
    // 1000 / 300 and 700 / 200 both come to 3 in whole numbers. The corner pixel (100, 50) then
    // lies at (300, 150), which becomes the scroll position.
    EXPECT_FLOAT_EQ(g.zoom, 3.0f);
    EXPECT_EQ(g.scrollX, 300);
    EXPECT_EQ(g.scrollY, 150);
    EXPECT_EQ(g.maxScrollX, 3072 - 1000);
}

struct RefusedAreaCase {
    const char* what;
    TilePoint corner0;
    TilePoint corner2;
};

class RefusedZoomAreaTest : public ::testing::TestWithParam<RefusedAreaCase> {};

// The corners are not sorted, so a rectangle drawn backwards is refused. The last case is 1536
// pixels wide, and 1000 / 1536 is 0 in whole numbers.
TEST_P(RefusedZoomAreaTest, RectanglesThatGiveNoPositiveZoomChangeNothing) {
    ViewGeometry g = geometry(2048, 1000, 700, 1.0f);
    g.scrollX = 33;
    g.scrollY = 44;
    EXPECT_FALSE(g.zoomToRect(GetParam().corner0, GetParam().corner2)) << GetParam().what;
    EXPECT_FLOAT_EQ(g.zoom, 1.0f);
    EXPECT_EQ(g.scrollX, 33);
    EXPECT_EQ(g.scrollY, 44);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedZoomAreaTest,
                         ::testing::Values(RefusedAreaCase{"no width", {0.1f, 0.1f}, {0.1f, 0.3f}},
                                           RefusedAreaCase{"no height", {0.1f, 0.2f}, {0.3f, 0.2f}},
                                           RefusedAreaCase{"right to left", {0.3f, 0.1f}, {0.1f, 0.3f}},
                                           RefusedAreaCase{"bottom to top", {0.1f, 0.3f}, {0.3f, 0.1f}},
                                           RefusedAreaCase{
                                               "wider than the client area", {0.0f, 0.0f}, {0.75f, 0.1f}}));

TEST(ViewGeometryTest, ZoomAreaGoesPastTheCommandLimitsButNotPastIntegerPixels) {
    ViewGeometry g = geometry(4096, 1000, 700);
    // Ten screen pixels square: 700 / 10 = 70, above the zoom commands' 30.
    ASSERT_TRUE(g.zoomToRect({0.0f, 0.0f}, {10.5f / 4096, 10.5f / 4096}));
    // 10.5 truncates to 10 pixels; the extra half keeps float rounding from making it 9.
    EXPECT_FLOAT_EQ(g.zoom, 70.0f);

    // At zoom 1000 one screen pixel square would give 700 000: 4096 pixels would span more
    // screen pixels than an int holds.
    g = geometry(4096, 1000, 700, 1000.0f);
    g.scrollX = 5;
    g.scrollY = 6;
    // The scroll position of 5 and 6 puts the corners at 0.5 and 1.5 on both axes, which truncate
    // to a rectangle of one pixel.
    EXPECT_FALSE(g.zoomToRect({5.5f / 4096000, 6.5f / 4096000}, {6.5f / 4096000, 7.5f / 4096000}));
    EXPECT_FLOAT_EQ(g.zoom, 1000.0f);
    EXPECT_EQ(g.scrollX, 5);
    EXPECT_EQ(g.scrollY, 6);
}

// The thumb value matters to the Thumb action, and the other rows pass 0. The expected return
// value is in changed, false when the position stays where it is.
struct ScrollCase {
    ScrollAction action;
    int from;
    int thumb;
    int expected;
    bool changed;
};

class ScrollActionTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollActionTest, StepsStayInsideTheRange) {
    const ScrollCase& c = GetParam();
    for (ScrollAxis axis : {ScrollAxis::Horizontal, ScrollAxis::Vertical}) {
        ViewGeometry g = geometry(300, 200, 200); // maxima 100
        int& position = axis == ScrollAxis::Horizontal ? g.scrollX : g.scrollY;
        position = c.from;
        EXPECT_EQ(g.scroll(axis, c.action, c.thumb), c.changed);
        EXPECT_EQ(position, c.expected);
    }
}

// A line is 1 pixel and a page 50 in this 200-pixel client area. Steps past an end stop there: 30
// goes to 0, and 80 to 100.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollActionTest,
                         ::testing::Values(ScrollCase{ScrollAction::LineUp, 5, 0, 4, true},
                                           ScrollCase{ScrollAction::LineUp, 0, 0, 0, false},
                                           ScrollCase{ScrollAction::LineDown, 5, 0, 6, true},
                                           ScrollCase{ScrollAction::LineDown, 100, 0, 100, false},
                                           ScrollCase{ScrollAction::PageUp, 70, 0, 20, true},
                                           ScrollCase{ScrollAction::PageUp, 30, 0, 0, true},
                                           ScrollCase{ScrollAction::PageDown, 20, 0, 70, true},
                                           ScrollCase{ScrollAction::PageDown, 80, 0, 100, true},
                                           ScrollCase{ScrollAction::Thumb, 10, 42, 42, true},
                                           ScrollCase{ScrollAction::Thumb, 42, 42, 42, false}));

TEST(ViewGeometryTest, ScreenToTileDividesByTheZoomedWidth) {
    ViewGeometry g = geometry(256, 100, 100, 2.0f);
    g.scrollX = 256;
    // The zoomed width is 512, so x is (0 + 256) / 512 = 0.5 and y is 128 / 512 = 0.25.
    const TilePoint p = g.screenToTile(0, 128);
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.25f);
    // With no bitmap the width is 0, and the result is a default point instead of a division by
    // zero.
    EXPECT_EQ(geometry(0, 100, 100).screenToTile(10, 10), (TilePoint{}));
}

} // namespace
} // namespace sylva
