// GUIDs from libsodium's random source: never a clock-seeded generator, so two GUIDs made in
// the same second still differ.
#include "core/platform/guid.h"

#include <sodium.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

namespace sylva {

std::string newGuid() {
    if (sodium_init() < 0)
        throw std::runtime_error("the system's random source is not available");
    std::array<unsigned char, 16> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    const std::uint32_t data1 =
        static_cast<std::uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    const unsigned data2 = static_cast<unsigned>(bytes[4] << 8 | bytes[5]);
    // Version 4 in the high nibble of the third field, the standard variant in byte 8.
    const unsigned data3 = static_cast<unsigned>(((bytes[6] & 0x0F) | 0x40) << 8 | bytes[7]);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    char text[33];
    std::snprintf(text, sizeof text, "%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", data1, data2, data3,
                  bytes[8], bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

} // namespace sylva
