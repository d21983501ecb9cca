// The Netsync dialog, its log window and its preferences: over a scripted server for the rules,
// and over the real sync server on loopback for closing the dialog in the middle of a transfer.
#include "core/model/agnfile.h"
#include "core/netsync/fakesyncserver.h"
#include "core/netsync/heldrequest.h"
#include "core/netsync/httpretriever.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synclog.h"
#include "core/syncwire/synctimestamp.h"
#include "gui/app/mainwindow.h"
#include "gui/netsync/logwindow.h"
#include "gui/netsync/netsyncdialog.h"
#include "gui/view/tileview.h"
#include "modaldialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <random>

#ifdef SYLVA_SYNC_SERVER
#include "server/tests/serverprocess.h"
#include "server/tests/testcertificates.h"
#endif

namespace sylva {
namespace {

namespace fs = std::filesystem;

using guitest::onNextModal;
using guitest::pressOk;
using guitest::typeInto;
using guitest::waitUntil;
using test::FakeSyncServer;

// Exists only on the fake server, and localTile only on disk, so a check finds exactly one new
// tile on each side. Both names are 15 base-4 digits, and the file name adds "an.agn".
constexpr const char* serverTile = "012301230123012";
// The dialog takes a download only when it reads as a whole tile.
const std::string serverBytes = writeAgn(AgnContents{});
constexpr const char* localTile = "000011112222333";

// Stamps the file after writing it, since the write itself would leave the current time. The
// timestamp reads as year, month, day, hour, minute and second, so "20070101000000" is midnight on
// 1 January 2007; it must parse, because the result is dereferenced directly. A failed assertion
// ends this helper only, and the calling test runs on.
void writeTile(const fs::path& path, const std::string& bytes, const char* timestamp) {
    fs::create_directories(path.parent_path());
    ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
    ASSERT_FALSE(setLastWriteTimeUtc(path, *parseSyncTimestamp(timestamp)));
}

std::string contents(const fs::path& path) {
    std::string bytes;
    // A file that is not there reads as empty.
    if (!readWholeFile(path, bytes))
        return {};
    return bytes;
}

class NetsyncDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        local = fs::path(dir.path().toStdString()) / "Texture";
        fs::create_directories(local);
        settings.netSync.script = "https://sync.example/sync";
        settings.netSync.dir = local.string();
        settings.netSync.pass = server.password;
        server.files[std::string(serverTile) + "an.agn"] = {serverBytes, "20070101000000"};
        writeTile(local / (std::string(localTile) + "an.agn"), "local bytes", "20080101000000");
    }
    std::unique_ptr<NetsyncDialog> makeDialog() {
        // The lambda looks up editPreferences when the dialog calls it, so a test can replace the
        // function after the dialog has been made.
        return std::make_unique<NetsyncDialog>(
            settings, [this] { return editPreferences(); }, server, messages);
    }
    // Looks at the worker and the buttons together: the model must have stopped working and the
    // dialog must have enabled its check button again, so labels read afterwards belong to a
    // finished phase.
    static bool idle(NetsyncDialog& dialog) {
        return !dialog.model().working() && dialog.checkButton()->isEnabled();
    }

    QTemporaryDir dir;
    fs::path local;
    Settings settings;
    FakeSyncServer server;
    RecordedMessages messages;
    std::function<bool()> editPreferences = [] { return false; };
};

TEST_F(NetsyncDialogTest, TheCommandOpensItWithTheSettings) {
    QSettings().clear();
    MainWindow window(messages, nullptr);
    window.document().editableSession().settings.netSync = settings.netSync;
    // Registered before the command is triggered, because trigger() returns only after the dialog
    // has closed. The checks run inside the dialog's event loop, and reject() ends it.
    onNextModal<NetsyncDialog>([this](NetsyncDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Netsync");
        EXPECT_EQ(dialog->remoteEdit()->text(), "https://sync.example/sync");
        EXPECT_EQ(dialog->localEdit()->text().toStdString(), local.string());
        EXPECT_EQ(dialog->counterLabel(SyncCounter::NewOnServer)->text(), "0 New Tiles");
        EXPECT_EQ(dialog->counterLabel(SyncCounter::UpdatedOnDrive)->text(), "0 Updated Tiles");
        EXPECT_FALSE(dialog->logWindow()->isVisible());
        dialog->reject();
    });
    window.action("netsync")->trigger();
}

TEST_F(NetsyncDialogTest, ACheckFillsTheCountersAndATransferMovesTheTicked) {
    test::HeldRequest held;
    // Stops the worker at the list request, which keeps the dialog in its busy state for as long
    // as the checks below need. Without this the fake server could answer before the disabled
    // buttons are looked at.
    held.hold(server, "getlist");
    auto dialog = makeDialog();
    dialog->show();
    QTest::mouseClick(dialog->checkButton(), Qt::LeftButton);
    // While the worker runs nothing may start a second phase.
    EXPECT_FALSE(dialog->checkButton()->isEnabled());
    EXPECT_FALSE(dialog->transferButton()->isEnabled());
    EXPECT_FALSE(dialog->preferencesButton()->isEnabled());
    EXPECT_FALSE(dialog->checkBox(SyncCounter::NewOnServer)->isEnabled());
    ASSERT_TRUE(
        waitUntil([&] { return dialog->statusLabel()->text().startsWith("Retrieving list of tiles ... "); }));
    held.release();
    ASSERT_TRUE(waitUntil([&] { return idle(*dialog); }));
    EXPECT_EQ(dialog->statusLabel()->text(), "Scanning local tiles ... DONE");
    EXPECT_EQ(dialog->counterLabel(SyncCounter::NewOnServer)->text(), "1 New Tiles");
    EXPECT_EQ(dialog->counterLabel(SyncCounter::NewOnDrive)->text(), "1 New Tiles");
    // A check ticks the boxes whose counter is above zero: one new tile on each side ticks these
    // two, while the zero count of updated tiles leaves its box clear.
    EXPECT_TRUE(dialog->checkBox(SyncCounter::NewOnServer)->isChecked());
    EXPECT_TRUE(dialog->checkBox(SyncCounter::NewOnDrive)->isChecked());
    EXPECT_FALSE(dialog->checkBox(SyncCounter::UpdatedOnServer)->isChecked());

    dialog->checkBox(SyncCounter::NewOnDrive)->setChecked(false);
    QTest::mouseClick(dialog->transferButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return idle(*dialog); }));
    EXPECT_EQ(dialog->statusLabel()->text(), "Syncing Files ... DONE");
    // The comparison sits inside EXPECT_TRUE, so a failure does not print the binary tile bytes.
    EXPECT_TRUE(contents(local / (std::string(serverTile) + "an.agn")) == serverBytes);
    EXPECT_EQ(server.files.count(std::string(localTile) + "an.agn"), 0u);

    dialog->checkBox(SyncCounter::NewOnServer)->setChecked(false);
    QTest::mouseClick(dialog->transferButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Nothing to do!"});
}

TEST_F(NetsyncDialogTest, ADownloadThatIsNoWholeTileIsRefusedAndConflictsAreShown) {
    // Replaces the whole tile from SetUp under the same name, before the check lists it. The list
    // still offers it as new, and only the download shows that its bytes are no tile.
    server.files[std::string(serverTile) + "an.agn"] = {"not a tile", "20070101000000"};
    auto dialog = makeDialog();
    dialog->show();
    QTest::mouseClick(dialog->checkButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return idle(*dialog); }));
    EXPECT_EQ(dialog->conflictLabel()->text(), "0 Conflicts");
    QTest::mouseClick(dialog->transferButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return idle(*dialog); }));
    EXPECT_FALSE(fs::exists(local / (std::string(serverTile) + "an.agn")));
    // The local tile is uploaded in the same transfer and its content, "local bytes", is no tile
    // either, yet one failure is counted: the whole-tile rule applies to downloads.
    EXPECT_EQ(dialog->model().engine().failedTiles(), 1);
}

TEST_F(NetsyncDialogTest, TheLogShowsEveryLineButNeverThePasswordAndSavesAsText) {
    auto dialog = makeDialog();
    dialog->show();
    QTest::mouseClick(dialog->checkButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return idle(*dialog); }));
    QTest::mouseClick(dialog->showLogButton(), Qt::LeftButton);
    LogWindow* log = dialog->logWindow();
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), "Log");
    const QAbstractItemModel* rows = log->lines()->model();
    ASSERT_GT(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0, 0).data().toString(),
              ">> https://sync.example/sync?action=login&name=vfr&pass=(hidden)");
    std::string saved;
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QString line = rows->index(i, 0).data().toString();
        EXPECT_FALSE(line.contains(QString::fromStdString(server.password)));
        saved += line.toStdString() + "\n";
    }

    const fs::path file = local.parent_path() / "log.txt";
    log->chooseSavePath = [&file] { return QString::fromStdString(file.string()); };
    QTest::mouseClick(log->saveButton(), Qt::LeftButton);
    EXPECT_EQ(contents(file), saved);

    // The folder "missing" is never created, so the write fails. The failure must be both shown to
    // the user and recorded as an error.
    log->chooseSavePath = [this] { return QString::fromStdString((local / "missing" / "log.txt").string()); };
    QTest::mouseClick(log->saveButton(), Qt::LeftButton);
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Cannot write file!"});
    EXPECT_EQ(messages.errors, std::vector<std::string>{"Cannot write file!"});

    // A name typed without an extension is saved as a text file.
    log->chooseSavePath = [this] { return QString::fromStdString((local.parent_path() / "named").string()); };
    QTest::mouseClick(log->saveButton(), Qt::LeftButton);
    EXPECT_EQ(contents(local.parent_path() / "named.txt"), saved);

    // Clearing empties the log itself and not just the view: the save that follows writes over the
    // earlier file and leaves it empty.
    QTest::mouseClick(log->clearButton(), Qt::LeftButton);
    EXPECT_EQ(rows->rowCount(), 0);
    log->chooseSavePath = [&file] { return QString::fromStdString(file.string()); };
    QTest::mouseClick(log->saveButton(), Qt::LeftButton);
    EXPECT_EQ(contents(file), "");
}

// The window reads the lines from the log as they arrive, without a copy of its own.
TEST(LogWindowTest, ShowsNewLinesScrolledToTheLastAndSavesThemAsLogged) {
    SyncLog log;
    RecordedMessages messages;
    LogWindow window(log, messages);
    window.show();
    const QAbstractItemModel* rows = window.lines()->model();
    QSignalSpy inserted(rows, &QAbstractItemModel::rowsInserted);
    for (int i = 0; i < 1000; ++i)
        log.append("<< line " + std::to_string(i));
    log.append("<< not text \xff\xfe");
    window.refresh();
    // Appending alone tells the view nothing; one refresh adds all 1001 waiting lines in a single
    // insertion, rows 0 to 1000.
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), 0);
    EXPECT_EQ(inserted[0][2].toInt(), 1000);
    EXPECT_EQ(rows->rowCount(), 1001);
    EXPECT_EQ(rows->index(999, 0).data().toString(), "<< line 999");
    const QRect shown = window.lines()->viewport()->rect();
    EXPECT_TRUE(shown.intersects(window.lines()->visualRect(rows->index(1000, 0))));
    EXPECT_FALSE(shown.intersects(window.lines()->visualRect(rows->index(0, 0))));
    window.refresh();
    EXPECT_EQ(inserted.count(), 1);

    // Saved as the server sent it, even bytes that are no text.
    QTemporaryDir dir;
    const fs::path file = fs::path(dir.path().toStdString()) / "log.txt";
    window.chooseSavePath = [&file] { return QString::fromStdString(file.string()); };
    QTest::mouseClick(window.saveButton(), Qt::LeftButton);
    EXPECT_EQ(contents(file), log.text());
    EXPECT_TRUE(contents(file).ends_with("<< line 999\n<< not text \xff\xfe\n"));

    QTest::mouseClick(window.clearButton(), Qt::LeftButton);
    EXPECT_EQ(rows->rowCount(), 0);
    log.append(">> after clearing");
    window.refresh();
    // The second insertion starts at row 0 again, so clearing also resets the position up to which
    // the window has read the log.
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(inserted[1][1].toInt(), 0);
    EXPECT_EQ(rows->index(0, 0).data().toString(), ">> after clearing");
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(NetsyncDialogTest, ConfirmedPreferencesUpdateRemoteAndLocalAtOnce) {
    auto dialog = makeDialog();
    dialog->show();
    // Replaced after the dialog exists, and true means confirmed. The dialog then has to take the
    // changed settings into both edits and the model's configuration before the click returns, as
    // nothing waits here.
    editPreferences = [this] {
        settings.netSync.script = "https://other.example/sync";
        settings.netSync.dir = "/elsewhere";
        return true;
    };
    QTest::mouseClick(dialog->preferencesButton(), Qt::LeftButton);
    EXPECT_EQ(dialog->remoteEdit()->text(), "https://other.example/sync");
    EXPECT_EQ(dialog->localEdit()->text(), "/elsewhere");
    EXPECT_EQ(dialog->model().config().scriptUrl, "https://other.example/sync");
}

#ifdef SYLVA_SYNC_SERVER

using server::test::makeCertificates;
using server::test::ServerProcess;

constexpr const char* password = "correct horse";

// The fixed seed gives the same bytes on every run, and a different seed for each tile lets the
// final comparison notice one tile's data in another's file.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(random());
    }
    return bytes;
}

TEST(NetsyncDialogServerTest, ClosingInTheMiddleOfATransferStopsCleanlyAndKeepsWholeFiles) {
    QTemporaryDir dir;
    const fs::path root = dir.path().toStdString();
    ASSERT_TRUE(makeCertificates(root)) << "the openssl command could not make the certificates";
    ServerProcess adder;
    // The tool reads the new user's password from its input. It must have ended before the server
    // is started on the same users file.
    ASSERT_TRUE(
        adder.start({"adduser", "--users", (root / "users").string(), "vfr"}, std::string(password) + "\n"));
    ASSERT_EQ(adder.wait(), 0);

    // Tiles big enough that the transfer is still running when the dialog closes, and one that
    // is older here than on the server, so its download would replace it.
    constexpr int tiles = 16;
    std::vector<std::string> names;
    // The last two digits are i / 4 and i % 4, so tile 6 ends in "12" and tile 15 in "33". Sixteen
    // is the most this scheme can name, since i / 4 would be 4 from there on.
    for (int i = 0; i < tiles; ++i) {
        // Tile names have base-4 digits.
        std::string name = "1000000000000" + std::to_string(i / 4) + std::to_string(i % 4);
        names.push_back(name);
        writeTile(root / "data" / (name + "an.agn"), randomBytes(3'000'000, static_cast<unsigned>(i)),
                  "20200101000000");
    }
    const fs::path local = root / "client" / "Texture";
    const std::string older = "an older local copy";
    // Index 8 of 16, dated 2010 against 2020 on the server, so the check must count it as updated
    // and not as new.
    writeTile(local / (names[tiles / 2] + "an.agn"), older, "20100101000000");

    ServerProcess server;
    // Port 0 lets the system pick a free port, which the test then reads from the server's first
    // line.
    ASSERT_TRUE(server.start({"serve", "--users", (root / "users").string(), "--data",
                              (root / "data").string(), "--port", "0", "--cert",
                              (root / "server.pem").string(), "--key", (root / "server.key").string()}));
    const std::string line = server.firstLine();
    const std::string prefix = "listening on https://127.0.0.1:";
    ASSERT_TRUE(line.starts_with(prefix)) << line;
    // Takes what follows the prefix and drops the last character of the line. With a prefix of 31
    // characters and a line of 37, that leaves 37 - 31 - 1 = 5 digits.
    const std::string port = line.substr(prefix.size(), line.size() - prefix.size() - 1);

    Settings settings;
    settings.netSync.script = "https://127.0.0.1:" + port + "/sync";
    settings.netSync.pass = password;
    settings.netSync.dir = local.string();
    HttpRetriever retriever;
    // The server's certificate comes from the test's own authority, which the system does not
    // know, so this must be set before the first request.
    retriever.trustCaFile((root / "ca.pem").string());
    RecordedMessages messages;
    auto dialog = std::make_unique<NetsyncDialog>(
        settings, [] { return false; }, retriever, messages);
    dialog->show();
    QTest::mouseClick(dialog->checkButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog->checkButton()->isEnabled(); }));
    ASSERT_EQ(dialog->counterLabel(SyncCounter::NewOnServer)->text(),
              QStringLiteral("%1 New Tiles").arg(tiles - 1));
    ASSERT_EQ(dialog->counterLabel(SyncCounter::UpdatedOnServer)->text(), "1 Updated Tiles");

    QTest::mouseClick(dialog->transferButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return dialog->model().engine().handledTiles() >= 2; }));
    dialog->reject(); // the close box
    EXPECT_FALSE(dialog->isVisible());
    // No event loop runs in the test between reject() and this check, so reject() itself must have
    // stopped the worker. The handled count read next can then no longer change.
    EXPECT_FALSE(dialog->model().working());
    const int handled = dialog->model().engine().handledTiles();
    EXPECT_LT(handled, tiles) << "the transfer ended before the dialog closed";
    dialog.reset();

    // Every file here is whole: a server copy, or the local one it did not get to replace.
    int downloaded = 0;
    for (const std::string& name : names) {
        const fs::path path = local / (name + "an.agn");
        if (!fs::exists(path)) {
            continue;
        }
        const std::string bytes = contents(path);
        if (bytes == older) {
            continue;
        }
        EXPECT_EQ(bytes, contents(root / "data" / (name + "an.agn"))) << name;
        ++downloaded;
    }
    // A handled tile need not leave a new file, so the number of files may be lower than the
    // handled count but never higher.
    EXPECT_LE(downloaded, handled);
    // Whole tiles and the sync journal, and no temporary file.
    for (const auto& entry : fs::directory_iterator(local)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.ends_with("an.agn") || name == SyncJournal::kFileName) << entry.path();
    }
}

#endif

} // namespace
} // namespace sylva
