// Latitudes and longitudes as the user types them: decimal degrees ("47.5", "47,5") or degrees,
// minutes and seconds ("47 30", "47°30'15\"", "47:30:15.5"), each optionally signed. Shown
// back as a magnitude with its hemisphere letter.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// The signed value in degrees; nothing for text that is not a coordinate (letters, a minute or
// second of 60 or more, a number that is not finite).
std::optional<double> parseCoordinate(std::string_view text);

// A magnitude in degrees with up to nine decimals, without trailing zeros ("47.5", "8").
std::string formatDegrees(double magnitude);

// A signed value split into what the edit and the hemisphere chooser show: a negative value
// is its magnitude with the second letter ("S" or "W").
struct HemisphereValue {
    double magnitude = 0.0;
    bool negative = false;
};
HemisphereValue splitHemisphere(double value);

} // namespace sylva
