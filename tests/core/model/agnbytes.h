// Builds .agn byte fixtures field by field, little-endian, for the tests.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>

namespace sylva::testing {

class AgnBytes {
  public:
    AgnBytes& i32(std::int32_t value) { return u32(std::bit_cast<std::uint32_t>(value)); }
    AgnBytes& u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        return *this;
    }
    AgnBytes& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
    AgnBytes& text(std::string_view value) {
        bytes.append(value);
        return *this;
    }
    AgnBytes& zeros(std::size_t count) {
        bytes.append(count, '\0');
        return *this;
    }
    AgnBytes& rect(float x0, float y0, float dx, float dy, float length, float width) {
        return f32(x0).f32(y0).f32(dx).f32(dy).f32(length).f32(width);
    }
    AgnBytes& veg(float x, float y, float w, float h) { return f32(x).f32(y).f32(w).f32(h); }
    // Header 1 with the initial densities and the given counts, area and house texture.
    AgnBytes& header1(std::int32_t houses, std::int32_t vegAreas, float area = 0.0f,
                      std::string_view texture = {}) {
        i32(20).i32(0).i32(0).i32(0).i32(houses).i32(vegAreas).f32(area);
        return i32(static_cast<std::int32_t>(texture.size())).text(texture);
    }
    // Header 2 with the initial vegetation parameters.
    AgnBytes& header2() { return i32(1).i32(2).i32(20).i32(100).f32(12.0f).f32(24.0f).f32(12.0f).f32(24.0f); }
    AgnBytes& marker() { return i32(0x76543210); }

    std::string bytes;
};

} // namespace sylva::testing
