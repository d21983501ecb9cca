/*
 * Holds the forest detection to a plain reference that reads each pixel of each scanned cell.
 * Painted pictures go through both, and the resulting squares must agree exactly, in value and in
 * order. Further tests trace small grids by hand: how many cells are scanned, when a share of
 * forest pixels counts, and where the squares lie. The rest cover grids that give nothing, a
 * detector that keeps work between calls, and the entry points that append areas to a list.
 */
#include "core/generators/forestdetection.h"

#include "core/generators/forestdetectionreference.h"
#include "core/platform/messages.h"
#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>

namespace sylva {
namespace {

constexpr std::uint32_t forest = 0x2E5A3C; // hue 0.4, saturation 0.49, value 0.35: inside the default box
constexpr std::uint32_t field = 0xC8B464;  // yellowish: outside

TileBitmap uniform(int width, int height, std::uint32_t colour) {
    return test::bitmapOf(test::Rows(height, std::vector<std::uint32_t>(width, colour)));
}

// The cells per side are 1000 divided by the width, cut to a whole number: 10 gives 100 cells and
// 250 gives 4. The 600 plays no part in this mode.
ForestGrid fixedWidth(float width, float threshold = 0.65f) {
    return ForestGrid{ForestGridMode::FixedWidth, 600, width, threshold};
}

// The number is the most squares the result may hold. The width of 10 is not used in this mode.
ForestGrid fixedNumber(int number, float threshold = 0.65f) {
    return ForestGrid{ForestGridMode::FixedNumber, number, 10.0f, threshold};
}

// The painted pictures rely on this: if the default box changed so that either colour switched
// sides, the counts expected elsewhere would fail for a reason outside the detection.
TEST(ForestDetectionTest, DefaultColourBoxHoldsTheTestColours) {
    EXPECT_TRUE(HsvBox{}.contains(TileBitmap::rgbToHsv(forest)));
    EXPECT_FALSE(HsvBox{}.contains(TileBitmap::rgbToHsv(field)));
}

TEST(ForestDetectionTest, MatchesTheStraightforwardDetectionOnRandomPictures) {
    std::mt19937 random(1234);
    for (int n = 0; n < 80; ++n) {
        const int width = std::uniform_int_distribution<int>(1, 180)(random);
        // Mostly square, as tiles are; some pictures higher or lower than wide.
        const int height = n % 5 == 0 ? std::uniform_int_distribution<int>(1, 200)(random) : width;
        const int blob = std::uniform_int_distribution<int>(1, 24)(random);
        const double forestShare = std::uniform_real_distribution<double>(0.1, 0.9)(random);
        test::Rows rows(height, std::vector<std::uint32_t>(width));
        std::bernoulli_distribution isForest(forestShare);
        // The extra row and column of blobs cover the remainder at the edges. With 10 pixels and
        // blobs of 4, pixel 9 falls in blob 2, so three are needed.
        std::vector<bool> blobs((width / blob + 1) * (height / blob + 1));
        for (std::size_t i = 0; i < blobs.size(); ++i) {
            blobs[i] = isForest(random);
        }
        std::bernoulli_distribution noise(0.1);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // The inequality flips the blob's value for about one pixel in ten, which gives
                // cells mixed shares instead of nearly full or empty ones.
                const bool wooded = blobs[(y / blob) * (width / blob + 1) + x / blob] != noise(random);
                // Adding 0 to 2 changes just the blue byte, so the forest pixels are not one
                // single colour.
                rows[y][x] = wooded ? forest + static_cast<std::uint32_t>(random() % 3) : field;
            }
        }
        const TileBitmap bitmap = test::bitmapOf(rows);
        const float threshold = std::uniform_real_distribution<float>(0.0f, 1.0f)(random);
        // The narrowest widths give cells smaller than a pixel, such as 1428 cells per side at
        // 0.7. Those scan no pixels and must yield no squares in both detections.
        const ForestGrid grid =
            n % 2 == 0 ? fixedWidth(std::uniform_real_distribution<float>(0.7f, 60.0f)(random), threshold)
                       : fixedNumber(std::uniform_int_distribution<int>(1, 700)(random), threshold);
        ASSERT_EQ(findForestSquares(bitmap, grid, HsvBox{}),
                  test::referenceForestSquares(bitmap, grid, HsvBox{}))
            << "picture " << n << ": " << width << " x " << height << ", width " << grid.width << ", number "
            << grid.number;
    }
}

TEST(ForestDetectionTest, MatchesWhereTheFloatOffsetsSkipOrRepeatAPixel) {
    // Grids whose running offsets come to just under a whole pixel (30.9999981 and the like),
    // so that offset + j truncates to a column beyond the contiguous run.
    struct Case {
        int pixels;
        float width;
    };
    std::mt19937 random(99);
    // 62 pixels at width 80 make 12 cells of about 5.17 pixels, so the sixth step of the running
    // offset should land on 31 but may fall just short. The other cases meet 31, 58 and 41 in the
    // same way.
    for (const Case c : {Case{62, 80.0f}, Case{93, 111.0f}, Case{116, 70.0f}, Case{164, 80.0f}}) {
        test::Rows rows(c.pixels, std::vector<std::uint32_t>(c.pixels));
        for (auto& row : rows) {
            for (std::uint32_t& pixel : row) {
                pixel = random() % 2 == 0 ? forest : field;
            }
        }
        const TileBitmap bitmap = test::bitmapOf(rows);
        // About half of the random pixels are forest, so with thresholds near a half one misread
        // pixel can tip a cell over.
        for (const float threshold : {0.3f, 0.45f, 0.5f, 0.55f}) {
            EXPECT_EQ(findForestSquares(bitmap, fixedWidth(c.width, threshold), HsvBox{}),
                      test::referenceForestSquares(bitmap, fixedWidth(c.width, threshold), HsvBox{}))
                << c.pixels << " pixels, threshold " << threshold;
        }
    }
}

TEST(ForestDetectionTest, FixedWidthTenOn256PixelsScansTwoPixelCells) {
    const TileBitmap bitmap = uniform(256, 256, forest);
    const std::vector<VegRect> squares = findForestSquares(bitmap, fixedWidth(10.0f), HsvBox{});
    ASSERT_EQ(squares, test::referenceForestSquares(bitmap, fixedWidth(10.0f), HsvBox{}));
    // Each cell is 2.56 pixels wide and a position is scanned while its offset is below 253.44.
    // The hundredth offset, 99 times 2.56, equals that limit, so rounding of the sum decides
    // between 99 and 100 per side.
    const std::size_t perSide = static_cast<std::size_t>(std::sqrt(static_cast<double>(squares.size())));
    EXPECT_EQ(perSide * perSide, squares.size());
    EXPECT_GE(perSide, 99u);
    EXPECT_LE(perSide, 100u);
    const float frac = 2.56f / 256.0f;
    EXPECT_EQ(squares.front(), (VegRect{-0.5f, 0.5f - frac, frac, frac}));
}

TEST(ForestDetectionTest, FixedNumberShrinksTheGridUntilTheNumberFits) {
    const TileBitmap bitmap = uniform(256, 256, forest);
    // The passes start at 60 cells per side and lose one each time. At 26 cells at least 25 x 25 =
    // 625 squares are found, still above 600; at 25 cells 576 fit.
    const std::vector<VegRect> squares = findForestSquares(bitmap, fixedNumber(600), HsvBox{});
    EXPECT_EQ(squares.size(), 24u * 24u); // 25 cells per side, 24 positions scanned
    EXPECT_EQ(squares, test::referenceForestSquares(bitmap, fixedNumber(600), HsvBox{}));
    // The first pass of 60 cells is kept; the float sum decides whether its 60th position is scanned.
    EXPECT_EQ(findForestSquares(bitmap, fixedNumber(INT_MAX), HsvBox{}),
              test::referenceForestSquares(bitmap, fixedNumber(INT_MAX), HsvBox{}));
    EXPECT_GE(findForestSquares(bitmap, fixedNumber(INT_MAX), HsvBox{}).size(), 59u * 59u);
}

TEST(ForestDetectionTest, ShareMustExceedTheThreshold) {
    // Width 500: two cells per side, of which only the first position is scanned: the 2 x 2
    // pixels at the bottom left.
    const TileBitmap half =
        test::bitmapOf({{0, 0, 0, 0}, {0, 0, 0, 0}, {forest, field, 0, 0}, {forest, field, 0, 0}});
    struct Case {
        float threshold;
        std::size_t squares;
    };
    for (const Case c : {Case{0.5f, 0}, Case{0.49f, 1}, Case{1.0f, 0}, Case{0.0f, 1}}) {
        EXPECT_EQ(findForestSquares(half, fixedWidth(500.0f, c.threshold), HsvBox{}).size(), c.squares)
            << c.threshold;
    }
    // Even a cell full of forest has a share of 1, which does not exceed a threshold of 1.
    EXPECT_TRUE(findForestSquares(uniform(64, 64, forest), fixedWidth(10.0f, 1.0f), HsvBox{}).empty());
}

TEST(ForestDetectionTest, SquaresRunFromTheBottomRowOfTheStoreWestToEast) {
    // Forest only in the two lowest rows of the picture as shown, which are store rows 0 and 1.
    test::Rows rows(8, std::vector<std::uint32_t>(8, field));
    rows[6] = rows[7] = std::vector<std::uint32_t>(8, forest);
    // This lone pixel lies in the second row of cells. It gives its cell a share of 1 in 4, below
    // the threshold of 0.65, so no fourth square appears.
    rows[5][2] = forest;
    const TileBitmap bitmap = test::bitmapOf(rows);
    // Width 250: four cells per side of 2 pixels, three positions scanned.
    const std::vector<VegRect> squares = findForestSquares(bitmap, fixedWidth(250.0f), HsvBox{});
    ASSERT_EQ(squares.size(), 3u);
    for (std::size_t i = 0; i < squares.size(); ++i) {
        // The offsets 0, 2 and 4 of 8 pixels give x from -0.5 in steps of 0.25. The lowest cells
        // have y = 0.5 - 0 - 0.25, so squares are centred on the tile and y grows southwards.
        EXPECT_EQ(squares[i], (VegRect{-0.5f + 0.25f * static_cast<float>(i), 0.25f, 0.25f, 0.25f}));
    }
    const AutogenObject southWest = MakeRectVegArea(squares[0]);
    // Corners run from 0 to 1 instead of being centred, so the square's lower edge 0.25 + 0.25
    // becomes 1 after adding 0.5.
    EXPECT_EQ(southWest.corners[2], (TilePoint{0.25f, 1.0f})); // the south edge of the tile
}

TEST(ForestDetectionTest, PicturesThatAreNotTrueColourReadBlack) {
    TileBitmap paletted;
    std::vector<std::uint8_t> dib = test::dibOf({{0}});
    // Turns the small true colour header into one for 16 x 16 pixels at 8 bits each. The buffer
    // then needs 40 bytes of header, 256 palette entries of 4 bytes and 256 pixels.
    test::put32(dib, 4, 16);
    test::put32(dib, 8, 16);
    test::put16(dib, 14, 8);
    dib.resize(40 + 1024 + 256, 0);
    ASSERT_TRUE(paletted.setDib(dib));
    EXPECT_TRUE(findForestSquares(paletted, fixedWidth(250.0f), HsvBox{}).empty());
    // With saturation and value starting at 0 and hue at -1, this box takes in black. All nine
    // scanned cells then count, which shows that the pixels were read as black and not skipped.
    const HsvBox withBlack{-1.0f, 1.0f, 0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(findForestSquares(paletted, fixedWidth(250.0f), withBlack).size(), 9u);
}

TEST(ForestDetectionTest, UnusableGridsGiveNoAreasAndEnd) {
    const TileBitmap bitmap = uniform(32, 32, forest);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // These fail in different ways: 1e-30 asks for more cells than an int can hold, 2000 gives
    // zero cells, and 1 gives 1000 cells on 32 pixels, each narrower than a pixel.
    for (const float width : {0.0f, -0.0f, -5.0f, nan, inf, -inf, 1e-30f, 2000.0f, 1.0f}) {
        EXPECT_TRUE(findForestSquares(bitmap, fixedWidth(width), HsvBox{}).empty()) << width;
    }
    // A count of squares never drops below zero, so a loop that shrinks the grid until the count
    // fits would not end for a negative number.
    for (const int number : {0, -1, INT_MIN}) {
        EXPECT_TRUE(findForestSquares(bitmap, fixedNumber(number), HsvBox{}).empty()) << number;
    }
    // The number plays no part in fixed width mode: one pass, whatever it holds.
    for (const int number : {0, -1, INT_MIN, INT_MAX}) {
        ForestGrid grid = fixedWidth(250.0f);
        grid.number = number;
        EXPECT_EQ(findForestSquares(bitmap, grid, HsvBox{}).size(), 9u) << number;
    }
    EXPECT_TRUE(findForestSquares(TileBitmap(), fixedNumber(600), HsvBox{}).empty());
}

TEST(ForestDetectionTest, AKeptDetectorFindsWhatAFreshDetectionFinds) {
    // Preview steps in random order: mostly grid steps, which only rescan, now and then a new
    // colour box or new pixels, after which the kept table must not be used again.
    std::mt19937 random(4321);
    test::Rows rows(96, std::vector<std::uint32_t>(96));
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            rows[y][x] = ((x / 12 + y / 9) % 3 == 0) != (random() % 10 == 0) ? forest : field;
        }
    }
    TileBitmap bitmap = test::bitmapOf(rows);
    ForestDetector detector;
    HsvBox box;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int step = 0; step < 300; ++step) {
        // Of ten equally likely values, 0 changes the box and 1 flips a pixel; the other eight
        // leave both alone, so that just the grid differs.
        const int change = static_cast<int>(random() % 10);
        if (change == 0) {
            // The new limits sometimes shut out the forest colour, for example a valueMax below
            // its value of 0.35. A table kept from the old box would then give visibly wrong
            // squares.
            box.hueMin = unit(random) * 0.4f;
            box.valueMax = 0.3f + unit(random) * 0.7f;
        } else if (change == 1) {
            const auto x = static_cast<std::int32_t>(random() % 96);
            const auto y = static_cast<std::int32_t>(random() % 96);
            bitmap.setPixel(x, y, bitmap.pixelAt(x, y) == forest ? field : forest);
        }
        const float threshold = unit(random);
        const ForestGrid grid = random() % 2 == 0
                                    ? fixedWidth(5.0f + unit(random) * 200.0f, threshold)
                                    : fixedNumber(1 + static_cast<int>(random() % 400), threshold);
        ASSERT_EQ(detector.find(bitmap, grid, box), findForestSquares(bitmap, grid, box)) << "step " << step;
    }
    // A copy keeps the pixels and so the kept table; another picture of the same size does not.
    const TileBitmap copy = bitmap;
    EXPECT_EQ(detector.find(copy, fixedWidth(50.0f), box), findForestSquares(bitmap, fixedWidth(50.0f), box));
    // Has the size of the kept picture but other pixels, so recognising a picture by its size
    // alone would fail here.
    const TileBitmap plain = uniform(96, 96, forest);
    EXPECT_EQ(detector.find(plain, fixedWidth(50.0f), box), findForestSquares(plain, fixedWidth(50.0f), box));
}

TEST(ForestDetectionTest, DetectionFromTheSettingsAppendsAreas) {
    ForestDetectionSettings settings;
    ObjectList vegAreas;
    vegAreas.push_back(MakeRectVegArea(VegRect{0.0f, 0.0f, 0.1f, 0.1f}));
    const TileBitmap bitmap = uniform(64, 64, forest);

    settings.type = AreaMode::FixedWidth;
    settings.width = 250.0f;
    detectForests(bitmap, settings, vegAreas);
    // Width 250 on 64 pixels makes cells of 16. The offsets 0, 16 and 32 lie below the limit of
    // 48, giving 3 x 3 squares after the area already in the list.
    ASSERT_EQ(vegAreas.size(), 1u + 9u);
    EXPECT_EQ(vegAreas[1], MakeRectVegArea(VegRect{-0.5f, 0.25f, 0.25f, 0.25f}));
    detectForests(bitmap, settings, vegAreas);
    EXPECT_EQ(vegAreas.size(), 1u + 18u);

    // Explicit values replace the grid but never the colour box.
    vegAreas.clear();
    // Type 0 takes the width of 500 and finds one square. Type 1 below takes the number 600
    // instead and finds 24 x 24.
    detectForests(bitmap, 0, 600, 500.0f, 0.5f, settings, vegAreas);
    EXPECT_EQ(vegAreas.size(), 1u);
    vegAreas.clear();
    detectForests(bitmap, 1, 600, 500.0f, 0.5f, settings, vegAreas);
    EXPECT_EQ(vegAreas.size(), 24u * 24u);
    vegAreas.clear();
    // The forest hue is about 0.39, so this minimum shuts it out. An empty result shows that the
    // box still comes from the settings although the grid is passed in.
    settings.hueMin = 0.9f;
    detectForests(bitmap, 1, 600, 500.0f, 0.5f, settings, vegAreas);
    EXPECT_TRUE(vegAreas.empty());
}

} // namespace
} // namespace sylva
