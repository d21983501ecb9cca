/*
 * Exercises a tile picture kept as a device-independent bitmap: how it is taken over from memory
 * or a file, how its pixels are addressed, and how it is flipped, darkened and converted to HSV.
 * Pictures come from rows listed top first, from raw DIBs with chosen header values, or from files
 * in a temporary folder, and the results are read back as displayed rows or single pixels. Refused
 * input gets the same attention as accepted input, because a failed setDib or load has to leave
 * the earlier picture in place.
 */
#include "core/tiles/tilebitmap.h"

#include "core/platform/atomicfile.h"
#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <utility>

namespace sylva {
namespace {

using test::Rows;

std::string asText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A DIB of any bit count with the given colour table size field and pixel bytes.
std::vector<std::uint8_t> rawDib(std::int32_t width, std::int32_t height, std::uint16_t bits,
                                 std::uint32_t coloursUsed, std::size_t tableEntries,
                                 std::size_t pixelBytes) {
    // The buffer size comes from tableEntries and pixelBytes alone, so a caller can make it
    // disagree with what the header claims. Header fields not set below stay 0.
    std::vector<std::uint8_t> dib(40 + 4 * tableEntries + pixelBytes, 0);
    test::put32(dib, 0, 40);
    // The cast keeps the bit pattern, so a width of -1 is stored as 0xFFFFFFFF and reads back as
    // negative.
    test::put32(dib, 4, static_cast<std::uint32_t>(width));
    test::put32(dib, 8, static_cast<std::uint32_t>(height));
    test::put16(dib, 12, 1);
    test::put16(dib, 14, bits);
    test::put32(dib, 32, coloursUsed);
    for (std::size_t i = 0; i < tableEntries; ++i) {
        // Blue and red run in opposite directions, so swapped channels would show: entry 1 has
        // blue 1 and red 0xFE.
        dib[40 + 4 * i] = static_cast<std::uint8_t>(i);      // blue
        dib[40 + 4 * i + 2] = static_cast<std::uint8_t>(~i); // red
    }
    return dib;
}

// Owns a folder for the length of one test. The destructor removes it with its contents, also when
// a failed ASSERT returns early from the test body.
class TempFolder {
  public:
    TempFolder() {
        path = std::filesystem::temp_directory_path() /
               ("sylva-tilebitmap-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

TEST(TileBitmapTest, TrueColourPictureHasNoPaletteAndRowZeroAtTheBottom) {
    Rows rows(256, std::vector<std::uint32_t>(256, 0x101010));
    rows[255][0] = 0xA1B2C3; // bottom-left as displayed
    rows[0][0] = 0x0000FF;   // top-left
    const TileBitmap bitmap = test::bitmapOf(rows);
    EXPECT_EQ(bitmap.colourCount(), 0);
    EXPECT_TRUE(bitmap.palette().empty());
    // pixelAt counts y from the bottom, so displayed row 255 is y 0 and displayed row 0 is y 255.
    EXPECT_EQ(bitmap.pixelAt(0, 0), 0xA1B2C3u);
    EXPECT_EQ(bitmap.pixelAt(0, 255), 0x0000FFu);
}

TEST(TileBitmapTest, ColourTableSizeFollowsBitCountOrColoursUsed) {
    struct Case {
        std::uint16_t bits;
        std::uint32_t coloursUsed;
        int expected;
    };
    // Up to 8 bits a field of 0 means the full table of 2^bits entries, so 4 bits give 16. A
    // nonzero field wins, as 17 does over 256. Above 8 bits, 0 means no table.
    for (const Case c : {Case{8, 0, 256}, Case{8, 17, 17}, Case{4, 0, 16}, Case{1, 0, 2}, Case{16, 0, 0},
                         Case{24, 0, 0}, Case{32, 0, 0}}) {
        const std::size_t entries = static_cast<std::size_t>(c.expected);
        TileBitmap bitmap;
        // 32 pixel bytes fill the widest case, 4 x 2 at 32 bits. The narrower cases need fewer, so
        // surplus bytes must be accepted.
        ASSERT_TRUE(bitmap.setDib(rawDib(4, 2, c.bits, c.coloursUsed, entries, 4 * 2 * 4))) << c.bits;
        EXPECT_EQ(bitmap.colourCount(), c.expected) << c.bits;
        ASSERT_EQ(bitmap.palette().size(), entries);
        if (entries > 1) {
            EXPECT_EQ(bitmap.palette()[1], (PaletteEntry{0xFE, 0, 1}));
        }
    }
}

TEST(TileBitmapTest, PixelsOfOtherBitCountsReadBlackAndIgnoreWrites) {
    TileBitmap bitmap;
    std::vector<std::uint8_t> dib = rawDib(4, 2, 8, 0, 256, 8);
    // Palette entry 7 is not black, so a pixel read as 0 below comes from the bit count and not
    // from the stored data.
    std::fill(dib.end() - 8, dib.end(), 0x07);
    ASSERT_TRUE(bitmap.setDib(dib));
    EXPECT_EQ(bitmap.pixelAt(1, 1), 0u);
    bitmap.setPixel(1, 1, 0xFFFFFF);
    EXPECT_TRUE(std::equal(bitmap.pixels().begin(), bitmap.pixels().end(), dib.end() - 8));
}

TEST(TileBitmapTest, PixelAccessOutsideThePictureIsBlackAndHarmless) {
    TileBitmap bitmap = test::bitmapOf(Rows(3, std::vector<std::uint32_t>(4, 0xFFFFFF)));
    const std::vector<std::uint8_t> before(bitmap.dib().begin(), bitmap.dib().end());
    // The first four points lie one step beyond each edge of the 4 x 3 picture. With rows of 12
    // bytes, x = 4 at y = 0 would otherwise land on the first pixel of the next row. The extreme
    // pair would overflow an offset calculated before the range check.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {INT32_MIN, INT32_MAX}}) {
        EXPECT_EQ(bitmap.pixelAt(x, y), 0u);
        bitmap.setPixel(x, y, 0x123456);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), bitmap.dib().begin()));
    // The last valid pixel in both directions shows that the limits are not one too tight.
    bitmap.setPixel(3, 2, 0x123456);
    EXPECT_EQ(bitmap.pixelAt(3, 2), 0x123456u);
}

TEST(TileBitmapTest, FlipExchangesRowsAndTwiceRestores) {
    // With three rows the middle one has no partner and must stay where it is.
    const Rows rows = {{1, 2}, {3, 4}, {5, 6}};
    TileBitmap bitmap = test::bitmapOf(rows);
    bitmap.flipVertical();
    EXPECT_EQ(test::shownRows(bitmap), (Rows{{5, 6}, {3, 4}, {1, 2}}));
    bitmap.flipVertical();
    EXPECT_EQ(test::shownRows(bitmap), rows);

    // Neither a bitmap without a DIB nor one of height 0 has rows to exchange, and flipping must
    // cope with both.
    TileBitmap empty;
    empty.flipVertical();
    TileBitmap noRows;
    ASSERT_TRUE(noRows.setDib(rawDib(4, 0, 24, 0, 0, 0)));
    noRows.flipVertical();
    EXPECT_EQ(noRows.height(), 0);
}

TEST(TileBitmapTest, DarkeningKeepsTwoThirdsTruncated) {
    TileBitmap bitmap = test::bitmapOf({{0xFFFFFF, 0x010203, 0x000000, 0x030609}});
    // Each channel becomes c * 2 / 3 in whole numbers: 255 gives 170 (0xAA), 1 gives 0, 2 gives 1
    // and 9 gives 6.
    bitmap.darken();
    EXPECT_EQ(test::shownRows(bitmap), (Rows{{0xAAAAAA, 0x000102, 0x000000, 0x020406}}));
}

TEST(TileBitmapTest, InconsistentDibsAreRefusedAndThePictureStays) {
    TileBitmap bitmap = test::bitmapOf({{0x123456}});
    // The sizes miss by one byte: 39 against a 40-byte header, and 47 against four rows of 12. The
    // huge colour count would wrap in 32-bit arithmetic, where 40 + 4 * 0xFFFFFFFF is 36 and seems
    // to fit.
    const struct {
        const char* name;
        std::vector<std::uint8_t> dib;
    } cases[] = {
        {"no header", std::vector<std::uint8_t>(39, 0)},
        {"colour table past the end", rawDib(1, 1, 8, 0xFFFFFFFF, 0, 4)},
        {"pixel store too short", rawDib(4, 4, 24, 0, 0, 47)},
        {"negative height", rawDib(1, -1, 24, 0, 0, 3)},
        {"negative width", rawDib(-1, 1, 24, 0, 0, 3)},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(bitmap.setDib(c.dib)) << c.name;
        EXPECT_EQ(bitmap.pixelAt(0, 0), 0x123456u) << c.name;
    }
}

TEST(TileBitmapTest, LoadReportsSizeAndFailureKeepsThePreviousPicture) {
    TempFolder folder;
    test::BmpSpec spec;
    spec.width = 1;
    spec.height = -2; // top-down: the size reported is still positive
    // Each row is one pixel in blue, green, red order plus a padding byte. The first row stored is
    // therefore red, and being top-down it is also the first shown.
    spec.pixels = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0};
    ASSERT_TRUE(writeFileAtomically(folder.path / "a.bmp", asText(test::encodeBmp(spec))).ok());
    ASSERT_TRUE(writeFileAtomically(folder.path / "broken.bmp", "BM broken").ok());

    TileBitmap bitmap;
    PictureInfo info;
    ASSERT_TRUE(bitmap.load(folder.path / "a.bmp", info));
    EXPECT_EQ(info.width, 1);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(test::shownRows(bitmap), (Rows{{0xFF0000}, {0x0000FF}}));

    // The broken file can be read but not decoded, while the missing one cannot be read at all.
    // The two must stay distinguishable.
    for (const auto& [name, problem] : {std::pair{"broken.bmp", BitmapProblem::Undecodable},
                                        std::pair{"missing.bmp", BitmapProblem::Unreadable}}) {
        PictureInfo untouched;
        const BitmapStatus loaded = bitmap.load(folder.path / name, untouched);
        EXPECT_FALSE(loaded) << name;
        EXPECT_EQ(loaded.problem, problem) << name;
        EXPECT_FALSE(loaded.reason.empty()) << name;
        EXPECT_EQ(untouched.width, 0);
        EXPECT_EQ(test::shownRows(bitmap), (Rows{{0xFF0000}, {0x0000FF}}));
    }

    TileBitmap flipped;
    ASSERT_TRUE(loadTileBitmap(flipped, folder.path / "a.bmp", true, info));
    EXPECT_EQ(test::shownRows(flipped), (Rows{{0x0000FF}, {0xFF0000}}));
}

// Hue is a fraction of a full turn, with -1 for greys, which have none.
struct HsvCase {
    std::uint32_t colour;
    float h, s, v;
};

TEST(TileBitmapTest, HsvConversionDividesBy256AndMarksGrey) {
    const float sixth = 0.16666667f;
    // In the last case green is the maximum at 128 and the spread is 128 - 32 = 96. The hue is
    // ((32 - 64) / 96 + 2) / 6, about 0.278, the saturation 96 / 128 = 0.75 and the value 0.5.
    const HsvCase cases[] = {
        {0x000000, -1.0f, 0.0f, 0.0f},
        {0x808080, -1.0f, 0.0f, 0.5f},
        {0xFF0000, 0.0f, 1.0f, 255.0f / 256.0f},
        {0x00FF00, 2.0f * sixth, 1.0f, 255.0f / 256.0f},
        {0x0000FF, 4.0f * sixth, 1.0f, 255.0f / 256.0f},
        // Red and blue tie at the maximum: red's formula wins and the hue wraps below 0.
        {0xFF00FF, -1.0f * sixth + 1.0f, 1.0f, 255.0f / 256.0f},
        // Green and blue tie: green's formula.
        {0x00FFFF, 3.0f * sixth, 1.0f, 255.0f / 256.0f},
        {0x408020, ((32.0f / 256 - 64.0f / 256) / (96.0f / 256) + 2.0f) * sixth,
         (96.0f / 256) / (128.0f / 256), 128.0f / 256},
    };
    for (const HsvCase& c : cases) {
        const Hsv hsv = TileBitmap::rgbToHsv(c.colour);
        EXPECT_FLOAT_EQ(hsv.h, c.h) << std::hex << c.colour;
        EXPECT_FLOAT_EQ(hsv.s, c.s) << std::hex << c.colour;
        EXPECT_FLOAT_EQ(hsv.v, c.v) << std::hex << c.colour;
    }
}

} // namespace
} // namespace sylva
