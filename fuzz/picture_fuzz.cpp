// Any bytes handed to the picture decoder either decode to a consistent 24-bit bitmap or fail.
#include "core/tiles/picturedecoder.h"
#include "core/tiles/tilebitmap.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sylva::PictureResult picture = sylva::decodePicture(std::span(data, size));
    if (!picture.ok()) {
        return 0;
    }
    sylva::TileBitmap bitmap;
    if (!bitmap.setDib(std::move(picture.value.dib)) || bitmap.width() != picture.value.width ||
        bitmap.height() != picture.value.height) {
        std::abort();
    }
    return 0;
}
