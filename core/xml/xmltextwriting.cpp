// Making arbitrary names safe to write into XML that Sylva produces line by line.
#include "core/xml/xmltextwriting.h"

#include "core/xml/xmlentitytable.h"

#include <array>
#include <charconv>
#include <cmath>

namespace sylva {

namespace {

bool forbiddenInXml(char c) {
    // Without the cast, bytes from 0x80 up, such as those of UTF-8 letters, would be negative
    // where char is signed and count as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

std::string withoutForbidden(std::string_view text) {
    std::string clean(text);
    for (char& c : clean) {
        if (forbiddenInXml(c)) {
            c = '?';
        }
    }
    return clean;
}

} // namespace

std::string xmlEscapedText(std::string_view text) {
    return XmlEntityTable::standard().encodeEntities(withoutForbidden(text));
}

std::string xmlCommentText(std::string_view text) {
    std::string safe;
    for (char c : withoutForbidden(text)) {
        // Looks at what was written, not at the input, so a run of any length is split: "---"
        // becomes "- - -", and the step after the loop adds a final space.
        if (c == '-' && !safe.empty() && safe.back() == '-') {
            safe += ' ';
        }
        safe += c;
    }
    if (!safe.empty() && safe.back() == '-') {
        safe += ' ';
    }
    return safe;
}

double readDecimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || (text[start] >= '\t' && text[start] <= '\r'))) {
        ++start;
    }
    // from_chars accepts a minus sign but no plus.
    if (start < text.size() && text[start] == '+') {
        ++start;
    }
    double value = 0.0;
    const char* first = text.data() + start;
    const auto result = std::from_chars(first, text.data() + text.size(), value, std::chars_format::general);
    // Covers numbers out of range too, so "1e999" gives 0.
    if (result.ec != std::errc()) {
        return 0.0;
    }
    return value;
}

std::string fixedDecimal(double value, int decimals) {
    // to_chars would write "inf" or "nan" for these.
    if (!std::isfinite(value)) {
        value = 0.0;
    }
    // The largest double has 309 digits before the point; with sign and point that leaves room for
    // 89 decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

} // namespace sylva
