/*
 * Checks that splitIntoBands cuts an area into full-width strips that join without gap or overlap.
 */
#include "core/view/paintbands.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(PaintBandsTest, BandsCoverTheAreaExactlyTopToBottom) {
    struct Case {
        ClientRect area;
        int count;
        int minHeight;
        std::size_t bands;
    };
    // The least height caps the number of bands: 250 rows at 96 give 2 bands, not 8. An area of 50
    // rows still gets one.
    for (const Case& c : {Case{{0, 0, 3840, 2160}, 8, 96, 8}, Case{{10, 7, 300, 1000}, 6, 96, 6},
                          Case{{0, 0, 100, 250}, 8, 96, 2}, Case{{0, 0, 100, 50}, 8, 96, 1},
                          Case{{0, 0, 100, 3}, 8, 0, 3}, Case{{5, 5, 6, 1000}, 1, 96, 1}}) {
        const auto bands = splitIntoBands(c.area, c.count, c.minHeight);
        ASSERT_EQ(bands.size(), c.bands) << c.area.height();
        int top = c.area.top;
        for (const ClientRect& band : bands) {
            EXPECT_EQ(band.left, c.area.left);
            EXPECT_EQ(band.right, c.area.right);
            EXPECT_EQ(band.top, top);
            EXPECT_FALSE(band.isEmpty());
            // The next band has to start where this one ends.
            top = band.bottom;
        }
        EXPECT_EQ(top, c.area.bottom);
    }
    EXPECT_TRUE(splitIntoBands({}, 4, 96).empty());
}

} // namespace
} // namespace sylva
