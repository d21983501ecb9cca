// Compilation of a folder's XML objects against a stand-in scenery compiler: group files, the
// models file, the script's moves and deletions, the messages and the working directory.
#include "core/library/xmlcompiler.h"
#include "fixtures/scratchfolder.h"

#include "core/library/xmlobjectsfile.h"
#include "core/platform/atomicfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <unistd.h>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Tests compare whole output files, so this must match the start of a group file or models file
// byte for byte, including the blank line at its end. The declared ISO-8859-1 matters for names
// with bytes above 0x7F: a lone 0xE9 is a character there, while it would be malformed in UTF-8.
const std::string header = "<?xml version='1.0' encoding='ISO-8859-1'?>\n<FSData version='9.0' "
                           "xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance' "
                           "xsi:noNamespaceSchemaLocation='bglcomp.xsd'>\n\n";

// Because a missing file reads as "", a check against "" cannot tell a missing file from an empty
// one. The compiler's log relies on this: if the compiler did not run, there is no log, and the
// list of compiled files comes out empty.
std::string readFile(const fs::path& path) {
    std::string bytes;
    // A file that is not there reads as empty.
    if (!readWholeFile(path, bytes))
        return {};
    return bytes;
}

// Splits at line feeds without producing an empty entry after the last one: "a\nb\n" gives "a" and
// "b", an empty text gives nothing, and a last line without a line feed is still returned.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        // When no line feed is left, end is npos, so the count is far larger than what remains and
        // substr stops at the end of the text.
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

class XmlCompilerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(root / "Texture");
        fs::create_directories(root / "Scenery");
        fs::create_directories(root / "tmp");
        // A shell expands $PATH in an unquoted or double-quoted word, so the compiler in this
        // folder is found only if the script quotes its path literally.
        fs::create_directories(root / "bin $PATH");
        log = root / "compiler.log";
        settings.bglcomp = (root / "bin $PATH" / "bglcomp").string();
        settings.location = "Texture";
        settings.deleteBgls = true;
        settings.deleteTemp = true;
        writeCompiler(false);
        // The working folder belongs to the whole process and outlives the fixture, so TearDown
        // compares it with this value. A test that changes it has to put it back before it ends.
        before = fs::current_path();
    }
    void TearDown() override { EXPECT_EQ(fs::current_path(), before); }

    // Behaves as the scenery compiler does for Sylva: writes <name>.bgl beside its input (here
    // a copy of it), prints to standard output, and can fail with output beginning "ERROR".
    void writeCompiler(bool failing) {
        writeCompilerDoing(failing ? "echo \"ERROR: cannot compile $1\"\necho \"second line\"\nexit 1\n"
                                   : "cp -- \"$1\" \"${1%.xml}.bgl\"\necho \"Compiled $1\"\n");
    }
    // A stand-in that does `body` after logging where and on what it runs.
    void writeCompilerDoing(const std::string& body) {
        // One run adds one line to the log and two to where.log: the shell's own folder, then the
        // folder of this process, read through /proc. getpid() is evaluated while the script is
        // being written, so the number in it is the test's and not the shell's. The stream is a
        // temporary, closed at the end of the statement, so the script is complete on disk before
        // it can be started.
        std::ofstream(settings.bglcomp)
            << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << shellQuoted(log.string()) << "\n"
            << "pwd -P >> " << shellQuoted(whereLog().string()) << "\n"
            << "readlink /proc/" << ::getpid() << "/cwd >> " << shellQuoted(whereLog().string()) << "\n"
            << body;
        // A file made by ofstream has no execute permission, and the script could not be started
        // without it.
        fs::permissions(settings.bglcomp, fs::perms::owner_all);
    }
    // Takes the 15 digits of a tile and adds the "xm.xml" ending. Binary mode keeps the content
    // byte for byte, since it is later compared inside the group file.
    void writeTile(const std::string& name, const std::string& content) {
        std::ofstream(root / "Texture" / (name + "xm.xml"), std::ios::binary) << content;
    }
    // Keeps what the compilation returned in `status`.
    void compile(int lod, const ObjectLibrary& library = {}) {
        // The tests create no .agn file of this name; the path serves to point at the Texture
        // folder. Passing a temporary folder of the fixture's own lets a test check that nothing
        // stays behind in it.
        status = compileXmlFolder(root / "Texture" / "000000000000000an.agn", lod, settings, library,
                                  messages, root / "tmp");
    }
    // Gives the files in the order they were compiled. The log is appended to, so a test that
    // calls compile() several times sees the runs of all its calls so far.
    std::vector<std::string> compiled() { return lines(readFile(log)); }
    // For each compiler run, the folder it runs in and the working folder of this process.
    fs::path whereLog() const { return root / "where.log"; }

    // Every awkward character a folder name can bring into the script.
    test::ScratchFolder scratch{"sylva compile it's $HOME `true` \"q\" "};
    // Members are initialised in the order they are declared, so scratch has to stay above root.
    fs::path root = scratch.path();
    fs::path log;
    fs::path before;
    XmlCompileStatus status;
    XmlObjectSettings settings;
    RecordedMessages messages;
};

// The tiles are written out of order and must be compiled in ascending order, and the file whose
// name is not a tile's must be passed over. At LOD 13 a group name keeps all 15 digits, so each
// tile becomes a group by itself.
TEST_F(XmlCompilerTest, OneGroupPerTileAtLodThirteen) {
    writeTile("002000000000001", "<a/>");
    writeTile("001000000000002", "<b/>");
    writeTile("001000000000001", "<c/>");
    writeTile("not-a-tile-name", "<d/>");
    compile(13);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(compiled(), (std::vector<std::string>{"Sylva_001000000000001.xml", "Sylva_001000000000002.xml",
                                                    "Sylva_002000000000001.xml"}));
    // The moved BGL is the stand-in's copy of the group file.
    EXPECT_EQ(readFile(root / "Scenery" / "Sylva_001000000000002.bgl"),
              header + "\n<!-- 001000000000002xm.xml -->\n<b/>\n\n</FSData>");
    // The XML goes because deleteTemp is set; the BGL goes because the script moves it to Scenery
    // instead of copying it.
    EXPECT_FALSE(fs::exists(root / "Texture" / "Sylva_001000000000002.xml"));
    EXPECT_FALSE(fs::exists(root / "Texture" / "Sylva_001000000000002.bgl"));
    // The private folder of script and output is gone.
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

// Other threads may use relative paths while the compiler runs, so only the script moves.
TEST_F(XmlCompilerTest, TheCompilerRunsInTheXmlFolderWhileTheProcessStaysPut) {
    writeTile("001000000000001", "<a/>");
    fs::current_path(root);
    settings.bglcomp = "bin $PATH/bglcomp"; // found from the process's working folder
    compile(13);
    // Restored before the checks, so that a failing one cannot leave the process in the scratch
    // folder that is about to be removed.
    fs::current_path(before);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(compiled(), std::vector<std::string>{"Sylva_001000000000001.xml"});
    // The first line comes from "pwd -P" in the script, the second from this process's /proc entry
    // while the compiler was running. Both are free of symbolic links, so the expected paths are
    // made canonical too; otherwise a linked temporary folder would fail the comparison.
    EXPECT_EQ(lines(readFile(whereLog())), (std::vector<std::string>{fs::canonical(root / "Texture").string(),
                                                                     fs::canonical(root).string()}));
}

// At LOD 0 a group is named by the first two digits, so 010000000000003 and 013000000000000 share
// Sylva_01 while 020000000000000 gets Sylva_02. The larger tile is written first, so the expected
// text, with <early/> ahead of <late/>, depends on sorting and not on the order of creation.
TEST_F(XmlCompilerTest, LodZeroGathersAPrefixInNumericOrder) {
    writeTile("013000000000000", "<late/>");
    writeTile("010000000000003", "<early/>");
    writeTile("020000000000000", "<other/>");
    compile(-5); // clamped to 0
    EXPECT_EQ(compiled(), (std::vector<std::string>{"Sylva_01.xml", "Sylva_02.xml"}));
    EXPECT_EQ(readFile(root / "Scenery" / "Sylva_01.bgl"),
              header + "\n<!-- 010000000000003xm.xml -->\n<early/>\n<!-- 013000000000000xm.xml "
                       "-->\n<late/>\n\n</FSData>");
}

// The ending is recognised in any letter case, and the file has to be opened under its real name
// where the file system tells case apart. The heading in the group file shows the usual lower-case
// "xm.xml" all the same.
TEST_F(XmlCompilerTest, TileFileNamedInCapitalsIsCompiledLikeAnyOther) {
    std::ofstream(root / "Texture" / "010000000000001XM.XML", std::ios::binary) << "<capitals/>";
    compile(0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(readFile(root / "Scenery" / "Sylva_01.bgl"),
              header + "\n<!-- 010000000000001xm.xml -->\n<capitals/>\n\n</FSData>");
}

TEST_F(XmlCompilerTest, DeletionFlagsDecideWhatIsRemoved) {
    struct Case {
        bool deleteBgls;
        bool deleteTemp;
    };
    // The four cases share one folder, so the inputs are written again in each round. The first
    // two rounds leave Sylva_00.xml behind; the third must cope with the leftover and remove it.
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        settings.deleteBgls = c.deleteBgls;
        settings.deleteTemp = c.deleteTemp;
        std::ofstream(root / "Scenery" / "Sylva_99.bgl") << "old";
        std::ofstream(root / "Scenery" / "other.bgl") << "keep";
        writeTile("001000000000000", "<a/>");
        compile(0);
        // No tile here belongs to group 99, so this file can disappear only through the deletion
        // of old Sylva BGLs. other.bgl lacks the prefix and has to survive with either flag.
        EXPECT_EQ(fs::exists(root / "Scenery" / "Sylva_99.bgl"), !c.deleteBgls)
            << c.deleteBgls << c.deleteTemp;
        EXPECT_TRUE(fs::exists(root / "Scenery" / "other.bgl"));
        EXPECT_TRUE(fs::exists(root / "Scenery" / "Sylva_00.bgl"));
        EXPECT_EQ(fs::exists(root / "Texture" / "Sylva_00.xml"), !c.deleteTemp)
            << c.deleteBgls << c.deleteTemp;
    }
}

TEST_F(XmlCompilerTest, ModelsFileHoldsTheCustomLibraryModels) {
    writeTile("001000000000000", "<a/>");
    settings.deleteTemp = false;
    ObjectLibrary library;
    compile(0, library);
    // Without a custom library class there is no models text; the list of compiler runs below
    // shows that nothing was compiled for it either.
    EXPECT_EQ(readFile(root / "Texture" / "Sylva_Objects.xml"), "");

    // An item with an empty model path adds no ModelData line. The file is still written, with
    // just its header and closing tag, but it is not handed to the compiler.
    library.classes.push_back(
        {"", "XML Library: Sylva_Library", 0, 0, {{1, 0, "AAAA", "No model", "", 1, 1}}});
    compile(0, library);
    EXPECT_EQ(readFile(root / "Texture" / "Sylva_Objects.xml"), header + "\n</FSData>");

    library.classes[0].items.push_back({1, 0, "BBBB", "Tower", "models/tower.mdl", 1, 1});
    // Backslashes must reach sourceFile unchanged; this path is not turned into forward slashes.
    library.classes[0].items.push_back({1, 0, "CCCC", "Mast", "C:\\m\\mast.mdl", 1, 1});
    compile(0, library);
    EXPECT_EQ(readFile(root / "Texture" / "Sylva_Objects.xml"),
              header + "  <ModelData name=\"BBBB\" sourceFile=\"models/tower.mdl\" />\n"
                       "  <ModelData name=\"CCCC\" sourceFile=\"C:\\m\\mast.mdl\" />\n\n</FSData>");
    // The log covers all three compilations. Each compiled Sylva_00.xml, and Sylva_Objects.xml
    // appears once, after the third group file, because that was the first time there were models
    // to compile.
    EXPECT_EQ(compiled(), (std::vector<std::string>{"Sylva_00.xml", "Sylva_00.xml", "Sylva_00.xml",
                                                    "Sylva_Objects.xml"}));
    EXPECT_TRUE(fs::exists(root / "Scenery" / "Sylva_Objects.bgl"));
}

TEST_F(XmlCompilerTest, UnreadableTileIsListedAndItsGroupStillCompiled) {
    writeTile("001000000000001", "<a/>");
    // A link to a missing target shows up in the folder listing but cannot be opened. Unlike
    // withdrawn read permission, this also fails for a test run as root.
    fs::create_symlink(root / "nowhere", root / "Texture" / "001000000000002xm.xml");
    settings.deleteTemp = false;
    compile(0);
    EXPECT_EQ(messages.shown,
              std::vector<std::string>{"The following files could not be read. I will skip these "
                                       "and continue anyway..\n001000000000002\n"});
    // The heading of the unreadable tile stays, and the note in place of its content is an XML
    // comment, so the group file remains well formed and the readable tile is compiled.
    EXPECT_EQ(readFile(root / "Texture" / "Sylva_00.xml"),
              header + "\n<!-- 001000000000001xm.xml -->\n<a/>\n<!-- 001000000000002xm.xml -->\n"
                       "<!-- COULD NOT BE READ!! -->\n\n\n</FSData>");
    EXPECT_EQ(compiled(), std::vector<std::string>{"Sylva_00.xml"});
}

TEST_F(XmlCompilerTest, CompilerErrorIsShownWhole) {
    writeCompiler(true);
    writeTile("001000000000000", "<a/>");
    compile(0);
    // The output has two lines and the exit status is 1. The expected message is the output alone,
    // with both lines, and no separate message about the status.
    EXPECT_EQ(messages.shown, std::vector<std::string>{"ERROR: cannot compile Sylva_00.xml\nsecond line\n"});
    EXPECT_EQ(status.problem, XmlCompileProblem::CompilerFailed);
}

// One behaviour of the compiler and what must come of it. An empty `shown` means that the user
// sees no message.
struct CompilerCase {
    // Becomes the last part of the test's name, where GoogleTest accepts letters, digits and
    // underscores but no spaces.
    const char* name;
    std::string body; // what the stand-in compiler does
    XmlCompileProblem problem;
    std::vector<std::string> shown;
};

class CompilerOutcomeTest : public XmlCompilerTest, public ::testing::WithParamInterface<CompilerCase> {};

// A compilation succeeds only when every run of the compiler ends with 0 and prints no error.
TEST_P(CompilerOutcomeTest, FailsWhenTheCompilerReportsErrorsOrEndsBadly) {
    writeCompilerDoing(GetParam().body);
    writeTile("001000000000000", "<a/>");
    compile(0);
    EXPECT_EQ(status.problem, GetParam().problem);
    EXPECT_EQ(messages.shown, GetParam().shown);
}

// Two signs of failure are tried apart. "exit 3" prints nothing, so the message is made from the
// file name and the status. The third case ends with 0 but has a line beginning with "ERROR",
// which is enough to fail, and the whole output is shown. "No ERRORS found" has the word inside
// the line and does not count.
INSTANTIATE_TEST_SUITE_P(
    Compilers, CompilerOutcomeTest,
    ::testing::Values(CompilerCase{"Succeeds",
                                   "cp -- \"$1\" \"${1%.xml}.bgl\"\necho Compiled\n",
                                   XmlCompileProblem::None,
                                   {}},
                      CompilerCase{"EndsWithAStatusSilently",
                                   "exit 3\n",
                                   XmlCompileProblem::CompilerFailed,
                                   {"The scenery compiler failed on Sylva_00.xml (exit status 3)."}},
                      CompilerCase{"ReportsAnErrorAfterOtherLines",
                                   "cp -- \"$1\" \"${1%.xml}.bgl\"\necho Parsing\necho 'ERROR: bad model'\n",
                                   XmlCompileProblem::CompilerFailed,
                                   {"Parsing\nERROR: bad model\n"}},
                      CompilerCase{"MentionsErrorsInsideALine",
                                   "cp -- \"$1\" \"${1%.xml}.bgl\"\necho 'No ERRORS found'\n",
                                   XmlCompileProblem::None,
                                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Says in which list of RecordedMessages the message is expected, `warnings` or `errors`.
enum class Icon { Warning, Error };

struct IconCase {
    const char* name;
    // Spoils the folder or the settings before the compilation.
    std::function<void(const fs::path& textureFolder, XmlObjectSettings&)> arrange;
    std::string compilerBody; // empty: a compiler that succeeds
    Icon icon;
};

class CompilerMessageIconTest : public XmlCompilerTest, public ::testing::WithParamInterface<IconCase> {};

// What stops the compilation is an error; files skipped while it goes on are a warning.
TEST_P(CompilerMessageIconTest, EachMessageHasTheIconOfWhatItReports) {
    writeTile("001000000000001", "<a/>");
    if (!GetParam().compilerBody.empty())
        writeCompilerDoing(GetParam().compilerBody);
    // Runs after the tile is written and just before the compilation, so it can add to the folder
    // or override the settings that SetUp made.
    GetParam().arrange(root / "Texture", settings);
    compile(0);
    ASSERT_EQ(messages.shown.size(), 1u);
    const bool error = GetParam().icon == Icon::Error;
    // `shown` takes the message whatever its icon. Requiring the expected list to equal it and the
    // other to be empty proves that the message was given once and with one icon.
    EXPECT_EQ(error ? messages.errors : messages.warnings, messages.shown);
    EXPECT_TRUE((error ? messages.warnings : messages.errors).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CompilerMessageIconTest,
    ::testing::Values(IconCase{"CompilerMissing",
                               [](const fs::path& texture, XmlObjectSettings& s) {
                                   // The function has no access to the fixture; the parent of the
                                   // texture folder is the fixture's root.
                                   s.bglcomp = (texture.parent_path() / "missing").string();
                               },
                               "", Icon::Error},
                      IconCase{"GroupFileCannotBeCreated",
                               [](const fs::path& texture, XmlObjectSettings&) {
                                   // A folder that already has the group file's name makes it
                                   // impossible to create the file, even for root.
                                   fs::create_directories(texture / "Sylva_00.xml");
                               },
                               "", Icon::Error},
                      IconCase{"TileFileUnreadable",
                               [](const fs::path& texture, XmlObjectSettings&) {
                                   // A second tile that is listed but cannot be opened. The first
                                   // one stays readable, so the compilation goes on and has a
                                   // warning to give instead of an error.
                                   fs::create_symlink(texture.parent_path() / "nowhere",
                                                      texture / "001000000000002xm.xml");
                               },
                               "", Icon::Warning},
                      IconCase{"CompilerReportsAnError", [](const fs::path&, XmlObjectSettings&) {},
                               "echo 'ERROR: bad model'\n", Icon::Error},
                      IconCase{"CompilerEndsWithAStatus", [](const fs::path&, XmlObjectSettings&) {},
                               "exit 3\n", Icon::Error}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(XmlCompilerTest, StopsEarlyWithoutCompilerTilesOrGroupFile) {
    writeTile("001000000000000", "<a/>");
    const std::string bglcomp = settings.bglcomp;

    settings.bglcomp = (root / "missing").string();
    compile(0);
    // An existing folder is no compiler either and must give the same message as a path that does
    // not exist.
    settings.bglcomp = (root / "Scenery").string();
    compile(0);
    const std::string missing =
        "Sorry, but I can't find bglcomp.exe!\nPlease go to the preferences and show me "
        "the where it is!\n(in the XML Objects tab)";
    EXPECT_EQ(messages.shown, (std::vector<std::string>{missing, missing}));
    EXPECT_EQ(status.problem, XmlCompileProblem::CompilerMissing);
    // The compiler is looked for before any group file is written, so this early stop leaves no
    // files in the texture folder.
    EXPECT_FALSE(fs::exists(root / "Texture" / "Sylva_00.xml"));

    settings.bglcomp = bglcomp;
    messages.shown.clear();
    fs::create_directories(root / "Texture" / "Sylva_00.xml");
    compile(0);
    EXPECT_EQ(messages.shown, std::vector<std::string>{
                                  "Could not create file Sylva_00.xml!\nPlease check that your drive isn't "
                                  "full and that you have rights to create and change files in the "
                                  "directory)"});
    EXPECT_FALSE(fs::exists(log));

    messages.shown.clear();
    // Takes away the tile and the folder that blocked the group file. A folder without tiles is no
    // error: there is nothing to compile and no message.
    fs::remove_all(root / "Texture");
    fs::create_directories(root / "Texture");
    compile(0);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(log));
}

TEST_F(XmlCompilerTest, GroupFilesAreWellFormedForAnyObjectNames) {
    // "command -v" ends with a status other than 0 when the tool is not found; the test is then
    // skipped instead of failing.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "xmllint is not installed";
    }
    settings.deleteTemp = false;
    const TileEdges edges{47.0, -122.0};
    int tile = 0;
    // Each name is hard on some part of XML: "--" may not occur inside a comment, a final "-"
    // could run into the closing "-->", quotes and "<&" have to be escaped in attributes, XML 1.0
    // forbids most control characters, and 0xE9 is valid only in a suitable encoding. The loop
    // puts the same name into the comment and into the attributes.
    for (const char* name :
         {"a--b", "ends-", "-", "--", "-->", "<&'\">", "ctrl\x01\x1f", "x\\", "\xe9t\xe9"}) {
        AutogenObject object;
        object.corners = {TilePoint{0.4f, 0.4f}, TilePoint{0.6f, 0.4f}, TilePoint{0.6f, 0.5f},
                          TilePoint{0.4f, 0.5f}};
        object.displayName = name;
        object.key = name;
        object.imageComplexity = name;
        object.scale = 1.0f;
        // Fourteen digits plus one counter digit make a 15-digit tile name. With nine names the
        // counter runs from 0 to 8; an eleventh name would make it two digits long and the file
        // would no longer be named like a tile.
        const std::string tileName = "00100000000000" + std::to_string(tile++);
        ASSERT_TRUE(
            writeXmlObjects({object, object}, root / "Texture" / (tileName + "xm.xml"), edges, messages));
    }
    ObjectLibrary library;
    library.classes.push_back(
        {"", "XML Library: Sylva_Library", 0, 0, {{1, 0, "G\"&<", "n", "m&\"<.mdl", 1, 1}}});
    // LOD 0 joins all the tiles in Sylva_00.xml, LOD 13 gives each its own file. deleteTemp is
    // off, so the files are still there to be checked.
    for (const int lod : {0, 13}) {
        compile(lod, library);
        for (const auto& entry : fs::directory_iterator(root / "Texture")) {
            const std::string file = entry.path().filename().string();
            // The tiles' own files hold two objects side by side without a root element, which
            // xmllint would reject. The compilation's files add that root.
            if (file.starts_with("Sylva_")) {
                EXPECT_EQ(std::system(("xmllint --noout " + shellQuoted(entry.path().string())).c_str()), 0)
                    << file;
            }
        }
    }
}

// The exchange sort that fixes the order, as the reference for the faster one.
void exchangeSort(std::vector<std::string>& names) {
    // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
    // list.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // Compares values, not text; 15 digits fit easily into 64 bits. As all names have the
            // same length, equal values mean equal names, so the order among duplicates cannot
            // show.
            if (std::stoull(names[j]) < std::stoull(names[i])) {
                std::swap(names[i], names[j]);
            }
        }
    }
}

TEST(TileNameSortTest, MatchesTheExchangeSortOnRandomNames) {
    // The standard fixes the numbers this engine gives for a seed, so a failing round can be
    // repeated on any platform.
    std::mt19937 random(7);
    for (int round = 0; round < 50; ++round) {
        // From 0 to 59 names, so short and empty lists can occur too.
        std::vector<std::string> names(random() % 60);
        for (std::string& name : names) {
            for (int digit = 0; digit < 15; ++digit) {
                // Odd rounds use the digits 0 and 1, even rounds 0 to 3. Fewer digits give names
                // that share longer beginnings and are more likely to repeat.
                name += static_cast<char>('0' + random() % (round % 2 ? 2 : 4));
            }
        }
        std::vector<std::string> expected = names;
        exchangeSort(expected);
        sortTileNames(names);
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace sylva
