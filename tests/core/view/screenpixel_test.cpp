/*
 * Checks that saturatedPixel turns a double into a pixel within plus or minus screenPixelLimit,
 * and that ViewGeometry::tileToScreen holds corrupt corners to the same limit.
 */
#include "core/view/screenpixel.h"

#include "core/view/viewgeometry.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace sylva {
namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(SaturatedPixel, TruncatesLikeACastAndHoldsEverythingElseToTheLimit) {
    struct Case {
        double value;
        int pixel;
    };
    // NaN compares false with every number, so it needs a defined result of its own: the lower
    // limit.
    for (const Case& c :
         {Case{12.9, 12}, Case{-12.9, -12}, Case{0.0, 0}, Case{screenPixelLimit - 0.5, screenPixelLimit - 1},
          Case{screenPixelLimit + 0.5, screenPixelLimit}, Case{1e20, screenPixelLimit},
          Case{-1e20, -screenPixelLimit}, Case{inf, screenPixelLimit}, Case{-inf, -screenPixelLimit},
          Case{nan, -screenPixelLimit}}) {
        EXPECT_EQ(saturatedPixel(c.value), c.pixel) << c.value;
    }
}

// The sum is formed in long long, so the check itself cannot overflow.
TEST(SaturatedPixel, LeavesRoomForTheWidthOfAnyRectangleAndItsMargins) {
    // right - left + 1 of the widest rectangle, widened by a tag's margin on both sides.
    EXPECT_LE(2LL * screenPixelLimit + 1 + 2 * 200, static_cast<long long>(INT_MAX));
}

TEST(SaturatedPixel, CorruptCornersComeToTheScreenSaturated) {
    ViewGeometry g;
    g.setImageSize(256, 256);
    g.setClientSize(768, 768);
    // 6e36 fits a float, but times the image width of 256 it would pass the largest float, about
    // 3.4e38.
    const float huge = 6e36f;
    EXPECT_EQ(g.tileToScreen({std::numeric_limits<float>::quiet_NaN(), huge}),
              (ScreenPoint{-screenPixelLimit, screenPixelLimit}));
    EXPECT_EQ(g.tileToScreen({-std::numeric_limits<float>::infinity(), -huge}),
              (ScreenPoint{-screenPixelLimit, -screenPixelLimit}));
    // An ordinary point gets the origin (768 - 256) / 2 = 256 added.
    EXPECT_EQ(g.tileToScreen({0.5f, 1.0f}), (ScreenPoint{256 + 128, 256 + 256}));
}

} // namespace
} // namespace sylva
