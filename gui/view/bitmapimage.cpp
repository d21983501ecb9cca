// Turning DIB pixels (bottom row first, tightly packed) into a QImage.
#include "gui/view/bitmapimage.h"

namespace sylva {

namespace {

// An index past the end of a short palette gives black instead of a read outside it.
QRgb paletteColour(const TileBitmap& bitmap, int index) {
    const auto& palette = bitmap.palette();
    if (index < 0 || static_cast<std::size_t>(index) >= palette.size()) {
        return qRgb(0, 0, 0);
    }
    const PaletteEntry& e = palette[static_cast<std::size_t>(index)];
    return qRgb(e.red, e.green, e.blue);
}

// `row` is the start of a packed row and x must lie within the width. Colours of 24 and 32 bits
// are stored blue first; the fourth byte of a 32-bit pixel is ignored.
QRgb pixelOf(const TileBitmap& bitmap, const std::uint8_t* row, int x) {
    switch (bitmap.bitCount()) {
    case 32:
        return qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    case 24:
        return qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    case 16: {
        // Low byte first, five bits a colour, top bit unused. Scaling by 255 / 31 takes 31 to 255
        // and 16 to 131.
        const int v = row[x * 2] | (row[x * 2 + 1] << 8);
        return qRgb(((v >> 10) & 31) * 255 / 31, ((v >> 5) & 31) * 255 / 31, (v & 31) * 255 / 31);
    }
    case 8:
        return paletteColour(bitmap, row[x]);
    case 4:
        // The left pixel of a pair is in the high four bits: byte 0xA3 gives index 10, then 3.
        return paletteColour(bitmap, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
    default:
        // The leftmost pixel is the top bit: x = 10 reads byte 1 shifted right by 5. Only 1-bit
        // pictures get here, as isShowable() turns other counts away.
        return paletteColour(bitmap, (row[x / 8] >> (7 - x % 8)) & 1);
    }
}

// Pictures of fewer than 8 bits per pixel pack several pixels into a byte, so a row takes the
// bytes its bits need rounded up.
std::size_t packedRowBytes(const TileBitmap& bitmap) {
    // A 1-bit row 10 pixels wide takes (10 + 7) / 8 = 2 bytes.
    return (static_cast<std::size_t>(bitmap.width()) * bitmap.bitCount() + 7) / 8;
}

bool isShowable(std::uint16_t bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

} // namespace

QImage imageFromBitmap(const TileBitmap& bitmap) {
    if (!bitmap.isLoaded() || bitmap.width() <= 0 || bitmap.height() <= 0 || !isShowable(bitmap.bitCount())) {
        return {};
    }
    const int width = bitmap.width();
    const int height = bitmap.height();
    const std::size_t rowBytes = packedRowBytes(bitmap);
    const auto pixels = bitmap.pixels();
    // Checked once here, so the row pointers below stay inside the pixel data.
    if (pixels.size() < rowBytes * static_cast<std::size_t>(height)) {
        return {};
    }
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Output row 0 reads the last stored row, height - 1, which turns the picture top first.
        const std::uint8_t* row = pixels.data() + rowBytes * static_cast<std::size_t>(height - 1 - y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The same formula as in pixelOf(), without its switch for each pixel; the two must stay
        // alike.
        if (bitmap.bitCount() == 24) {
            for (int x = 0; x < width; ++x) {
                out[x] = qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            }
        } else {
            for (int x = 0; x < width; ++x) {
                out[x] = pixelOf(bitmap, row, x);
            }
        }
    }
    return image;
}

} // namespace sylva
