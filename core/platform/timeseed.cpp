/*
 * Cuts the clock's seconds to their low 32 bits as seed.
 */
#include "core/platform/timeseed.h"

#include <ctime>

namespace sylva {

std::uint32_t currentTimeSeed() {
    return static_cast<std::uint32_t>(std::time(nullptr));
}

} // namespace sylva
