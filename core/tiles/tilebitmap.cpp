/*
 * Loads a picture file into a DIB held in memory and reads, edits, flips and dims its pixels
 * there. load decodes the file and hands the result to setDib, which checks the sizes once and
 * keeps the header and pixel offset that the other methods rely on. Each method that changes the
 * pixels renews the content id, so a holder of an old id can tell that the picture is different.
 */
#include "core/tiles/tilebitmap.h"

#include "core/platform/atomicfile.h"
#include "core/platform/openfailure.h"
#include "core/tiles/picturedecoder.h"

#include <algorithm>
#include <atomic>
#include <string>

namespace sylva {

BitmapStatus TileBitmap::load(const std::filesystem::path& path, PictureInfo& info) {
    std::string bytes;
    if (!readWholeFile(path, bytes))
        return BitmapStatus::failure(BitmapProblem::Unreadable, {}, unreadableFileReason(path));
    PictureResult picture =
        decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!picture.ok())
        return BitmapStatus::failure(BitmapProblem::Undecodable, {},
                                     std::string(pictureProblemText(picture.problem)));
    // Moving the DIB out leaves the width and height in the result intact, so they can still be
    // read below. info is filled in only on success.
    if (!setDib(std::move(picture.value.dib)))
        return BitmapStatus::failure(BitmapProblem::Undecodable, {},
                                     std::string(pictureProblemText(PictureProblem::CorruptData)));
    info.width = picture.value.width;
    info.height = picture.value.height;
    return {};
}

// Members are changed only after every check has passed, so a refused DIB leaves the previous
// picture in place.
bool TileBitmap::setDib(std::vector<std::uint8_t> dib) {
    if (dib.size() < dibHeaderSize) {
        return false;
    }
    const DibHeader header = readDibHeader(dib);
    if (header.width < 0 || header.height < 0) {
        return false;
    }
    std::size_t colours = 0;
    // Only depths up to 8 bits have a colour table here; a count of 0 means the full table, 256
    // entries for 8 bits.
    if (header.bitCount < 9) {
        colours = header.coloursUsed != 0 ? header.coloursUsed : std::size_t{1} << header.bitCount;
    }
    const std::size_t room = dib.size() - dibHeaderSize;
    // Dividing the room avoids overflow from a huge colour count, and passing this keeps
    // pixelOffset within the DIB for the subtraction below.
    if (colours > room / 4) {
        return false;
    }
    const std::size_t pixelOffset = dibHeaderSize + 4 * colours;
    const std::size_t rowBytes = static_cast<std::size_t>(header.width) * (header.bitCount / 8);
    // Counts the whole rows that fit: 12 pixel bytes with 6 per row are enough for a height of 2.
    // The zero test prevents a division by zero.
    if (rowBytes != 0 && (dib.size() - pixelOffset) / rowBytes < static_cast<std::size_t>(header.height)) {
        return false;
    }
    palette_.clear();
    for (std::size_t i = 0; i < colours; ++i) {
        const std::uint8_t* entry = dib.data() + dibHeaderSize + 4 * i;
        // Table entries are stored blue, green, red and an unused byte.
        palette_.push_back(PaletteEntry{entry[2], entry[1], entry[0]});
    }
    dib_ = std::move(dib);
    header_ = header;
    colourCount_ = static_cast<int>(colours);
    pixelOffset_ = pixelOffset;
    renewContentId();
    return true;
}

void TileBitmap::renewContentId() {
    static std::atomic<std::uint64_t> lastId{0};
    // The counter is shared by all bitmaps, so ids also differ between objects; the first is 1.
    // Relaxed order is enough because only uniqueness matters.
    contentId_ = lastId.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::size_t TileBitmap::rowBytes() const {
    return static_cast<std::size_t>(header_.width) * (header_.bitCount / 8);
}

bool TileBitmap::holds24BitPixel(std::int32_t x, std::int32_t y) const {
    return header_.bitCount == 24 && x >= 0 && y >= 0 && x < header_.width && y < header_.height;
}

// The colour has blue in the low byte and red in bits 16 to 23, as rgbToHsv expects. y counts
// stored rows, and 0 is returned outside the picture, the same as for black.
std::uint32_t TileBitmap::pixelAt(std::int32_t x, std::int32_t y) const {
    if (!holds24BitPixel(x, y)) {
        return 0;
    }
    const std::uint8_t* pixel =
        dib_.data() + pixelOffset_ +
        (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * header_.width) * 3;
    return pixel[0] | (pixel[1] << 8) | (static_cast<std::uint32_t>(pixel[2]) << 16);
}

void TileBitmap::setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour) {
    if (!holds24BitPixel(x, y)) {
        return;
    }
    std::uint8_t* pixel = dib_.data() + pixelOffset_ +
                          (static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * header_.width) * 3;
    pixel[0] = static_cast<std::uint8_t>(colour);
    pixel[1] = static_cast<std::uint8_t>(colour >> 8);
    pixel[2] = static_cast<std::uint8_t>(colour >> 16);
    renewContentId();
}

void TileBitmap::flipVertical() {
    const std::size_t bytes = rowBytes();
    // rowBytes is 0 for depths below 8 bits, so those pictures stay as they are.
    if (!isLoaded() || bytes == 0 || header_.height == 0) {
        return;
    }
    std::uint8_t* rows = dib_.data() + pixelOffset_;
    // Going only halfway matters, since a full pass would swap every row back. With 5 rows, 0 and
    // 4 then 1 and 3 are swapped, and row 2 stays.
    for (std::int32_t i = 0; i < header_.height / 2; ++i) {
        std::swap_ranges(rows + i * bytes, rows + (i + 1) * bytes, rows + (header_.height - 1 - i) * bytes);
    }
    renewContentId();
}

void TileBitmap::darken() {
    if (header_.bitCount != 24) {
        return;
    }
    const std::size_t bytes = rowBytes() * static_cast<std::size_t>(header_.height);
    for (std::uint8_t& channel : std::span(dib_).subspan(pixelOffset_, bytes)) {
        // Two thirds, rounded down: 200 becomes 133. Calling this again dims further.
        channel = static_cast<std::uint8_t>(channel * 0.6666666666666666);
    }
    renewContentId();
}

// Channels are divided by 256, so 255 gives 0.99609375 and results stay below 1. A hue of -1 marks
// black and greys, which have none.
Hsv TileBitmap::rgbToHsv(std::uint32_t colour) {
    const float r = static_cast<float>((colour >> 16) & 0xFF) / 256.0f;
    const float g = static_cast<float>((colour >> 8) & 0xFF) / 256.0f;
    const float b = static_cast<float>(colour & 0xFF) / 256.0f;
    const float max = std::max({r, g, b});
    const float min = std::min({r, g, b});
    Hsv hsv;
    hsv.v = max;
    if (max == 0.0f) {
        hsv.h = -1.0f;
        hsv.s = 0.0f;
        return hsv;
    }
    hsv.s = (max - min) / max;
    if (hsv.s == 0.0f) {
        hsv.h = -1.0f;
        return hsv;
    }
    const float d = max - min;
    float h = 0.0f;
    if (max == r) {
        h = (g - b) / d;
    } else if (max == g) {
        h = (b - r) / d + 2.0f;
    } else {
        h = (r - g) / d + 4.0f;
    }
    hsv.h = h * 0.16666667f;
    // Hues between magenta and red come out negative: 0xFF00FF gives -1 / 6, which wraps to about
    // 0.833.
    if (hsv.h < 0.0f) {
        hsv.h += 1.0f;
    }
    return hsv;
}

BitmapStatus loadTileBitmap(TileBitmap& bitmap, const std::filesystem::path& path, bool flipBitmap,
                            PictureInfo& info) {
    BitmapStatus loaded = bitmap.load(path, info);
    // After a failed load the bitmap may still hold an earlier picture, which must not be flipped.
    if (loaded && flipBitmap) {
        bitmap.flipVertical();
    }
    return loaded;
}

} // namespace sylva
