// The demo tile set's libraries and XML objects work without the simulator installed.
#include "core/document/tiledocument.h"
#include "core/library/objectlibrary.h"
#include "core/library/xmlobjectsfile.h"
#include "fixtures/scratchdemo.h"
#include "fixtures/tilesetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace sylva {
namespace {

TEST(DemoLibraryTest, EveryDemoXmlObjectIsFoundInTheDemoLibraries) {
    const test::ScratchDemo scratch;
    const std::filesystem::path& demo = scratch.path();
    ObjectLibrary library;
    RecordedMessages messages;
    // The libraries must be read before the XML objects, because reading the objects looks up
    // their display names there.
    ASSERT_TRUE(library.readAutogenLibrary(demo / "Default.xml", messages).ok());
    EXPECT_EQ(library.classes.size(), 3u);
    library.refreshCustomLibrary(demo);
    ASSERT_NE(library.findClass(customLibraryClassName), nullptr);

    AutogenTile tile;
    // The tile's edges come from the name of the .agn file, while the objects are read from the
    // matching xm.xml file.
    ASSERT_TRUE(
        readXmlObjects(tile, library, demo / "011223200300303xm.xml", tileEdgesOf("011223200300303an.agn")));
    ASSERT_EQ(tile.xmlObjects.size(), 4u);
    for (const AutogenObject& object : tile.xmlObjects) {
        // "Unknown" is the name of an object whose key is in none of the libraries.
        EXPECT_NE(object.displayName, "Unknown") << object.key;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// The demo's own Sylva.ini finds its XML objects in a copy of the demo under another name.
TEST(DemoLibraryTest, ACopyOfTheDemoUnderAnyNameShowsItsXmlObjects) {
    const std::filesystem::path demo = std::filesystem::path(SYLVA_SOURCE_DIR) / "demo";
    // The process id keeps test runs at the same time apart, and the blank in "my tiles" covers
    // paths with spaces.
    const std::filesystem::path copy = std::filesystem::path(::testing::TempDir()) /
                                       ("copied-demo-" + std::to_string(::getpid())) / "my tiles";
    std::filesystem::remove_all(copy.parent_path());
    std::filesystem::create_directories(copy);
    // Copies only the files directly in the demo folder; subfolders are left out.
    for (const auto& entry : std::filesystem::directory_iterator(demo)) {
        if (entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        }
    }
    RecordedMessages messages;
    SettingsEnvironment environment;
    environment.workingFolder = copy.string();
    // Keeps the key file inside the copy, so it goes away with the folder at the end.
    environment.secretKeyFile = copy / "secret.key";
    {
        // The inner block ends the document and then the session before their folder is removed.
        Session session(messages, environment);
        TileDocument document(session);
        ASSERT_TRUE(document.openTile(copy / "011223200300303an.agn").ok());
        EXPECT_EQ(document.tile().xmlObjects.size(), 4u);
    }
    std::filesystem::remove_all(copy.parent_path());
}

TEST(DemoLibraryTest, TheDemoTileShowsEveryKindOfObject) {
    const test::ScratchDemo scratch;
    const std::filesystem::path& demo = scratch.path();
    RecordedMessages messages;
    Session session(messages, nullptr);
    TileDocument document(session);
    // The reference is taken before the tile is opened, and the loops below read the opened tile
    // through it, so openTile must fill the same object.
    const AutogenTile& tile = document.tile();
    // This session gets no settings environment, so the library is read by hand, and before the
    // tile, whose objects take their names from it.
    ASSERT_TRUE(document.editableSession().libraries.readAutogenLibrary(demo / "Default.xml", messages).ok());
    ASSERT_TRUE(document.openTile(demo / "011223200300303an.agn").ok());
    EXPECT_TRUE(messages.shown.empty());
    // An empty list would mean that the demo lacks one kind of object.
    for (const ObjectList& objects : std::as_const(tile).kindLists()) {
        EXPECT_FALSE(objects.empty());
    }
    for (const AutogenObject& object : tile.libObjects) {
        // Library objects carry a GUID as their key, which must lead to a class in the libraries.
        EXPECT_NE(document.session().libraries.findClassByGuid(object.key), nullptr) << object.key;
        EXPECT_FALSE(object.displayName.empty()) << object.key;
    }
}

} // namespace
} // namespace sylva
