// The byte layout of a tile's .agn autogen annotation file: a reader that takes the bytes and
// returns what it could read plus the first problem met, and a writer that makes the bytes.
// All numbers are little-endian; counts and lengths in a file are never trusted.
#pragma once

#include "core/model/autogenparameters.h"
#include "core/model/geometry.h"
#include "core/model/objectlist.h"
#include "core/platform/result.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

// The tile-wide values of the file's two headers.
struct AgnHeader {
    AutogenParameters params;
    std::int32_t houseCount = 0;
    std::int32_t vegAreaCount = 0;
    float totalVegArea = 0.0f;

    friend bool operator==(const AgnHeader&, const AgnHeader&) = default;
};

// Library objects of one GUID; `key` is the GUID as 32 lower-case hex digits when read.
struct AgnLibraryGroup {
    std::string key;
    std::vector<OrientedRect> records;

    friend bool operator==(const AgnLibraryGroup&, const AgnLibraryGroup&) = default;
};

struct AgnContents {
    AgnHeader header;
    std::vector<OrientedRect> houses;
    std::vector<VegRect> vegAreas;
    std::vector<OrientedRect> rowHouses;
    std::vector<AgnLibraryGroup> libraryGroups;

    friend bool operator==(const AgnContents&, const AgnContents&) = default;
};

// Where reading stopped early; each has its own message.
enum class AgnProblem {
    None,
    FileHeader,
    HouseData,
    VegAreaHeaders,
    RowHousesHeader,
    RowHouseData,
    LibObjectHeader,
    LibObjectData,
    TooManyLibGroups,
};

using AgnReadResult = Result<AgnContents, AgnProblem>;

inline constexpr std::int32_t agnMarker = 0x76543210;
// More library groups than this is taken as a corrupt file.
inline constexpr std::int32_t agnMaxLibraryGroups = 1000;

// The header starts as the values given in `current` and is overwritten section by section as
// far as the file goes; the records are those read before any problem.
AgnReadResult readAgn(std::string_view bytes, const AgnHeader& current);
// The header's counts are written as given; callers set them from the lists.
std::string writeAgn(const AgnContents& contents);

// The message shown for a problem; empty for None.
std::string_view agnProblemMessage(AgnProblem problem);

// Groups library objects by exactly equal key (letter case counts), groups in the order their
// keys first occur, objects in list order.
std::vector<AgnLibraryGroup> groupLibraryObjects(const ObjectList& libObjects);
// A key as the file's four GUID numbers: lower-cased, every character other than 0-9 and a-f
// read as 0, and missing digits of a short key read as 0.
std::array<std::uint32_t, 4> libraryKeyNumbers(std::string_view key);
// The four numbers as 32 lower-case hex digits.
std::string libraryKeyText(const std::array<std::uint32_t, 4>& numbers);

} // namespace sylva
