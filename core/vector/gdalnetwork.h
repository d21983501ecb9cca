// Map data is read from the file alone: GDAL and PROJ open no connection in this process,
// whatever a file asks for (a reference system given as a link, a grid of PROJ's content
// network, a path into a web or cloud store).
#pragma once

#include <cpl_error.h>

namespace sylva {

// The number of the GDAL error raised for each request that was refused; its text names what
// was asked for.
inline constexpr CPLErrorNum refusedNetworkRequest = 7001;

// Turns every network access of GDAL and PROJ off for the whole process; idempotent, but to be
// called before GDAL is used.
void closeGdalNetwork();

} // namespace sylva
