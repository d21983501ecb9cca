// Decoding the simulator's position answers.
#include "core/tiles/simulatorposition.h"

#include "core/platform/hexdigit.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace sylva {

namespace {

// A raw latitude of 10001750 becomes 90 degrees, and 5000875 becomes 45.
constexpr double latitudeScale = 90.0 / 10001750.0;
constexpr double longitudeScale = 360.0 / 281474976710656.0; // 360 / 2^48

} // namespace

std::optional<double> decodeSimulatorValue(std::string_view answer) {
    // The last digit read below is at index 9 + 2 * 7 = 23.
    if (answer.size() < 24)
        return std::nullopt;
    unsigned char bytes[8];
    for (std::size_t i = 0; i < 8; ++i) {
        int high = hexDigitValue(answer[8 + 2 * i]);
        int low = hexDigitValue(answer[9 + 2 * i]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    // The bytes are in the memory order of the simulator's machine, which is little-endian.
    std::uint64_t bits = 0;
    // Starting from the last byte makes it the most significant: the digits "000000000000F03F"
    // give 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | bytes[i];
    const double value = std::bit_cast<double>(bits);
    // Any eight bytes form some double, including infinities and NaN, which would spoil the
    // scaling to degrees.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<SimulatorPosition> readSimulatorPosition(SimulatorConnection& connection) {
    std::optional<std::string> latitude = connection.request(SimulatorConnection::latitudeVariable);
    std::optional<std::string> longitude = connection.request(SimulatorConnection::longitudeVariable);
    // Both values are needed, so one missing answer discards the other and the caller never gets
    // half a position.
    if (!latitude || !longitude)
        return std::nullopt;
    std::optional<double> lat = decodeSimulatorValue(*latitude);
    std::optional<double> lon = decodeSimulatorValue(*longitude);
    if (!lat || !lon)
        return std::nullopt;
    return SimulatorPosition{*lat * latitudeScale, *lon * longitudeScale};
}

} // namespace sylva
