#include "core/vector/gdalerrors.h"

#include "core/vector/gdalnetwork.h"

#include <gdal.h>

#include <mutex>

namespace sylva {

namespace {

thread_local GdalErrorCapture* innermostCapture = nullptr;

} // namespace

void registerGdalDrivers() {
    static std::once_flag once;
    std::call_once(once, [] {
        closeGdalNetwork();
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
    if (level != CE_Failure && level != CE_Fatal) {
        return;
    }
    if (!capture->failed_) {
        capture->failed_ = true;
        capture->firstFailure_ = message != nullptr ? message : "";
    }
}

} // namespace sylva
