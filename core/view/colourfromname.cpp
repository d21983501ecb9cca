// Colour names of the colour settings.
#include "core/view/colourfromname.h"

#include "core/platform/textcase.h"

#include <cctype>
#include <string>

namespace sylva {

// Lower-cases the name, derives one channel byte k from the divisor, and multiplies it by a
// constant that copies k into the bytes the colour uses.
ColourRef colourFromName(std::string_view name, double divisor) {
    const std::string lower = lowerCase(name);
    const double quotient = divisor >= 1.0 / 256.0 ? 255.0 / divisor : 255.0;
    // A divisor of 2 gives 127.5, cut to 127, so yellow becomes 127 * 0x101 = 0x7F7F.
    const ColourRef k = static_cast<std::uint8_t>(static_cast<int>(quotient));
    if (lower == "blue") {
        return k * 0x10000u;
    }
    if (lower == "green") {
        return k * 0x100u;
    }
    if (lower == "cyan") {
        return k * 0x10100u;
    }
    if (lower == "red") {
        return k;
    }
    if (lower == "magenta") {
        return k * 0x10001u;
    }
    if (lower == "yellow") {
        return k * 0x101u;
    }
    if (lower == "white") {
        return k * 0x10101u;
    }
    return 0;
}

} // namespace sylva
