// The simulator's per-tile object limits: beyond them it leaves objects of the tile out. The
// status bar warns of them as they are passed, a save names them.
#pragma once

#include "core/model/autogentile.h"

#include <string>
#include <vector>

namespace sylva {

inline constexpr int houseLimit = 300;
inline constexpr int rowHouseLimit = 300;
inline constexpr int libObjectLimit = 300;
inline constexpr int vegAreaLimit = 600;
inline constexpr int rowHouseAndLibObjectLimit = 300;
inline constexpr int buildingLimit = 300; // houses, row houses and library objects together

struct ObjectCounts {
    int houses = 0;
    int rowHouses = 0;
    int libObjects = 0;
    int vegAreas = 0;
    int xmlObjects = 0;

    int buildings() const { return houses + rowHouses + libObjects; }
    friend bool operator==(const ObjectCounts&, const ObjectCounts&) = default;
};

ObjectCounts countsOf(const ConstKindLists& lists);

// The limits a count passes, one line each in the order houses, row houses, library objects,
// buildings together, vegetation areas, such as "301 houses, more than the 300 the simulator shows".
enum class TileLimit { Houses, RowHouses, LibObjects, Buildings, VegAreas };
struct PassedLimit {
    TileLimit limit = TileLimit::Houses;
    std::string text;
};
std::vector<PassedLimit> passedLimits(const ObjectCounts& counts);

} // namespace sylva
