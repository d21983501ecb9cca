#include "core/vector/gdalerrors.h"

#include "core/vector/gdaldata.h"
#include "core/vector/gdalnetwork.h"

#include <cpl_conv.h>
#include <gdal.h>

#include <mutex>

namespace sylva {

namespace {

thread_local GdalErrorCapture* innermostCapture = nullptr;

} // namespace

void registerGdalDrivers() {
    static std::once_flag once;
    std::call_once(once, [] {
        locateGdalData();
        closeGdalNetwork();
        // OpenStreetMap files as people download them have node ids out of order and negative
        // ones (editor exports); the driver's own index takes only increasing ids, its SQLite
        // index any.
        CPLSetConfigOption("OSM_USE_CUSTOM_INDEXING", "NO");
        GDALAllRegister();
    });
}

GdalErrorCapture::GdalErrorCapture() : outer_(innermostCapture) {
    innermostCapture = this;
    CPLPushErrorHandlerEx(&GdalErrorCapture::collect, this);
}

GdalErrorCapture::~GdalErrorCapture() {
    CPLPopErrorHandler();
    innermostCapture = outer_;
}

void CPL_STDCALL GdalErrorCapture::collect(CPLErr level, CPLErrorNum number, const char* message) {
    auto* capture = static_cast<GdalErrorCapture*>(CPLGetErrorHandlerUserData());
    if (number == refusedNetworkRequest) {
        // An inner capture expecting refusals of its own must not hide this one from the read.
        for (GdalErrorCapture* each = capture; each != nullptr; each = each->outer_) {
            if (each->refusedRequest_.empty()) {
                each->refusedRequest_ = message != nullptr ? message : "";
            }
        }
    }
    if (level == CE_Debug && capture->debugListener_) {
        capture->debugListener_(message != nullptr ? message : "");
    }
    if (level != CE_Failure && level != CE_Fatal) {
        return;
    }
    if (!capture->failed_) {
        capture->failed_ = true;
        capture->firstFailure_ = message != nullptr ? message : "";
    }
}

} // namespace sylva
