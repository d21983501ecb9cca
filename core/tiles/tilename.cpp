#include "core/tiles/tilename.h"

#include <cmath>

namespace sylva {

namespace {

struct BaseCell {
    std::string_view digits;
    double latitudeSum;
    double longitudeSum;
};

constexpr std::array<BaseCell, 6> baseCells{{
    {"00", 0.0, 0.0},
    {"01", 0.0, 120.0},
    {"02", 90.0, 0.0},
    {"03", 90.0, 120.0},
    {"10", 0.0, 240.0},
    {"12", 90.0, 240.0},
}};

// Bit 0 of the grid index holding `units` (a distance in cells from the grid's origin). The
// floor keeps points west of or north of the grid outside it instead of folding them back
// onto valid cells, and working in floating point keeps every finite or infinite input defined.
int lowestBit(double units) {
    const double index = std::floor(units);
    return std::fmod(std::fabs(index), 2.0) == 1.0 ? 1 : 0;
}

} // namespace

TileCorner tileNorthWest(std::string_view name) {
    const std::string_view digits = name.substr(0, std::min(name.size(), tileNameDigits));
    if (digits.size() < 2) {
        return {};
    }
    double latitudeSum = 0.0;
    double longitudeSum = 0.0;
    bool known = false;
    for (const BaseCell& cell : baseCells) {
        if (digits.substr(0, 2) == cell.digits) {
            latitudeSum = cell.latitudeSum;
            longitudeSum = cell.longitudeSum;
            known = true;
        }
    }
    if (!known) {
        return {};
    }
    double latitudeStep = 90.0;
    double longitudeStep = 120.0;
    for (const char digit : digits.substr(2)) {
        latitudeStep /= 2.0;
        longitudeStep /= 2.0;
        if (digit == '1' || digit == '3') {
            longitudeSum += longitudeStep;
        }
        if (digit == '2' || digit == '3') {
            latitudeSum += latitudeStep;
        }
    }
    return {90.0 - latitudeSum, longitudeSum - 180.0, true};
}

std::string tileNameAt(double latitude, double longitude) {
    // Measured from the north pole southwards: a point north of the pole lies outside the grid
    // rather than being mirrored back into the first row.
    const double fromPole = 90.0 - latitude;
    const double fromAntimeridian = longitude + 180.0;
    std::string digits(tileNameDigits, '0');
    double scale = 1.0;
    for (std::size_t level = 0; level < tileNameDigits; ++level) {
        const int x = lowestBit(fromAntimeridian / (scale * tileLongitudeStep));
        const int y = lowestBit(fromPole / (scale * tileLatitudeStep));
        digits[tileNameDigits - 1 - level] = static_cast<char>('0' + x + 2 * y);
        scale *= 2.0;
    }
    return digits + "Su";
}

std::string neighbourName(std::string_view name, int east, int north) {
    const TileCorner corner = tileNorthWest(name);
    return tileNameAt(corner.north + north * tileLatitudeStep, corner.west + east * tileLongitudeStep);
}

} // namespace sylva
