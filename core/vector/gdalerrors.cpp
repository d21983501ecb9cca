#include "core/vector/gdalerrors.h"

#include "core/vector/gdaldata.h"

#include <gdal.h>

#include <mutex>

namespace sylva {

void registerGdalDrivers() {
    static std::once_flag once;
    std::call_once(once, [] {
        locateGdalData();
        GDALAllRegister();
    });
}

GdalErrorCapture::GdalErrorCapture() {
    CPLPushErrorHandlerEx(&GdalErrorCapture::collect, this);
}

GdalErrorCapture::~GdalErrorCapture() {
    CPLPopErrorHandler();
}

void CPL_STDCALL GdalErrorCapture::collect(CPLErr level, CPLErrorNum, const char* message) {
    if (level != CE_Failure && level != CE_Fatal) {
        return;
    }
    auto* capture = static_cast<GdalErrorCapture*>(CPLGetErrorHandlerUserData());
    if (!capture->failed_) {
        capture->failed_ = true;
        capture->firstFailure_ = message != nullptr ? message : "";
    }
}

} // namespace sylva
