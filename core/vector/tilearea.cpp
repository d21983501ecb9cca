/*
 * Places a tile on the earth from its name and maps points between three frames: tile fractions
 * with y running south, metres about the tile's centre with y running north, and degrees. An area
 * comes from ofTileName, as the constructor is private; its two half extents carry the conversions
 * to and from metres.
 */
#include "core/vector/tilearea.h"

#include "core/tiles/tilename.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace sylva {

// The width shrinks with the cosine of the middle latitude, the same latitude localFrameDefinition
// passes as lat_ts. The two must agree, or projected data would not fit the tile's extent.
TileArea::TileArea(double north, double west)
    : north_(north), west_(west),
      halfWidth_(0.5 * tileLongitudeStep * metresPerDegree *
                 std::cos((north - 0.5 * tileLatitudeStep) * std::numbers::pi / 180.0)),
      halfHeight_(0.5 * tileLatitudeStep * metresPerDegree) {}

std::optional<TileArea> TileArea::ofTileName(std::string_view name) {
    if (name.size() < tileNameDigits) {
        return std::nullopt;
    }
    // A 4 among the leading digits gives no area; characters after them are not looked at.
    for (char digit : name.substr(0, tileNameDigits)) {
        if (digit < '0' || digit > '3') {
            return std::nullopt;
        }
    }
    const TileCorner corner = tileNorthWest(name);
    if (!corner.ok) {
        return std::nullopt;
    }
    return TileArea(corner.north, corner.west);
}

double TileArea::south() const {
    return north_ - tileLatitudeStep;
}
double TileArea::east() const {
    return west_ + tileLongitudeStep;
}

std::string TileArea::localFrameDefinition() const {
    const double latitude = north_ - 0.5 * tileLatitudeStep;
    const double longitude = west_ + 0.5 * tileLongitudeStep;
    char text[256];
    std::snprintf(text, sizeof text,
                  "+proj=eqc +lat_ts=%.12f +lat_0=%.12f +lon_0=%.12f +x_0=0 +y_0=0 +datum=WGS84 +units=m "
                  "+no_defs +type=crs",
                  latitude, latitude, longitude);
    return text;
}

// The centre (0, 0) becomes (0.5, 0.5) and the north edge, y = halfHeight_, becomes 0. Nothing is
// clamped: points off the tile fall outside 0 to 1.
TilePoint TileArea::toTile(LocalPoint point) const {
    return TilePoint{static_cast<float>((point.x + halfWidth_) / (2.0 * halfWidth_)),
                     static_cast<float>((halfHeight_ - point.y) / (2.0 * halfHeight_))};
}

LocalPoint TileArea::toLocal(double tileX, double tileY) const {
    return LocalPoint{tileX * 2.0 * halfWidth_ - halfWidth_, halfHeight_ - tileY * 2.0 * halfHeight_};
}

GeoPoint TileArea::toGeographic(TilePoint point) const {
    return GeoPoint{west_ + static_cast<double>(point.x) * tileLongitudeStep,
                    north_ - static_cast<double>(point.y) * tileLatitudeStep};
}

} // namespace sylva
