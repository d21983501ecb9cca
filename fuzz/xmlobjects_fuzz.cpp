// Fuzz target: reading a tile's XML objects file, then writing what was read.
#include "core/library/xmlobjectsfile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    sylva::ObjectLibrary library;
    library.classes.push_back({"", "XML Library: Sylva_Library", 0, 0, {{1, 0, "ABC", "Barn", "", 20, 10}}});
    const sylva::TileEdges edges{47.449951171875, -122.314453125};
    const sylva::ObjectList objects = sylva::parseXmlObjects(text, library, edges);
    (void)sylva::xmlObjectsText(objects, edges);
    return 0;
}
