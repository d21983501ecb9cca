// Tile files travel between Sylva and the sync server as hexadecimal text, two digits per byte.
#pragma once

#include "core/platform/hexdigit.h"

#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// Every byte as two upper-case hexadecimal digits.
std::string hexEncode(std::string_view bytes);

// The bytes of a text of hexadecimal digit pairs (either letter case). Nothing when the text has
// an odd length or holds anything but hexadecimal digits, so an error page never becomes a file.
std::optional<std::string> hexDecode(std::string_view text);

} // namespace sylva
