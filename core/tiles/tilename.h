// Tile names of the simulator's level-13 grid: 15 base-4 digits, their geographic corner and
// the names of neighbouring tiles.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace sylva {

// One grid cell spans these many degrees.
inline constexpr double tileLatitudeStep = 90.0 / 8192.0;
inline constexpr double tileLongitudeStep = 120.0 / 8192.0;
inline constexpr std::size_t tileNameDigits = 15;

struct TileCorner {
    double north = 0.0; // latitude of the north edge
    double west = 0.0;  // longitude of the west edge
    bool ok = false;
};

// The north-west corner of the cell a name denotes. Only the first 15 characters are read, so
// the name may carry a suffix such as "su.bmp"; a shorter name denotes the larger cell of its
// digits. An unknown base cell fails with the corner (0, 0).
TileCorner tileNorthWest(std::string_view name);

// The 15 digits of the cell holding the point, followed by "Su". A point on a cell's north or
// west edge belongs to that cell.
std::string tileNameAt(double latitude, double longitude);

// The name of the tile `east` columns east and `north` rows north of `name` (each -1, 0 or 1).
std::string neighbourName(std::string_view name, int east, int north);

struct NeighbourOffset {
    int east = 0;
    int north = 0;
};

// The eight neighbours in drawing order: north-west, north, north-east, west, east,
// south-west, south, south-east.
inline constexpr std::array<NeighbourOffset, 8> neighbourOffsets{{
    {-1, 1},
    {0, 1},
    {1, 1},
    {-1, 0},
    {1, 0},
    {-1, -1},
    {0, -1},
    {1, -1},
}};

} // namespace sylva
