// The one record of every object kind. The list that holds an object is its kind.
#pragma once

#include "core/model/tilepoint.h"
#include "core/model/xmlplacementtext.h"

#include <array>
#include <cstdint>
#include <string>

namespace sylva {

enum class ObjectKind { House, RowHouse, LibObject, VegArea, XmlObject };

struct AutogenObject {
    // Corner 0 to corner 3 in drawing order; corner 0 -> corner 1 is the front edge.
    std::array<TilePoint, 4> corners{};
    std::int32_t selected = 0;
    // LibObject: GUID as 32 lower-case hex digits; XmlObject: library object name, upper case.
    std::string key;
    std::string displayName;
    // Meaningful for XML objects only.
    float scale = 0.0f;
    float pitch = 0.0f;
    float altitude = 0.0f;
    bool altitudeIsAgl = false;
    std::string imageComplexity;
    // XML objects read from a file: the text they were read with.
    ReadPlacement readPlacement;

    friend bool operator==(const AutogenObject&, const AutogenObject&) = default;
};

} // namespace sylva
