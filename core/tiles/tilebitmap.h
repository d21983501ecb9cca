// One picture held as a device-independent bitmap in memory: the tile's summer texture under
// the objects, the pixels forest detection reads, or a darkened neighbour around the tile.
#pragma once

#include "core/tiles/dib.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace sylva {

// What loading reports about the picture file, in its own pixels.
struct PictureInfo {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

struct PaletteEntry {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const PaletteEntry&, const PaletteEntry&) = default;
};

struct Hsv {
    float h = 0.0f; // 0..1, or -1 for a grey pixel
    float s = 0.0f; // 0..1
    float v = 0.0f; // 0..255/256
};

class TileBitmap {
  public:
    // Reads and decodes a picture file of any supported format. On failure false is returned
    // and the previous picture stays; `why`, when given, then says in a few words what is wrong.
    bool load(const std::filesystem::path& path, PictureInfo& info, std::string* why = nullptr);

    // Takes a DIB (header, colour table, pixels tightly packed, bottom row first) of any bit
    // count. A DIB whose header, colour table or pixel store does not fit its bytes is refused
    // (false) and the previous picture stays.
    bool setDib(std::vector<std::uint8_t> dib);

    bool isLoaded() const { return !dib_.empty(); }
    std::int32_t width() const { return header_.width; }
    std::int32_t height() const { return header_.height; }
    std::uint16_t bitCount() const { return header_.bitCount; }
    int colourCount() const { return colourCount_; }
    // The palette of a picture with a colour table, empty otherwise.
    const std::vector<PaletteEntry>& palette() const { return palette_; }
    std::span<const std::uint8_t> dib() const { return dib_; }
    // Rows of width x (bit count / 8) bytes, bottom row first.
    std::span<const std::uint8_t> pixels() const { return std::span(dib_).subspan(pixelOffset_); }
    std::size_t rowBytes() const;

    // Blue in bits 0-7, green 8-15, red 16-23; black outside the picture or for a picture
    // that is not 24 bits per pixel. Row 0 is the bottom row.
    std::uint32_t pixelAt(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, std::uint32_t colour);

    void flipVertical();
    // Neighbour tiles are shown at two thirds of their brightness.
    void darken();

    static Hsv rgbToHsv(std::uint32_t colour);

    // Names the pixels: every change gives a number never used before, a copy keeps it, so work
    // derived from the pixels can be kept until the number differs.
    std::uint64_t contentId() const { return contentId_; }

  private:
    void renewContentId();

    bool holds24BitPixel(std::int32_t x, std::int32_t y) const;

    std::vector<std::uint8_t> dib_;
    DibHeader header_;
    int colourCount_ = 0;
    std::size_t pixelOffset_ = 0;
    std::vector<PaletteEntry> palette_;
    std::uint64_t contentId_ = 0;
};

// Loads a tile's own bitmap, turned upside down when the flip setting is on; `why` as for load.
bool loadTileBitmap(TileBitmap& bitmap, const std::filesystem::path& path, bool flipBitmap, PictureInfo& info,
                    std::string* why = nullptr);

} // namespace sylva
