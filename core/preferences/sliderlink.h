// The arithmetic between a number edit and the slider beside it, and the reading of edit texts.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

struct SliderRange {
    int minimum = 0;
    int maximum = 100;
    int tickInterval = 10;

    // The slider stands at the value rounded to the nearest whole number, halves away from zero,
    // and at its end when the value lies beyond it.
    int positionFor(double value) const {
        if (!std::isfinite(value)) {
            return minimum;
        }
        const double clamped = std::clamp(value, static_cast<double>(minimum), static_cast<double>(maximum));
        return static_cast<int>(std::lround(clamped));
    }
};

// The messages shown for an edit whose text is no number; the value keeps its previous content.
inline constexpr const char* enterNumberMessage = "Please enter a number.";
inline constexpr const char* enterIntegerMessage = "Please enter an integer.";

// The values a number edit accepts. Outside them the framework's range message is shown.
struct NumberRange {
    double minimum = 0.0;
    double maximum = 0.0;

    bool contains(double value) const { return value >= minimum && value <= maximum; }
    double limit(double value) const { return std::clamp(value, minimum, maximum); }
};

// "Please enter an integer between 1 and 40." and "Please enter a number between 0 and 1000.".
std::string integerRangeMessage(const NumberRange& range);
std::string realRangeMessage(const NumberRange& range);

// What an edit's text gives: the number, or the message that refuses it. A text that is no
// number is never read as 0, and one outside the range never reaches the value.
struct NumberEntry {
    std::optional<double> value;
    std::string refusal;
    bool outOfRange = false;
};
NumberEntry readRealEntry(std::string_view text, const std::optional<NumberRange>& range);
NumberEntry readIntegerEntry(std::string_view text, const std::optional<NumberRange>& range);

// The whole text as a number (white space around it allowed), or nothing.
std::optional<double> parseReal(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

// "%.4f" and "%g"-like texts the edits show.
std::string fourDecimals(double value);
// The shortest text that reads back as the same single-precision value.
std::string realText(float value);

} // namespace sylva
