/*
 * Decodes a BMP file held in memory into a 24-bit picture. The header is read and its format
 * checked first; then the masks, the colour table and the pixel offset are located, each tested
 * against the file size. Only after that does BmpReader get its palette and masks and decode the
 * pixels by one of three paths: plain rows, run-length codes or DXT blocks. The order matters,
 * because the inner loops index rows and convert sizes without further tests and rely on the
 * earlier checks. A failed check ends the decoding with its own PictureProblem.
 */
#include "core/tiles/bmpdecoder.h"

#include "core/tiles/dib.h"
#include "core/tiles/dxtdecoder.h"
#include "core/tiles/littleendian.h"

#include <bit>
#include <cstdlib>
#include <optional>

namespace sylva {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::size_t coreHeaderSize = 12;

// The underlying type is fixed to match the 32-bit header field, so values read from a file
// compare directly, and an unlisted one reaches the default branch of checkFormat.
enum Compression : std::uint32_t {
    uncompressed = 0,
    rle8 = 1,
    rle4 = 2,
    bitFields = 3,
    alphaBitFields = 6,
    fourCcDxt1 = 0x31545844, // "DXT1"
    // The FourCC codes are read as little-endian numbers, so the first letter, 'D' or 0x44, is the
    // lowest byte.
    fourCcDxt3 = 0x33545844,
    fourCcDxt5 = 0x35545844,
};

// The defaults matter for the 12-byte header, which sets neither compression nor coloursUsed: it
// counts as uncompressed with a full palette. The sides are 64 bits wide so that even the most
// negative 32-bit height has an absolute value.
struct BmpHeader {
    std::size_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: rows stored from the top
    std::uint16_t bitCount = 0;
    std::uint32_t compression = uncompressed;
    std::uint32_t coloursUsed = 0;
};

// One colour channel of a packed pixel: where it sits and how many bits it spans.
class Channel {
  public:
    // An empty mask is handled apart because countr_zero gives 32 for it, and shifting a 32-bit
    // value by 32 is undefined. Mask 0x03E0 gives shift 5 and 5 bits.
    explicit Channel(std::uint32_t mask = 0)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)),
          bits_(mask == 0 ? 0 : std::bit_width(mask >> shift_)) {}

    std::uint8_t value(std::uint32_t pixel) const {
        if (bits_ == 0) {
            return 0;
        }
        const std::uint64_t raw = (pixel & mask_) >> shift_;
        // Wide channels keep their top eight bits: a 10-bit 1023 is shifted by 2 and gives 255.
        if (bits_ >= 8) {
            return static_cast<std::uint8_t>(raw >> (bits_ - 8));
        }
        // Narrow channels are scaled with rounding so that the largest value becomes 255. In 5
        // bits, 31 gives 255, and 16 gives (4080 + 15) / 31 = 132.
        const std::uint64_t full = (std::uint64_t{1} << bits_) - 1;
        return static_cast<std::uint8_t>((raw * 255 + full / 2) / full);
    }

  private:
    std::uint32_t mask_;
    int shift_;
    int bits_;
};

struct Masks {
    Channel red, green, blue;
};

std::optional<BmpHeader> readHeader(std::span<const std::uint8_t> file) {
    // Four bytes past the file header are needed to read the header's own size, which decides the
    // layout of the rest.
    if (file.size() < fileHeaderSize + 4) {
        return std::nullopt;
    }
    BmpHeader header;
    header.headerSize = readLe32(file, fileHeaderSize);
    if (header.headerSize == coreHeaderSize) {
        if (file.size() < fileHeaderSize + coreHeaderSize) {
            return std::nullopt;
        }
        // The 12-byte header stores both sides as unsigned 16-bit numbers, so such a picture is
        // never top-down.
        header.width = readLe16(file, 18);
        header.height = readLe16(file, 20);
        header.bitCount = readLe16(file, 24);
        return header;
    }
    // Anything from the 16-byte OS/2 header to the 124-byte fifth version; fields beyond a
    // short header count as 0.
    if (header.headerSize < 16 || header.headerSize > file.size() - fileHeaderSize) {
        return std::nullopt;
    }
    const auto field = [&](std::size_t offset) -> std::uint32_t {
        return offset + 4 <= header.headerSize ? readLe32(file, fileHeaderSize + offset) : 0;
    };
    // The cast to a signed type keeps a negative height negative, which marks rows stored from the
    // top.
    header.width = static_cast<std::int32_t>(field(4));
    header.height = static_cast<std::int32_t>(field(8));
    header.bitCount = readLe16(file, fileHeaderSize + 14);
    header.compression = field(16);
    header.coloursUsed = field(32);
    return header;
}

std::optional<DxtFormat> dxtFormat(std::uint32_t compression) {
    switch (compression) {
    case fourCcDxt1:
        return DxtFormat::Dxt1;
    case fourCcDxt3:
        return DxtFormat::Dxt3;
    case fourCcDxt5:
        return DxtFormat::Dxt5;
    default:
        return std::nullopt;
    }
}

// The colour masks of a 16 or 32-bit picture. Masks stand in the header from its 52-byte
// version on, else right after a 40-byte header.
std::optional<Masks> readMasks(std::span<const std::uint8_t> file, const BmpHeader& header) {
    if (header.compression == uncompressed) {
        if (header.bitCount == 16) {
            return Masks{Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
        }
        return Masks{Channel(0xFF0000), Channel(0xFF00), Channel(0xFF)};
    }
    // One position serves both layouts: the masks start 40 bytes into the header, which is also
    // where a 40-byte header ends.
    const std::size_t at = fileHeaderSize + 40;
    if (header.headerSize < 40 || at + 12 > file.size()) {
        return std::nullopt;
    }
    return Masks{Channel(readLe32(file, at)), Channel(readLe32(file, at + 4)),
                 Channel(readLe32(file, at + 8))};
}

// Counts only masks that lie outside the header, so that the colour table and the fallback pixel
// offset start after them. Longer headers already include theirs in headerSize.
std::size_t masksAfterHeader(const BmpHeader& header) {
    if (header.headerSize != 40) {
        return 0;
    }
    if (header.compression == bitFields) {
        return 12;
    }
    return header.compression == alphaBitFields ? 16 : 0;
}

std::uint64_t rowStride(const BmpHeader& header) {
    // Rows are padded to whole 32-bit words: 3 pixels of 24 bits are 72 bits, and (72 + 31) / 32 *
    // 4 gives 12 bytes, 9 of them pixels. The product is formed in 64 bits.
    return (static_cast<std::uint64_t>(header.width) * header.bitCount + 31) / 32 * 4;
}

// Uncompressed and block-compressed pixels have a known size, checked before the picture is
// allocated. Run-length data can only be checked while it is decoded.
bool pixelDataComplete(const BmpHeader& header, std::size_t available) {
    const auto width = static_cast<std::int32_t>(header.width);
    const auto height = static_cast<std::int32_t>(std::abs(header.height));
    if (const std::optional<DxtFormat> format = dxtFormat(header.compression)) {
        return available >= dxtLevelBytes(*format, width, height);
    }
    if (header.compression == rle8 || header.compression == rle4) {
        return true;
    }
    // Dividing instead of multiplying cannot overflow, and the stride is not zero because
    // checkFormat has refused a zero width or bit count. With a stride of 12 and 2 rows, 23 bytes
    // give 23 / 12 = 1 and are refused.
    return available / rowStride(header) >= static_cast<std::uint64_t>(height);
}

// Holds the state of one decoding. The palette and masks must be filled before decode is called,
// and the file bytes must outlive the reader, which keeps only a span of them.
class BmpReader {
  public:
    BmpReader(std::span<const std::uint8_t> file, const BmpHeader& header)
        : file_(file), header_(header), width_(static_cast<std::int32_t>(header.width)),
          height_(static_cast<std::int32_t>(std::abs(header.height))) {}

    // The offset must not exceed the file size, as subspan requires; decodeBmp checks this.
    PictureProblem decode(std::size_t pixelOffset) {
        const std::span<const std::uint8_t> data = file_.subspan(pixelOffset);
        if (header_.compression == rle8 || header_.compression == rle4) {
            return decodeRle(data);
        }
        picture_.emplace(width_, height_);
        if (const std::optional<DxtFormat> format = dxtFormat(header_.compression)) {
            decodeDxt(*format, data, *picture_);
            return {};
        }
        return decodeRows(data);
    }

    std::vector<Rgb> palette;
    Masks masks;

    // The decoded picture, once decode has succeeded.
    Dib24Writer& picture() { return *picture_; }

  private:
    void setIndexed(std::int32_t x, std::int32_t yFromTop, std::uint32_t index) {
        // Without a picture this does nothing, which lets decodeRle use the same walk first as a
        // check and then to draw.
        if (!picture_) {
            return;
        }
        // An index beyond the palette takes a default Rgb instead of reading past the table, as a
        // file may declare fewer colours than its bit count can address.
        const Rgb colour = index < palette.size() ? palette[index] : Rgb{};
        picture_->set(x, yFromTop, colour.red, colour.green, colour.blue);
    }

    // Turns the order of storage into rows counted from the top. In a bottom-up picture of height
    // 10, stored row 0 becomes row 9.
    std::int32_t rowFromTop(std::int64_t storedRow) const {
        return static_cast<std::int32_t>(header_.height < 0 ? storedRow : height_ - 1 - storedRow);
    }

    PictureProblem decodeRows(std::span<const std::uint8_t> data) {
        const std::uint64_t stride = rowStride(header_);
        for (std::int32_t stored = 0; stored < height_; ++stored) {
            // The row lies within the data because pixelDataComplete has counted full strides for
            // the whole height.
            const std::span<const std::uint8_t> row = data.subspan(stored * stride, stride);
            const std::int32_t y = rowFromTop(stored);
            for (std::int32_t x = 0; x < width_; ++x) {
                decodePixel(row, x, y);
            }
        }
        return {};
    }

    void decodePixel(std::span<const std::uint8_t> row, std::int32_t x, std::int32_t y) {
        switch (header_.bitCount) {
        case 1:
            // The leftmost pixel sits in the highest bit: a byte of 0xA0 starts with the indexes
            // 1, 0, 1.
            setIndexed(x, y, (row[x / 8] >> (7 - x % 8)) & 1);
            break;
        case 4:
            // The left pixel of each pair is in the high half of the byte.
            setIndexed(x, y, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF);
            break;
        case 8:
            setIndexed(x, y, row[x]);
            break;
        case 16:
            setPacked(x, y, readLe16(row, 2 * static_cast<std::size_t>(x)));
            break;
        case 24:
            // The file stores blue, green, red, while set takes red first.
            picture_->set(x, y, row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            break;
        // Only 32 bits arrive here, as checkFormat lets no other remaining bit count through.
        default:
            setPacked(x, y, readLe32(row, 4 * static_cast<std::size_t>(x)));
            break;
        }
    }

    void setPacked(std::int32_t x, std::int32_t y, std::uint32_t pixel) {
        picture_->set(x, y, masks.red.value(pixel), masks.green.value(pixel), masks.blue.value(pixel));
    }

    // A few bytes of run-length data can claim a picture of any size, so the whole stream is
    // checked before the picture is filled.
    PictureProblem decodeRle(std::span<const std::uint8_t> data) {
        if (PictureProblem problem = walkRle(data); problem != PictureProblem::None) {
            return problem;
        }
        picture_.emplace(width_, height_);
        // The second walk reads the same bytes with the same limits, so it succeeds as the first
        // did, this time with a picture to draw into.
        return walkRle(data);
    }

    // Run-length data runs bottom-up; a run or a jump that leaves the picture, or data that
    // ends before the end-of-picture code, is refused.
    PictureProblem walkRle(std::span<const std::uint8_t> data) {
        const bool nibbles = header_.compression == rle4;
        const std::int64_t width = width_;
        const std::int64_t height = height_;
        std::int64_t x = 0;
        std::int64_t y = 0;
        std::size_t at = 0;
        // In RLE4 the two halves of a byte alternate, high half first: a run of 3 with code 0x12
        // gives the indexes 1, 2, 1.
        const auto indexAt = [&](std::uint8_t byte, std::int64_t i) -> std::uint32_t {
            return nibbles ? (i % 2 == 0 ? byte >> 4 : byte & 0xF) : byte;
        };
        while (true) {
            // The subtraction cannot wrap, because every advance of the position is preceded by a
            // test that enough bytes remain.
            if (data.size() - at < 2) {
                return PictureProblem::TruncatedPixels;
            }
            const std::uint8_t count = data[at];
            const std::uint8_t code = data[at + 1];
            at += 2;
            if (count > 0) {
                // The whole run is tested before any pixel is set. A run may end exactly at the
                // right edge, but it does not wrap into the next row.
                if (y >= height || x + count > width) {
                    return PictureProblem::RunOutsidePicture;
                }
                for (std::int64_t i = 0; i < count; ++i, ++x) {
                    setIndexed(static_cast<std::int32_t>(x), rowFromTop(y), indexAt(code, i));
                }
            } else if (code == 0) {
                // Ending a line only moves the position. After the last row, y equals the height,
                // which is accepted until another run tries to draw there.
                x = 0;
                ++y;
            } else if (code == 1) {
                return {};
            } else if (code == 2) {
                if (data.size() - at < 2) {
                    return PictureProblem::TruncatedPixels;
                }
                x += data[at];
                y += data[at + 1];
                at += 2;
                // A jump may land on the right or upper edge itself; drawing from there is refused
                // by the tests on runs.
                if (x > width || y > height) {
                    return PictureProblem::RunOutsidePicture;
                }
            } else {
                // Literal pixels are padded to an even number of bytes: 5 pixels in RLE4 take 3
                // bytes and occupy 4. Skipping the padding would leave every later code misread.
                const std::size_t bytes = nibbles ? (code + 1) / 2 : code;
                const std::size_t padded = bytes + bytes % 2;
                if (data.size() - at < padded) {
                    return PictureProblem::TruncatedPixels;
                }
                if (y >= height || x + code > width) {
                    return PictureProblem::RunOutsidePicture;
                }
                for (std::int64_t i = 0; i < code; ++i, ++x) {
                    const std::uint8_t byte = data[at + (nibbles ? i / 2 : i)];
                    setIndexed(static_cast<std::int32_t>(x), rowFromTop(y), indexAt(byte, i));
                }
                at += padded;
            }
        }
    }

    std::span<const std::uint8_t> file_;
    BmpHeader header_;
    std::int32_t width_;
    std::int32_t height_;
    std::optional<Dib24Writer> picture_;
};

// Runs before any size is computed, so later code can count on positive, limited sides and a bit
// count that suits the compression. DXT pictures return early because their block format alone
// determines the data size.
PictureProblem checkFormat(const BmpHeader& header) {
    if (header.width <= 0 || header.height == 0) {
        return PictureProblem::NoPixels;
    }
    if (header.width > maxPictureSide || std::abs(header.height) > maxPictureSide) {
        return PictureProblem::TooLarge;
    }
    if (dxtFormat(header.compression)) {
        return {};
    }
    const std::uint16_t bits = header.bitCount;
    switch (header.compression) {
    case uncompressed:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32
                   ? PictureProblem::None
                   : PictureProblem::UnsupportedBitCount;
    case rle8:
    case rle4:
        if (bits != (header.compression == rle8 ? 8 : 4)) {
            return PictureProblem::UnsupportedBitCount;
        }
        return header.height < 0 ? PictureProblem::TopDownRunLength : PictureProblem::None;
    case bitFields:
    case alphaBitFields:
        return bits == 16 || bits == 32 ? PictureProblem::None : PictureProblem::UnsupportedBitCount;
    default:
        return PictureProblem::UnsupportedCompression;
    }
}

} // namespace

PictureResult decodeBmp(std::span<const std::uint8_t> file) {
    const std::optional<BmpHeader> header = readHeader(file);
    if (!header) {
        return PictureResult::failure(PictureProblem::TruncatedHeader);
    }
    if (PictureProblem problem = checkFormat(*header); problem != PictureProblem::None) {
        return PictureResult::failure(problem);
    }
    std::optional<Masks> masks;
    // Pixels of 24 bits also get masks here, but decodePixel reads their bytes directly and does
    // not use them.
    if (header->bitCount >= 16 && !dxtFormat(header->compression)) {
        masks = readMasks(file, *header);
        if (!masks) {
            return PictureResult::failure(PictureProblem::TruncatedMasks);
        }
    }
    // The colour table follows the header and any masks stored after it.
    const std::size_t paletteStart = fileHeaderSize + header->headerSize + masksAfterHeader(*header);
    std::size_t entries = 0;
    if (header->bitCount <= 8 && !dxtFormat(header->compression)) {
        // A count of 0 stands for the full table, and a larger count than the bits can address is
        // cut: 8-bit pixels with 300 declared colours get 256 entries.
        const std::size_t fullPalette = std::size_t{1} << header->bitCount;
        entries =
            header->coloursUsed == 0 ? fullPalette : std::min<std::size_t>(header->coloursUsed, fullPalette);
    }
    const std::size_t entryBytes = header->headerSize == coreHeaderSize ? 3 : 4;
    // The first test keeps the subtraction from wrapping, and the division avoids multiplying the
    // entry count.
    if (paletteStart > file.size() || (file.size() - paletteStart) / entryBytes < entries) {
        return PictureResult::failure(PictureProblem::PaletteBeyondFile);
    }
    const std::uint32_t declaredOffset = readLe32(file, 10);
    // An offset of 0 means the pixels follow the table directly: with a 40-byte header and 256
    // colours that is 14 + 40 + 1024 = 1078.
    const std::size_t pixelOffset =
        declaredOffset != 0 ? declaredOffset : paletteStart + entries * entryBytes;
    if (pixelOffset > file.size()) {
        return PictureResult::failure(PictureProblem::PixelsOutsideFile);
    }
    if (!pixelDataComplete(*header, file.size() - pixelOffset)) {
        return PictureResult::failure(PictureProblem::TruncatedPixels);
    }
    BmpReader reader(file, *header);
    if (masks) {
        reader.masks = *masks;
    }
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t at = paletteStart + i * entryBytes;
        // Table entries are stored as blue, green, red; the fourth byte of the longer entries is
        // skipped.
        reader.palette.push_back(Rgb{file[at + 2], file[at + 1], file[at]});
    }
    if (PictureProblem problem = reader.decode(pixelOffset); problem != PictureProblem::None) {
        return PictureResult::failure(problem);
    }
    DecodedPicture picture;
    picture.width = reader.picture().width();
    picture.height = reader.picture().height();
    picture.dib = reader.picture().take();
    return {std::move(picture)};
}

} // namespace sylva
