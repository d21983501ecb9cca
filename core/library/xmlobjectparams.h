// The parameters every newly placed XML object takes, and the choices of the XML object
// parameter dialog that set them: scale, pitch, altitude and its reference, the image
// complexity, and the object named by class, name and GUID.
#pragma once

#include "core/model/objectlist.h"

#include <array>
#include <string>
#include <string_view>

namespace sylva {

struct XmlObjectParams {
    float scale = 1.0f;
    std::string guid;
    std::string name = "Unknown";
    std::string mdlFile;
    std::string complexity = "NORMAL";
    std::string className;
    float length = 10.0f;
    float width = 10.0f;
    float pitch = 0.0f;
    float altitude = 0.0f;
    bool altitudeIsAgl = true;

    friend bool operator==(const XmlObjectParams&, const XmlObjectParams&) = default;
};

// The complexity chooser's items, index 0 to 5.
inline constexpr std::array<const char*, 6> complexityNames{"Very Sparse", "Sparse",     "Normal",
                                                            "Dense",       "Very Dense", "Extremely Dense"};
inline constexpr int defaultComplexityIndex = 2;

// The keyword written into the XML objects file: the item upper-cased, spaces as underscores.
std::string complexityKeyword(std::string_view itemText);
// The item of a keyword; the default item for a keyword that is none of them.
int complexityIndex(std::string_view keyword);

// Gives every selected XML object the placement parameters (scale, pitch, altitude and its
// reference, complexity); the objects keep what they are. The number of objects changed.
int applyToSelected(ObjectList& xmlObjects, const XmlObjectParams& params);

// A model file path as the BGL compiler expects it: forward slashes only.
std::string libraryMdlPath(std::string path);

} // namespace sylva
