#include "core/vector/gdalnetwork.h"

#include <cpl_conv.h>
#include <cpl_http.h>
#include <cpl_string.h>
#include <cpl_vsi.h>
#include <ogr_srs_api.h>

namespace sylva {

namespace {

void refuse(const char* what) {
    CPLError(CE_Failure, refusedNetworkRequest, "%s", what != nullptr ? what : "");
}

// Every HTTP request of GDAL's own (a reference system fetched from a link, for example) ends
// here instead of in libcurl.
CPLHTTPResult* refuseFetch(const char* url, CSLConstList options, GDALProgressFunc, void*,
                           CPLHTTPFetchWriteFunc, void*, void*) {
    auto* result = static_cast<CPLHTTPResult*>(CPLCalloc(1, sizeof(CPLHTTPResult)));
    if (CSLFetchNameValue(options, "CLOSE_PERSISTENT") != nullptr) {
        return result; // a request to close a connection, which was never opened
    }
    refuse(url);
    result->nStatus = 1;
    result->pszErrBuf = CPLStrdup("Sylva opens no network connection for map data");
    return result;
}

// The file systems that reach web servers and cloud stores refuse to open or even look at a
// path; GDAL would otherwise reach them through libcurl directly.
int refuseStat(void*, const char* path, VSIStatBufL*, int) {
    refuse(path);
    return -1;
}

void* refuseOpen(void*, const char* path, const char*) {
    refuse(path);
    return nullptr;
}

char** listNothing(void*, const char*, int) {
    return nullptr;
}

const char* const networkFileSystems[] = {"/vsicurl/",
                                          "/vsicurl_streaming/",
                                          "/vsis3/",
                                          "/vsis3_streaming/",
                                          "/vsigs/",
                                          "/vsigs_streaming/",
                                          "/vsiaz/",
                                          "/vsiaz_streaming/",
                                          "/vsiadls/",
                                          "/vsioss/",
                                          "/vsioss_streaming/",
                                          "/vsiswift/",
                                          "/vsiswift_streaming/",
                                          "/vsiwebhdfs/",
                                          "/vsihdfs/"};

void refuseNetworkFileSystems() {
    VSIFilesystemPluginCallbacksStruct* callbacks = VSIAllocFilesystemPluginCallbacksStruct();
    callbacks->stat = refuseStat;
    callbacks->open = refuseOpen;
    callbacks->read_dir = listNothing;
    for (const char* prefix : networkFileSystems) {
        VSIInstallPluginHandler(prefix, callbacks);
    }
    VSIFreeFilesystemPluginCallbacksStruct(callbacks);
}

} // namespace

void closeGdalNetwork() {
    // GDAL hands the switch to every PROJ context it has made or makes later.
    CPLSetConfigOption("PROJ_NETWORK", "OFF");
    OSRSetPROJEnableNetwork(FALSE);
    CPLHTTPSetFetchCallback(refuseFetch, nullptr);
    refuseNetworkFileSystems();
}

} // namespace sylva
