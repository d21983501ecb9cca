// Downloads that end early without the transport saying so: each leaves the local tile as it
// was, names the reason in the log and fails the run.
#include "core/app/syncedfilecheck.h"
#include "core/model/agnfile.h"
#include "core/netsync/cuttingserver.h"
#include "core/netsync/misbehavingserver.h"
#include "core/netsync/netsyncbatch.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/hexcodec.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// The stem of both file names, with "an.agn" or "xm.xml" appended, and the first column of the
// server's list rows.
constexpr const char* kTile = "012301230123012";

// The house count stands in the header as well as in the size of the vector, so both are set from
// the same number. Different counts give files with different bytes.
std::string agnWithHouses(int houses) {
    AgnContents contents;
    contents.houses.resize(static_cast<std::size_t>(houses));
    contents.header.houseCount = houses;
    return writeAgn(contents);
}

// The first `bytes` of `hex` as chunks, without the last chunk that ends the encoding.
std::string unfinishedChunks(const std::string& hex, std::size_t bytes) {
    // The chunk size is written in hexadecimal, as the encoding demands: 26 bytes are announced as
    // "1a". `bytes` must not exceed the length of `hex`, or the chunk would announce more than it
    // carries.
    std::ostringstream chunks;
    chunks << std::hex << bytes << "\r\n" << hex.substr(0, bytes) << "\r\n";
    return chunks.str();
}

// Gives each test an empty folder with a certificate and a configuration pointing into it.
// scriptUrl is left to the tests, because the address is known only once a server has been
// started.
class CutDownload : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = fs::temp_directory_path() / ("sylva-cut-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Texture");
        ASSERT_TRUE(test::MisbehavingServer::makeCertificate(folder));
        config.password = "secret";
        config.localDirectory = (folder / "Texture").string();
        config.extraCaFile = (folder / "cert.pem").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    NetsyncConfig config;
    RecordedMessages messages;
};

// Runs a full sync per case against a server that damages one answer. The first case is whole and
// must replace the tile, which shows that the later ones fail because of the damage and not
// because of the setup.
TEST_F(CutDownload, AnAnswerCutShortNeverReplacesTheTile) {
    const std::string local = agnWithHouses(1);
    // Files travel as hex text. Forty houses against one in the local tile make a replaced file
    // easy to tell from an untouched one.
    const std::string hex = hexEncode(agnWithHouses(40));
    const std::string xml = "<SceneryObject lat=\"1\" lon=\"2\"><LibraryObject name=\"a\"/></SceneryObject>";
    const std::string agnFile = std::string(kTile) + "an.agn";
    const std::string xmlFile = std::string(kTile) + "xm.xml";
    using test::CuttingServer;
    struct Case {
        const char* title;
        // The middle column of the list row. With "x" the sync also fetches the XML objects file,
        // so that download can be the one that fails.
        const char* flags;
        test::RawAnswer agn;
        test::RawAnswer xml;
        int status;
        // Only a part of the output; texts ending in "(" leave the detail that follows open.
        std::string logged;
    } cases[] = {
        {"whole, as a control", "", {CuttingServer::withLength(hex)}, {}, 0, "1 downloaded"},
        {"no length and no TLS close",
         "",
         {CuttingServer::answer("", hex.substr(0, hex.size() / 2)), false},
         {},
         1,
         "Download of '" + agnFile +
             "' failed: the answer's length was not known, so it may have been cut short"},
        {"a declared length shorter than the body",
         "",
         {CuttingServer::answer("Content-Length: " + std::to_string(hex.size() / 2) + "\r\n", hex)},
         {},
         1,
         "Download of '" + agnFile + "' failed: the file does not read completely ("},
        {"chunks without their last one",
         "",
         {CuttingServer::answer("Transfer-Encoding: chunked\r\n", unfinishedChunks(hex, hex.size() / 2)),
          false},
         {},
         1,
         "Download of '" + agnFile + "' failed: no complete answer ("},
        {"an XML objects file cut in a tag",
         "x",
         {CuttingServer::withLength(hex)},
         {CuttingServer::withLength(hexEncode(xml.substr(0, xml.size() - 9)))},
         1,
         "Download of '" + xmlFile + "' failed: the file does not read completely (XML: "},
    };
    // The closing tag of the XML has 16 characters, so dropping 9 in the last case leaves
    // "</Scene". Its declared length matches what is sent, so only reading the content can reveal
    // the cut.
    for (const Case& c : cases) {
        const fs::path agn = folder / "Texture" / agnFile;
        // Each case is a first sync of the folder.
        fs::remove(folder / "Texture" / SyncJournal::kFileName);
        // Written anew each time, because the control case has replaced it.
        ASSERT_TRUE(writeFileAtomically(agn, local).ok());
        // A false result means the time was set. 2008 is older than the 2009 in the server's list,
        // which makes the tile due for download.
        ASSERT_FALSE(setLastWriteTimeUtc(agn, *parseSyncTimestamp("20080101000000")));
        std::map<std::string, test::RawAnswer> answers = {
            {"login", {CuttingServer::withLength("OK")}},
            {"getlist",
             {CuttingServer::withLength(std::string(kTile) + "," + c.flags + ",20090101000000\n")}},
            {"getfile:" + agnFile, c.agn},
            {"getfile:" + xmlFile, c.xml}};
        test::CuttingServer server(folder, answers);
        config.scriptUrl = server.url();
        std::ostringstream out;
        EXPECT_EQ(runNetsyncBatch(config, out, messages, syncedFileProblem), c.status) << c.title << "\n"
                                                                                       << out.str();
        EXPECT_NE(out.str().find(c.logged), std::string::npos) << c.title << "\n" << out.str();
        std::string bytes;
        ASSERT_TRUE(readWholeFile(agn, bytes));
        if (c.status == 0) {
            // Compared inside EXPECT_TRUE so that a failure does not print the binary contents.
            EXPECT_TRUE(bytes == hexDecode(hex)) << c.title;
            continue;
        }
        EXPECT_TRUE(bytes == local) << c.title;
        // The time must survive too, since old bytes under a new date would misstate which version
        // the folder holds.
        EXPECT_EQ(formatSyncTimestamp(*lastWriteTimeUtc(agn)), "20080101000000") << c.title;
        // Clears what a case may have left for the next one; removing a file that does not exist
        // is no error.
        fs::remove(config.xmlFolder() / xmlFile);
    }
}

// Rows lost with the end of a list would make their local tiles look new, to be uploaded over
// the server's copies.
TEST_F(CutDownload, AListOfUnknownLengthIsNoList) {
    const fs::path agn = folder / "Texture" / (std::string(kTile) + "an.agn");
    ASSERT_TRUE(writeFileAtomically(agn, agnWithHouses(1)).ok());
    const std::string rows = "012301230123013,,20090101000000\n" + std::string(kTile) + ",,20090101000000\n";
    // Each row is 15 digits, two commas, 14 digits and a newline, 32 characters in all. Cutting at
    // 31 drops the first newline and the whole row for the local tile, yet what remains looks like
    // a complete row. Only the unknown length gives the cut away.
    test::CuttingServer server(folder,
                               {{"login", {test::CuttingServer::withLength("OK")}},
                                {"getlist", {test::CuttingServer::answer("", rows.substr(0, 31)), false}}});
    config.scriptUrl = server.url();
    std::ostringstream out;
    EXPECT_NE(runNetsyncBatch(config, out, messages, syncedFileProblem), 0) << out.str();
    EXPECT_NE(out.str().find("Could not retrieve the list of tiles: the answer's length was not known, so it "
                             "may have been cut short"),
              std::string::npos)
        << out.str();
    // A failed run is not enough: the local tile, now absent from the list, must not have been
    // offered to the server either.
    EXPECT_EQ(out.str().find("Upload of"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("putfile"), std::string::npos) << out.str();
}

} // namespace
} // namespace sylva
