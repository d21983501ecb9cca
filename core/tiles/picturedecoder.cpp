#include "core/tiles/picturedecoder.h"

#include "core/tiles/bmpdecoder.h"
#include "core/tiles/stbdecoder.h"

namespace sylva {

DecodedPicture decodedFailure(std::string problem) {
    DecodedPicture picture;
    picture.problem = std::move(problem);
    return picture;
}

DecodedPicture decodePicture(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return decodeBmp(bytes);
    }
    return decodeWithStb(bytes);
}

} // namespace sylva
