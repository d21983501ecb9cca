/*
 * Reads and writes the header of an in-memory bitmap field by field, at fixed little-endian
 * offsets.
 */
#include "core/tiles/dib.h"

#include "core/tiles/littleendian.h"

namespace sylva {

DibHeader readDibHeader(std::span<const std::uint8_t> dib) {
    DibHeader header;
    header.width = static_cast<std::int32_t>(readLe32(dib, 4));
    header.height = static_cast<std::int32_t>(readLe32(dib, 8));
    header.bitCount = readLe16(dib, 14);
    header.compression = readLe32(dib, 16);
    header.coloursUsed = readLe32(dib, 32);
    return header;
}

std::vector<std::uint8_t> makeDib24(std::int32_t width, std::int32_t height) {
    // Rows get no padding to a multiple of four bytes, so 2 x 2 pixels take 12 bytes.
    const std::size_t pixelBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    std::vector<std::uint8_t> dib(dibHeaderSize + pixelBytes, 0);
    writeLe32(dib, 0, dibHeaderSize);
    writeLe32(dib, 4, static_cast<std::uint32_t>(width));
    writeLe32(dib, 8, static_cast<std::uint32_t>(height));
    writeLe16(dib, 12, 1);
    writeLe16(dib, 14, 24);
    // The compression field at offset 16 keeps its zero fill, which means uncompressed.
    writeLe32(dib, 20, static_cast<std::uint32_t>(pixelBytes));
    return dib;
}

} // namespace sylva
