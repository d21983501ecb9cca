/*
 * Reports the version of Sylva and of its libraries, asking curl, libsodium and the map data
 * module as they are loaded now.
 */
#include "core/app/buildinfo.h"

#include "core/vector/vectormodule.h"

#include <curl/curl.h>
#include <sodium.h>

namespace sylva {

std::string_view sylvaVersion() {
    return SYLVA_VERSION;
}

std::vector<LibraryVersion> coreLibraryVersions() {
    std::vector<LibraryVersion> versions{
        {"curl", curl_version_info(CURLVERSION_NOW)->version},
        {"libsodium", sodium_version_string()},
    };
    // GDAL and GEOS are asked through the map data module, which this loads.
    std::string unavailable;
    if (const VectorModule* module = loadVectorModule(unavailable)) {
        for (auto& [name, version] : module->libraryVersions()) {
            versions.push_back({std::move(name), std::move(version)});
        }
    } else {
        // One entry stands for both libraries, so a module that cannot be loaded still shows in
        // the list and callers have no failure to handle.
        versions.push_back({"GDAL and GEOS", "unavailable: the map data module is missing"});
    }
    return versions;
}

} // namespace sylva
