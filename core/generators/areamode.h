// How a vegetation generator sizes its areas: a fixed cell width, or cells grown step by step
// until the number of areas no longer exceeds a target.
#pragma once

namespace sylva {

enum class AreaMode { FixedWidth, FixedNumber };

} // namespace sylva
