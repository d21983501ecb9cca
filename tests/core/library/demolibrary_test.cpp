// The demo tile set's libraries and XML objects work without the simulator installed.
#include "core/model/xmlobjectsfile.h"
#include "core/library/objectlibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace sylva {
namespace {

TEST(DemoLibraryTest, EveryDemoXmlObjectIsFoundInTheDemoLibraries) {
    const std::filesystem::path demo = std::filesystem::path(SYLVA_SOURCE_DIR) / "demo";
    ObjectLibrary library;
    RecordedMessages messages;
    ASSERT_EQ(library.readAutogenLibrary(demo / "Default.xml", messages), 0);
    EXPECT_EQ(library.classes.size(), 3u);
    library.refreshCustomLibrary(demo);
    ASSERT_NE(library.findClass(customLibraryClassName), nullptr);

    AutogenTile tile(messages);
    readXmlObjects(tile, library, demo / "00332111232xm.xml", {10.01953125, -76.40625});
    ASSERT_EQ(tile.xmlObjects.size(), 4u);
    for (const AutogenObject& object : tile.xmlObjects) {
        EXPECT_NE(object.displayName, "Unknown") << object.key;
    }
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace sylva
