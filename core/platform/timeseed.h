// The clock seed of the shared generator. Operations that reseed from the clock take a
// SeedSource, so the editor passes the wall clock and tests pass a fixed second.
#pragma once

#include <cstdint>
#include <functional>

namespace sylva {

using SeedSource = std::function<std::uint32_t()>;

// The current time in whole seconds, as the run-time clock gives it.
std::uint32_t currentTimeSeed();

} // namespace sylva
