// A plausible aerial landscape of our own: fields, roads, forest patches and a few built-up
// blocks, painted as one continuous picture so that neighbouring tiles meet seamlessly.
#pragma once

#include <cstdint>

namespace sylva::demo {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

// The colour of the landscape at pixel (x, y) of the whole painted area, y growing southwards.
// The same position always gives the same colour.
Colour landscapeAt(int x, int y);

} // namespace sylva::demo
