/*
 * Runs the import from map file to houses and vegetation squares and checks the outcome. Features
 * from the map fixtures are written to a temporary folder, opened through GdalVectorSource and
 * passed to importVectorData for the fixture tile. For woods the expected squares come from forest
 * detection on a picture painted with the same rectangle, so the tests hold the two ways of
 * finding forest to the same result. Further tests cover footprint rules, reference systems,
 * filters, unreadable files, OSM extracts cut at their edge, and one source shared by several
 * threads.
 */
#include "core/vector/gdalvectorsource.h"
#include "core/vector/vectorimport.h"

#include "core/vector/gdalvectormodule.h"
#include "core/vector/vectormessages.h"
#include "core/vector/vectorsources.h"

#include "core/model/geometry.h"
#include "core/tiles/bmpbuilder.h"
#include "mapfixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

namespace sylva {
namespace {

using test::fixtureArea;
using test::MapFeature;
using test::Ring;

// Used both for the import and for the painted pictures; with different sizes the squares of the
// two could not be compared exactly.
constexpr std::int32_t pixels = 256;
constexpr std::uint32_t forestColour = 0x2E5A3C;
constexpr std::uint32_t fieldColour = 0xC8B464;

// The two grids differ only in their mode, so a test that runs both shows the effect of the mode
// alone.
const ForestGrid fixedWidth{ForestGridMode::FixedWidth, 600, 10.0f, 0.65f};
const ForestGrid fixedNumber{ForestGridMode::FixedNumber, 600, 10.0f, 0.65f};

VectorImportResult importFile(const std::filesystem::path& file, const ForestGrid& grid = fixedWidth,
                              const VectorImportSettings& settings = {}) {
    const auto opened = GdalVectorSource::open(file);
    if (!opened) {
        // A file that does not open becomes an import result with an empty value, so tests check
        // problem and reason in the same way whichever step failed.
        return VectorImportResult::failure(opened.problem, {}, opened.reason);
    }
    return importVectorData(*opened.value, fixtureArea(), pixels, grid, settings);
}

VectorImportResult importGeoJson(const std::vector<MapFeature>& features, const ForestGrid& grid = fixedWidth,
                                 const VectorImportSettings& settings = {}) {
    // The folder lives until this function returns, so the file is there for the whole import and
    // gone afterwards.
    test::TempFolder folder;
    return importFile(folder.write("map.geojson", test::geoJson(features)), grid, settings);
}

// The picture forest detection would see if the tile showed exactly this wood: a pixel is
// forest where its centre lies in the rectangle.
TileBitmap pictureOfRectangle(double x0, double y0, double x1, double y1) {
    test::Rows rows(pixels, std::vector<std::uint32_t>(pixels, fieldColour));
    for (int row = 0; row < pixels; ++row) {
        for (int column = 0; column < pixels; ++column) {
            // The centre of column 0 is at 0.5 / 256. For x0 = 0.2 and x1 = 0.55 the columns 51 to
            // 140 are painted, since 51.5 / 256 = 0.2012 and 140.5 / 256 = 0.5488. A rectangle
            // reaching outside 0 to 1 is cut off here by itself.
            const double x = (column + 0.5) / pixels;
            const double y = (row + 0.5) / pixels; // rows from the top of the picture
            if (x > x0 && x < x1 && y > y0 && y < y1) {
                rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = forestColour;
            }
        }
    }
    return test::bitmapOf(rows);
}

ObjectList detected(const TileBitmap& bitmap, const ForestGrid& grid) {
    ObjectList areas;
    // The squares keep the order in which detection finds them, because tests compare this list
    // with the imported one by ==, without a tolerance.
    for (const VegRect& square : findForestSquares(bitmap, grid, HsvBox{})) {
        areas.push_back(MakeRectVegArea(square));
    }
    return areas;
}

TilePoint centreOf(const AutogenObject& object) {
    TilePoint centre;
    for (const TilePoint& corner : object.corners) {
        // A quarter of each of the four corners adds up to their mean, which is the centre for
        // rectangles turned by any angle.
        centre.x += 0.25f * corner.x;
        centre.y += 0.25f * corner.y;
    }
    return centre;
}

TEST(VectorImportTest, ASquareWoodGivesTheSquaresDetectionFindsOnAPictureOfIt) {
    struct Case {
        const char* name;
        ForestGrid grid;
    };
    for (const Case& c : {Case{"fixed width", fixedWidth}, Case{"fixed number", fixedNumber}}) {
        const VectorImportResult outcome =
            importGeoJson({test::wood({test::tileRectangle(0.2, 0.3, 0.55, 0.62)})}, c.grid);
        ASSERT_TRUE(outcome.ok()) << outcome.reason;
        const ObjectList expected = detected(pictureOfRectangle(0.2, 0.3, 0.55, 0.62), c.grid);
        // Without this, two empty lists would count as equal and the comparison below would prove
        // nothing.
        ASSERT_FALSE(expected.empty()) << c.name;
        EXPECT_EQ(outcome.value.vegAreas, expected) << c.name;
        EXPECT_EQ(outcome.value.forestPolygons, 1) << c.name;
    }
}

TEST(VectorImportTest, AWoodMappedAsManyPolygonsGivesTheSquaresOfTheWholeWood) {
    std::vector<MapFeature> pieces;
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 5; ++column) {
            // The 5 columns of 0.07 and 6 rows of 0.05 tile exactly 0.2 to 0.55 by 0.3 to 0.6.
            // Neighbours compute their common edge with the same expression, so no gap opens
            // between them. Squares that lie across such an edge must still appear, which fails if
            // each polygon is gridded alone.
            pieces.push_back(test::wood({test::tileRectangle(
                0.2 + 0.07 * column, 0.3 + 0.05 * row, 0.2 + 0.07 * (column + 1), 0.3 + 0.05 * (row + 1))}));
        }
    }
    const VectorImportResult outcome = importGeoJson(pieces);
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_EQ(outcome.value.forestPolygons, 30);
    EXPECT_EQ(outcome.value.vegAreas, detected(pictureOfRectangle(0.2, 0.3, 0.55, 0.6), fixedWidth));
}

TEST(VectorImportTest, AWoodReachingOverTheTileEdgeIsClippedToTheTile) {
    const VectorImportResult outcome =
        importGeoJson({test::wood({test::tileRectangle(-0.5, 0.6, 0.3, 1.4)})});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    // The picture has no pixels outside the tile, so the expected squares cover only columns 0 to
    // 76 and rows 154 to 255 of the wood.
    EXPECT_EQ(outcome.value.vegAreas, detected(pictureOfRectangle(-0.5, 0.6, 0.3, 1.4), fixedWidth));
}

TEST(VectorImportTest, AWoodWithAHoleLeavesTheHoleFreeAndEveryPartOfAMultipolygonIsCovered) {
    MapFeature feature =
        test::wood({test::tileRectangle(0.1, 0.1, 0.45, 0.9), test::tileRectangle(0.2, 0.3, 0.35, 0.7)});
    // Added as a second polygon, not as a ring, so it is a separate part of the same feature and
    // not another hole.
    feature.polygons.push_back({test::tileRectangle(0.6, 0.1, 0.9, 0.4)});
    const VectorImportResult outcome = importGeoJson({feature});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    bool inFirst = false;
    bool inSecond = false;
    for (const AutogenObject& area : outcome.value.vegAreas) {
        const TilePoint centre = centreOf(area);
        // Tests the centre and not the whole square, so a square may still overlap the rim of the
        // hole.
        EXPECT_FALSE(centre.x > 0.2f && centre.x < 0.35f && centre.y > 0.3f && centre.y < 0.7f)
            << "a square in the hole at " << centre.x << ", " << centre.y;
        // The hole check above passes on an empty list too; these flags show that both parts did
        // receive squares.
        inFirst = inFirst || centre.x < 0.45f;
        inSecond = inSecond || centre.x > 0.6f;
    }
    EXPECT_TRUE(inFirst);
    EXPECT_TRUE(inSecond);
}

TEST(VectorImportTest, ABuildingGivesAHouseOnItsRotatedRectangleWithTheFrontOnALongSide) {
    const LocalPoint centre = fixtureArea().toLocal(0.4, 0.6);
    Ring outline = test::turnedRectangle(centre, 24.0, 11.0, 30.0);
    // A corner point in the middle of one side does not change the rectangle.
    outline.insert(outline.begin() + 1,
                   LocalPoint{(outline[0].x + outline[1].x) / 2, (outline[0].y + outline[1].y) / 2});
    const VectorImportResult outcome = importGeoJson({test::building(outline)});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    ASSERT_EQ(outcome.value.houses.size(), 1u);
    const AutogenObject& house = outcome.value.houses[0];
    // Each expected corner is searched among all four, because the house may begin at a different
    // corner than the outline does.
    for (const LocalPoint& corner : test::turnedRectangle(centre, 24.0, 11.0, 30.0)) {
        const TilePoint expected = fixtureArea().toTile(corner);
        EXPECT_TRUE(std::any_of(house.corners.begin(), house.corners.end(),
                                [&](const TilePoint& p) {
                                    return std::abs(p.x - expected.x) < 2e-6f &&
                                           std::abs(p.y - expected.y) < 2e-6f;
                                }))
            << "no house corner at " << expected.x << ", " << expected.y;
    }
    // The front is the side from corner 0 to corner 1. It is measured in metres, as tile units
    // need not have the same length in x and y.
    const LocalPoint front0 = fixtureArea().toLocal(house.corners[0].x, house.corners[0].y);
    const LocalPoint front1 = fixtureArea().toLocal(house.corners[1].x, house.corners[1].y);
    EXPECT_NEAR(std::hypot(front1.x - front0.x, front1.y - front0.y), 24.0, 0.01);
    EXPECT_GT(RecordFromRect(house).width, 0.0f) << "the house lies on the positive side of its front";
    EXPECT_EQ(outcome.value.buildings, 1);
}

TEST(VectorImportTest, NarrowAndLargeFootprintsAreSkippedAndCounted) {
    const LocalPoint centre = fixtureArea().toLocal(0.5, 0.5);
    const VectorImportResult outcome =
        importGeoJson({test::building(test::turnedRectangle(centre, 20.0, 2.5, 10.0)),
                       test::building(test::turnedRectangle({centre.x + 100, centre.y}, 40.0, 30.0, 0.0)),
                       test::building(test::turnedRectangle({centre.x - 100, centre.y}, 12.0, 8.0, 0.0)),
                       test::building(test::turnedRectangle({centre.x, centre.y + 100}, 3.0, 3.0, 45.0))});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_EQ(outcome.value.houses.size(), 2u);
    // Counts skipped footprints as well: 2 houses, 1 narrow and 1 large make 4.
    EXPECT_EQ(outcome.value.buildings, 4);
    EXPECT_EQ(outcome.value.narrowSkipped, 1);
    EXPECT_EQ(outcome.value.largeSkipped, 1);
}

TEST(VectorImportTest, ABuildingOnTheTileSeamBelongsToTheTileOfItsCentre) {
    const LocalPoint eastEdge = fixtureArea().toLocal(1.0, 0.5);
    const VectorImportResult outcome = importGeoJson(
        {test::building(test::turnedRectangle({eastEdge.x - 4, eastEdge.y}, 12.0, 8.0, 0.0)),
         test::building(test::turnedRectangle({eastEdge.x + 4, eastEdge.y + 40}, 12.0, 8.0, 0.0))});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    ASSERT_EQ(outcome.value.houses.size(), 1u);
    EXPECT_LT(centreOf(outcome.value.houses[0]).x, 1.0f);
}

// The distance from an axis-aligned square to an axis-aligned rectangle, both in metres.
double gap(const AutogenObject& square, const Ring& rectangle) {
    // Corners 0 and 2 are opposite, so their minimum and maximum span the square whichever way y
    // runs.
    const LocalPoint a = fixtureArea().toLocal(square.corners[0].x, square.corners[0].y);
    const LocalPoint b = fixtureArea().toLocal(square.corners[2].x, square.corners[2].y);
    // Relies on the corner order of turnedRectangle at 0 degrees: corner 0 has the smallest x and
    // y, corner 1 the largest x and corner 2 the largest y. Where the spans overlap the term is 0,
    // so a square touching the rectangle has gap 0, and one 3 m east and 4 m north of it has gap
    // 5.
    const double dx =
        std::max({0.0, std::min(a.x, b.x) - rectangle[1].x, rectangle[0].x - std::max(a.x, b.x)});
    const double dy =
        std::max({0.0, std::min(a.y, b.y) - rectangle[2].y, rectangle[0].y - std::max(a.y, b.y)});
    return std::hypot(dx, dy);
}

TEST(VectorImportTest, AHouseInsideAWoodClearsTheBufferAroundIt) {
    const Ring house = test::turnedRectangle(fixtureArea().toLocal(0.5, 0.5), 30.0, 14.0, 0.0);
    const std::vector<MapFeature> map{test::wood({test::tileRectangle(0.3, 0.3, 0.7, 0.7)}),
                                      test::building(house)};
    struct Case {
        bool clear;
        float distance;
    };
    // Two distances show that the setting is followed and not a fixed buffer; the last case shows
    // that the distance has no effect once clearing is off.
    for (const Case& c : {Case{true, 5.0f}, Case{true, 12.0f}, Case{false, 5.0f}}) {
        VectorImportSettings settings;
        settings.clearAroundBuildings = c.clear;
        settings.clearDistance = c.distance;
        const VectorImportResult outcome = importGeoJson(map, fixedWidth, settings);
        ASSERT_TRUE(outcome.ok()) << outcome.reason;
        // Must be fatal: min_element on an empty list returns end, which may not be dereferenced.
        ASSERT_FALSE(outcome.value.vegAreas.empty());
        EXPECT_EQ(outcome.value.houses.size(), 1u);
        const double nearest =
            gap(*std::min_element(outcome.value.vegAreas.begin(), outcome.value.vegAreas.end(),
                                  [&](const AutogenObject& a, const AutogenObject& b) {
                                      return gap(a, house) < gap(b, house);
                                  }),
                house);
        if (c.clear) {
            EXPECT_GT(nearest, c.distance) << c.distance;
            // The upper bound catches an import that clears too much; removing the whole wood
            // fails earlier, at the check for an empty list.
            EXPECT_LT(nearest, c.distance + 15.0) << "only the buffer is cleared";
        } else {
            EXPECT_EQ(nearest, 0.0) << "without clearing trees stand on the house";
        }
    }
}

TEST(VectorImportTest, DataInAProjectedReferenceSystemLandsWhereWgs84DataDoes) {
    const std::vector<MapFeature> map{
        test::wood({test::tileRectangle(0.1, 0.2, 0.6, 0.7), test::tileRectangle(0.3, 0.4, 0.4, 0.5)}),
        test::building(test::turnedRectangle(fixtureArea().toLocal(0.8, 0.3), 18.0, 9.0, 20.0))};
    const VectorImportResult geographic = importGeoJson(map);
    test::TempFolder folder;
    // The shapefile brings companion files beside map.shp, all in the temporary folder and removed
    // with it.
    test::writeShapefile(folder.path() / "map.shp", map, 32632); // UTM zone 32 north
    const VectorImportResult projected = importFile(folder.path() / "map.shp");
    ASSERT_TRUE(geographic.ok()) << geographic.reason;
    ASSERT_TRUE(projected.ok()) << projected.reason;
    // Squares must match exactly, while house corners follow the reprojected coordinates and are
    // allowed a small rounding difference. Comparing them index by index also demands the same
    // front side.
    EXPECT_EQ(projected.value.vegAreas, geographic.value.vegAreas);
    ASSERT_EQ(projected.value.houses.size(), 1u);
    ASSERT_EQ(geographic.value.houses.size(), 1u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(projected.value.houses[0].corners[i].x, geographic.value.houses[0].corners[i].x, 1e-5);
        EXPECT_NEAR(projected.value.houses[0].corners[i].y, geographic.value.houses[0].corners[i].y, 1e-5);
    }
}

TEST(VectorImportTest, OpenStreetMapXmlGivesWoodsAndHousesByItsTags) {
    // Both usual tags for woods, natural=wood and landuse=forest, must count. The meadow uses the
    // same key with another value, and building=no has the key of a building but must give no
    // house, so looking only at keys would fail.
    const std::vector<MapFeature> map{
        MapFeature{{{test::tileRectangle(0.1, 0.1, 0.4, 0.4)}}, {{"natural", "wood"}}},
        test::wood({test::tileRectangle(0.6, 0.6, 0.9, 0.9)}),
        MapFeature{{{test::tileRectangle(0.6, 0.1, 0.9, 0.4)}}, {{"landuse", "meadow"}}},
        test::building(test::turnedRectangle(fixtureArea().toLocal(0.5, 0.5), 15.0, 10.0, 0.0)),
        MapFeature{{{test::turnedRectangle(fixtureArea().toLocal(0.5, 0.8), 15.0, 10.0, 0.0)}},
                   {{"building", "no"}, {"amenity", "parking"}}}};
    test::TempFolder folder;
    const VectorImportResult outcome = importFile(folder.write("map.osm", test::osmXml(map)));
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_EQ(outcome.value.forestPolygons, 2);
    EXPECT_EQ(outcome.value.houses.size(), 1u);
    // The meadow is the only area with x above 0.6 and y below 0.4, so any square centred there
    // comes from it.
    for (const AutogenObject& area : outcome.value.vegAreas) {
        const TilePoint centre = centreOf(area);
        EXPECT_FALSE(centre.x > 0.6f && centre.y < 0.4f) << "a meadow is no wood";
    }
}

TEST(VectorImportTest, TheForestFilterOfTheSettingsPicksOtherData) {
    const std::vector<MapFeature> map{
        MapFeature{{{test::tileRectangle(0.1, 0.1, 0.4, 0.4)}}, {{"CLASS", "forest"}}},
        MapFeature{{{test::tileRectangle(0.6, 0.6, 0.9, 0.9)}}, {{"CLASS", "water"}}}};
    test::TempFolder folder;
    test::writeShapefile(folder.path() / "landcover.shp", map, 4326);
    // Fields named by a filter but absent from the file are no error: the import succeeds and
    // finds nothing.
    const VectorImportResult byDefault = importFile(folder.path() / "landcover.shp");
    ASSERT_TRUE(byDefault.ok()) << byDefault.reason;
    EXPECT_EQ(byDefault.value.forestPolygons, 0)
        << "the fields of the default filters are missing: no tag, no wood";
    VectorImportSettings settings;
    // The water polygon has the same field, so a count of 1 shows that the value is compared and
    // not just the presence of CLASS.
    settings.forestFilter = "CLASS = 'forest'";
    const VectorImportResult outcome = importFile(folder.path() / "landcover.shp", fixedWidth, settings);
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_EQ(outcome.value.forestPolygons, 1);
    EXPECT_EQ(outcome.value.vegAreas, detected(pictureOfRectangle(0.1, 0.1, 0.4, 0.4), fixedWidth));
}

TEST(VectorImportTest, AFilterThatIsNoExpressionFailsTheImportAndNamesTheFilter) {
    VectorImportSettings settings;
    settings.buildingFilter = "building = = 'yes'";
    // The wood is valid and its filter is untouched, yet it must not be returned: one bad filter
    // fails the import as a whole.
    const VectorImportResult outcome =
        importGeoJson({test::wood({test::tileRectangle(0.1, 0.1, 0.4, 0.4)})}, fixedWidth, settings);
    EXPECT_EQ(outcome.problem, VectorProblem::InvalidFilter);
    // The reason is the filter text itself, which tells the user which of the filters to correct.
    EXPECT_EQ(outcome.reason, "building = = 'yes'");
    EXPECT_TRUE(outcome.value.vegAreas.empty());
}

TEST(VectorImportTest, InvalidGeometryIsRepairedNeverACrash) {
    const LocalPoint a = fixtureArea().toLocal(0.2, 0.2);
    const LocalPoint b = fixtureArea().toLocal(0.6, 0.6);
    // A bow tie, a ring that touches itself, and a sliver of no area.
    const Ring bowTie{a, {b.x, a.y}, {a.x, b.y}, b};
    const Ring sliver{a, b, a};
    const LocalPoint c = fixtureArea().toLocal(0.8, 0.8);
    // A 20 by 12 m frame whose diagonals cross at (10, 6) leaves two triangles with a base of 20 m
    // and a height of 6 m, wide enough to be kept as houses. The building made from the sliver
    // adds none.
    const Ring houseBowTie{c, {c.x + 20, c.y}, {c.x, c.y + 12}, {c.x + 20, c.y + 12}};
    const VectorImportResult outcome = importGeoJson(
        {test::wood({bowTie}), test::wood({sliver}), test::building(houseBowTie), test::building(sliver)});
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_FALSE(outcome.value.vegAreas.empty());
    // The bow tie of the house is two triangles, each a footprint of its own.
    EXPECT_EQ(outcome.value.houses.size(), 2u);
}

TEST(VectorImportTest, FilesThatCannotBeReadFailWithTheirProblem) {
    test::TempFolder folder;
    const std::string whole = test::geoJson({test::wood({test::tileRectangle(0.1, 0.1, 0.4, 0.4)})});
    struct Case {
        std::filesystem::path file;
        VectorProblem problem;
    };
    // A folder whose name ends like a map file: it must be told apart by what it is on disk, not
    // by its name.
    std::filesystem::create_directories(folder.path() / "folder.geojson");
    for (const Case& c :
         {Case{folder.write("truncated.geojson", whole.substr(0, whole.size() / 2)),
               VectorProblem::CannotOpen},
          Case{folder.write("empty.geojson", ""), VectorProblem::CannotOpen},
          Case{folder.write("text.geojson", "not map data at all"), VectorProblem::CannotOpen},
          Case{folder.path() / "missing.geojson", VectorProblem::NotAFile},
          Case{folder.path() / "folder.geojson", VectorProblem::NotAFile}}) {
        const VectorImportResult outcome = importFile(c.file);
        EXPECT_EQ(outcome.problem, c.problem) << c.file;
        // The problem says which kind of failure it was; the reason must add a text to show.
        EXPECT_FALSE(outcome.reason.empty()) << c.file;
        EXPECT_TRUE(outcome.value.vegAreas.empty() && outcome.value.houses.empty()) << c.file;
    }
}

TEST(VectorImportTest, ATruncatedOpenStreetMapFileFailsAsAWhole) {
    std::vector<MapFeature> map;
    for (int i = 0; i < 40; ++i) {
        map.push_back(test::building(
            test::turnedRectangle(fixtureArea().toLocal(0.1 + 0.02 * i, 0.5), 12.0, 8.0, 0.0)));
    }
    const std::string whole = test::osmXml(map);
    test::TempFolder folder;
    // The nodes fill less than three quarters of the text, so the cut falls among the ways, after
    // several complete buildings. Those must not be returned as if they were the whole map.
    const VectorImportResult outcome =
        importFile(folder.write("cut.osm", whole.substr(0, whole.size() * 3 / 4)));
    EXPECT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.value.houses.empty());
}

// An OpenStreetMap extract as people download them: ids out of order and negative (an
// editor's export), a wood whose way lost a node at the extract's edge, and two woods mapped as
// relations, one with a member way cut short, one with a member way missing.
class OsmExtract {
  public:
    // Takes tile units, which may lie far outside 0 to 1, and writes the id as given, without
    // sorting or checking it.
    void node(long id, double x, double y) {
        const GeoPoint point = test::geographic(fixtureArea().toLocal(x, y));
        char text[160];
        std::snprintf(text, sizeof text, "  <node id=\"%ld\" version=\"1\" lat=\"%.10f\" lon=\"%.10f\"/>\n",
                      id, point.latitude, point.longitude);
        nodes_ += text;
    }
    // Writes the references as they are: a closed way needs its first node repeated by the caller,
    // and an id that no node carries makes the way one cut at the edge. The tags are finished XML
    // lines.
    void way(long id, const std::vector<long>& nodes, const std::string& tags = {}) {
        ways_ += "  <way id=\"" + std::to_string(id) + "\" version=\"1\">\n";
        for (const long node : nodes) {
            ways_ += "    <nd ref=\"" + std::to_string(node) + "\"/>\n";
        }
        ways_ += tags + "  </way>\n";
    }
    // The forest tag sits on the relation, so member ways can stay untagged and are no woods by
    // themselves. As with nodes, a way id that does not exist is written all the same.
    void multipolygon(long id, const std::vector<long>& ways) {
        relations_ += "  <relation id=\"" + std::to_string(id) + "\" version=\"1\">\n";
        for (const long way : ways) {
            relations_ += "    <member type=\"way\" ref=\"" + std::to_string(way) + "\" role=\"outer\"/>\n";
        }
        relations_ += "    <tag k=\"type\" v=\"multipolygon\"/>\n" + forest + "  </relation>\n";
    }
    std::string xml() const {
        // Nodes, ways and relations are gathered separately, so the file has them in this order
        // however the calls were mixed.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<osm version=\"0.6\" generator=\"test\">\n" +
               nodes_ + ways_ + relations_ + "</osm>\n";
    }

    static inline const std::string forest = "    <tag k=\"landuse\" v=\"forest\"/>\n";

  private:
    std::string nodes_;
    std::string ways_;
    std::string relations_;
};

OsmExtract cutExtract() {
    OsmExtract map;
    // The whole wood, its nodes neither sorted nor positive.
    map.node(7, 0.4, 0.1);
    map.node(-3, 0.4, 0.4);
    map.node(2, 0.1, 0.4);
    map.node(-1, 0.1, 0.1);
    map.way(-5, {-1, 7, -3, 2, -1}, OsmExtract::forest);
    // A wood whose north-east corner lies beyond the extract: drawn from what is left it would
    // be a triangle.
    map.node(20, 0.6, 0.1);
    map.node(21, 0.9, 0.1);
    map.node(23, 0.6, 0.4);
    // Node 22 is referenced but never added. The way still begins and ends on node 20, so being
    // closed does not show that it is complete.
    map.way(24, {20, 21, 22, 23, 20}, OsmExtract::forest);
    // A relation whose second way lost its middle node: the rest closes as a triangle.
    map.node(31, 0.6, 0.6);
    map.node(32, 0.9, 0.6);
    map.node(33, 0.9, 0.9);
    map.way(30, {31, 32, 33});
    // Node 35 does not exist. Without it the two ways join as 31, 32, 33, 31, a closed ring that
    // looks valid but covers only half the wood.
    map.way(34, {33, 35, 31});
    map.multipolygon(36, {30, 34});
    // A relation one of whose ways lies wholly beyond the extract.
    map.node(42, 0.1, 0.6);
    map.node(43, 0.4, 0.6);
    map.node(44, 0.4, 0.9);
    map.way(41, {42, 43, 44});
    // Way 40 does not exist, and way 41 alone is an open line over three corners. Closing it by
    // force would give a triangle again.
    map.multipolygon(46, {41, 40});
    return map;
}

void expectOnlyTheWholeWood(const VectorImportResult& outcome) {
    // Fatal only for this helper: it returns here, and the calling test goes on with whatever
    // follows the call.
    ASSERT_TRUE(outcome.ok()) << outcome.reason;
    EXPECT_EQ(outcome.value.forestPolygons, 1);
    // The one cut way is 24. Way 34 also lost a node, but it carries no tag of its own and is
    // counted through its relation, one of the two below.
    EXPECT_EQ(outcome.value.cutWays, 1);
    EXPECT_EQ(outcome.value.cutRelations, 2);
    EXPECT_EQ(outcome.value.vegAreas, detected(pictureOfRectangle(0.1, 0.1, 0.4, 0.4), fixedWidth))
        << "no wedge of a cut wood is covered";
    EXPECT_NE(vectormessages::summaryText(outcome.value, "cut.osm", {})
                  .find("\n1 ways and 2 relations cut at the edge of the map data were skipped."),
              std::string::npos);
}

TEST(VectorImportTest, AnOpenStreetMapExtractWithUnsortedIdsImportsAndSkipsWhatItsEdgeCut) {
    test::TempFolder folder;
    expectOnlyTheWholeWood(importFile(folder.write("cut.osm", cutExtract().xml())));
}

TEST(VectorImportTest, APbfOfARegionFarLargerThanTheTileGivesWhatItsXmlGives) {
    // A non-zero exit means that the tool is not installed or does not run; the test is then
    // skipped and not failed.
    if (std::system("osmium --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "osmium-tool (scripts/install-deps.sh) converts the fixture to PBF";
    }
    OsmExtract map = cutExtract();
    // Woods over hundreds of tiles around this one, none of them near it, irregular enough
    // that the file compresses as map data does.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> jitter(0.0, 1.0);
    // Starts far above the ids of the cut extract, so the added woods cannot replace any of its
    // nodes or ways.
    long id = 1000;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 40; ++column) {
            // Columns step by 12 tiles. The nearest ones begin between 3 and 4 tiles east of the
            // tile's west edge or end at least 6 tiles west of it, and rows follow the same rule,
            // so no added wood reaches the tile and the expected count of one forest polygon still
            // holds.
            const double x = (column - 20) * 12.0 + 3.0 + jitter(random);
            const double y = (row - 20) * 12.0 + 3.0 + jitter(random);
            const long first = id;
            map.node(id++, x, y);
            map.node(id++, x + 1.0 + jitter(random), y + jitter(random));
            map.node(id++, x + 1.0 + jitter(random), y + 1.0 + jitter(random));
            map.way(id++, {first, first + 1, first + 2, first}, OsmExtract::forest);
            // Leaves a gap of up to 999 ids between woods, as in real extracts, where the ids are
            // not consecutive.
            id += static_cast<long>(jitter(random) * 1000.0);
        }
    }
    test::TempFolder folder;
    const std::filesystem::path xml = folder.write("region.osm", map.xml());
    const std::filesystem::path pbf = folder.path() / "region.osm.pbf";
    // osmium picks the output format from the .osm.pbf ending. The quotes keep a temporary path
    // with spaces in one piece.
    ASSERT_EQ(
        std::system(("osmium cat --no-progress -o '" + pbf.string() + "' '" + xml.string() + "'").c_str()),
        0);
    expectOnlyTheWholeWood(importFile(pbf));
}

TEST(VectorImportTest, OneSourceServesTilesOnSeveralThreadsAtOnce) {
    test::TempFolder folder;
    const std::filesystem::path file =
        folder.write("map.geojson", test::geoJson({test::wood({test::tileRectangle(0.1, 0.1, 0.7, 0.6)}),
                                                   test::building(test::turnedRectangle(
                                                       fixtureArea().toLocal(0.4, 0.4), 20.0, 10.0, 25.0))}));
    // The result of a single import without other threads is the yardstick for the eight parallel
    // ones.
    const VectorImportResult alone = importFile(file);
    ASSERT_TRUE(alone.ok()) << alone.reason;
    VectorSources sources;
    // Sized before the threads start, so no element moves while a thread writes to it. Each thread
    // has its own element, and no lock is needed.
    std::vector<VectorImportResult> outcomes(8);
    {
        // A jthread joins when it is destroyed. The inner scope therefore ends only when all
        // imports are done, and the results are read after that; sources is declared outside and
        // outlives the threads.
        std::vector<std::jthread> threads;
        for (VectorImportResult& outcome : outcomes) {
            // The loop variable is a reference, so the capture leads to the element of outcomes
            // and stays valid after the loop has moved on.
            threads.emplace_back([&] {
                const OpenedVectorSource opened = sources.open(gdalVectorModule(), file.string());
                outcome = opened ? importVectorData(*opened.value, fixtureArea(), pixels, fixedWidth, {})
                                 : VectorImportResult::failure(opened.problem, {}, opened.reason);
            });
        }
    }
    // Two further opens must give the same source, which shows that the file is kept open and
    // shared and not loaded again for each tile.
    EXPECT_EQ(sources.open(gdalVectorModule(), file.string()).value,
              sources.open(gdalVectorModule(), file.string()).value)
        << "opened once";
    for (const VectorImportResult& outcome : outcomes) {
        ASSERT_TRUE(outcome.ok()) << outcome.reason;
        EXPECT_EQ(outcome.value.vegAreas, alone.value.vegAreas);
        EXPECT_EQ(outcome.value.houses, alone.value.houses);
    }
}

} // namespace
} // namespace sylva
