// Hexadecimal digits, as tile files on the wire, GUIDs, registry values and the simulator's answers
// spell them.
#pragma once

namespace sylva {

// 0 to 15 for a hexadecimal digit of either letter case, -1 for anything else.
constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace sylva
