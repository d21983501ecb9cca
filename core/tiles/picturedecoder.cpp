/*
 * Picks the decoder for a picture file from its first two bytes and puts decoding problems into
 * words. A file that starts with "BM" is committed to the BMP decoder, with no second try through
 * stb_image if that fails.
 */
#include "core/tiles/picturedecoder.h"

#include "core/tiles/bmpdecoder.h"
#include "core/tiles/stbdecoder.h"

namespace sylva {

// The views point at string literals, so they stay valid for the whole run and callers need not
// copy them.
std::string_view pictureProblemText(PictureProblem problem) {
    switch (problem) {
    case PictureProblem::None:
        return {};
    case PictureProblem::TruncatedHeader:
        return "truncated header";
    case PictureProblem::NoPixels:
        return "picture without pixels";
    case PictureProblem::TooLarge:
        return "picture too large";
    case PictureProblem::UnsupportedBitCount:
        return "unsupported bit count";
    case PictureProblem::UnsupportedCompression:
        return "unsupported compression";
    case PictureProblem::TopDownRunLength:
        return "run-length picture stored top-down";
    case PictureProblem::TruncatedMasks:
        return "truncated colour masks";
    case PictureProblem::PaletteBeyondFile:
        return "palette longer than the file";
    case PictureProblem::PixelsOutsideFile:
        return "pixel data outside the file";
    case PictureProblem::TruncatedPixels:
        return "truncated pixel data";
    case PictureProblem::RunOutsidePicture:
        return "run outside the picture";
    case PictureProblem::UnknownFormat:
        return "unknown picture format";
    case PictureProblem::CorruptData:
        return "corrupt picture data";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

PictureResult decodePicture(std::span<const std::uint8_t> bytes) {
    // The size is tested first so that empty and one-byte input is never indexed; it goes on to
    // decodeWithStb.
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        return decodeBmp(bytes);
    }
    return decodeWithStb(bytes);
}

} // namespace sylva
