// Feeds arbitrary bytes to the .agn reader: it must never crash, hang or allocate beyond the
// input, and whatever it read must survive a write and a second read unchanged.
#include "core/model/agnfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sylva;
    const AgnReadResult first =
        readAgn(std::string_view(reinterpret_cast<const char*>(data), size), AgnHeader{});
    AgnContents contents = first.value;
    // Saving always writes the counts of what is held, as the tile does.
    contents.header.houseCount = static_cast<std::int32_t>(contents.houses.size());
    contents.header.vegAreaCount = static_cast<std::int32_t>(contents.vegAreas.size());
    const std::string written = writeAgn(contents);
    const AgnReadResult second = readAgn(written, AgnHeader{});
    if (second.problem != AgnProblem::None || writeAgn(second.value) != written)
        std::abort();
    return 0;
}
