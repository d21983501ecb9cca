// The device-independent bitmap every picture becomes: a BITMAPINFOHEADER, the colour table
// and the pixel store, bottom row first, rows tightly packed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace sylva {

inline constexpr std::size_t dibHeaderSize = 40;
// Pictures wider or higher than this are refused before anything is allocated for them.
inline constexpr std::int64_t maxPictureSide = 16384;

struct DibHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t coloursUsed = 0;
};

// The header fields at the start of a DIB; the caller makes sure 40 bytes are there.
DibHeader readDibHeader(std::span<const std::uint8_t> dib);

// A black 24-bit DIB of the given size (each side 0 .. maxPictureSide).
std::vector<std::uint8_t> makeDib24(std::int32_t width, std::int32_t height);

// A 24-bit DIB under construction: decoders address rows from the top of the picture as
// they read them and never see the storage order.
class Dib24Writer {
  public:
    Dib24Writer(std::int32_t width, std::int32_t height)
        : dib_(makeDib24(width, height)), width_(width), height_(height) {}

    // The three bytes blue, green, red of the pixel at column x of row y counted from the top.
    std::uint8_t* pixelFromTop(std::int32_t x, std::int32_t y) {
        const std::size_t storedRow = static_cast<std::size_t>(height_ - 1 - y);
        return dib_.data() + dibHeaderSize + (storedRow * static_cast<std::size_t>(width_) + x) * 3;
    }
    void set(std::int32_t x, std::int32_t yFromTop, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        std::uint8_t* pixel = pixelFromTop(x, yFromTop);
        pixel[0] = blue;
        pixel[1] = green;
        pixel[2] = red;
    }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    std::vector<std::uint8_t> take() { return std::move(dib_); }

  private:
    std::vector<std::uint8_t> dib_;
    std::int32_t width_;
    std::int32_t height_;
};

} // namespace sylva
