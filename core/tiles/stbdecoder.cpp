#include "core/tiles/stbdecoder.h"

#include "core/tiles/dib.h"

#include <climits>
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

} // namespace

DecodedPicture decodeWithStb(std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        return decodedFailure("unknown picture format");
    }
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return decodedFailure("unknown picture format");
    }
    if (width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide) {
        return decodedFailure("picture too large");
    }
    const std::unique_ptr<stbi_uc, StbFree> rgb(
        stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 3));
    if (!rgb || width <= 0 || height <= 0 || width > maxPictureSide || height > maxPictureSide) {
        return decodedFailure("corrupt picture data");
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
    return picture;
}

} // namespace sylva
