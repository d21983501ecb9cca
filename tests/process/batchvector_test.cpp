// Map data in and out through the real executable: -importVector adds forests and houses to the
// open tile, -exportGeoJSON writes its objects, and a file that cannot be read changes nothing.
#include "sylvaprocess.h"

#include "core/model/agnfile.h"
#include "core/tiles/bmpbuilder.h"
#include "core/vector/tilearea.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace sylva::test {
namespace {

namespace fs = std::filesystem;

// All paths in these tests grow from this one name: the bitmap is the name plus "su.bmp" and the
// saved objects are the name plus "an.agn". ring() places its corners by the same name, so bitmap
// and map data lie on the same ground.
constexpr const char* tileName = "011223200300303";

// Every byte is 0xC8, so the picture is one even grey. BMP rows are padded to a multiple of 4
// bytes: a side of 5 would need 15 bytes and get 16, while 64 and 128 give 192 and 384 with no
// padding.
std::string fieldBmp(int side) {
    BmpSpec spec;
    spec.width = side;
    spec.height = side;
    const int stride = (side * 3 + 3) / 4 * 4;
    spec.pixels.assign(static_cast<std::size_t>(stride) * side, 0xC8);
    std::vector<std::uint8_t> bytes = encodeBmp(spec);
    return {bytes.begin(), bytes.end()};
}

// A closed GeoJSON ring of the rectangle between two tile points.
std::string ring(double x0, double y0, double x1, double y1) {
    // The result is dereferenced unchecked, so tileName must stay a name that ofTileName accepts.
    const TileArea area = *TileArea::ofTileName(tileName);
    std::string text = "[[";
    // The first corner comes again as the fifth, because a GeoJSON ring has to end on the point it
    // started from.
    const TilePoint corners[] = {{float(x0), float(y0)},
                                 {float(x1), float(y0)},
                                 {float(x1), float(y1)},
                                 {float(x0), float(y1)},
                                 {float(x0), float(y0)}};
    for (std::size_t i = 0; i < 5; ++i) {
        const GeoPoint point = area.toGeographic(corners[i]);
        char coordinate[80];
        // GeoJSON puts longitude before latitude. The comma goes before every point but the first,
        // and with ten decimals even the longest pair of degrees stays far below 80 characters.
        std::snprintf(coordinate, sizeof coordinate, "%s[%.10f,%.10f]", i ? "," : "", point.longitude,
                      point.latitude);
        text += coordinate;
    }
    return text + "]]";
}

// The texts are joined without escaping, so tag and value must hold no quotes or backslashes. The
// polygon is a whole coordinates array, with the outer brackets that ring() adds.
std::string feature(const std::string& tag, const std::string& value, const std::string& polygon) {
    return "{\"type\":\"Feature\",\"properties\":{\"" + tag + "\":\"" + value +
           "\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":" + polygon + "}}";
}

class BatchVectorProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        bitmap = folder.path() / (std::string(tileName) + "su.bmp");
        writeFile(bitmap, fieldBmp(128));
        // The run's settings name a library that exists, as an installed simulator's would.
        fs::copy_file(fs::path(SYLVA_SOURCE_DIR) / "demo" / "Default.xml", folder.path() / "Default.xml");
        writeFile(folder.path() / "Sylva.ini", "[LibObjects]\nXMLFile=Default.xml\n");
        map = folder.path() / "map.geojson";
        // Corners are fractions of the tile. The wood spans 0.1 to 0.5 both ways; the first
        // building is 0.015 wide and the shed 0.0015, a tenth of that, which makes the shed the
        // one that falls under the 3 m limit.
        writeFile(map, "{\"type\":\"FeatureCollection\",\"features\":[" +
                           feature("landuse", "forest", ring(0.1, 0.1, 0.5, 0.5)) + "," +
                           feature("building", "yes", ring(0.70, 0.70, 0.715, 0.71)) + "," +
                           feature("building", "shed", ring(0.80, 0.80, 0.8015, 0.81)) + "]}");
    }
    // The scratch folder is both the working folder, where Sylva.ini was written, and the home of
    // the private environment, so no test sees another's settings.
    ProcessResult run(const std::vector<std::string>& arguments) {
        return runSylva(arguments, folder.path(), privateEnvironment(folder.path()));
    }
    // Only useful after a run with -save. The check is an EXPECT because gtest's ASSERT macros
    // return without a value and cannot stand in a function that returns one.
    AgnContents saved() {
        AgnReadResult read = readAgn(readFile(folder.path() / (std::string(tileName) + "an.agn")), {});
        EXPECT_EQ(read.problem, AgnProblem::None);
        return read.value;
    }
    // Built before SetUp runs and removed with the fixture, so each test starts from new files.
    ScratchFolder folder;
    fs::path bitmap;
    fs::path map;
};

TEST_F(BatchVectorProcess, ImportVectorAddsWoodsAndHousesAndSaysWhatItSkipped) {
    ProcessResult result = run({"-open", bitmap.string(), "-importVector", map.string(), "-save"});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    const AgnContents tile = saved();
    EXPECT_FALSE(tile.vegAreas.empty());
    // One house of two buildings: the shed must be left out. The number of vegetation areas is not
    // fixed here; the message below has to agree with whatever the saved tile holds.
    EXPECT_EQ(tile.houses.size(), 1u);
    // The whole text is compared, so any further warning on standard error fails the test too.
    EXPECT_EQ(result.standardError,
              map.string() + "\nAdded " + std::to_string(tile.vegAreas.size()) +
                  " vegetation areas and 1 houses. 1 of 2 buildings were narrower than 3 m "
                  "and 0 larger than 1000 square metres.\n");
}

TEST_F(BatchVectorProcess, AFileThatCannotBeReadFailsTheRunAndLeavesTheTileAsItWas) {
    // A good import comes first so that there is a saved tile with content to compare with.
    // Without it the loop below would prove nothing, hence the ASSERT.
    ASSERT_EQ(run({"-open", bitmap.string(), "-importVector", map.string(), "-save"}).exitStatus, 0);
    const std::string before = readFile(folder.path() / (std::string(tileName) + "an.agn"));
    const std::string whole = readFile(map);
    const fs::path truncated = folder.path() / "truncated.geojson";
    // Cutting the text in half leaves its brackets open, so the file exists and can be opened but
    // is not valid JSON.
    writeFile(truncated, whole.substr(0, whole.size() / 2));
    // Three kinds of unreadable input: broken content, no file at all, and a folder where a file
    // is expected.
    for (const fs::path& bad : {truncated, folder.path() / "missing.osm", folder.path()}) {
        ProcessResult result = run({"-open", bitmap.string(), "-importVector", bad.string(), "-save"});
        EXPECT_EQ(result.exitStatus, 255) << bad;
        // rfind with position 0 tries only the start of the text, so this means "begins with".
        // Whatever follows the path is left open.
        EXPECT_EQ(result.standardError.rfind("Could not read the map data\n" + bad.string() + "\n", 0), 0u)
            << result.standardError;
        // The -save still stands after the failing import, so equal bytes show that the failure
        // left no half-imported objects in the file.
        EXPECT_EQ(readFile(folder.path() / (std::string(tileName) + "an.agn")), before) << bad;
    }
}

// GDAL, GEOS and the libraries behind them come with the map data module, loaded by the first
// command that needs it; the dynamic loader names every file it loads.
TEST_F(BatchVectorProcess, OnlyTheMapDataCommandsLoadGdalAndGeos) {
#ifdef _WIN32
    // The skip returns from the test, so the rest is compiled on Windows but not run.
    GTEST_SKIP() << "the dynamic loader of Windows names no files it loads";
#endif
    struct Case {
        std::vector<std::string> arguments;
        bool loadsThem;
    };
    const std::string exported = (folder.path() / "objects.geojson").string();
    // Opening a tile and running -autoveg is among the cases that must not load the libraries:
    // working on a tile is not enough, only a map data command is.
    for (const Case& c : {Case{{"-help"}, false}, Case{{"-open", bitmap.string(), "-autoveg"}, false},
                          Case{{"-open", bitmap.string(), "-exportGeoJSON", exported}, true}}) {
        std::vector<std::string> environment = privateEnvironment(folder.path());
        // With this variable the glibc loader reports each file on standard error, where runSylva
        // captures it. The text is therefore searched here and not compared whole.
        environment.push_back("LD_DEBUG=files");
        const ProcessResult result = runSylva(c.arguments, folder.path(), environment);
        EXPECT_EQ(result.exitStatus, 0) << c.arguments.back();
        // Comparing the two truth values checks both directions: the name must be there when
        // loadsThem is true and absent when it is false. The name is cut before its suffix, so any
        // library version matches.
        EXPECT_EQ(result.standardError.find("file=libgdal") != std::string::npos, c.loadsThem)
            << c.arguments.back();
        EXPECT_EQ(result.standardError.find("file=libgeos_c") != std::string::npos, c.loadsThem)
            << c.arguments.back();
    }
}

TEST_F(BatchVectorProcess, BothCommandsNeedAnOpenTile) {
    for (const char* command : {"-importVector", "-exportGeoJSON"}) {
        // The map file exists and is readable, so the missing tile is what is left to complain
        // about.
        ProcessResult result = run({command, map.string()});
        EXPECT_EQ(result.exitStatus, 255) << command;
        EXPECT_EQ(result.standardError, "Open a tile first: map data is placed by the tile's name.\n")
            << command;
    }
}

// The first run has no -save, so the exported house and vegetation can only come from the tile in
// memory, after the import that precedes the export on the command line.
TEST_F(BatchVectorProcess, ExportGeoJsonWritesEveryObjectAndFailsWhereItCannotWrite) {
    const fs::path exported = folder.path() / "objects.geojson";
    ProcessResult result =
        run({"-open", bitmap.string(), "-importVector", map.string(), "-exportGeoJSON", exported.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string text = readFile(exported);
    EXPECT_NE(text.find("\"kind\": \"House\""), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find("\"kind\": \"VegArea\""), std::string::npos);

    // The parent folder is never created, so the output file cannot be opened.
    const fs::path nowhere = folder.path() / "no such folder" / "objects.geojson";
    result = run({"-open", bitmap.string(), "-exportGeoJSON", nowhere.string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError.rfind("Could not write file\n" + nowhere.string() + "\n", 0), 0u)
        << result.standardError;
}

TEST_F(BatchVectorProcess, OneRegionFileFeedsEveryTileOfAFolder) {
    // Four tiles of one parent cell, and one wood over the middle of the four.
    const fs::path region = folder.path() / "region";
    fs::create_directories(region);
    // The first 14 of the 15 digits name the parent cell; adding 0 to 3 gives its four tiles. The
    // one ending in 3 has the same name as tileName, but its files lie in the region folder.
    const std::string parent(tileName, tileName + 14);
    for (char digit : {'0', '1', '2', '3'})
        writeFile(region / (parent + digit + "su.bmp"), fieldBmp(64));
    // Tiles 0 and 3 touch only at the middle of the parent cell. A rectangle from the centre of
    // one to the centre of the other thus covers about a quarter of each of the four tiles.
    const TileArea northWest = *TileArea::ofTileName(parent + "0");
    const TileArea southEast = *TileArea::ofTileName(parent + "3");
    const GeoPoint from = northWest.toGeographic({0.5f, 0.5f});
    const GeoPoint to = southEast.toGeographic({0.5f, 0.5f});
    char wood[400];
    // The ring runs round the rectangle from the north-west corner and closes on it. snprintf
    // would cut a longer text silently and leave broken JSON, so the buffer must grow with any
    // feature added.
    std::snprintf(wood, sizeof wood,
                  "{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{"
                  "\"landuse\":\"forest\"},\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[[%.9f,%.9f],"
                  "[%.9f,%.9f],[%.9f,%.9f],[%.9f,%.9f],[%.9f,%.9f]]]}}]}",
                  from.longitude, from.latitude, to.longitude, from.latitude, to.longitude, to.latitude,
                  from.longitude, to.latitude, from.longitude, from.latitude);
    writeFile(folder.path() / "region.geojson", wood);
    const fs::path exported = folder.path() / "objects.geojson";
    // All four tiles share one input and are given one export name, with two jobs at work. The
    // checks below look for the tile's name worked into the export name, as in "objects_" plus the
    // tile plus ".geojson".
    ProcessResult result =
        run({"-jobs", "2", "-forEach", region.string(), "-importVector",
             (folder.path() / "region.geojson").string(), "-save", "-exportGeoJSON", exported.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    for (char digit : {'0', '1', '2', '3'}) {
        const AgnReadResult read = readAgn(readFile(region / (parent + digit + "an.agn")), {});
        EXPECT_FALSE(read.value.vegAreas.empty()) << "tile " << digit;
        // Each tile writes its own export.
        EXPECT_NE(readFile(folder.path() / ("objects_" + parent + digit + ".geojson")).find("VegArea"),
                  std::string::npos)
            << "tile " << digit;
    }
}

} // namespace
} // namespace sylva::test
