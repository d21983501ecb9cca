// Percent-encoding of form values.
#include "core/syncwire/percentencoding.h"

namespace sylva {

namespace {

// Plain ASCII ranges, so the result does not depend on the locale as isalnum would.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

} // namespace

std::string percentEncode(std::string_view value) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(value.size());
    // Works byte by byte, so a UTF-8 character of two bytes becomes two escapes: C3 A9 gives
    // "%C3%A9". Unsigned keeps the digit index from going negative.
    for (unsigned char c : value) {
        if (isUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0x0F];
        }
    }
    return encoded;
}

} // namespace sylva
