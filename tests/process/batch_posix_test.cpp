// The batch command line as a user runs it: the real executable, its exit status and what it
// prints, in a working folder of its own and without a display.
#include "sylvaprocess.h"

#include "core/app/batchcommandline.h"
#include "core/app/buildinfo.h"
#include "core/app/usagetext.h"
#include "fixtures/filesizelimit.h"
#include "fixtures/loopbacklistener.h"

#include <fstream>
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>

namespace sylva::test {
namespace {

namespace fs = std::filesystem;

class BatchProcess : public ::testing::Test {
  protected:
    ProcessResult run(const std::vector<std::string>& arguments) {
        return runSylva(arguments, folder.path(), privateEnvironment(folder.path()));
    }
    ScratchFolder folder;
};

TEST_F(BatchProcess, HelpPrintsTheUsageTextAndExitsZero) {
    for (const char* word : {"-help", "-HELP", "-h", "-?"}) {
        ProcessResult result = run({word});
        EXPECT_EQ(result.exitStatus, 0) << word;
        EXPECT_EQ(result.standardOutput, std::string(usageText) + "\n\n" + moreCommandsText()) << word;
        EXPECT_EQ(result.standardError, "") << word;
    }
    const std::string help = run({"-help"}).standardOutput;
    EXPECT_NE(help.find("\n    -render <file.png>\t\tPaints the tile and its neighbours into a picture \n"),
              std::string::npos)
        << help;
}

TEST_F(BatchProcess, VersionPrintsTheVersionAndExitsZero) {
    for (const char* word : {"--version", "-version"}) {
        ProcessResult result = run({word});
        EXPECT_EQ(result.exitStatus, 0) << word;
        EXPECT_EQ(result.standardOutput, "Sylva " + std::string(sylvaVersion()) + "\n") << word;
        EXPECT_EQ(result.standardError, "") << word;
    }
}

TEST_F(BatchProcess, SaveWithoutOpenReportsTheWriterFailureAndFails) {
    ProcessResult result = run({"-save"});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "Could not open file!\nNo such file or directory\n");
}

TEST_F(BatchProcess, AMergeThatCannotReadItsFileSaysSoAndEndsTheRunBeforeTheSave) {
    // Merging reads objects, so the libraries are loaded first; the one the default settings
    // name is missing here and is reported once.
    ProcessResult result = run({"-merge", "t1an.agn", "-merge", "t2an.agn", "-save"});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError,
              "No object library was found: no simulator folder is set.\n"
              "Choose Default.xml on the Library objects page of the preferences, or set XMLFile "
              "in section [LibObjects] of Sylva.ini.\n"
              "Could not read the objects to merge from\nt1an.agn\nNo such file or directory\n");
}

// The run writes Sylva.ini only for the settings it lacks; when that write fails the run says so
// once, with the file and the reason, and fails. A complete file needs no write.
TEST_F(BatchProcess, ASettingsFileThatCannotBeWrittenFailsTheRunThatNeedsIt) {
    const std::vector<std::string> commands = {"-deleteHouses", "-deleteVegs"};
    // A folder without the file gets none from a run that opens no tile; one whose file lacks
    // settings must take them.
    std::ofstream(folder.path() / "Sylva.ini", std::ios::binary) << "[General]\n";
    ProcessResult result;
    {
        FileSizeLimit full(512); // the child takes it over; its standard error is a file too
        result = run(commands);
    }
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError, "Could not save the settings to\n" +
                                        (folder.path() / "Sylva.ini").string() + "\nFile too large\n");

    ASSERT_EQ(run(commands).exitStatus, 0);
    {
        FileSizeLimit full(512);
        result = run(commands);
    }
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
}

TEST_F(BatchProcess, CompileXmlWithoutTheCompilerSaysWhereToSetIt) {
    fs::create_directories(folder.path() / "Texture");
    ProcessResult result = run({"-compileXML", (folder.path() / "Texture").string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_EQ(result.standardError,
              "Sorry, but I can't find bglcomp.exe!\nPlease go to the preferences and show me "
              "the where it is!\n(in the XML Objects tab)\n");
}

TEST_F(BatchProcess, CompileXmlCompilesTheTilesAndTheModelsOfTheFoldersCustomLibrary) {
    fs::path texture = folder.path() / "Texture";
    fs::create_directories(texture);
    fs::create_directories(folder.path() / "Scenery");
    fs::path compiler = folder.path() / "compiler.sh";
    fs::path log = folder.path() / "compiled.log";
    writeFile(compiler,
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + log.string() + "'\n: > \"${1%.xml}.bgl\"\n");
    fs::permissions(compiler, fs::perms::owner_all);
    writeFile(folder.path() / "Sylva.ini", "[XMLObjects]\nbglcomp=" + compiler.string() + "\n");
    writeFile(texture / "000000000000000xm.xml",
              "<SceneryObject lat='89.99' lon='-179.99' alt='0' pitch='0' bank='0' heading='0' "
              "altitudeIsAgl='TRUE' imageComplexity='NORMAL'><LibraryObject "
              "name='0123456789ABCDEF0123456789ABCDEF' scale='1.0' /></SceneryObject>");
    writeFile(texture / "Sylva_Library.xml",
              "<?xml version=\"1.0\" ?>\n<SYLVA>\n  <LIBRARYOBJECT>\n    <NAME>Barn</NAME>\n"
              "    <GUID>0123456789ABCDEF0123456789ABCDEF</GUID>\n    <MDL>barn.mdl</MDL>\n"
              "  </LIBRARYOBJECT>\n</SYLVA>\n");

    ProcessResult result = run({"-compileXML", texture.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.standardError;
    std::string compiled = readFile(log);
    EXPECT_NE(compiled.find("Sylva_0"), std::string::npos) << compiled;
    EXPECT_NE(compiled.find("Sylva_Objects.xml"), std::string::npos) << compiled;

    // A compiler that ends badly fails the run, whether it says why or not.
    writeFile(compiler, "#!/bin/sh\nexit 2\n");
    result = run({"-compileXML", texture.string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_NE(result.standardError.find("The scenery compiler failed on Sylva_0"), std::string::npos)
        << result.standardError;
    writeFile(compiler, "#!/bin/sh\necho 'ERROR: no such model barn.mdl'\n");
    result = run({"-compileXML", texture.string()});
    EXPECT_EQ(result.exitStatus, 255);
    EXPECT_NE(result.standardError.find("ERROR: no such model barn.mdl"), std::string::npos)
        << result.standardError;
}

TEST_F(BatchProcess, NetsyncWithoutAServerFailsWithItsMessage) {
    ProcessResult result = run({"-netsync"});
    EXPECT_NE(result.exitStatus, 0);
    EXPECT_EQ(result.standardError, "You need to enter a URL for the server script!\n");
}

// A listener that never accepts: the connection is made by the kernel, and then nothing comes,
// not even the answer to the TLS greeting.
class SilentListener {
  public:
    SilentListener() {
        const test::LoopbackSocket listening = test::listenOnLoopback();
        fd_ = listening.fd;
        port_ = listening.port;
    }
    ~SilentListener() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

TEST_F(BatchProcess, NetsyncEndsAtTheRunTimeoutOfSylvaIni) {
    SilentListener server;
    ASSERT_NE(server.port(), 0);
    fs::create_directories(folder.path() / "Texture");
    writeFile(folder.path() / "Sylva.ini",
              "[NetSync]\nScript=https://127.0.0.1:" + std::to_string(server.port()) +
                  "/sync\nDir=" + (folder.path() / "Texture").string() + "\nRunTimeout=1\n");
    auto start = std::chrono::steady_clock::now();
    ProcessResult result = run({"-netsync"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_TRUE(result.standardOutput.ends_with("Logging in ... Could not login! Aborting\n"))
        << result.standardOutput;
}

TEST_F(BatchProcess, CommandsThatNeedNoSettingsLeaveAnEmptyFolderEmpty) {
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"-help"}, {"-?"}, {"-version"}}) {
        ASSERT_EQ(run(arguments).exitStatus, 0) << arguments[0];
        EXPECT_TRUE(fs::is_empty(folder.path())) << arguments[0];
    }
}

TEST_F(BatchProcess, ARunThatOpensNoTileWritesNoSettings) {
    ASSERT_EQ(run({"-deleteVegs"}).exitStatus, 0);
    ASSERT_EQ(run({"-merge", "t1an.agn"}).exitStatus, 255);
    ASSERT_EQ(run({"-open", (folder.path() / "00332111232su.bmp").string()}).exitStatus, 255);
    EXPECT_FALSE(fs::exists(folder.path() / "Sylva.ini"));
}

} // namespace
} // namespace sylva::test
