// The map data module's one implementation of its interface, over GDAL/OGR and GEOS. Inside the
// module and in programs that link the map data library itself (tests, benchmarks, fuzzers).
#pragma once

#include "core/vector/vectormodule.h"

namespace sylva {

const VectorModule& gdalVectorModule();

} // namespace sylva
