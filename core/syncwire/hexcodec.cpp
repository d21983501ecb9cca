// Hexadecimal text of tile files.
#include "core/syncwire/hexcodec.h"

namespace sylva {

std::string hexEncode(std::string_view bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    // Unsigned, so that a byte from 0x80 up shifts to an index of 8 to 15 and never to a negative
    // one.
    for (unsigned char c : bytes) {
        text += digits[c >> 4];
        text += digits[c & 0x0F];
    }
    return text;
}

std::optional<std::string> hexDecode(std::string_view text) {
    // The even length also keeps text[i + 1] below within the text.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int high = hexDigitValue(text[i]);
        int low = hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high half: "4a" gives 4 * 16 + 10 = 74, the letter J.
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

} // namespace sylva
