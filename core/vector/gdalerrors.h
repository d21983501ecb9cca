// GDAL's reports while Sylva reads or writes map data: collected for the message Sylva shows
// instead of printed, and a failure anywhere in a read fails the whole read.
#pragma once

#include <cpl_error.h>

#include <string>

namespace sylva {

// Registers GDAL's drivers once per process.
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

  private:
    static void CPL_STDCALL collect(CPLErr level, CPLErrorNum number, const char* message);

    bool failed_ = false;
    std::string firstFailure_;
};

} // namespace sylva
