// What can go wrong when map data is read or a tile's objects are written for other GIS tools.
#pragma once

#include "core/platform/result.h"

namespace sylva {

enum class VectorProblem {
    None,
    // The path names no plain file that can be read.
    NotAFile,
    // No vector driver could open the file.
    CannotOpen,
    // The file opened, but reading its features failed part way.
    ReadFailed,
    // The file asks for something from the network (the reason names it), which Sylva never
    // fetches.
    AsksForNetwork,
    // A filter of the settings is no valid OGR attribute filter (the reason holds the filter).
    InvalidFilter,
    // The objects could not be written.
    WriteFailed,
};

// A problem with the reason GDAL or the system gave for it.
using VectorStatus = Status<VectorProblem>;

} // namespace sylva
