// The demo tile set's libraries and XML objects work without the simulator installed.
#include "core/document/tiledocument.h"
#include "core/library/objectlibrary.h"
#include "core/library/xmlobjectsfile.h"
#include "scratchdemo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sylva {
namespace {

TEST(DemoLibraryTest, EveryDemoXmlObjectIsFoundInTheDemoLibraries) {
    const test::ScratchDemo scratch;
    const std::filesystem::path& demo = scratch.path();
    ObjectLibrary library;
    RecordedMessages messages;
    ASSERT_TRUE(library.readAutogenLibrary(demo / "Default.xml", messages).ok());
    EXPECT_EQ(library.classes.size(), 3u);
    library.refreshCustomLibrary(demo);
    ASSERT_NE(library.findClass(customLibraryClassName), nullptr);

    AutogenTile tile;
    ASSERT_TRUE(
        readXmlObjects(tile, library, demo / "011223200300303xm.xml", tileEdgesOf("011223200300303an.agn")));
    ASSERT_EQ(tile.xmlObjects.size(), 4u);
    for (const AutogenObject& object : tile.xmlObjects) {
        EXPECT_NE(object.displayName, "Unknown") << object.key;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(DemoLibraryTest, TheDemoTileShowsEveryKindOfObject) {
    const test::ScratchDemo scratch;
    const std::filesystem::path& demo = scratch.path();
    RecordedMessages messages;
    Session session(messages, nullptr);
    TileDocument document(session);
    AutogenTile& tile = document.tile;
    document.editableSession().settings.xmlObjects.location = "demo";
    ASSERT_TRUE(document.editableSession().libraries.readAutogenLibrary(demo / "Default.xml", messages).ok());
    ASSERT_TRUE(document.openTile(demo / "011223200300303an.agn").ok());
    EXPECT_TRUE(messages.shown.empty());
    for (const ObjectList& objects : std::as_const(tile).kindLists()) {
        EXPECT_FALSE(objects.empty());
    }
    for (const AutogenObject& object : tile.libObjects) {
        EXPECT_NE(document.session().libraries.findClassByGuid(object.key), nullptr) << object.key;
        EXPECT_FALSE(object.displayName.empty()) << object.key;
    }
}

} // namespace
} // namespace sylva
