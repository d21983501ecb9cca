// Fuzz target: the autogen library and XML object library readers, and writing back what the
// object library reader built.
#include "core/library/objectlibrary.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)sylva::parseAutogenLibrary(text);
    const sylva::LibraryClass library = sylva::parseObjectLibrary(text, "Fuzz");
    (void)sylva::parseObjectLibrary(sylva::customLibraryText(library), "Fuzz");
    return 0;
}
