// Turns a picture file's bytes into a 24-bit DIB in memory: BMP in all its variants
// (including DXT-compressed ones) by our own reader, PNG, JPEG, TGA and GIF through stb_image.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sylva {

struct DecodedPicture {
    std::vector<std::uint8_t> dib; // 24-bit DIB, see core/tiles/dib.h
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::string problem; // empty on success, else the first problem met

    bool ok() const { return problem.empty(); }
};

DecodedPicture decodedFailure(std::string problem);

DecodedPicture decodePicture(std::span<const std::uint8_t> bytes);

} // namespace sylva
