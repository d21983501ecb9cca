// Test pictures built from bytes: a small BMP writer that can produce every header variant,
// palette and compression, including headers that lie.
#pragma once

#include "core/tiles/dxtdecoder.h"
#include "core/tiles/tilebitmap.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sylva::test {

// Turns a description into the bytes of a BMP file, and converts between rows of colours and
// 24-bit pictures. The description's values are written without being checked against each other,
// so a test can claim sizes or offsets that its data does not match. Pixel bytes are copied as
// given, so the caller supplies any row padding and the storage order. The row helpers work in the
// opposite direction too: a picture built from rows can be read back as rows and compared.
struct BmpSpec {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
    std::uint32_t headerSize = 40;
    std::vector<std::uint32_t> masks;         // inside a header of 52 bytes or more, else after it
    std::vector<std::uint8_t> palette;        // raw entries
    std::vector<std::uint8_t> pixels;         // raw pixel data
    std::optional<std::uint32_t> pixelOffset; // default: right after the palette
};

// Stores the low 16 bits with the low byte first, so 0x1234 becomes 34 12. The vector must already
// reach past at + 1, since nothing here grows it.
inline void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    put16(out, at, value & 0xFFFF);
    put16(out, at + 2, value >> 16);
}

inline std::vector<std::uint8_t> encodeBmp(const BmpSpec& spec) {
    // A header size other than 12 must be at least 36, because the colour count written below ends
    // at byte 49 of the file.
    std::vector<std::uint8_t> out(14 + spec.headerSize, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 14, spec.headerSize);
    if (spec.headerSize == 12) {
        // The 12-byte header has only 16-bit sizes, so larger values lose their upper bits;
        // compression and coloursUsed are not written at all.
        put16(out, 18, static_cast<std::uint32_t>(spec.width));
        put16(out, 20, static_cast<std::uint32_t>(spec.height));
        put16(out, 22, 1);
        put16(out, 24, spec.bitCount);
    } else {
        put32(out, 18, static_cast<std::uint32_t>(spec.width));
        put32(out, 22, static_cast<std::uint32_t>(spec.height));
        put16(out, 26, 1);
        put16(out, 28, spec.bitCount);
        put32(out, 30, spec.compression);
        put32(out, 46, spec.coloursUsed);
    }
    for (std::size_t i = 0; i < spec.masks.size(); ++i) {
        // With a 52-byte header the first three masks fit inside (44, 48 and 52), while a fourth
        // would need 56 and is appended; with 40 bytes all are appended.
        if (spec.headerSize >= 40 + 4 * (i + 1)) {
            put32(out, 54 + 4 * i, spec.masks[i]);
        } else {
            out.resize(out.size() + 4);
            put32(out, out.size() - 4, spec.masks[i]);
        }
    }
    out.insert(out.end(), spec.palette.begin(), spec.palette.end());
    // Taken before the pixels are added, so the size so far is where they begin: a 40-byte header
    // and 8 palette bytes give 14 + 40 + 8 = 62.
    put32(out, 10, spec.pixelOffset.value_or(static_cast<std::uint32_t>(out.size())));
    out.insert(out.end(), spec.pixels.begin(), spec.pixels.end());
    // The file size must be written last, once the pixels are in.
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    return out;
}

// The picture as shown, rows from the top, each pixel 0xRRGGBB.
using Rows = std::vector<std::vector<std::uint32_t>>;

inline Rows shownRows(const TileBitmap& bitmap) {
    Rows rows(bitmap.height(), std::vector<std::uint32_t>(bitmap.width()));
    for (std::int32_t y = 0; y < bitmap.height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            // pixelAt counts rows from the bottom, so at height 3 the top row y = 0 reads row 2.
            rows[y][x] = bitmap.pixelAt(x, bitmap.height() - 1 - y);
        }
    }
    return rows;
}

// A 24-bit DIB from rows as shown.
inline std::vector<std::uint8_t> dibOf(const Rows& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // The first row sets the width for all, so no later row may be shorter; without rows the width
    // is 0.
    const auto width = static_cast<std::int32_t>(rows.empty() ? 0 : rows[0].size());
    Dib24Writer writer(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::uint32_t c = rows[y][x];
            // The casts keep the low byte of each shift, so 0x123456 gives 0x12, 0x34 and 0x56.
            // Here y is passed on unflipped.
            writer.set(x, y, static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                       static_cast<std::uint8_t>(c));
        }
    }
    return writer.take();
}

inline TileBitmap bitmapOf(const Rows& rows) {
    TileBitmap bitmap;
    bitmap.setDib(dibOf(rows));
    return bitmap;
}

} // namespace sylva::test
