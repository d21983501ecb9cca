// Where a tile lies on the earth, and the local frame in metres in which map data is measured
// for it: buffers and widths in metres, clipping to the tile, rectangles of footprints.
#pragma once

#include "core/model/tilepoint.h"

#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace sylva {

// Metres along a degree of latitude on the sphere of WGS 84's semi-major axis, the sphere of the
// local frame; a degree of longitude is as long times the cosine of the latitude.
inline constexpr double metresPerDegree = 6378137.0 * std::numbers::pi / 180.0;

struct GeoPoint {
    double longitude = 0.0;
    double latitude = 0.0;
};

// A point of the local frame: metres east and north of the tile's centre.
struct LocalPoint {
    double x = 0.0;
    double y = 0.0;
};

class TileArea {
  public:
    // The area of a tile name (a suffix such as "su.bmp" may follow the 15 digits); none for a
    // name that denotes no tile.
    static std::optional<TileArea> ofTileName(std::string_view name);

    double north() const { return north_; }
    double south() const;
    double west() const { return west_; }
    double east() const;

    // The PROJ definition of the local frame: equidistant cylindrical, true to scale at the
    // tile's middle latitude, so it is linear in longitude and latitude as the tile's pixels are.
    std::string localFrameDefinition() const;

    // The tile's extent in the local frame.
    double halfWidthMetres() const { return halfWidth_; }
    double halfHeightMetres() const { return halfHeight_; }

    TilePoint toTile(LocalPoint point) const;
    LocalPoint toLocal(double tileX, double tileY) const;
    // A tile point on the earth: the tile's pixels are linear in longitude and latitude.
    GeoPoint toGeographic(TilePoint point) const;

  private:
    TileArea(double north, double west);

    double north_;
    double west_;
    double halfWidth_;
    double halfHeight_;
};

} // namespace sylva
