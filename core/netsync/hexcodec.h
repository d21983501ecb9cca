// Tile files travel between Sylva and the sync server as hexadecimal text, two digits per byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// 0 to 15 for a hexadecimal digit of either letter case, -1 for anything else.
int hexDigitValue(char c);

// Every byte as two upper-case hexadecimal digits.
std::string hexEncode(std::string_view bytes);

// The bytes of a text of hexadecimal digit pairs (either letter case). Nothing when the text has
// an odd length or holds anything but hexadecimal digits, so an error page never becomes a file.
std::optional<std::string> hexDecode(std::string_view text);

} // namespace sylva
