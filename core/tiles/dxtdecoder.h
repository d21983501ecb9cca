// The block-compressed pixel formats of simulator textures: DXT1, DXT3 and DXT5. Alpha is read
// past, since every picture becomes 24-bit; only the colour of each texel is kept.
#pragma once

#include "core/tiles/dib.h"

#include <array>
#include <cstdint>
#include <span>

namespace sylva {

enum class DxtFormat { Dxt1, Dxt3, Dxt5 };

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Rgb&, const Rgb&) = default;
};

std::size_t dxtBlockBytes(DxtFormat format);

// Bytes of the first mip level of a picture of the given size (blocks of 4 x 4 texels).
std::size_t dxtLevelBytes(DxtFormat format, std::int32_t width, std::int32_t height);

// The 16 texels of one block, row by row from the top. `block` holds dxtBlockBytes bytes.
std::array<Rgb, 16> decodeDxtBlock(DxtFormat format, std::span<const std::uint8_t> block);

// Decodes the first mip level, blocks in rows from the top of the picture, into `picture`;
// `data` holds at least dxtLevelBytes bytes.
void decodeDxt(DxtFormat format, std::span<const std::uint8_t> data, Dib24Writer& picture);

} // namespace sylva
