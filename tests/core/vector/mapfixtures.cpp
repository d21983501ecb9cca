/*
 * Turns features given in metres of one tile's local frame into map files that the tests can
 * import. The ring builders make outlines, wood and building attach the tags, and geoJson, osmXml
 * or writeShapefile serialise the result. All three writers send their points through geographic,
 * so the same features land on the same place on the earth in each format. Rings are stored open
 * and closed only on writing. TempFolder gives the files a place that lasts as long as the object
 * does.
 */
#include "mapfixtures.h"

#include "core/vector/gdalerrors.h"

#include <gdal_priv.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace sylva::test {

GeoPoint geographic(LocalPoint point) {
    const TileArea& area = fixtureArea();
    // The local frame is linear in longitude and latitude, so two tile corners fix it exactly.
    const double tileX = (point.x + area.halfWidthMetres()) / (2.0 * area.halfWidthMetres());
    // Local y grows northwards but tile y southwards, so this axis is flipped: y = +halfHeight
    // gives 0, the north edge, and y = -halfHeight gives 1, the south edge.
    const double tileY = (area.halfHeightMetres() - point.y) / (2.0 * area.halfHeightMetres());
    return {area.west() + tileX * (area.east() - area.west()),
            area.north() - tileY * (area.north() - area.south())};
}

namespace {

std::string coordinate(double value) {
    char text[64];
    // Twelve decimals of a degree are about a ten-thousandth of a millimetre, so the text adds no
    // error that a test tolerance could notice.
    std::snprintf(text, sizeof text, "%.12f", value);
    return text;
}

std::string jsonRing(const Ring& ring) {
    std::string text = "[";
    // Runs one step past the end, and the modulo brings back point 0, because GeoJSON wants rings
    // closed. Four corners give five positions. The ring must hold at least one point, or the
    // modulo divides by zero.
    for (std::size_t i = 0; i <= ring.size(); ++i) {
        const GeoPoint point = geographic(ring[i % ring.size()]);
        text += i ? ",[" : "[";
        text += coordinate(point.longitude) + "," + coordinate(point.latitude) + "]";
    }
    return text + "]";
}

std::string jsonPolygon(const std::vector<Ring>& rings) {
    std::string text = "[";
    for (std::size_t i = 0; i < rings.size(); ++i) {
        text += i ? "," : "";
        text += jsonRing(rings[i]);
    }
    return text + "]";
}

} // namespace

const TileArea& fixtureArea() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // C++ makes this initialisation safe when several threads arrive first together.
    static const TileArea area = *TileArea::ofTileName(fixtureTileName);
    return area;
}

Ring tileRectangle(double x0, double y0, double x1, double y1) {
    const TileArea& area = fixtureArea();
    // With x0 < x1 and y0 < y1 the ring starts in the north-west and runs clockwise on the map.
    // Values outside 0 to 1 are allowed and give a ring reaching over the tile edge.
    return {area.toLocal(x0, y0), area.toLocal(x1, y0), area.toLocal(x1, y1), area.toLocal(x0, y1)};
}

Ring turnedRectangle(LocalPoint centre, double length, double width, double degrees) {
    const double turn = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    Ring ring;
    // The corners run anticlockwise and the first side lies along the length. At 0 degrees, 24 by
    // 11 gives (-12, -5.5), (12, -5.5), (12, 5.5), (-12, 5.5) around the centre; at 30 degrees the
    // first becomes about (-7.64, -10.76).
    for (auto [u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        const double x = u * length;
        const double y = v * width;
        ring.push_back({centre.x + c * x - s * y, centre.y + s * x + c * y});
    }
    return ring;
}

MapFeature wood(std::vector<Ring> rings) {
    // All rings go into a single polygon, so the second and later ones are holes rather than
    // separate woods.
    return MapFeature{{std::move(rings)}, {{"landuse", "forest"}}};
}

MapFeature building(Ring outline) {
    return MapFeature{{{std::move(outline)}}, {{"building", "yes"}}};
}

std::string geoJson(const std::vector<MapFeature>& features) {
    std::string text = "{\"type\":\"FeatureCollection\",\"features\":[";
    for (std::size_t f = 0; f < features.size(); ++f) {
        const MapFeature& feature = features[f];
        text += f ? "," : "";
        text += "{\"type\":\"Feature\",\"properties\":{";
        for (std::size_t p = 0; p < feature.properties.size(); ++p) {
            text += p ? ",\"" : "\"";
            // Keys and values are copied in unescaped, so they must not contain quotes or
            // backslashes.
            text += feature.properties[p].first + "\":\"" + feature.properties[p].second + "\"";
        }
        text += "},\"geometry\":";
        if (feature.polygons.size() == 1) {
            text += "{\"type\":\"Polygon\",\"coordinates\":" + jsonPolygon(feature.polygons[0]) + "}}";
        } else {
            text += "{\"type\":\"MultiPolygon\",\"coordinates\":[";
            for (std::size_t i = 0; i < feature.polygons.size(); ++i) {
                text += i ? "," : "";
                text += jsonPolygon(feature.polygons[i]);
            }
            text += "]}}";
        }
    }
    return text + "]}";
}

std::string osmXml(const std::vector<MapFeature>& features) {
    std::string nodes;
    std::string ways;
    // Nodes and ways draw on one counter. OSM numbers the two types separately, so a way may share
    // the id of its first node: a first outline of four corners becomes way 1 with nodes 1 to 4,
    // the next one way 5.
    long next = 1;
    for (const MapFeature& feature : features) {
        for (const std::vector<Ring>& polygon : feature.polygons) {
            // Only the outline is written; holes are dropped, and each part of a multipolygon
            // becomes a way of its own with the same tags.
            const Ring& outline = polygon.front();
            const long first = next;
            ways += "  <way id=\"" + std::to_string(next) + "\" version=\"1\">\n";
            for (const LocalPoint& point : outline) {
                const GeoPoint geo = geographic(point);
                nodes += "  <node id=\"" + std::to_string(next) + "\" version=\"1\" lat=\"" +
                         coordinate(geo.latitude) + "\" lon=\"" + coordinate(geo.longitude) + "\"/>\n";
                ways += "    <nd ref=\"" + std::to_string(next++) + "\"/>\n";
            }
            // A way counts as an area only if it ends on its first node, so that node is
            // referenced again instead of being written twice.
            ways += "    <nd ref=\"" + std::to_string(first) + "\"/>\n";
            for (const auto& [key, value] : feature.properties) {
                ways += "    <tag k=\"" + key + "\" v=\"" + value + "\"/>\n";
            }
            ways += "  </way>\n";
        }
    }
    // Nodes come before the ways that refer to them, the usual order of OSM files, which OGR's
    // streaming reader depends on.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n" + nodes +
           ways + "</osm>\n";
}

void writeShapefile(const std::filesystem::path& path, const std::vector<MapFeature>& features, int epsg) {
    registerGdalDrivers();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("ESRI Shapefile");
    GDALDatasetUniquePtr dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, nullptr));
    OGRSpatialReference target;
    target.importFromEPSG(epsg);
    // EPSG:4326 officially puts latitude first. The traditional order on both systems keeps x as
    // longitude or easting, matching the addPoint call below.
    target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    OGRSpatialReference wgs84;
    wgs84.SetWellKnownGeogCS("WGS84");
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toTarget(OGRCreateCoordinateTransformation(&wgs84, &target));
    OGRLayer* layer = dataset->CreateLayer("map", &target, wkbMultiPolygon, nullptr);
    if (layer == nullptr || !toTarget) {
        throw std::runtime_error("cannot write the shapefile fixture");
    }
    // The fields must exist before the first record is built from the layer definition, so a
    // separate pass collects each key once. A wood and a building together give the fields landuse
    // and building, and each record leaves the other's field unset.
    std::vector<std::string> fields;
    for (const MapFeature& feature : features) {
        for (const auto& property : feature.properties) {
            if (std::find(fields.begin(), fields.end(), property.first) == fields.end()) {
                fields.push_back(property.first);
                OGRFieldDefn definition(property.first.c_str(), OFTString);
                if (layer->CreateField(&definition) != OGRERR_NONE) {
                    throw std::runtime_error("cannot write a field of the shapefile fixture");
                }
            }
        }
    }
    for (const MapFeature& feature : features) {
        OGRFeature record(layer->GetLayerDefn());
        for (const auto& [key, value] : feature.properties) {
            record.SetField(key.c_str(), value.c_str());
        }
        OGRMultiPolygon shape;
        for (const std::vector<Ring>& rings : feature.polygons) {
            OGRPolygon polygon;
            for (const Ring& ring : rings) {
                OGRLinearRing linear;
                for (std::size_t i = 0; i <= ring.size(); ++i) {
                    const GeoPoint point = geographic(ring[i % ring.size()]);
                    linear.addPoint(point.longitude, point.latitude);
                }
                // addRing, addGeometry and SetGeometry copy what they are given, so these objects
                // may live on the stack. The dataset is closed on return, and only then is the
                // shapefile complete on disk.
                polygon.addRing(&linear);
            }
            shape.addGeometry(&polygon);
        }
        shape.transform(toTarget.get());
        record.SetGeometry(&shape);
        if (layer->CreateFeature(&record) != OGRERR_NONE) {
            throw std::runtime_error("cannot write a feature of the shapefile fixture");
        }
    }
}

TempFolder::TempFolder() {
    static std::atomic<int> next{0};
    // The process id separates test programs running at the same time, the counter separates
    // folders within one of them. Anything left by an earlier process with the same id is cleared
    // first.
    path_ = std::filesystem::temp_directory_path() /
            ("sylva-vector-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload with an error code does not throw on a failed removal; an exception leaving a
    // destructor would end the program.
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // its path is returned. Binary mode keeps them unchanged.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

} // namespace sylva::test
