// The library page's OK reads the libraries again: the autogen library from the edited path with
// the added and the custom libraries after it, placed library objects renamed from the classes,
// and a path that cannot be opened reported with the class list left as it was.
#include "core/preferences/librarypage.h"
#include "fixtures/tilesetup.h"

#include "core/document/tiledocument.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace sylva {
namespace {

namespace fs = std::filesystem;

const char* const guid = "0123456789ABCDEF0123456789ABCDEF";

// A document with one placed library object, and a folder with three libraries: Default.xml for
// the page's path, Extra.xml listed in the settings, and Sylva_Library.xml in the texture folder.
// Libraries are read only when a test applies a page.
class LibraryPageTest : public testing::Test {
  protected:
    void SetUp() override {
        // Each test runs in a process of its own, side by side with the others: a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "sylva-librarypage-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so it needs a writable string, and folder
        // can take the name only afterwards.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::create_directories(folder / "Texture");
        write(folder / "Default.xml", std::string("<Lib><Classes><class><name>Sheds</name><guid>") + guid +
                                          "</guid><width>10</width><depth>5</depth></class></Classes></Lib>");
        write(folder / "Extra.xml",
              "<SYLVA><LIBRARYOBJECT><NAME>Mast</NAME><GUID>AB</GUID></LIBRARYOBJECT></SYLVA>");
        write(folder / "Texture" / "Sylva_Library.xml",
              "<SYLVA><LIBRARYOBJECT><NAME>Hut</NAME><GUID>CD</GUID></LIBRARYOBJECT></SYLVA>");
        document.editableSession().settings.xmlLibraries = {(folder / "Extra.xml").string()};
        // Carries the guid of the Sheds class but no name, so a displayName of "Sheds" later can
        // only come from reading the library.
        AutogenObject shed;
        shed.key = guid;
        test::arrange(document, [&](AutogenTile& tile) { tile.libObjects.push_back(shed); });
    }
    void TearDown() override { fs::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the file is complete when write
    // returns.
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }
    std::vector<std::string> classNames() const {
        std::vector<std::string> names;
        for (const LibraryClass& c : document.session().libraries.classes) {
            names.push_back(c.name);
        }
        return names;
    }

    fs::path folder;
    // The order of these members matters: the session is built on messages, the document on the
    // session, and tile refers into the document. Destruction runs the other way round.
    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
};

TEST_F(LibraryPageTest, OkReadsEveryLibraryAgainAndRenamesThePlacedObjects) {
    LibraryPage page(document, folder / "Texture");
    page.show();
    page.path = (folder / "Default.xml").string();
    page.apply();
    // The order is part of the check: the edited path's own class first, then the listed library,
    // then the one from the texture folder.
    EXPECT_EQ(classNames(),
              (std::vector<std::string>{"Sheds", "XML Library: Extra", "XML Library: Sylva_Library"}));
    EXPECT_EQ(tile.libObjects.front().displayName, "Sheds");
    EXPECT_EQ(document.session().settings.libObjectsXmlFile, page.path);

    page.apply();
    EXPECT_EQ(classNames().size(), 3u) << "every OK reads them again, never twice";
    EXPECT_TRUE(messages.shown.empty());
}

// The first OK loads three classes, so the failed second one has something to lose. The path that
// could not be opened is still stored in the settings.
TEST_F(LibraryPageTest, AMissingLibraryIsReportedAndTheClassesStay) {
    LibraryPage page(document, folder / "Texture");
    page.show();
    page.path = (folder / "Default.xml").string();
    page.apply();
    page.path = (folder / "Missing.xml").string();
    page.apply();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file \"" + page.path + "\""});
    EXPECT_EQ(classNames().size(), 3u);
    EXPECT_EQ(document.session().settings.libObjectsXmlFile, page.path);
}

TEST_F(LibraryPageTest, AListedLibraryThatIsGoneIsNamedAsAtStartUp) {
    // Only the file goes; its path stays in xmlLibraries. OK must report that one path and still
    // read the libraries before and after it.
    fs::remove(folder / "Extra.xml");
    LibraryPage page(document, folder / "Texture");
    page.show();
    page.path = (folder / "Default.xml").string();
    page.apply();
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file \"" +
                                                       (folder / "Extra.xml").string() + "\""});
    EXPECT_EQ(classNames(), (std::vector<std::string>{"Sheds", "XML Library: Sylva_Library"}));
}

} // namespace
} // namespace sylva
