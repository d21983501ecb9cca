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

// Villages are laid out on a grid of square plots; each holds a roof or a garden, set back from
// the plot's north and west sides by a strip of yard.
constexpr int plotSide = 12;
constexpr int roofInset = 2;
// Pixels closer than this to a road's centre line are road or verge.
constexpr double roadReach = 3.5;

enum class PlotUse { Open, Garden, RedRoof, GreyRoof };

// What the plot of the given plot column and row holds; Open outside the villages.
PlotUse plotUse(int plotX, int plotY);
// A road or its verge covers the pixel.
bool onRoad(int x, int y);
// A repeatable number in 0..1 for each plot, for choosing what stands on it.
double plotChance(int plotX, int plotY);

// The colour of the landscape at pixel (x, y) of the whole painted area, y growing southwards.
// The same position always gives the same colour.
Colour landscapeAt(int x, int y);

} // namespace sylva::demo
