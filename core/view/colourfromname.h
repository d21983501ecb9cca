// The eight colour names the colour settings may hold, turned into colours.
#pragma once

#include <cstdint>
#include <string_view>

namespace sylva {

// A colour as 0x00BBGGRR: red in the lowest byte, blue in the third.
using ColourRef = std::uint32_t;

constexpr std::uint8_t redOf(ColourRef c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t greenOf(ColourRef c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t blueOf(ColourRef c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

// "black", "blue", "green", "cyan", "red", "magenta", "yellow" or "white" in any letter case, each
// channel at 255 / divisor (taken as one byte); any other name is black. A divisor below 1/256, or
// not a number, counts as 1: its quotient would not fit an integer.
ColourRef colourFromName(std::string_view name, double divisor = 1.0);

} // namespace sylva
