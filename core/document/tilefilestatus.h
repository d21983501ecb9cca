// How reading or writing a tile's files went. The document reports every problem to the user
// where it meets it; its callers only decide whether to go on.
#pragma once

#include "core/platform/result.h"

namespace sylva {

enum class TileFileProblem {
    None,
    // The .agn file could not be opened; nothing was read from it.
    Unreadable,
    // The .agn file or one of its companion files could not be written.
    Unwritable,
};

using TileFileStatus = Status<TileFileProblem>;

} // namespace sylva
