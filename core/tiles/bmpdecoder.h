// Windows BMP files of every common variant: 1, 4 and 8 bit with a palette, RLE4 and RLE8,
// 16 and 32 bit with default or bit-field masks (alpha read past), 24 bit, top-down and
// bottom-up, old 12-byte headers, and the DXT1/3/5 bitmaps that carry the FourCC in the
// compression field (first mip level only).
#pragma once

#include "core/tiles/picturedecoder.h"

namespace sylva {

PictureResult decodeBmp(std::span<const std::uint8_t> file);

} // namespace sylva
