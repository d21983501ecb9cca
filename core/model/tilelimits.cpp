/*
 * Counts a tile's objects and words the limits they pass. countsOf turns the five lists into
 * numbers, and passedLimits runs those through a table of checks whose order is that of the lines
 * it returns.
 */
#include "core/model/tilelimits.h"

namespace sylva {

namespace {

std::string passedText(int count, const char* what, int limit) {
    return std::to_string(count) + " " + what + ", more than the " + std::to_string(limit) +
           " the simulator shows";
}

} // namespace

ObjectCounts countsOf(const ConstKindLists& lists) {
    auto sizeOf = [&lists](ObjectKind kind) {
        // The enum value is the list index, so ObjectKind must number the kinds in kind order.
        return static_cast<int>(lists[static_cast<int>(kind)].get().size());
    };
    return {sizeOf(ObjectKind::House), sizeOf(ObjectKind::RowHouse), sizeOf(ObjectKind::LibObject),
            sizeOf(ObjectKind::VegArea), sizeOf(ObjectKind::XmlObject)};
}

std::vector<PassedLimit> passedLimits(const ObjectCounts& counts) {
    struct Check {
        TileLimit limit;
        int count;
        int most;
        const char* what;
    };
    const Check checks[] = {
        {TileLimit::Houses, counts.houses, houseLimit, "houses"},
        {TileLimit::RowHouses, counts.rowHouses, rowHouseLimit, "row houses"},
        {TileLimit::LibObjects, counts.libObjects, libObjectLimit, "library objects"},
        {TileLimit::Buildings, counts.buildings(), buildingLimit,
         "houses, row houses and library objects together"},
        {TileLimit::VegAreas, counts.vegAreas, vegAreaLimit, "vegetation areas"},
    };
    std::vector<PassedLimit> passed;
    for (const Check& check : checks) {
        // Reaching a limit does not pass it: 300 houses give no line. 200 houses with 101 row
        // houses give just the buildings line, for 301.
        if (check.count > check.most)
            passed.push_back({check.limit, passedText(check.count, check.what, check.most)});
    }
    return passed;
}

} // namespace sylva
