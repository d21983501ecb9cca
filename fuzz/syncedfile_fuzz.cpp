// Bytes a sync downloaded, checked as the tile file and the XML objects file they claim to be
// before they may replace a local one: the check ends with a verdict, never a crash or a hang.
#include "core/app/syncedfilecheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"011223200300303an.agn", "011223200300303xm.xml"})
        if (const std::optional<std::string> problem = sylva::syncedFileProblem(name, bytes);
            problem && problem->empty())
            __builtin_trap(); // a refusal always says why
    return 0;
}
