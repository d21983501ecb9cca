/*
 * Counts the set bits of the process's affinity mask: a mask of 0b1011 gives 3.
 */
#include "core/platform/processors.h"

#include <bit>
#include <windows.h>

namespace sylva {

int usableProcessorCount() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!::GetProcessAffinityMask(::GetCurrentProcess(), &process, &system))
        return 0;
    return std::popcount(static_cast<unsigned long long>(process));
}

} // namespace sylva
