/*
 * Exports one hand-made object of each of five kinds to GeoJSON, reads the file back through OGR
 * and compares kind, class, name and corners with what went in. The objects and the library are
 * built in memory, exportGeoJson writes them into a temporary folder, and readBack turns the file
 * into plain ExportedFeature records that no longer depend on the dataset. Positions are compared
 * in metres on the ground, because a tolerance in degrees would mean different lengths along
 * longitude and latitude.
 */
#include "core/vector/geojsonexport.h"

#include "core/vector/gdalerrors.h"
#include "mapfixtures.h"

#include <gdal_priv.h>
#include <ogr_feature.h>
#include <ogr_geometry.h>
#include <ogrsf_frmts.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace sylva {
namespace {

using test::fixtureArea;

AutogenObject quad(TilePoint a, TilePoint b, TilePoint c, TilePoint d, std::string key = {},
                   std::string name = {}) {
    // The corners keep the order of the arguments, which the test later relies on when it compares
    // ring point by ring point.
    AutogenObject object;
    object.corners = {a, b, c, d};
    object.key = std::move(key);
    object.displayName = std::move(name);
    return object;
}

struct ExportedFeature {
    std::string kind;
    std::string className;
    std::string name;
    std::vector<GeoPoint> ring;
};

std::vector<ExportedFeature> readBack(const std::filesystem::path& path) {
    registerGdalDrivers();
    GDALDatasetUniquePtr dataset(GDALDataset::FromHandle(
        GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr)));
    std::vector<ExportedFeature> features;
    if (!dataset || dataset->GetLayerCount() != 1) {
        // ADD_FAILURE records the error without returning, since the fatal ASSERT macros compile
        // only in functions that return void. The empty list then stops the caller at its size
        // check.
        ADD_FAILURE() << "the export does not read back as one layer";
        return features;
    }
    for (auto& feature : *dataset->GetLayer(0)) {
        // OGR gives an empty string for a field that is unset, so a property left out and one
        // written as empty text read the same here.
        ExportedFeature read{feature->GetFieldAsString("kind"),
                             feature->GetFieldAsString("class"),
                             feature->GetFieldAsString("name"),
                             {}};
        const OGRPolygon* polygon = feature->GetGeometryRef()->toPolygon();
        // The ring comes back closed, with its first point repeated at the end: four corners give
        // five points.
        for (const OGRPoint& point : *polygon->getExteriorRing()) {
            read.ring.push_back({point.getX(), point.getY()});
        }
        features.push_back(read);
    }
    return features;
}

// Metres between two points of the tile's neighbourhood.
double metresApart(GeoPoint a, GeoPoint b) {
    // One degree of latitude is about 111319.5 m on this sphere. A degree of longitude shrinks
    // with the cosine of the latitude, hence the extra factor in dx.
    const double metresPerDegree = 6378137.0 * std::numbers::pi / 180.0;
    const double dx =
        (a.longitude - b.longitude) * metresPerDegree * std::cos(a.latitude * std::numbers::pi / 180.0);
    const double dy = (a.latitude - b.latitude) * metresPerDegree;
    return std::hypot(dx, dy);
}

TEST(GeoJsonExportTest, AnExportReadBackThroughOgrGivesEveryObjectsCornersToACentimetre) {
    ObjectLibrary library;
    library.classes.push_back(LibraryClass{"0123456789abcdef0123456789abcdef", "Barns", 10.0f, 8.0f, {}});
    LibraryItem tower;
    tower.guid = "fedcba9876543210fedcba9876543210";
    tower.name = "Water tower";
    // The two classes cover two lookups: the first matches an object's key by itself, the second
    // has an empty key and matches through the item it holds.
    library.classes.push_back(LibraryClass{"", "XML Library: Sylva_Library", 0.0f, 0.0f, {tower}});

    ObjectList houses{quad({0.41f, 0.52f}, {0.43f, 0.515f}, {0.432f, 0.523f}, {0.412f, 0.528f})};
    ObjectList rowHouses{quad({0.1f, 0.1f}, {0.15f, 0.1f}, {0.15f, 0.11f}, {0.1f, 0.11f})};
    ObjectList libObjects{quad({0.6f, 0.6f}, {0.61f, 0.6f}, {0.61f, 0.608f}, {0.6f, 0.608f},
                               "0123456789abcdef0123456789abcdef", "Barns")};
    ObjectList vegAreas{quad({0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f})};
    ObjectList xmlObjects{quad({0.3f, 0.7f}, {0.31f, 0.7f}, {0.31f, 0.71f}, {0.3f, 0.71f},
                               "fedcba9876543210fedcba9876543210", "Water tower")};
    const ConstKindLists lists{std::cref(houses), std::cref(rowHouses), std::cref(libObjects),
                               std::cref(vegAreas), std::cref(xmlObjects)};

    test::TempFolder folder;
    const std::filesystem::path path = folder.path() / "objects.geojson";
    const VectorStatus exported = exportGeoJson(path, lists, fixtureArea(), library);
    ASSERT_TRUE(exported.ok()) << exported.reason;

    const std::vector<ExportedFeature> features = readBack(path);
    struct Expected {
        const char* kind;
        const char* className;
        const char* name;
        const AutogenObject* object;
    };
    const Expected expected[] = {{"House", "", "", &houses[0]},
                                 {"RowHouse", "", "", &rowHouses[0]},
                                 {"LibObject", "Barns", "Barns", &libObjects[0]},
                                 {"VegArea", "", "", &vegAreas[0]},
                                 {"XmlObject", "XML Library: Sylva_Library", "Water tower", &xmlObjects[0]}};
    // Fatal, because the loop indexes both lists together and the checks after it read
    // features[3].
    ASSERT_EQ(features.size(), std::size(expected));
    for (std::size_t i = 0; i < features.size(); ++i) {
        EXPECT_EQ(features[i].kind, expected[i].kind);
        EXPECT_EQ(features[i].className, expected[i].className) << expected[i].kind;
        EXPECT_EQ(features[i].name, expected[i].name) << expected[i].kind;
        ASSERT_EQ(features[i].ring.size(), 5u) << expected[i].kind;
        for (std::size_t c = 0; c < 5; ++c) {
            // Index 4 wraps to corner 0, so the fifth ring point must close the ring. A centimetre
            // is about 9e-8 degrees of latitude, so coordinates rounded to six decimals, up to 5.6
            // cm off, could fail.
            const TilePoint corner = expected[i].object->corners[c % 4];
            EXPECT_LT(metresApart(features[i].ring[c], fixtureArea().toGeographic(corner)), 0.01)
                << expected[i].kind << " corner " << c;
        }
    }
    // The tile's own corners are where the tile name puts them.
    EXPECT_LT(metresApart(features[3].ring[0], {fixtureArea().west(), fixtureArea().north()}), 0.01);
    // Tile y grows southwards: corner 0 at (0, 0) is north-west, corner 2 at (1, 1) south-east.
    EXPECT_LT(metresApart(features[3].ring[2], {fixtureArea().east(), fixtureArea().south()}), 0.01);
}

} // namespace
} // namespace sylva
