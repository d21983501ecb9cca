#include "core/vector/gdaldata.h"

namespace sylva {

// The system's GDAL and PROJ were built knowing where their packages install the data.
void locateGdalData() {}

} // namespace sylva
