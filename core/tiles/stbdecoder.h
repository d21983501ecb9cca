// PNG, JPEG, TGA and GIF pictures (the first frame of a GIF) decoded by stb_image.
#pragma once

#include "core/tiles/picturedecoder.h"

namespace sylva {

PictureResult decodeWithStb(std::span<const std::uint8_t> bytes);

} // namespace sylva
