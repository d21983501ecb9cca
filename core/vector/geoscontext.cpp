#include "core/vector/geoscontext.h"

#include <new>

namespace sylva {

GeosContext::GeosContext() : handle_(GEOS_init_r()) {
    if (handle_ == nullptr) {
        throw std::bad_alloc();
    }
    // Errors are kept for the caller rather than printed: a repaired geometry is no news.
    GEOSContext_setErrorMessageHandler_r(handle_, &GeosContext::keepError, this);
    GEOSContext_setNoticeMessageHandler_r(handle_, nullptr, nullptr);
}

GeosContext::~GeosContext() {
    GEOS_finish_r(handle_);
}

void GeosContext::keepError(const char* message, void* context) {
    static_cast<GeosContext*>(context)->lastError_ = message != nullptr ? message : "";
}

} // namespace sylva
