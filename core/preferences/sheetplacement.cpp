// Placing a sheet beside its shape.
#include "core/preferences/sheetplacement.h"

#include <algorithm>
#include <array>

namespace sylva {

namespace {

// A little air between the shape and the sheet's frame.
constexpr int gap = 12;

int within(int value, int low, int high) {
    // A sheet larger than the screen makes high less than low, which std::clamp does not allow.
    // The low end wins then, so the sheet's top-left corner stays visible.
    return high < low ? low : std::clamp(value, low, high);
}

} // namespace

ScreenSpot sheetBesideShape(const ScreenRect& shape, int width, int height, const ScreenRect& screen) {
    const int lowestX = screen.x;
    const int highestX = screen.right() - width;
    const int lowestY = screen.y;
    const int highestY = screen.bottom() - height;
    // Centred on the shape along the side it stands beside.
    const int besideY = within(shape.y + shape.height / 2 - height / 2, lowestY, highestY);
    const int besideX = within(shape.x + shape.width / 2 - width / 2, lowestX, highestX);
    struct Side {
        int room;
        int need;
        ScreenSpot spot;
    };
    // The order is the order of preference. Room already excludes the gap: with the shape's right
    // edge at 1200 and the screen's at 1920, 708 is left, so a sheet 500 wide fits and starts at
    // 1212.
    const std::array<Side, 4> sides{{
        {screen.right() - shape.right() - gap, width, {shape.right() + gap, besideY}},
        {shape.x - screen.x - gap, width, {shape.x - gap - width, besideY}},
        {screen.bottom() - shape.bottom() - gap, height, {besideX, shape.bottom() + gap}},
        {shape.y - screen.y - gap, height, {besideX, shape.y - gap - height}},
    }};
    for (const Side& side : sides) {
        if (side.room >= side.need) {
            return side.spot;
        }
    }
    // Reached only when no side fits, so every difference is negative and the smallest shortage
    // wins: lacking 50 below beats lacking 300 on the right. Equal shortages go to the earlier
    // side.
    const Side& roomiest = *std::max_element(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
        return a.room - a.need < b.room - b.need;
    });
    return {within(roomiest.spot.x, lowestX, highestX), within(roomiest.spot.y, lowestY, highestY)};
}

} // namespace sylva
