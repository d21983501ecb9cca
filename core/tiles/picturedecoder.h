// Turns a picture file's bytes into a 24-bit DIB in memory: BMP in all its variants
// (including DXT-compressed ones) by our own reader, PNG, JPEG, TGA and GIF through stb_image.
#pragma once

#include "core/platform/result.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace sylva {

struct DecodedPicture {
    std::vector<std::uint8_t> dib; // 24-bit DIB, see core/tiles/dib.h
    std::int32_t width = 0;
    std::int32_t height = 0;
};

enum class PictureProblem {
    None,
    TruncatedHeader,
    NoPixels,
    TooLarge,
    UnsupportedBitCount,
    UnsupportedCompression,
    TopDownRunLength,
    TruncatedMasks,
    PaletteBeyondFile,
    PixelsOutsideFile,
    TruncatedPixels,
    RunOutsidePicture,
    UnknownFormat,
    CorruptData,
};

using PictureResult = Result<DecodedPicture, PictureProblem>;

// Why a picture could not be read, in a few words ("truncated pixel data"); empty for None.
std::string_view pictureProblemText(PictureProblem problem);

PictureResult decodePicture(std::span<const std::uint8_t> bytes);

} // namespace sylva
