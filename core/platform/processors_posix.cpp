/*
 * Counts the processors in the calling thread's affinity mask, 0 on failure.
 */
#include "core/platform/processors.h"

#include <sched.h>

namespace sylva {

int usableProcessorCount() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0)
        return 0;
    return CPU_COUNT(&cores);
}

} // namespace sylva
