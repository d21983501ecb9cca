// The compilation's batch file as the command interpreter runs it, against a stand-in compiler:
// the exact text of the batch, the moves into the scenery folder and the compiler's errors, in
// folders whose names hold spaces, "%" and letters beyond ASCII.
#include "core/library/compilescript.h"
#include "core/library/xmlcompiler.h"
#include "core/platform/atomicfile.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Checks the text alone and runs nothing, so the paths need not exist. A "%" in a folder name has
// to be doubled, because a batch file would otherwise take it as the start of a variable: "100%"
// becomes "100%%".
TEST(CompileScriptWindows, TheBatchFileIsWrittenAsTheCompilationNeedsIt) {
    XmlObjectSettings settings;
    settings.bglcomp = "C:\\SDK\\bglcomp.exe";
    settings.deleteBgls = true;
    settings.deleteTemp = true;
    const std::string text =
        compileScriptText({"Sylva_01", "Sylva_Objects"}, settings, "C:\\FS\\100%\\..\\Scenery",
                          "C:\\FS\\100%\\..\\Texture", "C:\\Temp\\bglcomp.out", "C:\\Temp\\failed.txt");
    // The order matters: old BGLs go before new ones arrive, "cd" comes before the compiler gets a
    // bare file name, and a group's XML is deleted after it was compiled. The output is appended
    // with ">>", so the second group does not wipe out what the first one printed.
    EXPECT_EQ(text, "@echo off\n"
                    "del /F /Q \"C:\\FS\\100%%\\..\\Scenery\\Sylva*.bgl\"\n"
                    "cd \"C:\\FS\\100%%\\..\\Texture\"\n"
                    "\necho Compiling file Sylva_01.xml ...\n"
                    "\"C:\\SDK\\bglcomp.exe\" \"Sylva_01.xml\" >>\"C:\\Temp\\bglcomp.out\"\n"
                    "move \"Sylva_01.bgl\" \"C:\\FS\\100%%\\..\\Scenery\"\n"
                    "del /F /Q \"C:\\FS\\100%%\\..\\Texture\\Sylva_01.xml\"\n"
                    "\necho Compiling file Sylva_Objects.xml ...\n"
                    "\"C:\\SDK\\bglcomp.exe\" \"Sylva_Objects.xml\" >>\"C:\\Temp\\bglcomp.out\"\n"
                    "move \"Sylva_Objects.bgl\" \"C:\\FS\\100%%\\..\\Scenery\"\n"
                    "del /F /Q \"C:\\FS\\100%%\\..\\Texture\\Sylva_Objects.xml\"\n"
                    "pause");
    // With both flags off, both kinds of "del" line must vanish and the rest stay as it was.
    // One-letter paths show where each argument ends up.
    settings.deleteBgls = false;
    settings.deleteTemp = false;
    EXPECT_EQ(compileScriptText({"Sylva_02"}, settings, "S", "T", "O", "F"),
              "@echo off\ncd \"T\"\n\necho Compiling file Sylva_02.xml ...\n"
              "\"C:\\SDK\\bglcomp.exe\" \"Sylva_02.xml\" >>\"O\"\nmove \"Sylva_02.bgl\" \"S\"\npause");
}

// Runs real batch files in a folder of its own for each test, with a tree like that of the other
// platform's fixture.
class XmlCompilerWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The name brings a space, a "%" and a letter beyond ASCII into each path of the batch.
        // The u8 literal keeps "ü" right whatever code page is in use, and the random number keeps
        // test runs at the same time apart.
        root = fs::temp_directory_path() /
               (fs::path(u8"sylva 100% Zürich ") += std::to_string(std::random_device{}()));
        fs::create_directories(root / "Texture");
        fs::create_directories(root / "Scenery");
        fs::create_directories(root / "tmp");
        settings.bglcomp = SYLVA_FAKE_BGLCOMP;
        settings.location = "Texture";
        settings.deleteBgls = true;
        settings.deleteTemp = true;
    }
    void TearDown() override { fs::remove_all(root); }

    void writeTile(const std::string& name, const std::string& content) {
        std::ofstream(root / "Texture" / (name + "xm.xml"), std::ios::binary) << content;
    }
    // LOD 13 gives each tile its own group, so results carry the full tile name, and the empty
    // library means that there are no models to compile.
    void compile() {
        // The messages tell what each case checks; the status is tested on every platform.
        static_cast<void>(compileXmlFolder(root / "Texture" / "000000000000000an.agn", 13, settings, {},
                                           messages, root / "tmp"));
    }

    fs::path root;
    XmlObjectSettings settings;
    RecordedMessages messages;
};

TEST_F(XmlCompilerWindowsTest, CmdRunsTheBatchAndTheResultsLandInTheSceneryFolder) {
    writeTile("001000000000001", "<a/>");
    writeTile("001000000000002", "<b/>");
    // Belongs to no tile of this test, so it can vanish only through the batch's deletion of
    // "Sylva*.bgl" before compiling.
    std::ofstream(root / "Scenery" / "Sylva_old.bgl") << "old";
    compile();
    EXPECT_TRUE(messages.shown.empty()) << ::testing::PrintToString(messages.shown);
    EXPECT_TRUE(fs::exists(root / "Scenery" / "Sylva_001000000000001.bgl"));
    EXPECT_TRUE(fs::exists(root / "Scenery" / "Sylva_001000000000002.bgl"));
    EXPECT_FALSE(fs::exists(root / "Scenery" / "Sylva_old.bgl"));
    EXPECT_FALSE(fs::exists(root / "Texture" / "Sylva_001000000000001.xml"));
    EXPECT_TRUE(fs::is_empty(root / "tmp"));
}

TEST_F(XmlCompilerWindowsTest, AnErrorOfTheCompilerIsShownAsItsOutput) {
    writeTile("001000000000001", "FAIL");
    compile();
    // Stops the test here when there is no message, since the next line reads the first one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0], "ERROR: cannot compile Sylva_001000000000001.xml\n");
}

} // namespace
} // namespace sylva
