// Saving and opening a tile carries its XML objects file and the custom library along.
#include "core/document/tiledocument.h"
#include "core/library/xmlobjectsfile.h"
#include "core/model/autogentile.h"
#include "core/model/geometry.h"
#include "support/scratchfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sylva {
namespace {

namespace fs = std::filesystem;

const char* const barnGuid = "A1C3E5F70B2D4F6081A3C5E7092B4D6F";

class TileXmlFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "tiles");
        agn = root / "tiles" / "003321112320123an.agn";
        document.settings.xmlObjects.location = "Xml";
        document.libraries.classes.push_back(
            {"", "XML Library: Sylva_Library", 0, 0, {{1, 0, barnGuid, "Barn", "models/barn.mdl", 20, 10}}});
        AutogenObject object = MakeRectVegArea({-0.1f, -0.1f, 0.02f, 0.01f});
        object.key = barnGuid;
        object.displayName = "Barn";
        object.scale = 1.0f;
        object.imageComplexity = "NORMAL";
        tile.addXmlObject(object);
        AutogenObject shed = MakeRectVegArea({0.1f, 0.1f, 0.01f, 0.01f});
        shed.key = "0123456789abcdef0123456789abcdef";
        tile.addLibObject(shed);
        document.setModified(true);
    }

    test::ScratchFolder scratch{"sylva-tilexml-"};
    fs::path root = scratch.path();
    fs::path agn;
    RecordedMessages messages;
    TileDocument document{messages, nullptr};
    AutogenTile& tile = document.tile;
};

TEST_F(TileXmlFilesTest, SavedTileOpensWithItsXmlObjectsAndCustomLibrary) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_TRUE(fs::exists(root / "Xml" / "003321112320123xm.xml"));
    EXPECT_TRUE(fs::exists(root / "Xml" / "Sylva_Library.xml"));

    TileDocument openedDocument(messages, nullptr);
    AutogenTile& opened = openedDocument.tile;
    openedDocument.settings.xmlObjects.location = "Xml";
    openedDocument.libraries.classes.push_back({"0123456789ABCDEF0123456789ABCDEF", "Sheds", 5, 5, {}});
    ASSERT_TRUE(openedDocument.readTile(agn).ok());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(opened.xmlObjects.size(), 1u);
    EXPECT_EQ(opened.xmlObjects[0].displayName, "Barn");
    EXPECT_EQ(opened.xmlObjects[0].key, barnGuid);
    ASSERT_EQ(openedDocument.libraries.classes.size(), 2u);
    EXPECT_EQ(openedDocument.libraries.classes[1].items.at(0).mdlFile, "models/barn.mdl");
    ASSERT_EQ(opened.libObjects.size(), 1u);
    EXPECT_EQ(opened.libObjects[0].displayName, "Sheds");

    // Deleting the last XML object removes the file at the next save.
    opened.xmlObjects.clear();
    ASSERT_TRUE(openedDocument.writeTile(agn).ok());
    EXPECT_FALSE(fs::exists(root / "Xml" / "003321112320123xm.xml"));
}

TEST_F(TileXmlFilesTest, OpeningWithoutAnAgnReadsTheXmlObjectsAndASaveDeletesOnlyFilesTheTileHeld) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    fs::remove(agn);
    TileDocument opened(messages, nullptr);
    opened.settings.xmlObjects.location = "Xml";
    EXPECT_FALSE(opened.openTile(agn).ok());
    ASSERT_EQ(opened.tile.xmlObjects.size(), 1u);
    ASSERT_TRUE(opened.writeTile(agn).ok());
    EXPECT_TRUE(fs::exists(root / "Xml" / "003321112320123xm.xml"));

    // A tile that never read the XML objects file of the path it saves to leaves it alone.
    const fs::path otherXml = root / "Xml" / "003321112320122xm.xml";
    fs::copy_file(root / "Xml" / "003321112320123xm.xml", otherXml);
    TileDocument empty(messages, nullptr);
    empty.settings.xmlObjects.location = "Xml";
    ASSERT_TRUE(empty.writeTile(root / "tiles" / "003321112320122an.agn").ok());
    EXPECT_TRUE(fs::exists(otherXml));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TileXmlFilesTest, UnwritableXmlObjectsFileFailsTheSaveBeforeTheLibrary) {
    fs::create_directories(root / "Xml" / "003321112320123xm.xml" / "occupied");
    EXPECT_EQ(document.writeTile(agn).problem, TileFileProblem::Unwritable);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file!\n"});
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(fs::exists(agn));
    EXPECT_FALSE(fs::exists(root / "Xml" / "Sylva_Library.xml"));
}

} // namespace
} // namespace sylva
