// Complexity keywords and model paths of XML objects.
#include "core/library/xmlobjectparams.h"

#include "core/platform/textcase.h"

#include <algorithm>

namespace sylva {

// Both this file's lookup and the stored text depend on this one form: "Very Dense" becomes
// "VERY_DENSE".
std::string complexityKeyword(std::string_view itemText) {
    std::string keyword = upperCase(itemText);
    std::replace(keyword.begin(), keyword.end(), ' ', '_');
    return keyword;
}

// Compares in keyword form and with letter case, so "VERY_DENSE" gives 4 while "very_dense" falls
// back to 2.
int complexityIndex(std::string_view keyword) {
    for (std::size_t i = 0; i < complexityNames.size(); ++i)
        if (complexityKeyword(complexityNames[i]) == keyword)
            return static_cast<int>(i);
    return defaultComplexityIndex;
}

// Size, GUID, name and class in the parameters are left out. An object counts as changed even if
// it already had these values.
int applyToSelected(ObjectList& xmlObjects, const XmlObjectParams& params) {
    int changed = 0;
    for (AutogenObject& object : xmlObjects) {
        if (object.selected == 0)
            continue;
        object.scale = params.scale;
        object.pitch = params.pitch;
        object.altitude = params.altitude;
        object.altitudeIsAgl = params.altitudeIsAgl;
        object.imageComplexity = params.complexity;
        ++changed;
    }
    return changed;
}

std::string libraryMdlPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

} // namespace sylva
