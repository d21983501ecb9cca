#include "core/tiles/stbdecoder.h"

#include "core/tiles/dib.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <memory>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_GIF
#define STBI_MAX_DIMENSIONS 16384
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace sylva {

namespace {

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::uint32_t readBe32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

bool pngChunksFit(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;
    while (bytes.size() - at >= 12) {
        const std::uint64_t length = readBe32(bytes, at);
        if (length > bytes.size() - at - 12) {
            return false;
        }
        if (std::equal(bytes.begin() + at + 4, bytes.begin() + at + 8, "IEND")) {
            return true;
        }
        at += 12 + length;
    }
    return false;
}

// The picture buffer is allocated from the header before the pixel data is read, and a
// reader that runs out of data pads with zeros. So each format's data must be at least as long
// as the least that can encode that many pixels: shorter data is truncated or lies about the size.
bool dataCanHoldPixels(std::span<const std::uint8_t> bytes, int width, int height) {
    const auto pixels = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    const std::uint64_t size = bytes.size();
    if (startsWith(bytes, {0x89, 'P', 'N', 'G'})) {
        // The image is inflated and checked before the picture is allocated, but chunk
        // buffers are sized from the chunk lengths, which must therefore fit the file.
        return pngChunksFit(bytes);
    }
    if (startsWith(bytes, {0xFF, 0xD8})) {
        // Every 8 x 8 block costs at least one bit; the end-of-image marker must be there.
        constexpr std::uint8_t endOfImage[] = {0xFF, 0xD9};
        const bool ended = std::search(bytes.begin(), bytes.end(), std::begin(endOfImage),
                                       std::end(endOfImage)) != bytes.end();
        return ended && pixels <= size * 8 * 64;
    }
    if (startsWith(bytes, {'G', 'I', 'F'})) {
        // A code of at least 3 bits yields at most 4096 pixels.
        return pixels <= size * 8 / 3 * 4096;
    }
    // TGA: 18-byte header, identification, colour map, then the pixels.
    if (size < 18) {
        return false;
    }
    const std::uint64_t imageType = bytes[2];
    const std::uint64_t colourMapBytes =
        bytes[1] == 0 ? 0 : static_cast<std::uint64_t>(bytes[5] | (bytes[6] << 8)) * ((bytes[7] + 7) / 8);
    const std::uint64_t pixelBytes = (bytes[16] + 7) / 8;
    const std::uint64_t headerBytes = 18 + bytes[0] + colourMapBytes;
    if (size < headerBytes || pixelBytes == 0) {
        return false;
    }
    const std::uint64_t data = size - headerBytes;
    if (imageType >= 9) {
        // A run packet of one header byte and one pixel covers at most 128 pixels.
        return (pixels + 127) / 128 * (1 + pixelBytes) <= data;
    }
    return pixels * pixelBytes <= data;
}

} // namespace

PictureResult decodeWithStb(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return PictureResult::failure(PictureProblem::UnknownFormat);
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return PictureResult::failure(PictureProblem::UnknownFormat);
    }
    if (width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide) {
        return PictureResult::failure(PictureProblem::TooLarge);
    }
    if (!dataCanHoldPixels(bytes, width, height)) {
        return PictureResult::failure(PictureProblem::TruncatedPixels);
    }
    const std::unique_ptr<stbi_uc, StbFree> rgb(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 3));
    if (!rgb || width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide) {
        return PictureResult::failure(PictureProblem::CorruptData);
    }
    Dib24Writer writer(width, height);
    const stbi_uc* source = rgb.get();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, source += 3) {
            writer.set(x, y, source[0], source[1], source[2]);
        }
    }
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.dib = writer.take();
    return {std::move(picture)};
}

} // namespace sylva
