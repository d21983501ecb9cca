/*
 * Checks that colour box and grid values can be learned from areas already on a tile. A seeded
 * picture is painted, the detection draws areas on it with known values, and the learner gets
 * those areas with a different or equal starting grid. The learned values then go back through the
 * detection, and the result is scored against the true areas. Other tests damage the examples,
 * limit them to a finished part, leave out what learning needs, or cancel midway.
 */
#include "core/generators/forestlearning.h"

#include "core/platform/messages.h"
#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace sylva {
namespace {

// Each channel must lie between 0 and 255, since a negative or larger value would spill into its
// neighbours.
std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// A picture of fields and roads with woods painted in dark greens, every colour varied a little,
// so that the forest colours form a box the detection can be told.
TileBitmap paintedTile(int side, std::uint32_t seed) {
    std::mt19937 random(seed);
    // The side must be a multiple of 8. With 60, blobs of 7 pixels would put pixel 59 in column 8,
    // outside the eight columns the index below counts on.
    const int blob = side / 8;
    std::vector<bool> wooded(64);
    for (std::size_t i = 0; i < wooded.size(); ++i) {
        // Two of five random values make a block wooded, so the picture has both forest and open
        // land to tell apart.
        wooded[i] = random() % 5 < 2;
    }
    test::Rows rows(static_cast<std::size_t>(side),
                    std::vector<std::uint32_t>(static_cast<std::size_t>(side)));
    std::uniform_int_distribution<int> vary(-12, 12);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // About one pixel in twelve inside a wood takes an open colour instead, so cells in a
            // wood are seldom pure.
            const bool forest =
                wooded[static_cast<std::size_t>((y / blob) * 8 + x / blob)] && random() % 12 != 0;
            const int d = vary(random);
            std::uint32_t colour = 0;
            if (forest) {
                // One offset shifts the channels together, which changes brightness far more than
                // hue. Green runs from 78 to 102, so the value stays between about 0.31 and 0.40.
                colour = rgb(40 + d / 2, 90 + d, 50 + d / 2);
            } else if (random() % 3 == 0) {
                colour = rgb(120 + d, 120 + d, 118 + d); // road grey
            } else {
                colour = rgb(200 + d, 180 + d, 100 + d); // ripe field
            }
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = colour;
        }
    }
    return test::bitmapOf(rows);
}

// The areas a user would have drawn: what the detection finds with a box of the painted greens.
ObjectList areasOf(const TileBitmap& bitmap, const ForestGrid& grid) {
    // Hue 0.3 to 0.45, saturation 0.3 to 0.7 and value 0.2 to 0.5 hold the painted greens: the
    // middle one, 40, 90, 50, has hue 0.37, saturation 0.56 and value 0.35.
    const HsvBox greens{0.3f, 0.45f, 0.3f, 0.7f, 0.2f, 0.5f};
    ObjectList areas;
    for (const VegRect& square : findForestSquares(bitmap, grid, greens)) {
        areas.push_back(MakeRectVegArea(square));
    }
    return areas;
}

// Learns from the examples but scores against the truth, so a learner that copied mistakes in the
// examples would lose points.
double learnedAgreement(const TileBitmap& bitmap, const ObjectList& examples, const ObjectList& truth,
                        const ForestGrid& start) {
    RecordedMessages messages;
    const ForestLearning learned =
        learnForestDetection(bitmap, examples, ForestLearningRequest{start, {}}, messages);
    EXPECT_EQ(learned.outcome, ForestLearning::Outcome::Learned);
    EXPECT_TRUE(messages.shown.empty());
    // Learning may change the grid's values but must keep the mode the user chose.
    EXPECT_EQ(learned.grid.mode, start.mode);
    return forestAgreement(bitmap, truth, findForestSquares(bitmap, learned.grid, learned.box));
}

struct GridCase {
    const char* name;
    ForestGrid truth; // what drew the areas
    ForestGrid start; // what the user had set
};

// A width of 1000 / 32 gives 32 cells per side, which are 4 pixels wide on a tile of 128. The
// starting grids differ in width or threshold, so returning them unchanged does not give back the
// true values.
const GridCase gridCases[] = {
    {"fixed width",
     {ForestGridMode::FixedWidth, 600, 1000.0f / 32.0f, 0.6f},
     {ForestGridMode::FixedWidth, 600, 10.0f, 0.65f}},
    {"fixed number",
     {ForestGridMode::FixedNumber, 400, 10.0f, 0.5f},
     {ForestGridMode::FixedNumber, 400, 10.0f, 0.9f}},
};

TEST(ForestLearningTest, LearnsBackTheValuesThatDrewTheAreas) {
    for (const GridCase& c : gridCases) {
        const TileBitmap bitmap = paintedTile(128, 7);
        const ObjectList areas = areasOf(bitmap, c.truth);
        // A picture that yields hardly any areas would make a high score meaningless, so that case
        // stops the test here.
        ASSERT_GT(areas.size(), 10u) << c.name;
        RecordedMessages messages;
        const ForestLearning learned =
            learnForestDetection(bitmap, areas, ForestLearningRequest{c.start, {}}, messages);
        ASSERT_EQ(learned.outcome, ForestLearning::Outcome::Learned) << c.name;
        EXPECT_GE(learned.score, 0.95) << c.name;
        // The reported score must be the agreement that the returned grid and box really reach
        // when detection is run with them.
        EXPECT_DOUBLE_EQ(learned.score,
                         forestAgreement(bitmap, areas, findForestSquares(bitmap, learned.grid, learned.box)))
            << c.name;
        // Deterministic: the same inputs give the same values.
        const ForestLearning again =
            learnForestDetection(bitmap, areas, ForestLearningRequest{c.start, {}}, messages);
        EXPECT_EQ(again.grid.width, learned.grid.width) << c.name;
        EXPECT_EQ(again.grid.threshold, learned.grid.threshold) << c.name;
        EXPECT_EQ(again.box.hueMin, learned.box.hueMin) << c.name;
        EXPECT_EQ(again.box.valueMax, learned.box.valueMax) << c.name;
    }
}

TEST(ForestLearningTest, NoisyExamplesStillReproduceTheForest) {
    for (const GridCase& c : gridCases) {
        const TileBitmap bitmap = paintedTile(128, 11);
        const ObjectList truth = areasOf(bitmap, c.truth);
        // A tenth of the areas forgotten, a few drawn over fields.
        ObjectList noisy;
        for (std::size_t i = 0; i < truth.size(); ++i) {
            // Drops indexes 3, 13, 23 and so on, which spreads the gaps over the tile.
            if (i % 10 != 3) {
                noisy.push_back(truth[i]);
            }
        }
        for (const float x : {-0.45f, 0.1f, 0.3f}) {
            noisy.push_back(MakeRectVegArea(VegRect{x, -0.45f, 0.05f, 0.05f}));
        }
        // The bar is lower than for clean examples, and the score is taken against the full areas,
        // including those left out.
        EXPECT_GE(learnedAgreement(bitmap, noisy, truth, c.start), 0.85) << c.name;
    }
}

TEST(ForestLearningTest, DamagedAreasAmongTheExamplesAreHarmless) {
    const ForestGrid grid{ForestGridMode::FixedWidth, 600, 1000.0f / 32.0f, 0.6f};
    const TileBitmap bitmap = paintedTile(64, 13);
    ObjectList areas = areasOf(bitmap, grid);
    // Copied before the damaged areas are added, so the score below is taken against sound areas
    // alone.
    const ObjectList truth = areas;
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The second rectangle has infinite corners whose sums with the sizes are not numbers; the
    // third has huge negative sizes, so its edges run backwards.
    for (const VegRect& damaged : {VegRect{nan, 0.0f, 0.1f, 0.1f}, VegRect{-inf, -inf, inf, inf},
                                   VegRect{0.1f, 0.1f, -6e36f, -6e36f}}) {
        areas.push_back(MakeRectVegArea(damaged));
    }
    RecordedMessages messages;
    const ForestLearning learned = learnForestDetection(
        bitmap, areas, ForestLearningRequest{grid, VegRect{-3e38f, nan, inf, 1.0f}}, messages);
    // The finished area is damaged too, so either learning or refusing is accepted. Cancelled
    // cannot be right, as no progress callback was given to ask for it.
    EXPECT_NE(learned.outcome, ForestLearning::Outcome::Cancelled);
    const ForestLearning plain =
        learnForestDetection(bitmap, areas, ForestLearningRequest{grid, {}}, messages);
    ASSERT_EQ(plain.outcome, ForestLearning::Outcome::Learned);
    EXPECT_GE(forestAgreement(bitmap, truth, findForestSquares(bitmap, plain.grid, plain.box)), 0.85);
}

TEST(ForestLearningTest, OnlyTheDoneAreaCounts) {
    const ForestGrid grid{ForestGridMode::FixedWidth, 600, 1000.0f / 32.0f, 0.6f};
    const TileBitmap bitmap = paintedTile(128, 5);
    const ObjectList truth = areasOf(bitmap, grid);
    // The user has marked the west half; the east half has no areas yet.
    const VegRect westHalf{-0.5f, -0.5f, 0.5f, 1.0f};
    ObjectList marked;
    for (const AutogenObject& area : truth) {
        // Corners count from 0 to 1, so 0.5 is the same line as the rectangle's east edge at 0.
        if (area.corners[1].x <= 0.5f) {
            marked.push_back(area);
        }
    }
    RecordedMessages messages;
    const ForestLearning learned =
        learnForestDetection(bitmap, marked, ForestLearningRequest{grid, westHalf}, messages);
    ASSERT_EQ(learned.outcome, ForestLearning::Outcome::Learned);
    // The empty east half would count as a mass of wrong finds if the score looked beyond the
    // finished area.
    EXPECT_GE(learned.score, 0.95);
    // Here the whole tile is scored, so the values learned in the west must also find the woods in
    // the east.
    EXPECT_GE(forestAgreement(bitmap, truth, findForestSquares(bitmap, learned.grid, learned.box)), 0.9);
}

TEST(ForestLearningTest, RefusesWhatItCannotLearnFrom) {
    const TileBitmap bitmap = paintedTile(64, 3);
    // Its left edge at 0.2 lies beyond the first finished area below, which ends at -0.5 + 0.3 =
    // -0.2. The other finished area lies off the tile.
    const ObjectList outsideDone{MakeRectVegArea(VegRect{0.2f, 0.2f, 0.1f, 0.1f})};
    struct Case {
        const TileBitmap* bitmap;
        ObjectList areas;
        std::optional<VegRect> done;
        const char* message;
    };
    const TileBitmap none;
    const Case cases[] = {
        {&bitmap, {}, {}, "This tile has no vegetation areas to learn the forest colours from."},
        {&none, outsideDone, {}, "Forest colours can only be learned from a tile with a 24-bit bitmap."},
        {&bitmap, outsideDone, VegRect{-0.5f, -0.5f, 0.3f, 0.3f},
         "None of this tile's vegetation areas lies inside the finished part of the tile."},
        {&bitmap, outsideDone, VegRect{2.0f, -2.0f, 0.3f, 0.3f},
         "None of this tile's vegetation areas lies inside the finished part of the tile."},
    };
    for (const Case& c : cases) {
        RecordedMessages messages;
        const ForestLearning learned =
            learnForestDetection(*c.bitmap, c.areas, ForestLearningRequest{{}, c.done}, messages);
        EXPECT_EQ(learned.outcome, ForestLearning::Outcome::Refused) << c.message;
        // Comparing the whole list checks that a refusal reports one error and no more.
        EXPECT_EQ(messages.errors, std::vector<std::string>{c.message});
    }
}

// A hand-edited tile file may hold corners far off the tile or no number at all; they are learned
// from without overflow, beside areas that make sense.
TEST(ForestLearningTest, CornersAnywhereAreLearnedFromSafely) {
    const ForestGrid grid{ForestGridMode::FixedWidth, 600, 1000.0f / 32.0f, 0.6f};
    const TileBitmap bitmap = paintedTile(64, 5);
    ObjectList areas = areasOf(bitmap, grid);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each odd value makes an area with one ordinary corner and three that have it in x, in y or
    // in both.
    for (float odd : {nan, std::numeric_limits<float>::infinity(), -3.0e38f, 3.0e38f}) {
        AutogenObject area;
        area.corners = {TilePoint{odd, 0.5f}, TilePoint{0.5f, odd}, TilePoint{odd, odd},
                        TilePoint{0.1f, 0.1f}};
        areas.push_back(area);
    }
    for (const std::optional<VegRect>& done :
         {std::optional<VegRect>{}, std::optional{VegRect{0, 0, 3.0e38f, nan}}}) {
        RecordedMessages messages;
        const ForestLearning learned =
            learnForestDetection(bitmap, areas, ForestLearningRequest{grid, done}, messages);
        EXPECT_NE(learned.outcome, ForestLearning::Outcome::Cancelled);
        // A score that is not a number fails both comparisons, so the pair also rules that out.
        EXPECT_GE(learned.score, 0.0);
        EXPECT_LE(learned.score, 1.0);
    }
}

TEST(ForestLearningTest, ProgressRisesAndCancelStops) {
    const ForestGrid grid{ForestGridMode::FixedWidth, 600, 1000.0f / 32.0f, 0.6f};
    const TileBitmap bitmap = paintedTile(64, 9);
    const ObjectList areas = areasOf(bitmap, grid);
    RecordedMessages messages;
    std::vector<double> seen;
    const ForestLearning learned =
        learnForestDetection(bitmap, areas, ForestLearningRequest{grid, {}}, messages, [&](double done) {
            seen.push_back(done);
            return true;
        });
    ASSERT_EQ(learned.outcome, ForestLearning::Outcome::Learned);
    ASSERT_GE(seen.size(), 2u);
    // Equal neighbours are accepted: progress may stand still but must not fall, and its last
    // report has to be exactly 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(seen.back(), 1.0);

    int calls = 0;
    // The callback agrees twice and declines on its third call. A count of exactly 3 then shows
    // that it was not called again after declining.
    const ForestLearning cancelled = learnForestDetection(bitmap, areas, ForestLearningRequest{grid, {}},
                                                          messages, [&](double) { return ++calls < 3; });
    EXPECT_EQ(cancelled.outcome, ForestLearning::Outcome::Cancelled);
    EXPECT_EQ(calls, 3);
    // Neither the finished nor the cancelled run may show a message, as both use the same
    // recorder.
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace sylva
