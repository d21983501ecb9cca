// The autogen library, XML object libraries, the custom library file and lookups by GUID.
#include "core/library/objectlibrary.h"
#include "fixtures/scratchfolder.h"

#include "core/platform/atomicfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

const char* const guidA = "0123456789abcdef0123456789abcdef";
const char* const guidB = "FEDCBA9876543210FEDCBA9876543210";

std::string autogenClassXml(const std::string& inner) {
    return "<AutogenLibrary><Classes>" + inner + "</Classes></AutogenLibrary>";
}

class LibraryFilesTest : public ::testing::Test {
  protected:
    void write(const fs::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }

    test::ScratchFolder scratch{"sylva-library-"};
    fs::path folder = scratch.path();
};

TEST(AutogenLibraryTest, ReadsClassesAndTheirItems) {
    const auto classes = parseAutogenLibrary(
        autogenClassXml(std::string("<class><name>Barns</name><guid>") + guidB +
                        "</guid><width>12.5</width><depth> 8</depth>"
                        "<libraryobject><name>Red barn</name><guid>" +
                        guidA +
                        "</guid><width>20</width><depth>9x</depth></libraryobject>"
                        "<LibraryObject><NAME>Small barn</NAME><GUID>" +
                        guidB +
                        "</GUID></LibraryObject>"
                        "<libraryobject><name>Short GUID</name><guid>1234</guid></libraryobject></class>"
                        "<other><name>ignored</name></other>"));
    ASSERT_EQ(classes.size(), 1u);
    const LibraryClass& barns = classes[0];
    EXPECT_EQ(barns.name, "Barns");
    EXPECT_EQ(barns.guid, guidB);
    EXPECT_FLOAT_EQ(barns.width, 12.5f);
    EXPECT_FLOAT_EQ(barns.depth, 8.0f);
    ASSERT_EQ(barns.items.size(), 2u);
    // An item's length is the file's width and its width the file's depth.
    EXPECT_EQ(barns.items[0].name, "Red barn");
    EXPECT_FLOAT_EQ(barns.items[0].length, 20.0f);
    EXPECT_FLOAT_EQ(barns.items[0].width, 9.0f);
    EXPECT_FLOAT_EQ(barns.items[0].scale, 1.0f);
    // Without its own size an item takes the class's, given earlier in the class.
    EXPECT_FLOAT_EQ(barns.items[1].length, 12.5f);
    EXPECT_FLOAT_EQ(barns.items[1].width, 8.0f);
}

struct ClassCase {
    const char* what;
    std::string classXml;
    std::size_t classes;
};

class AutogenClassTest : public ::testing::TestWithParam<ClassCase> {};

TEST_P(AutogenClassTest, KeepsOnlyCompleteClasses) {
    EXPECT_EQ(parseAutogenLibrary(autogenClassXml(GetParam().classXml)).size(), GetParam().classes)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutogenClassTest,
    ::testing::Values(
        ClassCase{"complete", "<class><name>a</name><guid>g</guid><width>1</width><depth>2</depth></class>",
                  1},
        ClassCase{"no depth", "<class><name>a</name><guid>g</guid><width>1</width></class>", 0},
        ClassCase{"no name", "<class><guid>g</guid><width>1</width><depth>2</depth></class>", 0},
        ClassCase{"upper-case element names",
                  "<CLASS><NAME>a</NAME><GUID>g</GUID><WIDTH>1</WIDTH><DEPTH>2</DEPTH></CLASS>", 1}));

TEST(AutogenLibraryTest, ItemBeforeTheClassSizeHasNoSize) {
    const auto classes = parseAutogenLibrary(autogenClassXml(
        std::string("<class><libraryobject><guid>") + guidA +
        "</guid></libraryobject><name>a</name><guid>g</guid><width>3</width><depth>4</depth></class>"));
    ASSERT_EQ(classes.size(), 1u);
    ASSERT_EQ(classes[0].items.size(), 1u);
    EXPECT_FLOAT_EQ(classes[0].items[0].length, 0.0f);
    EXPECT_FLOAT_EQ(classes[0].items[0].width, 0.0f);
}

TEST(AutogenLibraryTest, CommentBeforeTheClassesHidesThem) {
    EXPECT_TRUE(parseAutogenLibrary("<root><!-- about --><classes><class><name>a</name><guid>g</guid>"
                                    "<width>1</width><depth>2</depth></class></classes></root>")
                    .empty());
}

TEST(ObjectLibraryTest, ReadsItemsWithDefaultsAndTextUnchanged) {
    const LibraryClass library =
        parseObjectLibrary("<?xml version=\"1.0\" ?>\n<SYLVA>\n<LIBRARYOBJECT><NAME> Tower "
                           "</NAME><GUID>short</GUID></LIBRARYOBJECT>"
                           "<libraryobject><name>Mast</name><length>3.5</length><width>2</width><mdl>models/"
                           "mast.mdl</mdl></libraryobject>"
                           "<other/></SYLVA>",
                           "Mine");
    EXPECT_EQ(library.name, "XML Library: Mine");
    EXPECT_EQ(library.guid, "");
    ASSERT_EQ(library.items.size(), 2u);
    EXPECT_EQ(library.items[0].name, " Tower ");
    EXPECT_EQ(library.items[0].guid, "short");
    EXPECT_FLOAT_EQ(library.items[0].length, 10.0f);
    EXPECT_FLOAT_EQ(library.items[0].width, 10.0f);
    EXPECT_EQ(library.items[0].mdlFile, "");
    EXPECT_FLOAT_EQ(library.items[1].length, 3.5f);
    EXPECT_FLOAT_EQ(library.items[1].width, 2.0f);
    EXPECT_EQ(library.items[1].mdlFile, "models/mast.mdl");
}

TEST(ObjectLibraryTest, CustomLibraryTextReadsBackTheSameItems) {
    LibraryClass library{"", "XML Library: Sylva_Library", 0, 0, {}};
    library.items.push_back(
        {1.0f, 0.0f, guidA, "Barn & <Silo> 'x' \"y\"", "C:\\models\\barn.mdl", 12.3456f, 7.0f});
    library.items.push_back({1.0f, 0.0f, guidB, "Plain", "", 1.0f, 2.0f});
    const std::string text = customLibraryText(library);
    EXPECT_NE(text.find("    <LENGTH>12.346</LENGTH>\n"), std::string::npos);
    EXPECT_NE(text.find("    <WIDTH>7.000</WIDTH>\n"), std::string::npos);
    EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" ?>\n<SYLVA>\n  <LIBRARYOBJECT>\n    <NAME>"));
    EXPECT_TRUE(text.ends_with("  </LIBRARYOBJECT>\n</SYLVA>\n"));

    const LibraryClass back = parseObjectLibrary(text, "Sylva_Library");
    ASSERT_EQ(back.items.size(), 2u);
    EXPECT_EQ(back.items[0].name, library.items[0].name);
    EXPECT_EQ(back.items[0].guid, library.items[0].guid);
    EXPECT_EQ(back.items[0].mdlFile, library.items[0].mdlFile);
    EXPECT_FLOAT_EQ(back.items[0].length, 12.346f);
    EXPECT_EQ(back.items[1], library.items[1]);
}

TEST(ObjectLibraryTest, LibraryNameDropsFolderAndLastExtension) {
    EXPECT_EQ(libraryNameOf("/data/libs/My.Objects.xml"), "My.Objects");
    EXPECT_EQ(libraryNameOf("/data/libs/Plain"), "Plain");
}

TEST_F(LibraryFilesTest, MissingAutogenLibraryKeepsTheOldClassesAndSaysSo) {
    ObjectLibrary library;
    library.classes.push_back({"g", "Old", 1, 1, {}});
    RecordedMessages messages;
    const fs::path missing = folder / "Default.xml";
    EXPECT_EQ(library.readAutogenLibrary(missing, messages).problem, LibraryProblem::Unreadable);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "Could not open xml file \"" + missing.string() + "\"");
    EXPECT_EQ(library.classes.size(), 1u);
    EXPECT_EQ(library.autogenLibraryPath(), missing);

    EXPECT_EQ(messages.errors, messages.shown) << "shown with the error icon";

    // A name relative to the working folder is shown as the file looked for.
    messages.shown.clear();
    messages.errors.clear();
    EXPECT_EQ(library.readAutogenLibrary("Default.xml", messages).problem, LibraryProblem::Unreadable);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file \"" +
                                                       (fs::current_path() / "Default.xml").string() + "\""});
    EXPECT_EQ(library.autogenLibraryPath(), "Default.xml");
}

// Without a simulator folder the default names no file: no file is reported as missing, and the
// one line a run says about the library says what is not set.
TEST_F(LibraryFilesTest, AnEmptyAutogenLibraryPathIsNotChosenRatherThanMissing) {
    ObjectLibrary library;
    library.classes.push_back({"g", "Old", 1, 1, {}});
    RecordedMessages messages;
    EXPECT_EQ(library.readAutogenLibrary("", messages).problem, LibraryProblem::NotChosen);
    EXPECT_EQ(library.loadLibraries("", {}, messages).problem, LibraryProblem::NotChosen);
    EXPECT_TRUE(messages.shown.empty());
    ASSERT_EQ(library.classes.size(), 1u);
    EXPECT_EQ(library.classes[0].name, "Old");
    EXPECT_EQ(noObjectLibraryText(""),
              "No object library was found: no simulator folder is set.\nChoose Default.xml on the Library "
              "objects page of the preferences, or set XMLFile in section [LibObjects] of Sylva.ini.");
}

TEST_F(LibraryFilesTest, LoadingAndRefreshingKeepTheCustomLibraryWithTheOpenTile) {
    write(folder / "Default.xml", autogenClassXml("<class><name>Houses</name><guid>" + std::string(guidB) +
                                                  "</guid><width>1</width><depth>2</depth></class>"));
    write(folder / "extra.lib.xml", "<x><libraryobject><name>E</name></libraryobject></x>");
    fs::create_directories(folder / "a");
    fs::create_directories(folder / "b");
    write(folder / "a" / "Sylva_Library.xml", "<x><libraryobject><name>From A</name></libraryobject></x>");
    write(folder / "b" / "Sylva_Library.xml", "<x><libraryobject><name>From B</name></libraryobject></x>");

    ObjectLibrary library;
    RecordedMessages messages;
    EXPECT_TRUE(library
                    .loadLibraries(folder / "Default.xml", {folder / "extra.lib.xml", folder / "missing.xml"},
                                   messages)
                    .ok());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Could not open xml file \"" +
                                                       (folder / "missing.xml").string() + "\""});
    EXPECT_EQ(messages.errors, messages.shown) << "shown with the error icon";
    messages.shown.clear();
    ASSERT_EQ(library.classes.size(), 2u);
    EXPECT_EQ(library.classes[1].name, "XML Library: extra.lib");

    library.refreshCustomLibrary(folder / "a");
    library.refreshCustomLibrary(folder / "b");
    ASSERT_EQ(library.classes.size(), 3u);
    EXPECT_EQ(library.classes[2].items.at(0).name, "From B");

    // Re-reading the autogen library drops every pseudo-class.
    EXPECT_TRUE(library.readAutogenLibrary(folder / "Default.xml", messages).ok());
    EXPECT_EQ(library.classes.size(), 1u);
}

TEST_F(LibraryFilesTest, WriteCustomLibraryOnlyWhenThePseudoClassExists) {
    ObjectLibrary library;
    EXPECT_TRUE(library.writeCustomLibrary("Sylva_Library", folder).ok());
    EXPECT_FALSE(fs::exists(folder / "Sylva_Library.xml"));

    library.classes.push_back({"", "XML Library: Sylva_Library", 0, 0, {{1, 0, guidA, "Hut", "", 4, 5}}});
    EXPECT_FALSE(library.writeCustomLibrary("Sylva_Library", folder / "missing").ok());
    ASSERT_TRUE(library.writeCustomLibrary("Sylva_Library", folder).ok());
    library.refreshCustomLibrary(folder);
    ASSERT_EQ(library.classes.size(), 1u);
    EXPECT_EQ(library.classes[0].items.at(0).name, "Hut");
}

TEST(ObjectLibraryTest, LookupsByGuidIgnoreLetterCase) {
    ObjectLibrary library;
    library.classes.push_back({"", "XML Library: Sylva_Library", 0, 0, {{1, 0, "", "Nameless", "", 1, 1}}});
    library.classes.push_back({guidB, "Barns", 3, 4, {{1, 0, guidA, "Red barn", "", 1, 1}}});

    const auto match = library.findItem("0123456789ABCDEF0123456789ABCDEF");
    ASSERT_NE(match.item, nullptr);
    EXPECT_EQ(match.item->name, "Red barn");
    EXPECT_EQ(match.owner->name, "Barns");
    EXPECT_EQ(library.findItem("").item, nullptr);

    ObjectList placed(3);
    placed[0].key = "fedcba9876543210fedcba9876543210";
    placed[1].key = "";
    placed[1].displayName = "keep";
    placed[2].key = guidA;
    placed[2].displayName = "keep too";
    library.nameLibraryObjects(placed);
    EXPECT_EQ(placed[0].displayName, "Barns");
    EXPECT_EQ(placed[1].displayName, "keep");
    EXPECT_EQ(placed[2].displayName, "keep too");
}

} // namespace
} // namespace sylva
