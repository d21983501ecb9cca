/*
 * Feeds picture files built in memory to decodePicture and compares the resulting pixels with
 * known rows. Most valid BMP cases store one small reference picture: a pixel coder and packRows
 * make its bytes, a BmpSpec describes the header, and encodeBmp joins them. decodeToRows then
 * loads the decoded bitmap into a TileBitmap and reads its rows back. Damaged files are made by
 * patching or cutting good ones and must be refused without leaving a bitmap behind. PNG and JPEG
 * input comes from the stb writer, while TGA and GIF bytes are written by hand.
 */
#include "core/tiles/picturedecoder.h"

#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_image_write.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace sylva {
namespace {

using test::BmpSpec;
using test::encodeBmp;
using test::Rows;

constexpr std::uint32_t red = 0xFF0000, green = 0x00FF00, blue = 0x0000FF, white = 0xFFFFFF, black = 0,
                        yellow = 0xFFFF00;

// Three by two, with a row width that needs padding at every bit count.
const Rows reference = {{red, green, blue}, {white, black, yellow}};
// The order doubles as the palette index, so red is 0 and yellow 5. The hand-written run-length
// data relies on these positions, and reordering the list would break it.
const std::vector<std::uint32_t> referenceColours = {red, green, blue, white, black, yellow};

// Returns no rows when decoding fails, so a comparison with a real picture fails too. The problem
// is handed out before that early return, which lets callers see why.
Rows decodeToRows(const std::vector<std::uint8_t>& file, PictureProblem* problem = nullptr) {
    PictureResult picture = decodePicture(file);
    if (problem != nullptr) {
        *problem = picture.problem;
    }
    if (!picture.ok()) {
        return {};
    }
    TileBitmap bitmap;
    // EXPECT is used because ASSERT needs a function that returns void.
    EXPECT_TRUE(bitmap.setDib(picture.value.dib));
    // Whatever the depth of the source file, the decoded bitmap is expected to be 24 bit.
    EXPECT_EQ(bitmap.bitCount(), 24);
    EXPECT_EQ(picture.value.width, bitmap.width());
    EXPECT_EQ(picture.value.height, bitmap.height());
    return test::shownRows(bitmap);
}

// Stored rows of a picture: `code` gives the bits of one pixel; pixels of less than a byte are
// packed from the high bits, wider ones little-endian; rows padded to 4 bytes.
std::vector<std::uint8_t> packRows(const Rows& rows, int bits, bool topDown,
                                   const std::function<std::uint32_t(std::uint32_t)>& code) {
    std::vector<std::uint8_t> out;
    for (std::size_t n = 0; n < rows.size(); ++n) {
        // Bottom-up storage takes the last row first. The topDown flag must agree with the sign of
        // the height in the BmpSpec, or the picture comes out upside down.
        const auto& row = rows[topDown ? n : rows.size() - 1 - n];
        // Rounds the row's bits up to whole 32-bit words: three pixels of 24 bits are 72 bits,
        // which take 3 words or 12 bytes. The zero fill supplies the padding and a clean start for
        // the OR below.
        std::vector<std::uint8_t> stored((row.size() * bits + 31) / 32 * 4, 0);
        for (std::size_t x = 0; x < row.size(); ++x) {
            const std::uint32_t value = code(row[x]);
            if (bits < 8) {
                const std::size_t bit = x * bits;
                // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by 4
                // and pixel 1 by 0, so both share one byte.
                stored[bit / 8] |= static_cast<std::uint8_t>(value << (8 - bits - bit % 8));
            } else {
                for (int b = 0; b < bits / 8; ++b) {
                    stored[x * bits / 8 + b] = static_cast<std::uint8_t>(value >> (8 * b));
                }
            }
        }
        out.insert(out.end(), stored.begin(), stored.end());
    }
    return out;
}

std::uint32_t indexOf(std::uint32_t colour) {
    // A colour missing from the list would give 6, one past the last palette entry, so pass only
    // colours of the reference picture.
    return static_cast<std::uint32_t>(std::find(referenceColours.begin(), referenceColours.end(), colour) -
                                      referenceColours.begin());
}

std::vector<std::uint8_t> paletteBytes(const std::vector<std::uint32_t>& colours, int entryBytes) {
    std::vector<std::uint8_t> out;
    for (const std::uint32_t c : colours) {
        // Palette entries are stored blue, green, red.
        out.insert(out.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                               static_cast<std::uint8_t>(c >> 16)});
        // The four-byte form ends each entry with a reserved zero; the 12-byte header's palette
        // does without it.
        if (entryBytes == 4) {
            out.push_back(0);
        }
    }
    return out;
}

std::uint32_t channel(std::uint32_t colour, int shift, int bits) {
    // Keeps the top bits of an eight-bit channel, so 0xFF at 5 bits becomes 31. The reference
    // colours use only 0 and 0xFF, so they survive the narrowing and come back exact.
    return ((colour >> shift) & 0xFF) >> (8 - bits);
}

std::uint32_t code555(std::uint32_t c) {
    return channel(c, 16, 5) << 10 | channel(c, 8, 5) << 5 | channel(c, 0, 5);
}
std::uint32_t code565(std::uint32_t c) {
    return channel(c, 16, 5) << 11 | channel(c, 8, 6) << 5 | channel(c, 0, 5);
}
std::uint32_t code4444(std::uint32_t c) {
    // The top four bits are a full alpha value, which the decoder has to keep out of the colours.
    return 0xF000 | channel(c, 16, 4) << 8 | channel(c, 8, 4) << 4 | channel(c, 0, 4);
}
std::uint32_t codeArgb(std::uint32_t c) {
    // Alpha is set to half, yet the case expects the plain reference colours, so a decoder that
    // blended by alpha would fail.
    return c | 0x80000000;
}
std::uint32_t codeSame(std::uint32_t c) {
    return c;
}

// One BMP layout and the rows it must decode to; the name also becomes part of the test's name.
struct VariantCase {
    const char* name;
    BmpSpec spec;
    Rows expected;
};

BmpSpec referenceSpec(std::int32_t height, std::uint16_t bits, std::vector<std::uint8_t> pixels) {
    BmpSpec spec;
    spec.width = 3;
    // A negative height marks rows stored from the top, so -2 still means a picture two rows high.
    spec.height = height;
    spec.bitCount = bits;
    spec.pixels = std::move(pixels);
    return spec;
}

std::vector<VariantCase> variantCases() {
    std::vector<VariantCase> cases;
    cases.push_back(
        {"24 bit bottom-up", referenceSpec(2, 24, packRows(reference, 24, false, codeSame)), reference});
    cases.push_back(
        {"24 bit top-down", referenceSpec(-2, 24, packRows(reference, 24, true, codeSame)), reference});
    cases.push_back({"32 bit", referenceSpec(2, 32, packRows(reference, 32, false, codeSame)), reference});
    cases.push_back({"16 bit 555", referenceSpec(2, 16, packRows(reference, 16, false, code555)), reference});
    {
        BmpSpec spec = referenceSpec(-2, 16, packRows(reference, 16, true, code565));
        // Compression 3 says that channel masks describe the pixels. With the short header they
        // follow it, while the 108 and 124 byte headers hold them inside.
        spec.compression = 3;
        spec.masks = {0xF800, 0x07E0, 0x001F};
        cases.push_back({"16 bit 565 masks after the header", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 16, packRows(reference, 16, false, code565));
        spec.compression = 3;
        spec.headerSize = 108;
        // A zero fourth mask means there is no alpha channel.
        spec.masks = {0xF800, 0x07E0, 0x001F, 0};
        cases.push_back({"16 bit 565 masks in a version 4 header", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 16, packRows(reference, 16, false, code4444));
        // Compression 6 puts a fourth mask, for alpha, after the header.
        spec.compression = 6;
        spec.masks = {0x0F00, 0x00F0, 0x000F, 0xF000};
        cases.push_back({"16 bit 4444 with alpha", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 32, packRows(reference, 32, false, codeArgb));
        spec.compression = 3;
        spec.headerSize = 124;
        spec.masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        cases.push_back({"32 bit masks with alpha in a version 5 header", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 8, packRows(reference, 8, false, indexOf));
        spec.palette = paletteBytes(referenceColours, 4);
        // The count must match the palette written, because an 8 bit picture without it is taken
        // to have 256 entries.
        spec.coloursUsed = 6;
        cases.push_back({"8 bit with colours used", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 8, packRows(reference, 8, false, indexOf));
        std::vector<std::uint32_t> full = referenceColours;
        // The filler differs from the reference colours, so a wrong index shows up as a wrong
        // pixel.
        full.resize(256, 0x123456);
        spec.palette = paletteBytes(full, 4);
        cases.push_back({"8 bit full palette", spec, reference});
    }
    {
        BmpSpec spec = referenceSpec(2, 4, packRows(reference, 4, false, indexOf));
        spec.palette = paletteBytes(referenceColours, 4);
        spec.coloursUsed = 6;
        cases.push_back({"4 bit", spec, reference});
    }
    {
        // Nine pixels spill into a second byte: white is 1, so the row is stored as 0xAA, 0x80 and
        // two padding bytes.
        const Rows twoTone = {{white, black, white, black, white, black, white, black, white}};
        BmpSpec spec;
        spec.width = 9;
        spec.height = 1;
        spec.bitCount = 1;
        spec.palette = paletteBytes({black, white}, 4);
        spec.pixels = packRows(twoTone, 1, false, [](std::uint32_t c) { return c == white ? 1u : 0u; });
        cases.push_back({"1 bit", spec, twoTone});
    }
    {
        BmpSpec spec = referenceSpec(2, 8, packRows(reference, 8, false, indexOf));
        spec.headerSize = 12;
        spec.palette =
            paletteBytes(std::vector<std::uint32_t>(referenceColours.begin(), referenceColours.end()), 3);
        // This header has no field for the number of colours, so the palette has to be filled up
        // to all 256 entries.
        spec.palette.resize(256 * 3, 0);
        cases.push_back({"12-byte header with 3-byte palette", spec, reference});
    }
    {
        // Rows run from the bottom, so indices 3, 4, 5 (white, black, yellow) come first. The pair
        // 0, 3 announces three literal indices, padded to an even length. 0, 0 ends a row and 0, 1
        // ends the picture. The upper row uses three runs of length one.
        BmpSpec spec = referenceSpec(2, 8,
                                     {0x00, 0x03, 3, 4, 5, 0x00, 0x00, 0x00, // absolute, padded
                                      0x01, 0, 0x01, 1, 0x01, 2, 0x00, 0x00, // encoded runs
                                      0x00, 0x01});
        spec.compression = 1;
        spec.palette = paletteBytes(referenceColours, 4);
        spec.coloursUsed = 6;
        cases.push_back({"RLE8", spec, reference});
    }
    {
        // Each byte holds two indices, so 0x34, 0x50 gives 3, 4, 5 and needs no padding. A run
        // alternates between its two halves: length 2 of 0x01 gives 0, 1, and length 1 of 0x20
        // gives 2.
        BmpSpec spec = referenceSpec(2, 4,
                                     {0x00, 0x03, 0x34, 0x50, 0x00, 0x00, // absolute
                                      0x02, 0x01, 0x01, 0x20, 0x00, 0x00, // alternating run
                                      0x00, 0x01});
        spec.compression = 2;
        spec.palette = paletteBytes(referenceColours, 4);
        spec.coloursUsed = 6;
        cases.push_back({"RLE4", spec, reference});
    }
    {
        // The pair 0, 2 moves by the next two bytes, here one right and one up, and a single pixel
        // of index 2 (blue) follows. Palette entry 0 is red, so the expected black shows that
        // skipped pixels are not filled from the palette.
        BmpSpec spec = referenceSpec(2, 8, {0x00, 0x02, 0x01, 0x01, 0x01, 0x02, 0x00, 0x01});
        spec.compression = 1;
        spec.palette = paletteBytes(referenceColours, 4);
        spec.coloursUsed = 6;
        cases.push_back(
            {"RLE8 jump leaves pixels black", spec, {{black, blue, black}, {black, black, black}}});
    }
    return cases;
}

class BmpVariantTest : public testing::TestWithParam<VariantCase> {};

TEST_P(BmpVariantTest, DecodesToTheSamePicture) {
    // Starts as a failure value, so the check for None passes only if decodeToRows stored the
    // decoder's own result.
    PictureProblem problem = PictureProblem::CorruptData;
    EXPECT_EQ(decodeToRows(encodeBmp(GetParam().spec), &problem), GetParam().expected);
    EXPECT_EQ(problem, PictureProblem::None);
}

INSTANTIATE_TEST_SUITE_P(Variants, BmpVariantTest, testing::ValuesIn(variantCases()),
                         [](const testing::TestParamInfo<VariantCase>& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // names must stay unique after the replacement; "24 bit top-down"
                             // becomes 24_bit_top_down.
                             std::replace_if(
                                 name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST(BmpDecoderTest, ScalesNarrowChannelsToFullRange) {
    BmpSpec spec;
    spec.width = 2;
    spec.height = 1;
    spec.bitCount = 16;
    spec.compression = 3;
    spec.masks = {0xF800, 0x07E0, 0x001F};
    // (16, 32, 1) in 5:6:5, then (31, 0, 31)
    spec.pixels = {0x01, 0x84, 0x1F, 0xF8};
    // The first pixel is 0x8401. Its red 16 of 31 scales to 132 (0x84), green 32 of 63 to 130
    // (0x82) and blue 1 of 31 to 8. Shifting alone would give 0x80 for red and could never bring
    // 31 up to 255.
    EXPECT_EQ(decodeToRows(encodeBmp(spec)), (Rows{{0x848208, 0xFF00FF}}));
}

std::vector<std::uint8_t> dxtBmp(std::uint32_t fourCc, std::int32_t width, std::int32_t height,
                                 std::vector<std::uint8_t> blocks) {
    BmpSpec spec;
    spec.width = width;
    spec.height = height;
    spec.bitCount = 32;
    // The format's four-character code stands in the compression field, and the blocks take the
    // place of pixel rows.
    spec.compression = fourCc;
    spec.pixels = std::move(blocks);
    return encodeBmp(spec);
}

// The letters DXT1, DXT3 and DXT5 read as little-endian numbers.
constexpr std::uint32_t dxt1 = 0x31545844, dxt3 = 0x33545844, dxt5 = 0x35545844;

std::vector<std::uint8_t> colourBlock(std::uint16_t c0, std::uint16_t c1, std::uint8_t indexRow) {
    // Two 5:6:5 end colours, low byte first, then one index byte for each of the four pixel rows.
    // Repeating that byte makes all four rows alike.
    return {static_cast<std::uint8_t>(c0),
            static_cast<std::uint8_t>(c0 >> 8),
            static_cast<std::uint8_t>(c1),
            static_cast<std::uint8_t>(c1 >> 8),
            indexRow,
            indexRow,
            indexRow,
            indexRow};
}

struct DxtCase {
    const char* name;
    std::uint32_t fourCc;
    std::uint16_t c0, c1;
    std::vector<std::uint32_t> row; // colours of indices 0, 1, 2, 3
};

// In DXT1 the order of the end colours picks the mode. With c0 above c1, indices 2 and 3 are the
// one-third and two-thirds mixes, such as 0xAA0055 and 0x5500AA. Otherwise index 2 is the midpoint
// and index 3 is transparent, shown as black. DXT3 and DXT5 use four colours in either order.
TEST(DxtDecoderTest, BlocksGiveTheColoursOfTheFormat) {
    const std::vector<std::uint8_t> alpha(8, 0x5A);
    const DxtCase cases[] = {
        {"four colours", dxt1, 0xF800, 0x001F, {red, blue, 0xAA0055, 0x5500AA}},
        {"grey ramp", dxt1, 0xFFFF, 0x0000, {white, black, 0xAAAAAA, 0x555555}},
        {"three colours and transparent", dxt1, 0x001F, 0xF800, {blue, red, 0x7F007F, black}},
        {"DXT3 is always four colours", dxt3, 0x001F, 0xF800, {blue, red, 0x5500AA, 0xAA0055}},
        {"DXT5 is always four colours", dxt5, 0x001F, 0xF800, {blue, red, 0x5500AA, 0xAA0055}},
    };
    for (const DxtCase& c : cases) {
        // DXT3 and DXT5 blocks are 16 bytes, with eight bytes of alpha ahead of the colours. The
        // alpha used here must not affect the result.
        std::vector<std::uint8_t> block = c.fourCc == dxt1 ? std::vector<std::uint8_t>() : alpha;
        // The lowest two bits belong to the leftmost pixel, so 0xE4, binary 11 10 01 00, reads as
        // 0, 1, 2, 3 from the left.
        const std::vector<std::uint8_t> colour = colourBlock(c.c0, c.c1, 0xE4); // indices 0, 1, 2, 3
        block.insert(block.end(), colour.begin(), colour.end());
        EXPECT_EQ(decodeToRows(dxtBmp(c.fourCc, 4, 4, block)), Rows(4, c.row)) << c.name;
    }
}

TEST(DxtDecoderTest, PartialBlocksAreCutAndFurtherMipLevelsIgnored) {
    // Four blocks of one colour each, in rows from the top; a 5 x 5 picture uses one texel
    // column and row of the right and lower blocks.
    std::vector<std::uint8_t> blocks;
    for (const std::uint16_t c :
         {std::uint16_t{0xFFFF}, std::uint16_t{0xF800}, std::uint16_t{0x07E0}, std::uint16_t{0x001F}}) {
        // With all indices 0 the whole block shows its first end colour, so the second one does
        // not matter.
        const std::vector<std::uint8_t> block = colourBlock(c, 0, 0x00);
        blocks.insert(blocks.end(), block.begin(), block.end());
    }
    // Trailing data beyond the 32 bytes that four blocks need must be accepted and left unread.
    blocks.insert(blocks.end(), 8, 0xFF); // the next mip level
    Rows expected(5, std::vector<std::uint32_t>(5));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            // The right-hand blocks supply only column 4 and the lower ones only row 4.
            expected[y][x] = y < 4 ? (x < 4 ? white : red) : (x < 4 ? green : blue);
        }
    }
    EXPECT_EQ(decodeToRows(dxtBmp(dxt1, 5, 5, blocks)), expected);
}

struct CorruptCase {
    const char* name;
    std::vector<std::uint8_t> file;
};

// Takes the file by value, so the good original can be patched again for the next case. Four bytes
// are written even where the field is narrower: the bit count at 28 also overwrites the low half
// of the compression at 30, which is already zero in the file used.
std::vector<std::uint8_t> withField32(std::vector<std::uint8_t> file, std::size_t at, std::uint32_t value) {
    test::put32(file, at, value);
    return file;
}

std::vector<std::uint8_t> truncated(std::vector<std::uint8_t> file, std::size_t size) {
    file.resize(size);
    return file;
}

std::vector<CorruptCase> corruptCases() {
    const std::vector<std::uint8_t> good =
        encodeBmp(referenceSpec(2, 24, packRows(reference, 24, false, codeSame)));
    BmpSpec paletted = referenceSpec(2, 8, packRows(reference, 8, false, indexOf));
    paletted.palette = paletteBytes(referenceColours, 4);
    const std::vector<std::uint8_t> shortPalette = encodeBmp(paletted); // 6 entries, 256 expected
    // Wraps raw run-length data in an otherwise valid 3 by 2 picture, so that the data alone is at
    // fault.
    const auto rle = [](std::vector<std::uint8_t> data) {
        BmpSpec spec = referenceSpec(2, 8, std::move(data));
        spec.compression = 1;
        spec.palette = paletteBytes(referenceColours, 4);
        spec.coloursUsed = 6;
        return encodeBmp(spec);
    };
    // The masks the compression calls for are left out, and no pixels follow that could be
    // mistaken for them.
    BmpSpec noMasks = referenceSpec(2, 16, {});
    noMasks.compression = 3;
    // Patched offsets are 10 for the pixel data, 14 header size, 18 width, 22 height, 28 bit
    // count, 30 compression and 46 colours used. Sides above 16384 are refused. In the run-length
    // cases a run of 4 overshoots a row of 3, and two row ends put the next run above the second
    // row. An 8 by 4 DXT1 picture needs two blocks but gets one.
    return {
        {"empty", {}},
        {"signature only", {'B', 'M'}},
        {"header cut short", truncated(good, 30)},
        {"header size larger than the file", withField32(good, 14, 0xFFFFFFF0)},
        {"header size too small", withField32(good, 14, 8)},
        {"width over the limit", withField32(good, 18, 16385)},
        {"height over the limit", withField32(good, 22, static_cast<std::uint32_t>(-16385))},
        {"most negative height", withField32(good, 22, 0x80000000)},
        {"dimensions whose product overflows",
         withField32(withField32(good, 18, 0x7FFFFFFF), 22, 0x7FFFFFFF)},
        {"zero width", withField32(good, 18, 0)},
        {"zero height", withField32(good, 22, 0)},
        {"negative width", withField32(good, 18, static_cast<std::uint32_t>(-3))},
        {"bit count 7", withField32(good, 28, 7)},
        {"unknown compression", withField32(good, 30, 99)},
        {"pixel data cut short", truncated(good, good.size() - 1)},
        {"pixel offset past the end", withField32(good, 10, 0x7FFFFFFF)},
        {"palette longer than the file", shortPalette},
        {"colours used beyond the file", withField32(shortPalette, 46, 0xFFFFFFFF)},
        {"masks missing", encodeBmp(noMasks)},
        {"run past the row", rle({0x04, 0x00, 0x00, 0x01})},
        {"run above the picture", rle({0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01})},
        {"jump out of the picture", rle({0x00, 0x02, 0x04, 0x00, 0x00, 0x01})},
        {"jump cut short", rle({0x00, 0x02, 0x01})},
        {"absolute run past the data", rle({0x00, 0x03, 0x01, 0x02})},
        {"absolute run past the row", rle({0x00, 0x04, 0x01, 0x02, 0x03, 0x04, 0x00, 0x01})},
        {"no end of picture", rle({0x03, 0x00})},
        {"run-length picture stored top-down",
         withField32(rle({0x00, 0x01}), 22, static_cast<std::uint32_t>(-2))},
        {"DXT data cut short", dxtBmp(dxt1, 8, 4, colourBlock(0, 0, 0))},
        {"not a picture", {'G', 'I', 'F', '8', '9', 'a', 0x01}},
    };
}

TEST(BmpDecoderTest, CorruptFilesFailCleanly) {
    for (const CorruptCase& c : corruptCases()) {
        const PictureResult picture = decodePicture(c.file);
        // A failure must come with a reason that has text, and with no bitmap that a caller could
        // show by mistake.
        EXPECT_FALSE(picture.ok()) << c.name;
        EXPECT_FALSE(pictureProblemText(picture.problem).empty()) << c.name;
        EXPECT_TRUE(picture.value.dib.empty()) << c.name;
    }
    const std::vector<std::uint8_t> good =
        encodeBmp(referenceSpec(2, 24, packRows(reference, 24, false, codeSame)));
    // Losing a single byte of the last row is reported as missing pixels, while 30 bytes do not
    // even hold the 54 bytes of file and info headers.
    EXPECT_EQ(pictureProblemText(decodePicture(truncated(good, good.size() - 1)).problem),
              "truncated pixel data");
    EXPECT_EQ(pictureProblemText(decodePicture(truncated(good, 30)).problem), "truncated header");
}

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    // The stb writer may deliver a file in several pieces, so each call appends to the vector
    // passed as context.
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

std::vector<std::uint8_t> rgbBytes(const Rows& rows) {
    std::vector<std::uint8_t> rgb;
    for (const auto& row : rows) {
        for (const std::uint32_t c : row) {
            // The stb writer expects red first, the reverse of BMP order, with rows from the top
            // and no padding.
            rgb.insert(rgb.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c)});
        }
    }
    return rgb;
}

TEST(StbDecoderTest, ReadsPngTgaAndGif) {
    std::vector<std::uint8_t> png;
    // The last argument is the row stride: three pixels of three bytes.
    ASSERT_TRUE(stbi_write_png_to_func(appendBytes, &png, 3, 2, 3, rgbBytes(reference).data(), 9));
    EXPECT_EQ(decodeToRows(png), reference);

    // Uncompressed true-colour TGA, rows from the top (descriptor bit 5).
    std::vector<std::uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 2, 0, 24, 0x20};
    // TGA stores blue, green, red like BMP, but its rows are not padded to 4 bytes.
    for (const auto& row : reference) {
        for (const std::uint32_t c : row) {
            tga.insert(tga.end(), {static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c >> 16)});
        }
    }
    EXPECT_EQ(decodeToRows(tga), reference);

    // One red pixel: two-colour table, LZW codes clear, 0, end.
    const std::vector<std::uint8_t> gif = {'G', 'I',  'F', '8', '9', 'a', 1, 0,    1,    0, 0x80, 0,
                                           0,   0xFF, 0,   0,   0,   0,   0, 0x2C, 0,    0, 0,    0,
                                           1,   0,    1,   0,   0,   2,   2, 0x44, 0x01, 0, 0x3B};
    // A minimum code size of 2 makes the codes three bits wide, packed from the low end: 0x44,
    // 0x01 holds 4 (clear), 0 (red) and 5 (end).
    EXPECT_EQ(decodeToRows(gif), (Rows{{red}}));
}

TEST(StbDecoderTest, ReadsJpegWithinItsLoss) {
    // A single flat 8 by 8 block at top quality keeps the loss down to rounding, so a tolerance of
    // 3 per channel is enough.
    const Rows flat(8, std::vector<std::uint32_t>(8, 0x3080C0));
    std::vector<std::uint8_t> jpeg;
    ASSERT_TRUE(stbi_write_jpg_to_func(appendBytes, &jpeg, 8, 8, 3, rgbBytes(flat).data(), 100));
    const Rows rows = decodeToRows(jpeg);
    // Stops before the indexing below if decoding failed and returned no rows.
    ASSERT_EQ(rows.size(), 8u);
    for (const int shift : {16, 8, 0}) {
        EXPECT_NEAR(static_cast<int>((rows[3][5] >> shift) & 0xFF),
                    static_cast<int>((0x3080C0 >> shift) & 0xFF), 3);
    }
}

TEST(StbDecoderTest, RefusesOversizedAndTruncatedPictures) {
    std::vector<std::uint8_t> png;
    ASSERT_TRUE(stbi_write_png_to_func(appendBytes, &png, 3, 2, 3, rgbBytes(reference).data(), 9));
    // The width is a big-endian number at offset 16, after the 8-byte signature and the chunk's
    // length and type. 0x4001 is 16385, one above the limit.
    std::vector<std::uint8_t> wide = png;
    wide[16] = 0;
    wide[17] = 0;
    wide[18] = 0x40; // 16385 pixels wide
    wide[19] = 0x01;
    EXPECT_FALSE(decodePicture(wide).ok());
    EXPECT_FALSE(decodePicture(truncated(png, png.size() / 2)).ok());
    std::vector<std::uint8_t> lyingChunk = png; // the chunk after IHDR claims 2 GB
    // The signature and the IHDR chunk take 33 bytes, so this is the top byte of the next chunk's
    // length.
    lyingChunk[33] = 0x7F;
    EXPECT_FALSE(decodePicture(lyingChunk).ok());

    // Readers that pad missing data with zeros must not turn a short file into a picture.
    std::vector<std::uint8_t> tga = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0x40, 24, 0x20};
    // A picture of 16384 by 16384 is within the size limit but needs about 805 million bytes of
    // pixels. Only the missing data can be the reason to refuse it.
    tga.resize(tga.size() + 1000, 0x7F);
    EXPECT_FALSE(decodePicture(tga).ok()) << "uncompressed TGA";
    // Type 10 is the run-length form of the same true-colour picture.
    tga[2] = 10;
    EXPECT_FALSE(decodePicture(tga).ok()) << "run-length TGA";

    std::vector<std::uint8_t> jpeg;
    const Rows flat(16, std::vector<std::uint32_t>(16, 0x3080C0));
    ASSERT_TRUE(stbi_write_jpg_to_func(appendBytes, &jpeg, 16, 16, 3, rgbBytes(flat).data(), 90));
    // The whole file has to decode first, so that the refusal below can be put down to the missing
    // last two bytes, the end marker.
    EXPECT_TRUE(decodePicture(jpeg).ok());
    EXPECT_FALSE(decodePicture(truncated(jpeg, jpeg.size() - 2)).ok()) << "JPEG without its end";

    // A logical screen of 16384 x 16384 around one encoded pixel.
    const std::vector<std::uint8_t> gif = {'G', 'I',  'F', '8', '9', 'a', 0, 0x40, 0,    0x40, 0x80, 0,
                                           0,   0xFF, 0,   0,   0,   0,   0, 0x2C, 0,    0,    0,    0,
                                           1,   0,    1,   0,   0,   2,   2, 0x44, 0x01, 0,    0x3B};
    // Each side is within the limit, so the refusal must come from how little of that screen the
    // data covers.
    EXPECT_FALSE(decodePicture(gif).ok()) << "GIF";
}

} // namespace
} // namespace sylva
