// What this build of Sylva is: its version and the versions of the libraries it runs with.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sylva {

std::string_view sylvaVersion();

struct LibraryVersion {
    std::string name;
    std::string version;
};

// The libraries of the core as they report themselves at run time (not as they were when built);
// GDAL and GEOS through the map data module, loaded for it.
std::vector<LibraryVersion> coreLibraryVersions();

} // namespace sylva
