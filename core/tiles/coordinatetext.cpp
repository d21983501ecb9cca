// Parsing and showing coordinates.
#include "core/tiles/coordinatetext.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace sylva {

namespace {

bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ':' || c == '\'' || c == '"';
}

// The degree sign in UTF-8 (and Latin-1) counts as a separator too.
std::string normalised(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Both bytes of the UTF-8 sign are consumed and become one space. A decimal comma becomes
        // a point below, so "47,5" reads as 47.5.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB0) {
            out.push_back(' ');
            ++i;
        } else if (c == 0xB0) {
            out.push_back(' ');
        } else {
            out.push_back(text[i] == ',' ? '.' : text[i]);
        }
    }
    return out;
}

std::optional<double> parseNumber(std::string_view field) {
    double value = 0.0;
    const char* end = field.data() + field.size();
    // Fixed format leaves an exponent unread, so "1e3" stops before the end and is refused, as is
    // any trailing letter. The finite test is needed because from_chars also accepts "inf" and
    // "nan".
    auto [stop, error] = std::from_chars(field.data(), end, value, std::chars_format::fixed);
    if (error != std::errc() || stop != end || !std::isfinite(value) || value < 0.0)
        return std::nullopt;
    return value;
}

// Runs of separators give no empty fields. The views point into the given text, which must outlive
// them.
std::vector<std::string_view> fieldsOf(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i]))
            ++i;
        if (i > start)
            fields.push_back(text.substr(start, i - start));
    }
    return fields;
}

} // namespace

std::optional<double> parseCoordinate(std::string_view text) {
    // Kept in a named string because the fields below are views into it.
    const std::string plain = normalised(text);
    std::string_view rest = plain;
    while (!rest.empty() && isSeparator(rest.front()))
        rest.remove_prefix(1);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
        // The sign is set aside and applied to the sum at the end, so that "-0 30" gives -0.5;
        // taken from the degrees alone, it would be lost on the zero.
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::vector<std::string_view> fields = fieldsOf(rest);
    if (fields.empty() || fields.size() > 3)
        return std::nullopt;
    double degrees = 0.0;
    double unit = 1.0;
    // Each field counts a sixtieth of the one before: "47 30 36" gives 47 + 30 / 60 + 36 / 3600 =
    // 47.51. Minutes and seconds must stay below 60, while the degrees have no upper limit here.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::optional<double> part = parseNumber(fields[i]);
        if (!part || (i > 0 && *part >= 60.0))
            return std::nullopt;
        // Only the last field may have decimals: "47.5 30" is not a coordinate.
        if (i + 1 < fields.size() && fields[i].find('.') != std::string_view::npos)
            return std::nullopt;
        degrees += *part * unit;
        unit /= 60.0;
    }
    return negative ? -degrees : degrees;
}

std::string formatDegrees(double magnitude) {
    // to_chars, not printf: the GUI runs under the user's locale, whose decimal comma would
    // survive the trimming below. The buffer holds every digit of the largest double.
    std::array<char, 400> buffer{};
    const auto printed =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::fixed, 9);
    std::string shown(buffer.data(), printed.ptr);
    // The decimal point stops the trimming, so 100.000000000 becomes "100." and then "100", not
    // "1".
    while (!shown.empty() && shown.back() == '0')
        shown.pop_back();
    if (!shown.empty() && shown.back() == '.')
        shown.pop_back();
    // A tiny negative value such as -1e-12 rounds to -0.000000000 and is trimmed to "-0", so its
    // sign is dropped.
    return shown == "-0" ? "0" : shown;
}

// Gives the magnitude and whether the value was negative: -12.5 becomes 12.5 and true. Zero counts
// as not negative.
HemisphereValue splitHemisphere(double value) {
    return value < 0.0 ? HemisphereValue{-value, true} : HemisphereValue{value, false};
}

} // namespace sylva
