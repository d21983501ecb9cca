#include "gui/view/bitmapimage.h"

#include "core/tiles/tilebitmap.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace sylva {
namespace {

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
    }
}

// A DIB with a two-colour palette (black, white) followed by the given pixel bytes.
std::vector<std::uint8_t> paletteDib(int width, int height, int bitCount, std::vector<std::uint8_t> pixels) {
    std::vector<std::uint8_t> dib;
    putLittleEndian(dib, 40, 4);
    putLittleEndian(dib, static_cast<std::uint32_t>(width), 4);
    putLittleEndian(dib, static_cast<std::uint32_t>(height), 4);
    putLittleEndian(dib, 1, 2);
    putLittleEndian(dib, static_cast<std::uint32_t>(bitCount), 2);
    putLittleEndian(dib, 0, 4);
    putLittleEndian(dib, 0, 4);
    putLittleEndian(dib, 0, 4);
    putLittleEndian(dib, 0, 4);
    putLittleEndian(dib, 2, 4);
    putLittleEndian(dib, 0, 4);
    putLittleEndian(dib, 0x000000, 4);
    putLittleEndian(dib, 0xFFFFFF, 4);
    dib.insert(dib.end(), pixels.begin(), pixels.end());
    return dib;
}

struct PackedCase {
    const char* name;
    int width;
    int height;
    int bitCount;
    std::vector<std::uint8_t> pixels;
    // White pixels of the top row, left to right, or empty when the picture must be refused.
    const char* topRow;
};

class PackedPixelsTest : public ::testing::TestWithParam<PackedCase> {};

TEST_P(PackedPixelsTest, RowsTakeTheBytesTheirBitsNeed) {
    const PackedCase& c = GetParam();
    TileBitmap bitmap;
    ASSERT_TRUE(bitmap.setDib(paletteDib(c.width, c.height, c.bitCount, c.pixels)));
    const QImage image = imageFromBitmap(bitmap);
    if (c.topRow == nullptr) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    ASSERT_EQ(image.size(), QSize(c.width, c.height));
    std::string row;
    for (int x = 0; x < c.width; ++x) {
        row += QColor(image.pixel(x, 0)) == Qt::white ? 'W' : '.';
    }
    EXPECT_EQ(row, c.topRow);
}

INSTANTIATE_TEST_SUITE_P(Cases, PackedPixelsTest,
                         ::testing::Values(
                             // Bottom row first: the second row of bytes is the top of the picture.
                             PackedCase{"FourBits", 3, 2, 4, {0x00, 0x00, 0x10, 0x10}, "W.W"},
                             PackedCase{"OneBit", 9, 2, 1, {0x00, 0x00, 0x80, 0x80}, "W.......W"},
                             // Far fewer bytes than the rows need: no picture rather than reading past them.
                             PackedCase{"FourBitsCutShort", 4000, 4000, 4, {0x11, 0x11}, nullptr},
                             PackedCase{"OneBitCutShort", 64, 2, 1, {0xFF}, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace sylva
