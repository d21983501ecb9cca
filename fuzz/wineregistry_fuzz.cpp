// Feeds arbitrary bytes to the Wine registry reader as the text of system.reg.
#include "core/platform/wineregistry.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto folder = sylva::findRegistryString(
            text, "Software\\Microsoft\\Microsoft Games\\Flight Simulator\\9.0", "Exe Path"))
        sylva::windowsPathInPrefix(*folder, "/prefix");
    sylva::findRegistryString(text, "Key", "");
    return 0;
}
