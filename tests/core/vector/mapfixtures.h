// Map data written by the tests themselves: GeoJSON and OSM XML as text, shapefiles through OGR,
// all placed on one tile by tile units or by metres of its local frame.
#pragma once

#include "core/vector/tilearea.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sylva::test {

using Ring = std::vector<LocalPoint>; // metres of the tile's local frame, not closed

inline constexpr const char* fixtureTileName = "011223200300303";

const TileArea& fixtureArea();

// A point of the fixture tile's local frame on the earth.
GeoPoint geographic(LocalPoint point);
// A ring of the rectangle between two tile points, in metres.
Ring tileRectangle(double x0, double y0, double x1, double y1);
// A rectangle `length` by `width` metres centred on a local point, turned `degrees` anticlockwise.
Ring turnedRectangle(LocalPoint centre, double length, double width, double degrees);

// One feature: its rings (the first is the outline, the others holes) and its properties.
struct MapFeature {
    std::vector<std::vector<Ring>> polygons; // several for a multipolygon
    std::vector<std::pair<std::string, std::string>> properties;
};

MapFeature wood(std::vector<Ring> rings);
MapFeature building(Ring outline);

// A GeoJSON feature collection in WGS 84.
std::string geoJson(const std::vector<MapFeature>& features);
// An OSM XML file: each polygon a closed way carrying the feature's properties as tags.
std::string osmXml(const std::vector<MapFeature>& features);
// A polygon shapefile in the reference system of `epsg`, written through OGR, with one string
// field per property name.
void writeShapefile(const std::filesystem::path& path, const std::vector<MapFeature>& features, int epsg);

// A fresh folder under the system's temporary folder, removed when the object goes.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path write(const std::string& name, const std::string& bytes) const;

  private:
    std::filesystem::path path_;
};

} // namespace sylva::test
