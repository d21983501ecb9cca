// Reading and writing the numbers of edits.
#include "core/preferences/sliderlink.h"

#include "core/platform/messages.h"

#include <charconv>
#include <cstdio>

namespace sylva {

namespace {

std::string_view trimmed(std::string_view text) {
    // Takes a fixed set of characters instead of std::isspace, which depends on the locale and is
    // undefined for negative char values.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A limit as the range message writes it: whole numbers without decimals.
std::string limitText(double value) {
    char text[64];
    // "%g" keeps six significant digits: 1000 gives "1000" and 0.5 gives "0.5", but a limit of a
    // million would read "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string rangeMessage(const char* templateText, const NumberRange& range) {
    return formatMessage(templateText, {limitText(range.minimum), limitText(range.maximum)});
}

NumberEntry checkedEntry(std::optional<double> value, const char* notANumber,
                         const std::optional<NumberRange>& range,
                         std::string (*outOfRange)(const NumberRange&)) {
    // The missing number is tested first, so the range is only ever compared with a real value.
    // The range text comes from a function so that it is built only when needed.
    if (!value) {
        return {std::nullopt, notANumber};
    }
    if (range && !range->contains(*value)) {
        return {std::nullopt, outOfRange(*range), true};
    }
    return {value, {}};
}

} // namespace

std::string integerRangeMessage(const NumberRange& range) {
    return rangeMessage("Please enter an integer between %s and %s.", range);
}

std::string realRangeMessage(const NumberRange& range) {
    return rangeMessage("Please enter a number between %s and %s.", range);
}

NumberEntry readRealEntry(std::string_view text, const std::optional<NumberRange>& range) {
    std::optional<double> value = parseReal(text);
    // Beyond what a single-precision value holds is no number the edits can keep.
    if (value && std::abs(*value) > 3.0e38) {
        // Dropping the value makes 1e39 count as no number, so it gets the plain number message
        // even where a range is given.
        value.reset();
    }
    return checkedEntry(value, enterNumberMessage, range, realRangeMessage);
}

NumberEntry readIntegerEntry(std::string_view text, const std::optional<NumberRange>& range) {
    const std::optional<int> value = parseInteger(text);
    // Every int fits a double exactly, so integers can share the range check of the real numbers.
    return checkedEntry(value ? std::optional<double>(*value) : std::nullopt, enterIntegerMessage, range,
                        integerRangeMessage);
}

std::optional<double> parseReal(std::string_view text) {
    text = trimmed(text);
    // std::from_chars accepts neither leading white space nor a plus sign, so both are removed
    // first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, or "12abc" would pass as 12. The finite check is needed because
    // std::from_chars also reads "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseInteger(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12.5" is refused because reading stops at the point, and a number too large for int is
    // refused through the error code.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string fourDecimals(double value) {
    // Room for any single-precision value: at most 39 digits before the point, four after it, the
    // sign, the point and the closing zero.
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

std::string realText(float value) {
    char text[64];
    // The float overload matters: 0.1f gives "0.1", where widening to double first would give
    // 0.10000000149011612. std::to_chars writes no closing zero, so the string is built from the
    // range.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

} // namespace sylva
