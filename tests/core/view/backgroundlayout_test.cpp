/*
 * Checks how a cached background is reused when the view changes. planBackground compares the
 * cached layout with the wanted one and answers with the shift, the rectangle that stays valid
 * after it and the rectangles to paint again. The tests go through plain scrolls, a tile frame cut
 * by the client's side, changes that leave nothing to reuse, and an empty client area.
 */
#include "core/view/backgroundlayout.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// The 256-pixel bitmap at the default zoom of 2 makes a tile of 512 pixels in a client of 800 by
// 600. At offset (100, 50) it covers 100 to 612 across and 50 to 562 down.
BackgroundLayout layoutAt(int offsetX, int offsetY, float zoom = 2.0f) {
    return {256, 256, zoom, 800, 600, offsetX, offsetY};
}

TEST(BackgroundLayoutTest, FollowsTheGeometrysOffsetOfTheTile) {
    ViewGeometry g;
    g.setImageSize(256, 256);
    g.setClientSize(800, 600);
    g.setZoom(4.0f);
    // Moves the scroll position by hand, so that the offset compared below includes a scroll of
    // its own.
    g.scrollX += 40;
    const BackgroundLayout layout = BackgroundLayout::of(g);
    EXPECT_EQ(layout.offsetX, g.originX - g.scrollX);
    EXPECT_EQ(layout.offsetY, g.originY - g.scrollY);
    EXPECT_EQ(layout.zoom, 4.0f);
}

// Rectangles are left, top, right, bottom, with right and bottom exclusive: a shift of -40 keeps 0
// to 760 and exposes 760 to 800. The tile and its frame lie inside the client before and after
// each of these scrolls, so no frame strips are expected.
struct ScrollCase {
    const char* name;
    int dx;
    int dy;
    ClientRect kept;
    std::vector<ClientRect> exposed;
};

class ScrollReuseTest : public ::testing::TestWithParam<ScrollCase> {};

// Content moving right by dx (the scroll position going left) keeps the client shifted by dx.
TEST_P(ScrollReuseTest, KeepsWhatIsStillOnScreenAndExposesTheRest) {
    const ScrollCase& c = GetParam();
    const BackgroundPlan plan = planBackground(layoutAt(100, 50), layoutAt(100 + c.dx, 50 + c.dy));
    EXPECT_EQ(plan.dx, c.dx);
    EXPECT_EQ(plan.dy, c.dy);
    EXPECT_EQ(plan.kept, c.kept);
    EXPECT_EQ(plan.exposed, c.exposed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollReuseTest,
    ::testing::Values(ScrollCase{"still", 0, 0, {0, 0, 800, 600}, {}},
                      ScrollCase{"scrolledRight", -40, 0, {0, 0, 760, 600}, {{760, 0, 800, 600}}},
                      ScrollCase{"scrolledLeft", 40, 0, {40, 0, 800, 600}, {{0, 0, 40, 600}}},
                      ScrollCase{"scrolledDown", 0, -40, {0, 0, 800, 560}, {{0, 560, 800, 600}}},
                      ScrollCase{
                          "diagonal", 30, -20, {30, 0, 800, 580}, {{0, 580, 800, 600}, {0, 0, 30, 580}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A 512-pixel tile whose frame is cut by the client's left side before a scroll of 40 pixels.
TEST(BackgroundLayoutTest, TheTilesFrameIsPaintedAgainWhereAnEdgeCutIt) {
    // The tile now starts at 20 and ends at 20 + 512 = 532. Its frame strips are 3 pixels thick
    // and reach 2 pixels outside the tile, hence 18 to 21 on the left and 531 to 534 on the right.
    // The first rectangle is the strip uncovered by the scroll.
    const BackgroundPlan plan = planBackground(layoutAt(-20, 50), layoutAt(20, 50));
    EXPECT_EQ(plan.exposed, (std::vector<ClientRect>{{0, 0, 40, 600},
                                                     {18, 48, 534, 51},
                                                     {18, 561, 534, 564},
                                                     {18, 48, 21, 564},
                                                     {531, 48, 534, 564}}));
}

TEST(BackgroundLayoutTest, RepaintsEverythingWhenNothingCanBeKept) {
    const BackgroundLayout wanted = layoutAt(100, 50);
    const ClientRect client{0, 0, 800, 600};
    const std::vector<std::pair<const char*, std::optional<BackgroundLayout>>> cases = {
        {"nothing cached", std::nullopt},
        {"another zoom", layoutAt(100, 50, 2.5f)},
        {"another client size", BackgroundLayout{256, 256, 2.0f, 801, 600, 100, 50}},
        {"another bitmap size", BackgroundLayout{512, 512, 2.0f, 800, 600, 100, 50}},
        {"scrolled a whole width", layoutAt(100 + 800, 50)},
        {"scrolled a whole height", layoutAt(100, 50 - 600)},
        {"scrolled far beyond int", layoutAt(-2'000'000'000, 50)},
    };
    for (const auto& [name, cached] : cases) {
        const BackgroundPlan plan = planBackground(cached, wanted);
        EXPECT_TRUE(plan.kept.isEmpty()) << name;
        // Asserted, because front() on an empty vector is undefined.
        ASSERT_EQ(plan.exposed.size(), 1u) << name;
        EXPECT_EQ(plan.exposed.front(), client) << name;
        EXPECT_TRUE(plan.repaintsAll(wanted)) << name;
    }
}

TEST(BackgroundLayoutTest, AnEmptyClientAreaNeedsNoPaint) {
    const BackgroundLayout empty{256, 256, 1.0f, 0, 600, 0, 0};
    EXPECT_TRUE(planBackground(std::nullopt, empty).exposed.empty());
}

} // namespace
} // namespace sylva
