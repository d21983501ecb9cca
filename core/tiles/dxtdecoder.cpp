/*
 * Expands block-compressed texture data into the 24-bit picture behind a Dib24Writer. decodeDxt
 * walks the blocks in storage order, decodeDxtBlock turns each into 16 colours through a
 * four-entry palette, and the writer places them. dxtLevelBytes and decodeDxt round the size up to
 * whole blocks in the same way, so the bytes asked for match the bytes read.
 */
#include "core/tiles/dxtdecoder.h"

#include "core/tiles/littleendian.h"

namespace sylva {

namespace {

// The end colours are 5:6:5; widening by repeating the top bits maps full scale to 255.
Rgb fromRgb565(std::uint16_t packed) {
    const int red = (packed >> 11) & 0x1F;
    const int green = (packed >> 5) & 0x3F;
    const int blue = packed & 0x1F;
    // Full red 31 becomes 248 | 7 = 255, and 16 becomes 128 | 4 = 132.
    return {static_cast<std::uint8_t>((red << 3) | (red >> 2)),
            static_cast<std::uint8_t>((green << 2) | (green >> 4)),
            static_cast<std::uint8_t>((blue << 3) | (blue >> 2))};
}

std::uint8_t mix(int weightA, std::uint8_t a, int weightB, std::uint8_t b) {
    // The division rounds down: weights 2 and 1 over 255 and 0 give 170.
    return static_cast<std::uint8_t>((weightA * a + weightB * b) / (weightA + weightB));
}

Rgb mix(int weightA, const Rgb& a, int weightB, const Rgb& b) {
    return {mix(weightA, a.red, weightB, b.red), mix(weightA, a.green, weightB, b.green),
            mix(weightA, a.blue, weightB, b.blue)};
}

} // namespace

std::size_t dxtBlockBytes(DxtFormat format) {
    return format == DxtFormat::Dxt1 ? 8 : 16;
}

std::size_t dxtLevelBytes(DxtFormat format, std::int32_t width, std::int32_t height) {
    // A partly covered block is stored whole, so 5 x 5 texels take 2 x 2 blocks, 32 bytes in DXT1.
    const std::size_t blocksWide = (static_cast<std::size_t>(width) + 3) / 4;
    const std::size_t blocksHigh = (static_cast<std::size_t>(height) + 3) / 4;
    return blocksWide * blocksHigh * dxtBlockBytes(format);
}

std::array<Rgb, 16> decodeDxtBlock(DxtFormat format, std::span<const std::uint8_t> block) {
    // DXT3 and DXT5 put 8 bytes of alpha before the colour part.
    const std::span<const std::uint8_t> colour = format == DxtFormat::Dxt1 ? block : block.subspan(8);
    const std::uint16_t packed0 = readLe16(colour, 0);
    const std::uint16_t packed1 = readLe16(colour, 2);
    const std::uint32_t indices = readLe32(colour, 4);
    std::array<Rgb, 4> palette;
    palette[0] = fromRgb565(packed0);
    palette[1] = fromRgb565(packed1);
    // Only DXT1 knows the three-colour mode, whose fourth entry is transparent (black here).
    if (format != DxtFormat::Dxt1 || packed0 > packed1) {
        palette[2] = mix(2, palette[0], 1, palette[1]);
        palette[3] = mix(1, palette[0], 2, palette[1]);
    } else {
        // Equal end colours also come here, because the test above is strict.
        palette[2] = mix(1, palette[0], 1, palette[1]);
        palette[3] = Rgb{};
    }
    std::array<Rgb, 16> texels;
    for (int i = 0; i < 16; ++i) {
        // Two index bits per texel, lowest first: texel 5, column 1 of row 1, uses bits 10 and 11.
        texels[i] = palette[(indices >> (2 * i)) & 3];
    }
    return texels;
}

void decodeDxt(DxtFormat format, std::span<const std::uint8_t> data, Dib24Writer& picture) {
    const std::size_t blockBytes = dxtBlockBytes(format);
    const std::int32_t blocksWide = (picture.width() + 3) / 4;
    const std::int32_t blocksHigh = (picture.height() + 3) / 4;
    std::size_t at = 0;
    for (std::int32_t by = 0; by < blocksHigh; ++by) {
        for (std::int32_t bx = 0; bx < blocksWide; ++bx, at += blockBytes) {
            const std::array<Rgb, 16> texels = decodeDxtBlock(format, data.subspan(at, blockBytes));
            for (int i = 0; i < 16; ++i) {
                const std::int32_t x = bx * 4 + i % 4;
                const std::int32_t y = by * 4 + i / 4;
                // Edge blocks can reach past the picture: with a width of 5, columns 5 to 7 are
                // dropped. Without this test, set would write into another row or outside the
                // buffer.
                if (x < picture.width() && y < picture.height()) {
                    picture.set(x, y, texels[i].red, texels[i].green, texels[i].blue);
                }
            }
        }
    }
}

} // namespace sylva
