// The sync engine against a scripted server: checks, transfers, failures and the batch run.
#include "core/netsync/heldrequest.h"
#include "core/netsync/netsyncbatch.h"
#include "core/netsync/syncengine.h"
#include "core/netsync/syncfoldertest.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

namespace sylva {
namespace {

using test::FakeAnswer;
using test::FakeSyncServer;
using test::HeldRequest;

constexpr const char* kTileA = "012301230123012";
constexpr const char* kTileB = "000011112222333";
// The length is given because the first byte is zero, which would otherwise end the text at once
// and leave it empty. The literal is split before "AGN" since a hex escape takes as many hex
// digits as follow it: joined up, the A would be read as part of \x7f. Four escapes and three
// letters make the 7 bytes.
const std::string kBytesA("\x00\x01\xff\x7f"
                          "AGN",
                          7);
const std::string kXmlA = "<FSData/>";
// Eleven bytes without an objects file in these tests; the upload test looks for both that size
// and the hex form of this text in the log.
const std::string kBytesB = "second tile";

// Helpers around one engine run at a time. The folder, the settings, the log and the scripted
// server belong to the fixture, so they outlast each engine a test creates, and a loop over cases
// must reset what the case before it left there.
class SyncEngineTest : public test::SyncFolderTest {
  protected:
    std::filesystem::path agnPath(const std::string& tile) const {
        return root / "Texture" / (tile + "an.agn");
    }
    // The objects file lies in the folder the settings name, not beside its tile, so a test that
    // clears the tiles has to clear this folder as well.
    std::filesystem::path xmlPath(const std::string& tile) const {
        return config.xmlFolder() / (tile + "xm.xml");
    }
    // A file that cannot be read fails the test here but does not stop it; the caller then
    // compares whatever bytes were read.
    static std::string readLocal(const std::filesystem::path& path) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path;
        return bytes;
    }
    // Gives the time in the form the server's list uses, so the two compare as text. For a file
    // whose time cannot be read, value() throws and the test ends there.
    static std::string localTimestamp(const std::filesystem::path& path) {
        return formatSyncTimestamp(lastWriteTimeUtc(path).value());
    }
    // Runs a whole check. A true result from checkForUpdates means only that the login passed and
    // the worker started; the list may still fail, which shows in listFailed() after the wait.
    // Counters and entries are read after wait(), when the worker no longer changes them. The
    // ASSERT leaves this helper only, so the calling test carries on after a failure.
    void check(SyncEngine& engine) {
        engine.setConfig(config);
        ASSERT_TRUE(engine.checkForUpdates()) << engine.status();
        engine.wait();
    }
    // Needs a finished check with at least one selected tile, since startTransfer refuses when
    // there is nothing to do, when the list failed or while a worker runs.
    void transfer(SyncEngine& engine) {
        ASSERT_TRUE(engine.startTransfer());
        engine.wait();
    }
    // The action of each request in the order the server got them, login included. A request
    // without an action field makes at() throw, so it cannot slip by unnoticed.
    std::vector<std::string> actions() const {
        std::vector<std::string> names;
        for (const std::string& request : server.requests)
            names.push_back(FakeSyncServer::formFields(request).at("action"));
        return names;
    }
};

// A setting left empty is a warning; a password that cannot be used is an error.
TEST_F(SyncEngineTest, MissingSettingsAreReportedBeforeAnyRequestWithTheirIcons) {
    enum class Icon { Warning, Error };
    // Each case leaves just one thing wrong: no URL, no folder, or both given and a password
    // problem, whose text must be shown word for word.
    struct Case {
        std::string url, directory, passwordProblem, message;
        Icon icon;
    } cases[] = {
        {"", "/tiles", "", "You need to enter a URL for the server script!", Icon::Warning},
        {"https://sync.example/", "", "", "You have to tell me which local directory you want to sync!",
         Icon::Warning},
        {"https://sync.example/", "/tiles", "The password file may be read by others",
         "The password file may be read by others", Icon::Error},
    };
    for (const Case& c : cases) {
        // A fresh recorder for each case, so the comparison below sees this case's message alone.
        RecordedMessages shown;
        SyncEngine engine(server, shown, log);
        config.scriptUrl = c.url;
        config.localDirectory = c.directory;
        config.passwordProblem = c.passwordProblem;
        engine.setConfig(config);
        EXPECT_FALSE(engine.checkForUpdates());
        EXPECT_EQ(shown.shown, std::vector<std::string>{c.message});
        // The list for the expected icon must equal the list of all messages, and the other one
        // must be empty: one message, with one icon.
        EXPECT_EQ(c.icon == Icon::Warning ? shown.warnings : shown.errors, shown.shown) << c.message;
        EXPECT_TRUE((c.icon == Icon::Warning ? shown.errors : shown.warnings).empty()) << c.message;
    }
    // Checked once after all cases, as none of them may get as far as a login.
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(SyncEngineTest, ARefusedLoginStopsTheCheck) {
    // Without an answer the scripted server judges the password itself. The last case begins with
    // OK but has status 500, so the text alone must not count as a login.
    struct Case {
        const char* title;
        std::optional<FakeAnswer> answer;
    } cases[] = {
        {"wrong password", std::nullopt},
        {"no answer", FakeAnswer{std::nullopt, 0, 7}},
        {"OK on an error page", FakeAnswer{"OK but not really", 500}},
    };
    for (const Case& c : cases) {
        // The server is shared by the cases: old requests would lengthen actions(), and an old
        // override would answer in place of the server.
        server.requests.clear();
        server.overrides.clear();
        if (c.answer)
            server.overrides["login"] = *c.answer;
        config.password = "wrong";
        SyncEngine engine(server, messages, log);
        engine.setConfig(config);
        EXPECT_FALSE(engine.checkForUpdates()) << c.title;
        // The login is over when checkForUpdates returns, so the status is final without a wait.
        // The outcome is appended to the text that announced the attempt.
        EXPECT_EQ(engine.status(), "Logging in ... Could not login! Aborting") << c.title;
        EXPECT_EQ(actions(), std::vector<std::string>{"login"}) << c.title;
        EXPECT_FALSE(engine.running());
    }
}

TEST_F(SyncEngineTest, TheLoginSendsThePasswordEncodedButNeverLogsIt) {
    // Both sides get the same password, so the login passes only if the server decodes what was
    // encoded. The characters &, = and % would otherwise split or garble the form: & becomes %26,
    // = becomes %3D and % becomes %25.
    server.password = config.password = "p&ss=w0rd%";
    config.userName = "v f&r";
    SyncEngine engine(server, messages, log);
    check(engine);
    EXPECT_EQ(server.requests[0], "action=login&name=v%20f%26r&pass=p%26ss%3Dw0rd%25");
    EXPECT_EQ(log.linesFrom(0)[0], ">> https://sync.example/sync?action=login&name=v%20f%26r&pass=(hidden)");
    EXPECT_EQ(log.linesFrom(0)[1], "<< OK welcome");
    // Encoding leaves these four characters as they are, so the search would find the password in
    // the log in its plain form and in its encoded one.
    EXPECT_FALSE(logHas("w0rd"));
}

TEST_F(SyncEngineTest, SyncsDownIntoAnEmptyFolder) {
    // Three files but two tiles: the objects file belongs to tile A and is not counted by itself,
    // so the counters below say 2.
    server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "20070309040506"};
    server.files[std::string(kTileA) + "xm.xml"] = {kXmlA, "20070309040506"};
    server.files[std::string(kTileB) + "an.agn"] = {kBytesB, "20080101000000"};
    SyncEngine engine(server, messages, log);
    check(engine);
    EXPECT_EQ(engine.counters().count(SyncCounter::NewOnServer), 2);
    EXPECT_TRUE(engine.counters().selected(SyncCounter::NewOnServer));
    transfer(engine);

    EXPECT_EQ(readLocal(agnPath(kTileA)), kBytesA);
    EXPECT_EQ(readLocal(xmlPath(kTileA)), kXmlA);
    EXPECT_EQ(readLocal(agnPath(kTileB)), kBytesB);
    // A tile the server lists without an objects file must not get an empty one here.
    EXPECT_FALSE(std::filesystem::exists(xmlPath(kTileB)));
    EXPECT_EQ(localTimestamp(agnPath(kTileA)), "20070309040506");
    EXPECT_EQ(localTimestamp(xmlPath(kTileA)), "20070309040506");
    EXPECT_EQ(localTimestamp(agnPath(kTileB)), "20080101000000");
    EXPECT_EQ(engine.handledTiles(), 2);
    EXPECT_EQ(engine.downloadedTiles(), 2);
    // A tile that went through leaves its counter, so the same rows are not offered again.
    EXPECT_EQ(engine.counters().count(SyncCounter::NewOnServer), 0);
    EXPECT_EQ(engine.tick(), "Syncing Files ... DONE");

    // The second check proves that the times written above are the ones the list is compared with;
    // a file left with its download time would show as changed.
    check(engine);
    for (const SyncEntry& row : engine.entries())
        EXPECT_EQ(row.state(), SyncState::UpToDate) << row.tileName();
}

// The latest time a timestamp may name: the file gets it, or the log says the file system kept
// another (ext4 stops in May 2446).
TEST_F(SyncEngineTest, ADownloadedFileGetsTheLatestTimeOrSaysItCouldNot) {
    server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "99991231235959"};
    SyncEngine engine(server, messages, log);
    check(engine);
    transfer(engine);
    EXPECT_EQ(readLocal(agnPath(kTileA)), kBytesA);
    EXPECT_EQ(engine.downloadedTiles(), 1);
    // Whether the file system can hold the year 9999 depends on the machine, so the test accepts
    // both outcomes but wants exactly one: the time was kept, or the log has the message. Both or
    // neither fails. The download counts as done either way.
    const bool kept = localTimestamp(agnPath(kTileA)) == "99991231235959";
    EXPECT_NE(kept, logHas(">> !! Could not set the time '99991231235959' of file '" +
                           agnPath(kTileA).string() + "' !!"));
}

TEST_F(SyncEngineTest, SyncsUpAFolderWithAndWithoutXml) {
    writeLocal(agnPath(kTileA), kBytesA, "20070309040506");
    // The objects file is given a much older time than its tile. It must still arrive with the
    // tile's time, 20070309040506, because the list carries one time for the two.
    writeLocal(xmlPath(kTileA), kXmlA, "20000101000000");
    writeLocal(agnPath(kTileB), kBytesB, "20080101000000");
    SyncEngine engine(server, messages, log);
    check(engine);
    EXPECT_EQ(engine.counters().count(SyncCounter::NewOnDrive), 2);
    transfer(engine);

    ASSERT_EQ(server.files.size(), 3u);
    EXPECT_EQ(server.files[std::string(kTileA) + "an.agn"].bytes, kBytesA);
    EXPECT_EQ(server.files[std::string(kTileA) + "an.agn"].timestamp, "20070309040506");
    EXPECT_EQ(server.files[std::string(kTileA) + "xm.xml"].bytes, kXmlA);
    EXPECT_EQ(server.files[std::string(kTileA) + "xm.xml"].timestamp, "20070309040506");
    EXPECT_EQ(server.files[std::string(kTileB) + "an.agn"].bytes, kBytesB);
    EXPECT_EQ(engine.uploadedTiles(), 2);
    EXPECT_TRUE(logHas("<< OK"));
    // The log names the file, its time and size, never its contents.
    EXPECT_TRUE(logHas("action=putfile&time=20080101000000&file=000011112222333an.agn&data=(11 bytes)"));
    // This is "second tile" in hex, so the encoded contents must stay out of the log too.
    EXPECT_FALSE(logHas("7365636f6e642074696c65"));

    // After the upload both sides have the same times, and nothing is left to select.
    check(engine);
    EXPECT_EQ(engine.counters().selectedTotal(), 0);
}

TEST_F(SyncEngineTest, ATileChangedOnEachSideGoesTheRightWay) {
    // The later time wins for each tile by itself: A is of 2009 on the server and 2008 here, so it
    // comes down; B is of 2007 there and 2008 here, so it goes up. One transfer must do both
    // without mixing them up.
    server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "20090101000000"};
    server.files[std::string(kTileB) + "an.agn"] = {"old", "20070101000000"};
    writeLocal(agnPath(kTileA), "old", "20080101000000");
    writeLocal(agnPath(kTileB), kBytesB, "20080101000000");
    // An XML objects file new here goes up with its tile, though the server's copy had none.
    writeLocal(xmlPath(kTileB), kXmlA, "20080101000000");
    SyncEngine engine(server, messages, log);
    check(engine);
    EXPECT_EQ(engine.counters().count(SyncCounter::UpdatedOnServer), 1);
    EXPECT_EQ(engine.counters().count(SyncCounter::UpdatedOnDrive), 1);
    transfer(engine);
    EXPECT_EQ(readLocal(agnPath(kTileA)), kBytesA);
    EXPECT_EQ(localTimestamp(agnPath(kTileA)), "20090101000000");
    EXPECT_EQ(server.files[std::string(kTileB) + "an.agn"].bytes, kBytesB);
    EXPECT_EQ(server.files[std::string(kTileB) + "an.agn"].timestamp, "20080101000000");
    EXPECT_EQ(server.files[std::string(kTileB) + "xm.xml"].bytes, kXmlA);
}

// Equal times changed on both sides since the journal are a conflict until the server's copy is
// fetched: when it holds the very files of the folder (a transfer cut short before the journal was
// saved, say), there is nothing to keep beside.
TEST_F(SyncEngineTest, AConflictOfTheSameFilesIsInStep) {
    // The tile itself is the same on both sides in each case; only the objects file differs. No
    // value means that none is written here, which is a difference as well.
    struct Case {
        const char* title;
        std::optional<std::string> localXml;
        bool conflict;
    } cases[] = {
        {"the same files", kXmlA, false},
        {"another objects file here", "<FSData></FSData>", true},
        {"no objects file here", std::nullopt, true},
    };
    // A conflicting server copy is kept under the tile's name with the server's time in it, next
    // to the local file.
    const std::string beside = std::string(kTileA) + "an.conflict-20090101000000.agn";
    for (const Case& c : cases) {
        // Clears the tiles, the journal and any conflict copy of the case before, which would
        // otherwise decide the exists() check below. The objects files lie elsewhere and are
        // cleared separately.
        std::filesystem::remove_all(root / "Texture");
        std::filesystem::remove_all(config.xmlFolder());
        server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "20090101000000"};
        server.files[std::string(kTileA) + "xm.xml"] = {kXmlA, "20090101000000"};
        writeLocal(agnPath(kTileA), kBytesA, "20090101000000");
        if (c.localXml)
            writeLocal(xmlPath(kTileA), *c.localXml, "20090101000000");
        // The journal says both sides were last in step in 2007. Both now say 2009, so each has
        // changed since, and the equal times do not settle it.
        writeLocal(root / "Texture" / SyncJournal::kFileName,
                   "sylva sync journal 2\n" + std::string(kTileA) + ",20070101000000,20070101000000,\n",
                   "20090101000000");
        SyncEngine engine(server, messages, log);
        check(engine);
        // Even the identical files count as a conflict at this point: the check knows only times,
        // and the contents are compared when the transfer has fetched the server's copy.
        ASSERT_EQ(engine.counters().count(SyncCounter::Conflict), 1) << c.title;
        transfer(engine);
        EXPECT_EQ(engine.conflictTiles(), c.conflict ? 1 : 0) << c.title;
        EXPECT_EQ(std::filesystem::exists(root / "Texture" / beside), c.conflict) << c.title;
        EXPECT_EQ(readLocal(agnPath(kTileA)), kBytesA) << c.title;
        // A conflict is counted by itself, whether it is resolved or kept, and never as a failure
        // or a transfer.
        EXPECT_EQ(engine.failedTiles() + engine.uploadedTiles() + engine.downloadedTiles(), 0) << c.title;
        if (!c.conflict) {
            EXPECT_TRUE(
                logHas("-- 012301230123012 Up to date: the server's copy is the same as the local one"))
                << c.title;
            // The old journal row would make this a conflict again, so the state shows that the
            // transfer also brought the journal up to date.
            check(engine);
            EXPECT_EQ(engine.entries().at(0).state(), SyncState::UpToDate) << c.title;
        }
    }
}

TEST_F(SyncEngineTest, AFailedDownloadKeepsTheLocalTile) {
    // Each answer fails for its own reason. "4142" is good hex for two bytes, so with status 500
    // or a transport error only those can give the failure away. The last literal is split because
    // "\0" followed by 4344 would be read as the octal escape \043, and its length of 9 keeps what
    // follows the zero byte.
    struct Case {
        const char* title;
        FakeAnswer answer;
    } cases[] = {
        {"empty answer", {""}},
        {"odd length", {"414"}},
        {"not hexadecimal", {"<html>Internal error</html>"}},
        {"error status", {"4142", 500}},
        {"no answer", {std::nullopt, 0, 28}},
        {"answer cut off", {"4142", 200, 18}},
        {"a zero byte inside",
         {std::string("4142\0"
                      "4344",
                      9)}},
    };
    for (const Case& c : cases) {
        // The server's tile is a year newer than the local one, so each case does attempt a
        // download. Both are written anew for each round.
        server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "20090101000000"};
        writeLocal(agnPath(kTileA), "local tile", "20080101000000");
        server.overrides["getfile"] = c.answer;
        SyncEngine engine(server, messages, log);
        check(engine);
        transfer(engine);
        EXPECT_EQ(readLocal(agnPath(kTileA)), "local tile") << c.title;
        // The old time matters as much as the old bytes: with the server's time on it, the stale
        // tile would pass for up to date at the next check.
        EXPECT_EQ(localTimestamp(agnPath(kTileA)), "20080101000000") << c.title;
        EXPECT_EQ(engine.failedTiles(), 1) << c.title;
        EXPECT_EQ(engine.downloadedTiles(), 0) << c.title;
        EXPECT_TRUE(logHas("Download of '012301230123012an.agn' failed")) << c.title;
    }
}

TEST_F(SyncEngineTest, ARefusedUploadCountsAsFailed) {
    writeLocal(agnPath(kTileA), kBytesA, "20080101000000");
    // Only putfile is scripted; login and list work as usual, so the failure is the upload's
    // alone.
    server.overrides["putfile"] = {"Forbidden", 403};
    SyncEngine engine(server, messages, log);
    check(engine);
    transfer(engine);
    EXPECT_EQ(engine.failedTiles(), 1);
    EXPECT_EQ(engine.uploadedTiles(), 0);
    EXPECT_TRUE(logHas(">> !! Upload of '012301230123012an.agn' failed: HTTP status 403 !!"));
}

// The rows of a list that breaks off after them were parsed as they came, yet count for nothing.
TEST_F(SyncEngineTest, AFailedListUploadsNothing) {
    writeLocal(agnPath(kTileA), kBytesA, "20080101000000");
    const std::string row = std::string(kTileB) + ",,20070101000000\n";
    // The second case has status 200 and whole, valid rows; only the error code tells that the
    // answer is not complete.
    struct Case {
        const char* title;
        std::string list;
        long status;
        long error;
        std::string reason;
    } cases[] = {
        {"an error page", "<html>session expired</html>", 403, 0, "HTTP status 403"},
        {"rows, then the connection breaks", row + row, 200, 56, "no complete answer (error 56)"},
    };
    for (const Case& c : cases) {
        server.requests.clear();
        server.overrides["getlist"] = {c.list, c.status, c.error};
        SyncEngine engine(server, messages, log);
        check(engine);
        EXPECT_TRUE(engine.listFailed()) << c.title;
        EXPECT_TRUE(engine.entries().empty()) << c.title;
        // An empty list taken at face value would make the local tile new on the drive and select
        // it for upload. A failed list therefore must leave no counts at all.
        EXPECT_EQ(engine.counters().selectedTotal(), 0) << c.title;
        EXPECT_EQ(engine.tick(), "Could not retrieve the list of tiles! Aborting") << c.title;
        EXPECT_FALSE(engine.startTransfer()) << c.title;
        // Nothing follows the list request, so neither an upload nor a download was tried.
        EXPECT_EQ(actions(), (std::vector<std::string>{"login", "getlist"})) << c.title;
        EXPECT_TRUE(logHas(">> !! Could not retrieve the list of tiles: " + c.reason + " !!")) << c.title;
    }
}

// A status of 200 says nothing about the body: only an answer that is a list may count as one.
TEST_F(SyncEngineTest, AnAnswerThatIsNoListAbortsLikeAFailedList) {
    writeLocal(agnPath(kTileA), kBytesA, "20080101000000");
    const std::string row = std::string(kTileB) + ",,20070101000000\n";
    // An empty answer is a valid list of a server without tiles, so the local tile is new there.
    // Otherwise one whole row is enough, whatever garbage surrounds it. A row that lacks its line
    // feed may have been cut short and does not count: substr takes off just that one character.
    struct Case {
        const char* title;
        std::string list;
        bool isList;
        int newOnDrive;
    } cases[] = {
        {"an error page", "<html>\n<body>Internal error in the sync script</body>\n</html>\n", false, 0},
        {"one line of garbage", "Warning: mysql_connect(): Access denied for user\n", false, 0},
        {"a last line without line feed", row.substr(0, row.size() - 1), false, 0},
        {"rows whose times name no moment",
         std::string(kTileB) + ",,00000101000000\n" + kTileB + ",,16000101000000\n" + kTileB + ",,later\n",
         false, 0},
        {"a list a zero byte cuts short",
         row + std::string(1, '\0') + std::string(kTileA) + ",,20090101000000\n", false, 0},
        {"an empty list", "", true, 1},
        {"an empty list ending in a line feed", "\r\n", true, 1},
        {"a row among garbage", "<html><body>cached copy of the list</body>\n" + row, true, 1},
    };
    for (const Case& c : cases) {
        server.overrides["getlist"] = {c.list};
        SyncEngine engine(server, messages, log);
        check(engine);
        EXPECT_EQ(engine.listFailed(), !c.isList) << c.title;
        // The one local tile is tile A, which no accepted list names, so it counts as 1 new on the
        // drive; after a refused list it must not be counted.
        EXPECT_EQ(engine.counters().count(SyncCounter::NewOnDrive), c.newOnDrive) << c.title;
        if (!c.isList) {
            EXPECT_EQ(engine.tick(), "Could not retrieve the list of tiles! Aborting") << c.title;
            EXPECT_FALSE(engine.startTransfer()) << c.title;
        }
    }
    EXPECT_TRUE(
        logHas(">> !! Could not retrieve the list of tiles: the answer holds no line of the list !!"));
    EXPECT_TRUE(logHas(">> !! Could not retrieve the list of tiles: a zero byte cuts the answer short !!"));
    EXPECT_TRUE(logHas(">> !! Skipped the line above: no tile name !!"));
    EXPECT_TRUE(logHas(">> !! Skipped the line above: no timestamp of 1970 to 9999 !!"));
    EXPECT_TRUE(logHas(">> !! The list ends here: 31 bytes after it ignored !!"));
}

TEST_F(SyncEngineTest, NothingSelectedIsNothingToDo) {
    writeLocal(agnPath(kTileA), kBytesA, "20080101000000");
    SyncEngine engine(server, messages, log);
    check(engine);
    // The check selects new tiles by itself, so the choice has to be taken back after it for the
    // transfer to find nothing to do.
    engine.counters().setSelected(SyncCounter::NewOnDrive, false);
    EXPECT_FALSE(engine.startTransfer());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Nothing to do!"});
    // Not a fault: the plain icon.
    EXPECT_TRUE(messages.warnings.empty() && messages.errors.empty());
    EXPECT_TRUE(server.files.empty());
}

TEST_F(SyncEngineTest, TheStatusSpinsWhileAWorkerRunsAndNoSecondPhaseStarts) {
    HeldRequest held;
    // Holding the list request keeps the worker at a known place, so the status texts and refusals
    // below do not depend on timing. It must be set up before the check starts.
    held.hold(server, "getlist");
    SyncEngine engine(server, messages, log);
    engine.setConfig(config);
    ASSERT_TRUE(engine.checkForUpdates());
    EXPECT_EQ(engine.status(), "Receiving list of tiles ... ");
    std::vector<std::string> shown;
    // The sign moves on by one with each tick and has four shapes, so the fifth tick shows the
    // first one again.
    for (int i = 0; i < 5; ++i)
        shown.push_back(engine.tick());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Retrieving list of tiles ... |", "Retrieving list of tiles ... /",
                                        "Retrieving list of tiles ... -", "Retrieving list of tiles ... \\",
                                        "Retrieving list of tiles ... |"}));
    EXPECT_TRUE(engine.running());
    EXPECT_FALSE(engine.checkForUpdates());
    EXPECT_FALSE(engine.startTransfer());
    // The worker cannot finish while its request is held, so the release has to come before the
    // wait.
    held.release();
    engine.wait();
    EXPECT_EQ(engine.tick(), "Scanning local tiles ... DONE");
    EXPECT_TRUE(logHas("** Scanning local files"));
}

TEST_F(SyncEngineTest, DestroyingTheEngineStopsItsWorker) {
    HeldRequest held;
    held.hold(server, "getlist");
    {
        // The engine ends with its request still held and never released, so its destructor has to
        // break off the request and not wait for an answer.
        SyncEngine engine(server, messages, log);
        engine.setConfig(config);
        ASSERT_TRUE(engine.checkForUpdates());
    } // must not hang, and the worker must be gone
    EXPECT_EQ(actions(), (std::vector<std::string>{"login", "getlist"}));
    EXPECT_FALSE(logHas("** Scanning local files"));
    // The server outlives the engine, so its cancel must be null again once the engine is gone.
    EXPECT_EQ(server.cancel, nullptr);
}

TEST_F(SyncEngineTest, AStoppedEngineCanCheckAgain) {
    HeldRequest held;
    held.hold(server, "getlist");
    SyncEngine engine(server, messages, log);
    engine.setConfig(config);
    ASSERT_TRUE(engine.checkForUpdates());
    engine.stop();
    EXPECT_FALSE(engine.running());
    // Released only after the stop, so that the second check's list request can pass.
    held.release();
    ASSERT_TRUE(engine.checkForUpdates());
    engine.wait();
    // The first check was stopped while waiting for its list, before any scan, so this line comes
    // from the second one.
    EXPECT_TRUE(logHas("** Scanning local files"));
}

TEST_F(SyncEngineTest, TheBatchRunTransfersEverythingAndSummarises) {
    server.files[std::string(kTileA) + "an.agn"] = {kBytesA, "20090101000000"};
    writeLocal(agnPath(kTileB), kBytesB, "20080101000000");
    std::ostringstream out;
    // One tile goes each way in a single run. Tiles just transferred are not counted as up to
    // date, so the summary ends in 0; the second run, with nothing to move, counts both.
    EXPECT_EQ(runNetsyncBatch(config, server, out, messages), 0);
    EXPECT_NE(out.str().find(">> https://sync.example/sync?action=getlist\n"), std::string::npos);
    EXPECT_NE(
        out.str().find("Syncing Files ... DONE\nNetsync: 1 downloaded, 1 uploaded, 0 failed, 0 up to date\n"),
        std::string::npos)
        << out.str();
    EXPECT_EQ(readLocal(agnPath(kTileA)), kBytesA);
    EXPECT_EQ(server.files[std::string(kTileB) + "an.agn"].bytes, kBytesB);

    std::ostringstream again;
    EXPECT_EQ(runNetsyncBatch(config, server, again, messages), 0);
    EXPECT_NE(again.str().find("Netsync: 0 downloaded, 0 uploaded, 0 failed, 2 up to date\n"),
              std::string::npos);
    // The second run had nothing to transfer, yet a batch run must not bring up a "Nothing to do!"
    // message for that.
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SyncEngineTest, TheBatchRunFailsWhenSomethingDidNotGoThrough) {
    struct Case {
        const char* title;
        const char* action;
        FakeAnswer answer;
        const char* lastLine;
    } cases[] = {
        {"refused login", "login", {"FAILED", 403}, "Logging in ... Could not login! Aborting\n"},
        {"failed list", "getlist", {std::nullopt, 0, 7}, "Could not retrieve the list of tiles! Aborting\n"},
        {"refused upload",
         "putfile",
         {"Forbidden", 403},
         "Netsync: 0 downloaded, 0 uploaded, 1 failed, 0 up to date\n"},
    };
    // Written once for all cases: none of them gets the tile to the server, so it is still waiting
    // for upload in the last one.
    writeLocal(agnPath(kTileB), kBytesB, "20080101000000");
    for (const Case& c : cases) {
        // Assigning the whole map drops the override of the case before, so exactly one action
        // fails in each round.
        server.overrides = {{c.action, c.answer}};
        std::ostringstream out;
        EXPECT_EQ(runNetsyncBatch(config, server, out, messages), 1) << c.title;
        // The text must be the very end of the output: a run that stops at the login or the list
        // prints no summary after it.
        EXPECT_TRUE(out.str().ends_with(c.lastLine)) << c.title << "\n" << out.str();
    }
}

} // namespace
} // namespace sylva
