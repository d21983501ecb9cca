// GEOS through its reentrant C API: one context per thread that does geometry, and geometries
// that free themselves in the context that made them.
#pragma once

#include <geos_c.h>

#include <memory>

namespace sylva {

struct GeosGeometryDeleter {
    GEOSContextHandle_t context = nullptr;
    void operator()(GEOSGeometry* geometry) const { GEOSGeom_destroy_r(context, geometry); }
};

using GeosGeometry = std::unique_ptr<GEOSGeometry, GeosGeometryDeleter>;

class GeosContext {
  public:
    GeosContext();
    ~GeosContext();
    GeosContext(const GeosContext&) = delete;
    GeosContext& operator=(const GeosContext&) = delete;

    GEOSContextHandle_t handle() const { return handle_; }

    // Takes ownership of a geometry GEOS made in this context; null stays null.
    GeosGeometry own(GEOSGeometry* geometry) const {
        return GeosGeometry(geometry, GeosGeometryDeleter{handle_});
    }

  private:
    GEOSContextHandle_t handle_;
};

} // namespace sylva
