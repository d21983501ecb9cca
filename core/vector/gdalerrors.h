// GDAL's reports while Sylva reads or writes map data: collected for the message Sylva shows
// instead of printed, and a failure anywhere in a read fails the whole read.
#pragma once

#include <cpl_error.h>

#include <functional>
#include <string>
#include <string_view>

namespace sylva {

// Registers GDAL's drivers once per process, with every network access of GDAL and PROJ off.
void registerGdalDrivers();

// Collects the reports of the calling thread while it lives.
class GdalErrorCapture {
  public:
    GdalErrorCapture();
    ~GdalErrorCapture();
    GdalErrorCapture(const GdalErrorCapture&) = delete;
    GdalErrorCapture& operator=(const GdalErrorCapture&) = delete;

    bool failed() const { return failed_; }
    // GDAL's text of the first failure; empty when there was none.
    const std::string& firstFailure() const { return firstFailure_; }
    // What the first network request that was refused asked for, seen by this capture or any
    // capture made inside it; empty when nothing asked for the network.
    const std::string& refusedRequest() const { return refusedRequest_; }

    // Hands each debug report GDAL makes (only those of the categories CPL_DEBUG names) to
    // `listener`.
    void listenToDebug(std::function<void(std::string_view)> listener) {
        debugListener_ = std::move(listener);
    }

  private:
    static void CPL_STDCALL collect(CPLErr level, CPLErrorNum number, const char* message);

    GdalErrorCapture* outer_;
    bool failed_ = false;
    std::string firstFailure_;
    std::string refusedRequest_;
    std::function<void(std::string_view)> debugListener_;
};

} // namespace sylva
