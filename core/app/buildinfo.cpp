#include "core/app/buildinfo.h"

#include <curl/curl.h>
#include <gdal.h>
#include <geos_c.h>
#include <sodium.h>

namespace sylva {

std::string_view sylvaVersion() {
    return SYLVA_VERSION;
}

std::vector<LibraryVersion> coreLibraryVersions() {
    return {
        {"curl", curl_version_info(CURLVERSION_NOW)->version},
        {"libsodium", sodium_version_string()},
        {"GDAL", GDALVersionInfo("RELEASE_NAME")},
        {"GEOS", GEOSversion()},
    };
}

} // namespace sylva
