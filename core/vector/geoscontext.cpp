#include "core/vector/geoscontext.h"

#include <new>

namespace sylva {

GeosContext::GeosContext() : handle_(GEOS_init_r()) {
    if (handle_ == nullptr) {
        throw std::bad_alloc();
    }
    // Nothing is printed: a failed operation gives null, which the caller handles, and a
    // repaired geometry is no news.
    GEOSContext_setErrorMessageHandler_r(handle_, nullptr, nullptr);
    GEOSContext_setNoticeMessageHandler_r(handle_, nullptr, nullptr);
}

GeosContext::~GeosContext() {
    GEOS_finish_r(handle_);
}

} // namespace sylva
