// A copy of the demo folder through the batch command line: its XML objects keep their text
// through any number of saves, survive a tile without an .agn, and are named from the same
// libraries the editor loads; failed saves fail the run.
#include "sylvaprocess.h"

#include <gtest/gtest.h>

#include <map>
#include <unistd.h>

namespace sylva::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* tile = "011223200300303";

class BatchXmlObjectsProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        // The demo's Sylva.ini keeps the XML objects beside the tiles, whatever their folder is called.
        demo = folder.path() / "my demo copy";
        fs::create_directories(demo);
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(SYLVA_SOURCE_DIR) / "demo")) {
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), demo / entry.path().filename());
        }
        originalXml = readFile(xmlPath());
    }
    ProcessResult run(const std::vector<std::string>& arguments, const fs::path& workingFolder) {
        return runSylva(arguments, workingFolder, privateEnvironment(folder.path()));
    }
    ProcessResult openAndSave() { return run({"-open", bitmapPath().string(), "-save"}, demo); }
    fs::path bitmapPath() const { return demo / (std::string(tile) + "su.bmp"); }
    fs::path agnPath() const { return demo / (std::string(tile) + "an.agn"); }
    fs::path xmlPath() const { return demo / (std::string(tile) + "xm.xml"); }

    ScratchFolder folder;
    fs::path demo;
    std::string originalXml;
};

TEST_F(BatchXmlObjectsProcess, ACopyOfTheDemoUnderAnotherNameHasItsFourXmlObjects) {
    const fs::path geoJson = folder.path() / "objects.geojson";
    const ProcessResult result =
        run({"-open", bitmapPath().string(), "-exportGeoJSON", geoJson.string()}, demo);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    const std::string text = readFile(geoJson);
    std::size_t count = 0;
    for (std::size_t at = text.find("\"XmlObject\""); at != std::string::npos;
         at = text.find("\"XmlObject\"", at + 1)) {
        ++count;
    }
    EXPECT_EQ(count, 4u) << text;
}

TEST_F(BatchXmlObjectsProcess, TenSavesInARowKeepTheTextOfEveryUntouchedObject) {
    ASSERT_NE(originalXml.find("heading='30.000000'"), std::string::npos);
    for (int save = 1; save <= 10; ++save) {
        const ProcessResult result = openAndSave();
        ASSERT_EQ(result.exitStatus, 0) << result.standardError;
        EXPECT_EQ(result.standardError, "");
        ASSERT_EQ(readFile(xmlPath()), originalXml) << "save " << save;
    }
    // The names come from the demo libraries, as in the editor.
    EXPECT_EQ(originalXml.find("Unknown"), std::string::npos);
}

// The demo's files are what this run writes, settings file included, so a setting added without
// its default in the demo would show up as a change in the repository of whoever tries it.
TEST_F(BatchXmlObjectsProcess, RedetectingTheDemoVegetationLeavesEveryDemoFileAsItWas) {
    std::map<fs::path, std::string> before;
    for (const fs::directory_entry& entry : fs::directory_iterator(demo))
        before[entry.path().filename()] = readFile(entry.path());
    const ProcessResult result =
        run({"-open", bitmapPath().string(), "-deleteVegs", "-autoveg", "-save"}, demo);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    for (const fs::directory_entry& entry : fs::directory_iterator(demo)) {
        ASSERT_TRUE(before.contains(entry.path().filename())) << entry.path();
        EXPECT_EQ(readFile(entry.path()), before[entry.path().filename()]) << entry.path();
    }
}

TEST_F(BatchXmlObjectsProcess, TheDemoMapExtractAddsItsWoodAndBuildingsWithoutTouchingTheTile) {
    const std::string agnBefore = readFile(agnPath());
    const fs::path geoJson = folder.path() / "tile.geojson";
    const ProcessResult result = run(
        {"-open", bitmapPath().string(), "-importVector", "region.osm", "-exportGeoJSON", geoJson.string()},
        demo);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_NE(result.standardError.find(" and 3 houses from\nregion.osm"), std::string::npos)
        << result.standardError;
    EXPECT_EQ(readFile(agnPath()), agnBefore);
    EXPECT_NE(readFile(geoJson).find("\"House\""), std::string::npos);
}

TEST_F(BatchXmlObjectsProcess, ATileWithOnlyAnXmlObjectsFileKeepsIt) {
    fs::remove(agnPath());
    const ProcessResult result = run({"-open", bitmapPath().string(), "-deleteHouses", "-save"}, demo);
    ASSERT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(readFile(xmlPath()), originalXml);
    EXPECT_TRUE(fs::exists(agnPath()));
}

TEST_F(BatchXmlObjectsProcess, ARunFromAnotherFolderSaysOnceWhichLibraryWasLookedFor) {
    writeFile(folder.path() / "Sylva.ini",
              "[LibObjects]\nXMLFile=Default.xml\n[XMLObjects]\nLocation=demo\n");
    const ProcessResult result =
        run({"-open", bitmapPath().string(), "-open", bitmapPath().string(), "-save"}, folder.path());
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.standardError,
              "Could not open xml file \"" + (folder.path() / "Default.xml").string() + "\"\n");
}

TEST_F(BatchXmlObjectsProcess, ASaveThatFailsFailsTheRun) {
    // A folder in the way of the .agn refuses the write whoever runs the test.
    fs::remove(agnPath());
    fs::create_directories(agnPath() / "occupied");
    ProcessResult result = openAndSave();
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_TRUE(result.standardError.starts_with("Could not open file!\n")) << result.standardError;
    fs::remove_all(agnPath());

    // A read-only folder refuses it too, unless the tests run with the power to write anywhere.
    fs::permissions(demo, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (::access(demo.string().c_str(), W_OK) != 0) {
        result = run({"-open", bitmapPath().string(), "-save"}, folder.path());
        EXPECT_EQ(result.exitStatus, 255) << result.standardError;
    }
    fs::permissions(demo, fs::perms::owner_write, fs::perm_options::add);
}

} // namespace
} // namespace sylva::test
