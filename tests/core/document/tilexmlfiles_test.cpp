// Saving and opening a tile carries its XML objects file and the custom library along.
#include "core/document/tiledocument.h"
#include "core/library/xmlobjectsfile.h"
#include "core/model/autogentile.h"
#include "core/model/geometry.h"
#include "fixtures/tilesetup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Both the library entry and the placed object carry this key, which is what ties the object to
// its model after a reload.
const char* const barnGuid = "A1C3E5F70B2D4F6081A3C5E7092B4D6F";

// Each test gets its own temporary root with a tiles folder. The members depend on their order:
// the session takes the messages, the document takes the session, and the tile reference is bound
// last.
class TileXmlFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sylva-tilexml-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so the pattern has to be a mutable
        // string and holds the real folder name afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "tiles");
        agn = root / "tiles" / "003321112320123an.agn";
        // The relative location resolves beside the tiles folder, not inside it: a tile in
        // root/tiles has its XML files in root/Xml.
        document.editableSession().settings.xmlObjects.location = "Xml";
        // The part of the class name after "XML Library: " becomes the file name, here
        // Sylva_Library.xml.
        document.editableSession().libraries.classes.push_back(
            {"", "XML Library: Sylva_Library", 0, 0, {{1, 0, barnGuid, "Barn", "models/barn.mdl", 20, 10}}});
        AutogenObject object = MakeRectVegArea({-0.1f, -0.1f, 0.02f, 0.01f});
        object.key = barnGuid;
        object.displayName = "Barn";
        object.scale = 1.0f;
        object.imageComplexity = "NORMAL";
        test::arrange(document, [&](AutogenTile& tile) { tile.addXmlObject(object); });
        AutogenObject shed = MakeRectVegArea({0.1f, 0.1f, 0.01f, 0.01f});
        // Lower case on purpose of the lookup: the opening test lists the same digits in upper
        // case and still expects the class name to be found.
        shed.key = "0123456789abcdef0123456789abcdef";
        test::arrange(document, [&](AutogenTile& tile) { tile.addLibObject(shed); });
        // The arranged objects leave no step in the history, so without this call the document
        // would count as unmodified.
        document.markChanged();
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path agn;
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
};

TEST_F(TileXmlFilesTest, SavedTileOpensWithItsXmlObjectsAndCustomLibrary) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    EXPECT_TRUE(fs::exists(root / "Xml" / "003321112320123xm.xml"));
    EXPECT_TRUE(fs::exists(root / "Xml" / "Sylva_Library.xml"));

    // A fresh session knows nothing of the barn, so what the opened tile shows of it must have
    // come from the files on disk.
    Session openedDocumentSession(messages, nullptr);

    TileDocument openedDocument(openedDocumentSession);
    const AutogenTile& opened = openedDocument.tile();
    openedDocument.editableSession().settings.xmlObjects.location = "Xml";
    // This class takes index 0, so the custom library read along with the tile is expected at
    // index 1. Its upper case key matches the shed's lower case one.
    openedDocument.editableSession().libraries.classes.push_back(
        {"0123456789ABCDEF0123456789ABCDEF", "Sheds", 5, 5, {}});
    ASSERT_TRUE(openedDocument.readTile(agn).ok());
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(opened.xmlObjects.size(), 1u);
    EXPECT_EQ(opened.xmlObjects[0].displayName, "Barn");
    EXPECT_EQ(opened.xmlObjects[0].key, barnGuid);
    ASSERT_EQ(openedDocument.session().libraries.classes.size(), 2u);
    EXPECT_EQ(openedDocument.session().libraries.classes[1].items.at(0).mdlFile, "models/barn.mdl");
    ASSERT_EQ(opened.libObjects.size(), 1u);
    EXPECT_EQ(opened.libObjects[0].displayName, "Sheds");

    // Deleting the last XML object removes the file at the next save.
    test::arrange(openedDocument, [&](AutogenTile& opened) { opened.xmlObjects.clear(); });
    ASSERT_TRUE(openedDocument.writeTile(agn).ok());
    EXPECT_FALSE(fs::exists(root / "Xml" / "003321112320123xm.xml"));
}

// Tiles worked on at once read one session: their opens take names from the folder's custom
// library the session holds and leave the session as it was.
TEST_F(TileXmlFilesTest, DocumentsSharingASessionReadItWithoutChangingIt) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    Session shared(messages, nullptr);
    shared.settings.xmlObjects.location = "Xml";
    // The library file exists only because of the write above, so the refresh has to follow it.
    shared.libraries.refreshCustomLibrary(root / "Xml");
    shared.autogenDefaults.vegetationType2 = 7;
    const std::vector<LibraryClass> classesBefore = shared.libraries.classes;

    RecordedMessages firstMessages;
    RecordedMessages secondMessages;
    // The const session selects the constructor for a borrowed session. Such a document reads it
    // but refuses editableSession with a logic_error.
    TileDocument first(std::as_const(shared), firstMessages);
    TileDocument second(std::as_const(shared), secondMessages);
    EXPECT_EQ(first.tile().params.vegetationType2, 7);
    ASSERT_TRUE(first.openTile(agn).ok());
    ASSERT_TRUE(second.openTile(agn).ok());
    ASSERT_EQ(second.tile().xmlObjects.size(), 1u);
    EXPECT_EQ(second.tile().xmlObjects[0].displayName, "Barn");
    // An open that loaded the custom library again would add a class or items here, so comparing
    // the counts with the earlier copy reveals it.
    EXPECT_EQ(shared.libraries.classes.size(), classesBefore.size());
    EXPECT_EQ(shared.libraries.classes.at(0).items.size(), classesBefore.at(0).items.size());
    EXPECT_THROW(first.editableSession(), std::logic_error);
    EXPECT_FALSE(first.ownsSession());
}

TEST_F(TileXmlFilesTest, OpeningWithoutAnAgnReadsTheXmlObjectsAndASaveDeletesOnlyFilesTheTileHeld) {
    ASSERT_TRUE(document.writeTile(agn).ok());
    fs::remove(agn);
    Session openedSession(messages, nullptr);
    TileDocument opened(openedSession);
    opened.editableSession().settings.xmlObjects.location = "Xml";
    // The open reports failure because the agn is gone, yet the XML objects are loaded. The next
    // save therefore still has them to write.
    EXPECT_FALSE(opened.openTile(agn).ok());
    ASSERT_EQ(opened.tile().xmlObjects.size(), 1u);
    ASSERT_TRUE(opened.writeTile(agn).ok());
    EXPECT_TRUE(fs::exists(root / "Xml" / "003321112320123xm.xml"));

    // A tile that never read the XML objects file of the path it saves to leaves it alone.
    const fs::path otherXml = root / "Xml" / "003321112320122xm.xml";
    fs::copy_file(root / "Xml" / "003321112320123xm.xml", otherXml);
    Session emptySession(messages, nullptr);
    TileDocument empty(emptySession);
    empty.editableSession().settings.xmlObjects.location = "Xml";
    // This tile has no XML objects either, like the emptied tile of the first test. That one had
    // read its file and so deletes it; this one had not, so the file stays.
    ASSERT_TRUE(empty.writeTile(root / "tiles" / "003321112320122an.agn").ok());
    EXPECT_TRUE(fs::exists(otherXml));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(TileXmlFilesTest, UnwritableXmlObjectsFileFailsTheSaveBeforeTheLibrary) {
    // A non-empty folder sits where the file belongs, so the path cannot be opened for writing.
    fs::create_directories(root / "Xml" / "003321112320123xm.xml" / "occupied");
    EXPECT_EQ(document.writeTile(agn).problem, TileFileProblem::Unwritable);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file!\n"});
    // A failed save leaves the document modified. The agn is already there and the library is not,
    // which fixes the order: agn, XML objects, library.
    EXPECT_TRUE(document.isModified());
    EXPECT_TRUE(fs::exists(agn));
    EXPECT_FALSE(fs::exists(root / "Xml" / "Sylva_Library.xml"));
}

} // namespace
} // namespace sylva
