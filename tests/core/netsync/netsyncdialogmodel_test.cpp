// The Netsync dialog's rules over the sync engine, driven by a scripted server.
#include "core/netsync/heldrequest.h"
#include "core/netsync/netsyncdialogmodel.h"
#include "core/netsync/syncfoldertest.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace sylva {
namespace {

using test::HeldRequest;

// Tile names are 15 characters long, the length the scripted server cuts from a file name when it
// builds its list.
constexpr const char* serverTile = "012301230123012";
constexpr const char* localTile = "000011112222333";

// Gives each test one tile that is on the server alone and one that is on the drive alone, with
// the model already configured. A test that changes config afterwards has to call setConfig again.
class NetsyncDialogModelTest : public test::SyncFolderTest {
  protected:
    // The base class goes first, because writeLocal needs the folder under root.
    void SetUp() override {
        SyncFolderTest::SetUp();
        server.files[std::string(serverTile) + "an.agn"] = {"server bytes", "20070101000000"};
        writeLocal(localTile, "local bytes");
        model.setConfig(config);
    }

    // Hides the base class's function of the same name, hence the qualified call. The 2008 time is
    // later than the server tile's 2007, so a local copy written this way counts as the newer one.
    void writeLocal(const std::string& tile, const std::string& bytes) {
        SyncFolderTest::writeLocal(root / "Texture" / (tile + "an.agn"), bytes, "20080101000000");
    }
    std::string readLocal(const std::string& tile) const {
        std::string bytes;
        // A file that is not there reads as empty.
        if (!readWholeFile(root / "Texture" / (tile + "an.agn"), bytes))
            return {};
        return bytes;
    }
    // Polls as the dialog's timer does until the worker is done; the last view.
    NetsyncDialogView pollUntilIdle() {
        // Polling before the first sleep lets a worker that is already done return at once. There
        // is no time limit: a held request must be released or cancelled first, or this never
        // returns.
        NetsyncDialogView view = model.poll();
        while (view.working) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            view = model.poll();
        }
        return view;
    }

    // Built from the base class's members, which exist before it and outlive it.
    NetsyncDialogModel model{server, messages, log};
};

// The counters and boxes share one order: new and updated on the server, then new and updated on
// the drive.
TEST_F(NetsyncDialogModelTest, ACheckFillsTheCountersAndBoxesAndFreesTheButtons) {
    NetsyncDialogView view = model.view();
    EXPECT_EQ(view.counters, (std::array<std::string, 4>{"0 New Tiles", "0 Updated Tiles", "0 New Tiles",
                                                         "0 Updated Tiles"}));
    EXPECT_TRUE(view.controlsEnabled);

    // The hook has to be in place before the worker starts. Waiting until "getlist" is reached
    // makes sure the login is over, so the status text below is certain.
    HeldRequest held;
    held.hold(server, "getlist");
    ASSERT_TRUE(model.checkForUpdates());
    held.waitUntilReached();
    view = model.poll();
    EXPECT_TRUE(view.working);
    EXPECT_FALSE(view.controlsEnabled);
    // Each poll moves the spinner one step, from "|" to "/", so an extra poll before this line
    // would break both expectations.
    EXPECT_EQ(view.status, "Retrieving list of tiles ... |");
    EXPECT_EQ(model.poll().status, "Retrieving list of tiles ... /");
    // No second phase, and no change of the choice, while a worker runs.
    EXPECT_FALSE(model.checkForUpdates());
    EXPECT_FALSE(model.transfer());
    model.setChecked(SyncCounter::NewOnDrive, true);
    // Index 2 is NewOnDrive; the box stays clear because the choice was made while the worker ran.
    EXPECT_FALSE(model.view().checked[2]);
    held.release();

    view = pollUntilIdle();
    EXPECT_EQ(view.status, "Scanning local tiles ... DONE");
    EXPECT_TRUE(view.controlsEnabled);
    EXPECT_EQ(view.counters, (std::array<std::string, 4>{"1 New Tiles", "0 Updated Tiles", "1 New Tiles",
                                                         "0 Updated Tiles"}));
    // The check ticks the boxes whose counter is not zero and leaves the others clear.
    EXPECT_EQ(view.checked, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NetsyncDialogModelTest, TheBoxesChooseWhatATransferMoves) {
    ASSERT_TRUE(model.checkForUpdates());
    pollUntilIdle();
    // With this box cleared the transfer downloads the server's tile but uploads nothing, so the
    // drive's counter stays at 1 and the server never gets the local tile.
    model.setChecked(SyncCounter::NewOnDrive, false);
    ASSERT_TRUE(model.transfer());
    NetsyncDialogView view = pollUntilIdle();
    EXPECT_EQ(view.status, "Syncing Files ... DONE");
    EXPECT_EQ(view.counters[0], "0 New Tiles");
    EXPECT_EQ(view.counters[2], "1 New Tiles");
    EXPECT_EQ(readLocal(serverTile), "server bytes");
    EXPECT_EQ(server.files.count(std::string(localTile) + "an.agn"), 0u);

    // With both boxes clear, transfer() refuses with a message although one tile is still counted
    // as new on the drive.
    model.setChecked(SyncCounter::NewOnServer, false);
    model.setChecked(SyncCounter::NewOnDrive, false);
    EXPECT_FALSE(model.transfer());
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Nothing to do!"});
}

TEST_F(NetsyncDialogModelTest, AConflictIsCountedAndItsServerCopyKeptBesideTheTile) {
    // Both sides changed the tile since the journal's sync.
    ASSERT_TRUE(writeFileAtomically(root / "Texture" / SyncJournal::kFileName,
                                    "sylva sync journal 1\n" + std::string(serverTile) +
                                        ",20060101000000,20060101000000\n")
                    .ok);
    // The journal has 2006 for both sides, while the server's file is from 2007 and this one from
    // 2008. Both are therefore changed, and neither may simply replace the other.
    writeLocal(serverTile, "local edit");
    ASSERT_TRUE(model.checkForUpdates());
    NetsyncDialogView view = pollUntilIdle();
    EXPECT_EQ(view.conflicts, "1 Conflicts");
    // The tile in conflict is left out of these four; the 1 is the other local tile.
    EXPECT_EQ(view.counters, (std::array<std::string, 4>{"0 New Tiles", "0 Updated Tiles", "1 New Tiles",
                                                         "0 Updated Tiles"}));
    ASSERT_TRUE(model.transfer());
    view = pollUntilIdle();
    EXPECT_EQ(view.conflicts, "0 Conflicts");
    // The transfer leaves both versions where they were and saves the server's bytes under a name
    // that carries the server's timestamp.
    EXPECT_EQ(readLocal(serverTile), "local edit");
    std::string besideCopy;
    ASSERT_TRUE(readWholeFile(root / "Texture" / (std::string(serverTile) + "an.conflict-20070101000000.agn"),
                              besideCopy));
    EXPECT_EQ(besideCopy, "server bytes");
    EXPECT_EQ(server.files[std::string(serverTile) + "an.agn"].bytes, "server bytes");
    // The dialog's line is back to 0 once the copy is saved, but the engine's count still reports
    // the conflict.
    EXPECT_EQ(model.engine().conflictTiles(), 1);
}

TEST_F(NetsyncDialogModelTest, ARefusedLoginEndsInTheStatusLineAndNeverLogsThePassword) {
    // The "&" separates form fields, so a mask that stopped at the first one would leave "secret"
    // in the log, which is the word searched for below.
    config.password = "wrong & secret";
    model.setConfig(config);
    // Returns true because the check did start; the refusal arrives later, through the status
    // line.
    ASSERT_TRUE(model.checkForUpdates());
    NetsyncDialogView view = pollUntilIdle();
    EXPECT_EQ(view.status, "Logging in ... Could not login! Aborting");
    EXPECT_TRUE(view.controlsEnabled);
    EXPECT_FALSE(logHas("secret"));
    EXPECT_TRUE(logHas("action=login&name=vfr&pass="));
}

TEST_F(NetsyncDialogModelTest, MissingSettingsStartNothing) {
    config.scriptUrl.clear();
    model.setConfig(config);
    EXPECT_FALSE(model.checkForUpdates());
    // Putting the URL back leaves the empty folder as the one reason for the second refusal. The
    // messages add up over both attempts, in this order.
    config.scriptUrl = "https://sync.example/sync";
    config.localDirectory.clear();
    model.setConfig(config);
    EXPECT_FALSE(model.checkForUpdates());
    EXPECT_EQ(messages.shown, (std::vector<std::string>{"You need to enter a URL for the server script!",
                                                        "You have to tell me which local directory you "
                                                        "want to sync!"}));
    EXPECT_TRUE(server.requests.empty());
    EXPECT_FALSE(model.view().working);
}

TEST_F(NetsyncDialogModelTest, ClosingInTheMiddleOfADownloadKeepsTheLocalTile) {
    writeLocal(serverTile, "older local bytes");
    // writeLocal dated the file 2008, newer than the server's. Moving it back to 2006 makes the
    // server's copy the update, which the counter below confirms. The call's result is true on
    // failure, hence ASSERT_FALSE.
    ASSERT_FALSE(setLastWriteTimeUtc(root / "Texture" / (std::string(serverTile) + "an.agn"),
                                     *parseSyncTimestamp("20060101000000")));
    ASSERT_TRUE(model.checkForUpdates());
    ASSERT_EQ(pollUntilIdle().counters[1], "1 Updated Tiles");
    HeldRequest held;
    held.hold(server, "getfile");
    ASSERT_TRUE(model.transfer());
    held.waitUntilReached();
    // The request is never released, so close() has to cancel it and wait for the worker. The hook
    // points into held, so the worker must be finished before held goes out of scope.
    model.close();
    EXPECT_FALSE(model.working());
    EXPECT_EQ(readLocal(serverTile), "older local bytes");
    // A download that was broken off may not leave its temporary file among the tiles either.
    for (const auto& entry : std::filesystem::directory_iterator(root / "Texture"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

} // namespace
} // namespace sylva
