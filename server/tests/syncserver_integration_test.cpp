// Sylva's sync client against the real sylva-sync-server on loopback, over TLS with a
// certificate authority made for the test run.
#include "core/model/agnfile.h"
#include "core/netsync/httpretriever.h"
#include "core/netsync/netsyncbatch.h"
#include "core/netsync/syncengine.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctimestamp.h"
#include "fixtures/loopbacklistener.h"
#include "process/sylvaprocess.h"
#include "server/tests/serverprocess.h"
#include "server/tests/slowclients.h"
#include "server/tests/testcertificates.h"
#include "server/tests/tlsrawclient.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <curl/curl.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <thread>

namespace sylva::server::test {
namespace {

namespace fs = std::filesystem;

// Runs the sync client, the sylva executable and hand-written requests against a real server
// process, then compares files, times and statuses on both sides. The suite makes the certificates
// and the users file once. SetUp gives each test of the fixture its own folder and a server on a
// port the system picks; TearDown stops the server and removes the folder. Tests that need other
// limits stop that server before they call startServer again over the same data. The later tests
// use raw connections to control timing, partial bodies and malformed headers.
constexpr const char* kTileA = "012301230123012";
constexpr const char* kTileB = "000011112222333";
// Holds a space, so the form bodies written by hand below spell it "correct%20horse"; both have to
// change together.
constexpr const char* kPassword = "correct horse";

// A loopback port nobody listens on: bound, then closed again.
int closedPort() {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is left at zero, so bind picks a free one and getsockname reads it back. The socket
    // does not listen, and after the close a connection to the port is refused.
    socklen_t length = sizeof address;
    ::bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(socket);
    return ntohs(address.sin_port);
}

// The process id keeps test runs that go on side by side out of each other's folders.
fs::path suiteRoot() {
    return fs::temp_directory_path() / ("sylva_sync_it_" + std::to_string(getpid()));
}

class SyncServerIntegration : public ::testing::Test {
  protected:
    // Runs once before the first test of the fixture. The outcome goes into `ready`, which SetUp
    // asserts, so a failed preparation shows up as a clear message in each test.
    static void SetUpTestSuite() {
        fs::remove_all(suiteRoot());
        fs::create_directories(suiteRoot());
        ready = makeCertificates(suiteRoot());
        for (const char* user : {"vfr", "ifr"}) {
            ServerProcess adder;
            // Once something has failed, `ready &&` skips the remaining users. The password goes
            // in over standard input. Waiting for the exit matters because each run rewrites the
            // whole users file, so the second must read what the first has written.
            ready = ready &&
                    adder.start({"adduser", "--users", (suiteRoot() / "users").string(), user},
                                std::string(kPassword) + "\n") &&
                    adder.wait() == 0;
        }
    }
    static void TearDownTestSuite() { fs::remove_all(suiteRoot()); }

    void SetUp() override {
        ASSERT_TRUE(ready) << "could not make the certificates or the users file";
        // The test's name is unique within the fixture, so no test finds the files of another.
        root = suiteRoot() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(root / "data");
        startServer();
    }
    // The server stops first, so it cannot write into the folder while that is being removed.
    void TearDown() override {
        server.stop();
        fs::remove_all(root);
    }

    // Reading the first output line also waits until the server listens, so callers can connect at
    // once without a sleep. A failed ASSERT_ leaves this function but not the test that called it.
    void startServer(const std::vector<std::string>& extraOptions = {}) {
        std::vector<std::string> arguments{"serve",
                                           "--users",
                                           (suiteRoot() / "users").string(),
                                           "--data",
                                           (root / "data").string(),
                                           "--port",
                                           "0",
                                           "--cert",
                                           (suiteRoot() / "server.pem").string(),
                                           "--key",
                                           (suiteRoot() / "server.key").string()};
        arguments.insert(arguments.end(), extraOptions.begin(), extraOptions.end());
        ASSERT_TRUE(server.start(arguments));
        std::string line = server.firstLine();
        const std::string prefix = "listening on https://127.0.0.1:";
        ASSERT_TRUE(line.starts_with(prefix)) << line;
        // Drops the prefix and the one character that follows the port. The prefix has 31
        // characters, so a line of 37 leaves 37 - 31 - 1 = 5 digits.
        port = line.substr(prefix.size(), line.size() - prefix.size() - 1);
    }

    // A client of its own: a folder of tiles with an XML folder beside it.
    struct Client {
        NetsyncConfig config;
        HttpRetriever retriever;
        RecordedMessages messages;
        SyncLog log;
        // Built from the three objects above, so it is declared after them: they exist before the
        // engine and outlive it.
        SyncEngine engine{retriever, messages, log};

        fs::path agn(const std::string& tile) const {
            return fs::path(config.localDirectory) / (tile + "an.agn");
        }
        fs::path xml(const std::string& tile) const { return config.xmlFolder() / (tile + "xm.xml"); }
        // Hands over the config at each call, so a test may change a field between two checks. The
        // list is judged after wait(), when the work that checkForUpdates() started has ended.
        bool check() {
            engine.setConfig(config);
            if (!engine.checkForUpdates())
                return false;
            engine.wait();
            return !engine.listFailed();
        }
        // Gathers the log lines marked "!!" for test messages, each cut to 200 characters so that
        // a long line does not flood the output.
        std::string failures() const {
            std::string text;
            for (const std::string& line : log.linesFrom(0))
                if (line.find("!!") != std::string::npos)
                    text += line.substr(0, 200) + "\n";
            return text;
        }
        // Checks, selects every kind of change and transfers it. Calling it again on a folder in
        // step is fine: nothing is selected then and it returns early.
        void syncAll() {
            ASSERT_TRUE(check()) << engine.status();
            for (SyncCounter counter : kAllSyncCounters)
                engine.counters().setSelected(counter, true);
            // The transfer below is asserted to start, so it is not asked for when there is
            // nothing to move.
            if (engine.counters().selectedTotal() == 0)
                return;
            ASSERT_TRUE(engine.startTransfer());
            engine.wait();
            EXPECT_EQ(engine.failedTiles(), 0) << failures();
        }
    };

    // Makes a client with a folder of its own under the test's root. With trustTestCa false the
    // retriever does not learn the test's certificate authority, so the TLS handshake with the
    // server fails.
    std::unique_ptr<Client> client(const std::string& name, bool trustTestCa = true) {
        auto made = std::make_unique<Client>();
        made->config.userName = "vfr";
        made->config.password = kPassword;
        made->config.scriptUrl = url();
        made->config.localDirectory = (root / name / "Texture").string();
        fs::create_directories(made->config.localDirectory);
        if (trustTestCa)
            made->retriever.trustCaFile((suiteRoot() / "ca.pem").string());
        return made;
    }
    int portNumber() const { return std::stoi(port); }
    std::string url(const char* scheme = "https") const {
        return std::string(scheme) + "://127.0.0.1:" + port + "/sync";
    }

    // The time is set after the content, because writing gives the file the current time, and the
    // sync compares these times. The timestamp must be a valid one, as the parsed value is used
    // without a check.
    static void writeTile(const fs::path& path, const std::string& bytes, const char* timestamp) {
        fs::create_directories(path.parent_path());
        ASSERT_TRUE(writeFileAtomically(path, bytes).ok());
        ASSERT_FALSE(setLastWriteTimeUtc(path, *parseSyncTimestamp(timestamp)));
    }
    // Uses EXPECT_ because ASSERT_ cannot stand in a function that returns a value; a file that
    // cannot be read is reported and the test goes on.
    static std::string contents(const fs::path& path) {
        std::string bytes;
        EXPECT_TRUE(readWholeFile(path, bytes)) << path;
        return bytes;
    }
    static std::string timestampOf(const fs::path& path) {
        return formatSyncTimestamp(lastWriteTimeUtc(path).value());
    }
    static std::string randomBytes(std::size_t size) {
        // Seeded with the size, so the same size gives the same bytes in each run and a failure
        // can be repeated.
        std::mt19937 random(static_cast<unsigned>(size));
        std::string bytes(size, '\0');
        for (char& byte : bytes)
            byte = static_cast<char>(random());
        return bytes;
    }

    // Static because googletest makes a new fixture object for each test, while the suite is
    // prepared once.
    static inline bool ready = false;
    fs::path root;
    ServerProcess server;
    // Kept as text since it mostly goes into URLs; portNumber() converts it for the raw
    // connections.
    std::string port;
};

TEST_F(SyncServerIntegration, FirstSyncUpThenDownIntoAnEmptyFolder) {
    // Random bytes include zeros, line feeds and the "&" and "%" of form bodies, so the tile shows
    // that binary data survives the way up and down.
    const std::string bigTile = randomBytes(100'000);
    auto first = client("first");
    writeTile(first->agn(kTileA), bigTile, "20070309040506");
    writeTile(first->xml(kTileA), "<FSData version=\"9.0\"/>", "20070309040506");
    writeTile(first->agn(kTileB), "tile without xml", "20080101000000");
    first->syncAll();
    // Tiles are counted, not files: tile A goes up as an .agn and an .xml but counts once, so
    // three files make 2.
    EXPECT_EQ(first->engine.uploadedTiles(), 2);
    // EXPECT_TRUE on the comparison keeps a failure from printing 100,000 bytes, as EXPECT_EQ
    // would.
    EXPECT_TRUE(contents(root / "data" / "012301230123012an.agn") == bigTile);
    EXPECT_EQ(timestampOf(root / "data" / "012301230123012xm.xml"), "20070309040506");
    // Tile B came without an XML file, and none may appear on the server or, further down, at the
    // second client.
    EXPECT_FALSE(fs::exists(root / "data" / "000011112222333xm.xml"));

    auto second = client("second");
    ASSERT_TRUE(second->check());
    EXPECT_EQ(second->engine.counters().count(SyncCounter::NewOnServer), 2);
    second->syncAll();
    EXPECT_TRUE(contents(second->agn(kTileA)) == bigTile);
    EXPECT_EQ(contents(second->xml(kTileA)), "<FSData version=\"9.0\"/>");
    EXPECT_EQ(contents(second->agn(kTileB)), "tile without xml");
    EXPECT_FALSE(fs::exists(second->xml(kTileB)));
    EXPECT_EQ(timestampOf(second->agn(kTileA)), "20070309040506");
    EXPECT_EQ(timestampOf(second->agn(kTileB)), "20080101000000");

    // Both folders must now count as in step. That rests on downloads taking over the server's
    // file time, which the lines above compare.
    for (Client* each : {first.get(), second.get()}) {
        ASSERT_TRUE(each->check());
        EXPECT_EQ(each->engine.counters().selectedTotal(), 0);
    }
}

TEST_F(SyncServerIntegration, ATileChangedOnEachSideReachesTheOther) {
    auto first = client("first");
    auto second = client("second");
    writeTile(first->agn(kTileA), "A1", "20070101000000");
    writeTile(first->agn(kTileB), "B1", "20070101000000");
    writeTile(first->xml(kTileB), "<B1/>", "20070101000000");
    first->syncAll();
    second->syncAll();
    // Tile A becomes newer at the first client and tile B at the second, so neither side has the
    // newer copy of both.
    writeTile(first->agn(kTileA), "A2", "20090101000000");
    writeTile(second->agn(kTileB), "B2", "20090202000000");
    writeTile(second->xml(kTileB), "<B2/>", "20090202000000");

    // Three runs are needed: the first client sends A2, the second takes A2 and sends B2, and the
    // first then fetches B2.
    first->syncAll();
    // This client uploaded two tiles in its earlier run, so a 1 here also shows that the count
    // starts over with each transfer.
    EXPECT_EQ(first->engine.uploadedTiles(), 1);
    second->syncAll();
    EXPECT_EQ(second->engine.downloadedTiles(), 1);
    EXPECT_EQ(second->engine.uploadedTiles(), 1);
    first->syncAll();
    EXPECT_EQ(first->engine.downloadedTiles(), 1);

    EXPECT_EQ(contents(second->agn(kTileA)), "A2");
    EXPECT_EQ(contents(first->agn(kTileB)), "B2");
    EXPECT_EQ(contents(first->xml(kTileB)), "<B2/>");
    EXPECT_EQ(timestampOf(first->agn(kTileB)), "20090202000000");
}

// Each refusal is followed in the log by the reason the HTTP layer gave.
TEST_F(SyncServerIntegration, LoginIsRefusedForAWrongPasswordOrAnUntrustedServerWithTheReason) {
    auto wrong = client("wrong");
    wrong->config.password = "wrong horse";
    // Without the test's authority the certificate cannot be verified, so this client stops before
    // a password is sent.
    auto untrusting = client("untrusting", false);
    auto nobody = client("nobody");
    nobody->config.scriptUrl = "https://127.0.0.1:" + std::to_string(closedPort()) + "/sync";
    struct Case {
        Client* client;
        const char* reason;
    } cases[] = {
        {wrong.get(), ">> !! Could not login: HTTP status 403 !!"},
        {untrusting.get(), ">> !! Could not login: no complete answer (SSL certificate problem"},
        {nobody.get(), "Connection refused"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.client->check());
        // The status text is the same for the three causes; the log is where they differ.
        EXPECT_EQ(c.client->engine.status(), "Logging in ... Could not login! Aborting");
        EXPECT_NE(c.client->failures().find(c.reason), std::string::npos) << c.client->failures();
    }
    // The refused password must not turn up among the logged failures.
    EXPECT_EQ(wrong->failures().find("wrong horse"), std::string::npos);
}

TEST_F(SyncServerIntegration, NothingButLoginWorksWithoutASession) {
    writeTile(root / "data" / "012301230123012an.agn", "server tile", "20070101000000");
    HttpRetriever retriever;
    retriever.trustCaFile((suiteRoot() / "ca.pem").string());
    // One body each for listing, reading and writing. The data "41" is hexadecimal for "A", so a
    // write that got through would change the stored tile, which is compared at the end.
    for (const char* body : {"action=getlist", "action=getfile&file=012301230123012an.agn",
                             "action=putfile&time=20090101000000&file=012301230123012an.agn&data=41"}) {
        const Retrieved answer = retriever.retrieve(url(), true, body);
        // The retriever hands back the text of a refusal too; the refusal itself shows in
        // lastStatus().
        ASSERT_TRUE(answer.value) << body;
        EXPECT_EQ(retriever.lastStatus(), 403) << body;
        EXPECT_FALSE(answer.value->starts_with("OK")) << body;
    }
    EXPECT_EQ(contents(root / "data" / "012301230123012an.agn"), "server tile");
}

TEST_F(SyncServerIntegration, TheRetrieverRecoversFromAFailureAndKeepsEmptyAnswers) {
    HttpRetriever retriever;
    retriever.trustCaFile((suiteRoot() / "ca.pem").string());
    // A transfer that gets no answer gives no value and names a problem. The same retriever then
    // has to log in, so the failure must leave it usable.
    const Retrieved refused = retriever.retrieve("https://127.0.0.1:9/sync", true, "action=getlist");
    EXPECT_FALSE(refused.value);
    EXPECT_NE(refused.problem, TransferError::None);

    std::string login = std::string("action=login&name=vfr&pass=") + "correct%20horse";
    const Retrieved loggedIn = retriever.retrieve(url(), true, login);
    // An answer that did come is a value, even when it is short or empty; a missing value is kept
    // for transfers that failed.
    EXPECT_EQ(loggedIn.value, "OK\n");
    EXPECT_EQ(loggedIn.problem, TransferError::None);
    // The session cookie of the login is sent again: an empty list is an empty text, not nothing.
    EXPECT_EQ(retriever.retrieve(url(), true, "action=getlist").value, "");
    EXPECT_EQ(retriever.lastStatus(), 200);
    // A GET is not answered by the server, and says so by its status.
    EXPECT_TRUE(retriever.retrieve(url(), false, "").value);
    EXPECT_GE(retriever.lastStatus(), 400);
}

// Posts with a handle of its own, so the body can go out in chunks, without a length up front.
class RawClient {
  public:
    explicit RawClient(const fs::path& caFile) : curl_(curl_easy_init()) {
        // An empty file name turns on curl's cookie handling without reading a file, so the
        // session cookie of a login goes out with later posts on this handle.
        curl_easy_setopt(curl_, CURLOPT_COOKIEFILE, "");
        curl_easy_setopt(curl_, CURLOPT_CAINFO, caFile.c_str());
        // Without a function of its own curl would write the answers to standard output.
        curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, &RawClient::discard);
    }
    ~RawClient() { curl_easy_cleanup(curl_); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    // The HTTP status of the answer, 0 when none came.
    long post(const std::string& url, const std::string& body, bool chunked) {
        // A header name with nothing after the colon removes that header. Otherwise curl may
        // announce a large body with "Expect: 100-continue" and wait before sending it.
        curl_slist* headers = curl_slist_append(nullptr, "Expect:");
        if (chunked)
            headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
        curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        // curl keeps the pointer and does not copy the body, so `body` has to live until the
        // transfer below has ended, which a parameter does.
        curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, body.c_str());
        long status = 0;
        if (curl_easy_perform(curl_) == CURLE_OK)
            curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
        // The handle still points to the list, so it is detached before the list is freed; the
        // next post sets a new one.
        curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, nullptr);
        curl_slist_free_all(headers);
        return status;
    }

  private:
    // curl takes a return value other than the number of bytes offered as a write error and ends
    // the transfer.
    static std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }
    CURL* curl_;
};

TEST_F(SyncServerIntegration, TheRequestSizeLimitHoldsForChunkedBodiesToo) {
    server.stop();
    startServer({"--max-request-mb", "1"});
    RawClient raw(suiteRoot() / "ca.pem");
    // The login comes first so that the refusals below cannot come from a missing session.
    ASSERT_EQ(raw.post(url(), "action=login&name=vfr&pass=correct%20horse", false), 200);
    const std::string put = "action=putfile&time=20090101000000&file=";
    const std::string tileFile = std::string(kTileA) + "an.agn";
    const std::string tileB = std::string(kTileB) + "an.agn";
    // A small chunked upload is taken, so the refusals below are the limit's doing.
    EXPECT_EQ(raw.post(url(), put + tileB + "&data=4142", true), 200);
    // "4142" is hexadecimal for the two bytes "AB", so the chunked body was put together and
    // decoded.
    EXPECT_EQ(contents(root / "data" / tileB), "AB");
    // 3 << 20 is 3,145,728 digits, about three times the limit of 1 MB.
    const std::string tooLarge = put + tileFile + "&data=" + std::string(std::size_t{3} << 20, '4');
    for (bool chunked : {false, true}) {
        long status = raw.post(url(), tooLarge, chunked);
        // Status 0 counts as a refusal too: the server may close the connection while the body is
        // still going out, and curl then reports an error instead of a status.
        EXPECT_TRUE(status == 0 || status >= 400) << "chunked " << chunked << ": " << status;
    }
    EXPECT_FALSE(fs::exists(root / "data" / tileFile));
}

TEST_F(SyncServerIntegration, AnHttpUrlWithAnotherPortThan80GoesOverTls) {
    auto plain = client("plain");
    // The address says http but names the port of the TLS server, so the sync succeeds only if the
    // client speaks TLS there.
    plain->config.scriptUrl = url("http");
    writeTile(plain->agn(kTileA), "A", "20070101000000");
    plain->syncAll();
    EXPECT_EQ(contents(root / "data" / "012301230123012an.agn"), "A");
}

TEST_F(SyncServerIntegration, TheBatchRunSyncsAndReportsFailure) {
    auto folder = client("batch");
    writeTile(folder->agn(kTileA), "A", "20070101000000");
    NetsyncConfig config = folder->config;
    // The batch run gets nothing but the config, so the authority the client's own retriever
    // trusts has to be named here again.
    config.extraCaFile = (suiteRoot() / "ca.pem").string();
    std::ostringstream out;
    RecordedMessages messages;
    EXPECT_EQ(runNetsyncBatch(config, out, messages), 0) << out.str();
    // The summary must be the last thing written, hence ends_with; a scheduled run can be read by
    // its last line.
    EXPECT_TRUE(out.str().ends_with("Netsync: 0 downloaded, 1 uploaded, 0 failed, 0 up to date\n"))
        << out.str();
    // The output may end up in a log or a mail, so the password must not be in it.
    EXPECT_EQ(out.str().find(kPassword), std::string::npos);

    config.password = "wrong";
    std::ostringstream refused;
    // A refused login gives 1, where the run above gave 0.
    EXPECT_EQ(runNetsyncBatch(config, refused, messages), 1);
}

TEST_F(SyncServerIntegration, TheSylvaExecutableSyncsWithTheSettingsOfItsWorkingFolder) {
    fs::path work = root / "cron";
    fs::path tiles = work / "Texture";
    writeTile(tiles / (std::string(kTileA) + "an.agn"), "A", "20070101000000");
    // An old file still holds the password in clear text: it is used, and sealed on the way back.
    std::ofstream(work / "Sylva.ini") << "[NetSync]\nName=vfr\nPass=" << kPassword << "\nScript=" << url()
                                      << "\nDir=" << tiles.string() << "\n";
    // The first two entries keep the program's configuration inside the test folder. The CA file
    // has to stay last, because pop_back() below removes it for the run without trust.
    std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (work / ".config").string(),
                                            "WINEPREFIX=" + (work / ".wine").string(),
                                            "SYLVA_NETSYNC_CA_FILE=" + (suiteRoot() / "ca.pem").string()};

    sylva::test::ProcessResult result = sylva::test::runSylva({"-netsync"}, work, environment);
    EXPECT_EQ(result.exitStatus, 0) << result.standardOutput << result.standardError;
    EXPECT_TRUE(
        result.standardOutput.ends_with("Netsync: 0 downloaded, 1 uploaded, 0 failed, 0 up to date\n"))
        << result.standardOutput;
    EXPECT_EQ(result.standardOutput.find(kPassword), std::string::npos);
    // The run has rewritten the file, and the clear password must be gone from it.
    EXPECT_EQ(sylva::test::readFile(work / "Sylva.ini").find(kPassword), std::string::npos);

    // Without trusting the test authority the login cannot even start.
    environment.pop_back();
    EXPECT_NE(sylva::test::runSylva({"-netsync"}, work, environment).exitStatus, 0);
}

// One machine of a user: its own home (key and settings) and sync folder, syncing through the
// sylva executable as cron would.
struct Machine {
    fs::path home;
    std::vector<std::string> environment;

    fs::path tile(const std::string& name) const { return home / "Texture" / (name + "an.agn"); }
    // Runs in the machine's home, where its Sylva.ini lies, and with its environment, so two
    // machines share nothing but the server.
    sylva::test::ProcessResult sync() const { return sylva::test::runSylva({"-netsync"}, home, environment); }
};

// A machine whose Sylva.ini syncs its folder with the server at `url` as the user "vfr".
Machine machineAt(const fs::path& home, const std::string& url) {
    // The environment is private to this home, which gives the machine its own settings and its
    // own key.
    Machine made{home, sylva::test::privateEnvironment(home)};
    made.environment.push_back("SYLVA_NETSYNC_CA_FILE=" + (suiteRoot() / "ca.pem").string());
    fs::create_directories(made.home / "Texture");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before sylva reads it.
    std::ofstream(made.home / "Sylva.ini") << "[NetSync]\nName=vfr\nPass=" << kPassword << "\nScript=" << url
                                           << "\nDir=" << (made.home / "Texture").string() << "\n";
    return made;
}

// Valid tile files told apart by their number of houses.
std::string agnWithHouses(int houses) {
    AgnContents contents;
    contents.houses.resize(static_cast<std::size_t>(houses));
    // The header's count has to agree with the number of houses in the list, so both are set from
    // the same value.
    contents.header.houseCount = houses;
    return writeAgn(contents);
}

TEST_F(SyncServerIntegration, ATileChangedOnBothMachinesIsAConflictThatKeepsBothVersions) {
    auto machine = [this](const std::string& name) { return machineAt(root / name, url()); };
    const Machine first = machine("first");
    const Machine second = machine("second");
    writeTile(first.tile(kTileA), agnWithHouses(1), "20070101000000");
    ASSERT_EQ(first.sync().exitStatus, 0);
    ASSERT_EQ(second.sync().exitStatus, 0);
    // Both machines have now synced the same version, and their journals hold it as the common
    // starting point for the edits below.
    ASSERT_EQ(contents(second.tile(kTileA)), agnWithHouses(1));

    // The first machine deletes a house and syncs; the second, which edited the same tile later
    // by its clock, syncs after it. A tile changed on one side only still syncs in that run.
    writeTile(first.tile(kTileA), agnWithHouses(0), "20090101000000");
    // Tile B is new on the first machine only, so the second has to download it in the very run
    // that finds the conflict.
    writeTile(first.tile(kTileB), agnWithHouses(5), "20090101000000");
    ASSERT_EQ(first.sync().exitStatus, 0);
    // By time alone this edit of 2010 would win over the server's of 2009 and overwrite it; the
    // conflict comes from the journal, which shows that both sides changed.
    writeTile(second.tile(kTileA), agnWithHouses(2), "20100101000000");
    sylva::test::ProcessResult conflict = second.sync();
    // Exit status 3 stands for a conflict, apart from 0 for a run in step and 1 for a failed
    // login.
    EXPECT_EQ(conflict.exitStatus, 3) << conflict.standardOutput;
    EXPECT_NE(conflict.standardOutput.find("-- 012301230123012 Conflict: changed here and on the server"),
              std::string::npos)
        << conflict.standardOutput;
    EXPECT_NE(conflict.standardOutput.find("Netsync: 1 conflict(s)"), std::string::npos);
    // The copy carries the time of the server's version, 20090101000000, not that of the local
    // edit.
    const fs::path besideCopy = root / "second" / "Texture" / "012301230123012an.conflict-20090101000000.agn";
    // The local edit stays in place, the server's version lies beside it, and the server's own
    // file is untouched.
    EXPECT_EQ(contents(second.tile(kTileA)), agnWithHouses(2));
    EXPECT_EQ(contents(besideCopy), agnWithHouses(0));
    EXPECT_EQ(contents(root / "data" / "012301230123012an.agn"), agnWithHouses(0));
    EXPECT_EQ(contents(second.tile(kTileB)), agnWithHouses(5));

    // While the copy is kept the conflict stands, however often cron runs.
    EXPECT_EQ(second.sync().exitStatus, 3);
    EXPECT_EQ(contents(root / "data" / "012301230123012an.agn"), agnWithHouses(0));
    // The first machine still agrees with the server, so the conflict is no concern of its run.
    EXPECT_EQ(first.sync().exitStatus, 0);
    EXPECT_EQ(contents(first.tile(kTileA)), agnWithHouses(0));

    // Removing the copy settles it for the local tile, which then goes up and over to the other machine.
    fs::remove(besideCopy);
    // With the copy gone the local version with two houses goes up, and the next run of the first
    // machine fetches it.
    EXPECT_EQ(second.sync().exitStatus, 0);
    EXPECT_EQ(first.sync().exitStatus, 0);
    EXPECT_EQ(contents(first.tile(kTileA)), agnWithHouses(2));

    // A folder without a journal syncs as it always did: the newer side wins.
    const Machine third = machine("third");
    // This machine has not synced before, so its tile of 2008 is simply older than the server's of
    // 2010 and is replaced without a conflict.
    writeTile(third.tile(kTileA), agnWithHouses(7), "20080101000000");
    EXPECT_EQ(third.sync().exitStatus, 0);
    EXPECT_EQ(contents(third.tile(kTileA)), agnWithHouses(2));
}

// File times reach the server in whole seconds, so edits of the same second on two machines leave
// equal times behind; the journal still tells them apart from a tile in step.
TEST_F(SyncServerIntegration, EditsOfTheSameSecondOnBothMachinesAreAConflictEitherSideCanSettle) {
    const Machine first = machineAt(root / "first", url());
    const Machine second = machineAt(root / "second", url());
    const fs::path onServer = root / "data" / "012301230123012an.agn";
    writeTile(first.tile(kTileA), agnWithHouses(1), "20070101000000");
    ASSERT_EQ(first.sync().exitStatus, 0);
    ASSERT_EQ(second.sync().exitStatus, 0);

    writeTile(first.tile(kTileA), agnWithHouses(0), "20090101000000");
    ASSERT_EQ(first.sync().exitStatus, 0);
    // The same second as the first machine's edit but other content, so a comparison of times
    // would call the two tiles equal.
    writeTile(second.tile(kTileA), agnWithHouses(2), "20090101000000");
    sylva::test::ProcessResult conflict = second.sync();
    EXPECT_EQ(conflict.exitStatus, 3) << conflict.standardOutput;
    EXPECT_NE(conflict.standardOutput.find("-- 012301230123012 Conflict: changed here and on the server"),
              std::string::npos)
        << conflict.standardOutput;
    const fs::path besideCopy = second.home / "Texture" / "012301230123012an.conflict-20090101000000.agn";
    EXPECT_EQ(contents(second.tile(kTileA)), agnWithHouses(2));
    EXPECT_EQ(contents(besideCopy), agnWithHouses(0));
    EXPECT_EQ(contents(onServer), agnWithHouses(0));

    // Keeping the server's version: the copy moved over the tile is in step, neither sent nor a conflict.
    fs::rename(besideCopy, second.tile(kTileA));
    // Renaming keeps the file time, so the tile now equals the server's in both content and time,
    // and the copy that kept the conflict open is gone.
    sylva::test::ProcessResult settled = second.sync();
    EXPECT_EQ(settled.exitStatus, 0) << settled.standardOutput;
    EXPECT_TRUE(
        settled.standardOutput.ends_with("Netsync: 0 downloaded, 0 uploaded, 0 failed, 1 up to date\n"))
        << settled.standardOutput;
    // The server's time is unchanged, so nothing was sent up.
    EXPECT_EQ(timestampOf(onServer), "20090101000000");

    // Keeping the local version of another such pair: it goes up a second later than the server's
    // copy, so the first machine sees the change and takes it.
    writeTile(first.tile(kTileA), agnWithHouses(3), "20100101000000");
    ASSERT_EQ(first.sync().exitStatus, 0);
    // A second pair of edits with equal times, settled the other way: the copy is deleted and the
    // local tile stays.
    writeTile(second.tile(kTileA), agnWithHouses(4), "20100101000000");
    EXPECT_EQ(second.sync().exitStatus, 3);
    fs::remove(second.home / "Texture" / "012301230123012an.conflict-20100101000000.agn");
    EXPECT_EQ(second.sync().exitStatus, 0);
    EXPECT_EQ(contents(onServer), agnWithHouses(4));
    EXPECT_EQ(first.sync().exitStatus, 0);
    EXPECT_EQ(contents(first.tile(kTileA)), agnWithHouses(4));
    // The edit was made at 20100101000000 and went up as one second later. With an equal time the
    // first machine would not have seen a change.
    EXPECT_EQ(timestampOf(first.tile(kTileA)), "20100101000001");
    // The sender's own tile takes the later time as well, so it stays in step with the server.
    EXPECT_EQ(timestampOf(second.tile(kTileA)), "20100101000001");
}

// Accepts connections on loopback and closes each at once.
class DroppingListener {
  public:
    DroppingListener() {
        const sylva::test::LoopbackSocket listening = sylva::test::listenOnLoopback();
        socket_ = listening.fd;
        port = listening.port;
        // Without a socket no thread is started; the tests notice by asserting that the port is
        // above zero.
        if (socket_ < 0)
            return;
        thread_ = std::thread([this] {
            while (!stopping_) {
                // Blocks until a client connects or the destructor shuts the socket down; a
                // negative result leads back to the check of stopping_.
                int connection = ::accept(socket_, nullptr, nullptr);
                if (connection >= 0) {
                    ++accepted;
                    ::close(connection);
                }
            }
        });
    }
    ~DroppingListener() {
        // The flag is set before the shutdown wakes the blocked accept, so the thread finds it set
        // and leaves its loop. The join comes last, since the thread uses the members of this
        // object.
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        if (thread_.joinable())
            thread_.join();
    }

    int port = 0;
    // Atomic because the thread raises it while the test reads it. It counts connections, which
    // the tests take as login attempts.
    std::atomic<int> accepted{0};

  private:
    int socket_ = -1;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

// One Sylva.ini in a folder two users share: each user's key is another.
TEST_F(SyncServerIntegration, APasswordSealedForAnotherUserIsRefusedWithoutALogin) {
    DroppingListener listener;
    ASSERT_GT(listener.port, 0);
    const fs::path shared = root / "shared";
    fs::create_directories(shared / "Texture");
    std::ofstream(shared / "Sylva.ini")
        << "[NetSync]\nName=vfr\nPass=" << kPassword << "\nScript=https://127.0.0.1:" << listener.port
        << "/sync\nDir=" << (shared / "Texture").string() << "\n";
    // The first user's run seals the password with that user's key.
    EXPECT_EQ(sylva::test::runSylva({"-netsync"}, shared, sylva::test::privateEnvironment(root / "first"))
                  .exitStatus,
              1);
    // The listener drops every connection, so the run fails with 1, yet the password must have
    // been sealed in the file by then.
    const std::string sealedFile = sylva::test::readFile(shared / "Sylva.ini");
    ASSERT_NE(sealedFile.find("Pass=sealed:"), std::string::npos) << sealedFile;
    // A run may connect more than once, so the count is remembered and compared later rather than
    // expected to be a fixed number.
    const int attempts = listener.accepted.load();
    EXPECT_GT(attempts, 0);

    // Another home means another key, so this user cannot open the sealed password.
    std::vector<std::string> second = sylva::test::privateEnvironment(root / "second");
    sylva::test::ProcessResult refused = sylva::test::runSylva({"-netsync"}, shared, second);
    EXPECT_EQ(refused.exitStatus, 1);
    EXPECT_NE(
        refused.standardError.find("The Netsync password in Sylva.ini was sealed for another user; enter it "
                                   "again in Preferences > Net Sync or set SYLVA_NETSYNC_PASSWORD"),
        std::string::npos)
        << refused.standardError;
    // The refused run must leave the file as it was, or the first user would lose the password.
    EXPECT_EQ(sylva::test::readFile(shared / "Sylva.ini"), sealedFile);
    EXPECT_EQ(listener.accepted.load(), attempts) << "no login was tried";

    // The password of the environment is used instead.
    second.push_back("SYLVA_NETSYNC_PASSWORD=" + std::string(kPassword));
    // The status is 1 again because the listener still drops the connection; the grown count below
    // is what shows that a login was tried this time.
    EXPECT_EQ(sylva::test::runSylva({"-netsync"}, shared, second).exitStatus, 1);
    EXPECT_GT(listener.accepted.load(), attempts);
    // A password from the environment is used for the run and not written into the shared file.
    EXPECT_EQ(sylva::test::readFile(shared / "Sylva.ini"), sealedFile);
}

TEST_F(SyncServerIntegration, AServerThatDropsTheConnectionFailsCleanly) {
    DroppingListener dropping;
    ASSERT_GT(dropping.port, 0);
    auto refused = client("dropped");
    refused->config.scriptUrl = "https://127.0.0.1:" + std::to_string(dropping.port) + "/sync";
    EXPECT_FALSE(refused->check());
    EXPECT_EQ(refused->engine.status(), "Logging in ... Could not login! Aborting");
    EXPECT_NE(refused->failures().find("Could not login: no complete answer ("), std::string::npos)
        << refused->failures();

    // A server that goes away between the check and the transfer.
    writeTile(root / "data" / "012301230123012an.agn", "server tile", "20090101000000");
    auto local = client("local");
    writeTile(local->agn(kTileA), "local tile", "20070101000000");
    ASSERT_TRUE(local->check());
    // The server's tile of 2009 is newer than the local one of 2007, so the transfer would
    // overwrite the local tile.
    EXPECT_EQ(local->engine.counters().count(SyncCounter::UpdatedOnServer), 1);
    server.stop();
    ASSERT_TRUE(local->engine.startTransfer());
    local->engine.wait();
    // The download fails after it was chosen, and the local tile must keep both its content and
    // its time.
    EXPECT_EQ(local->engine.failedTiles(), 1);
    EXPECT_EQ(contents(local->agn(kTileA)), "local tile");
    EXPECT_EQ(timestampOf(local->agn(kTileA)), "20070101000000");
}

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

TEST(SyncServerProgram, PrintsItsUsageWhenAskedForHelp) {
    for (const char* asking : {"--help", "-h"}) {
        ServerProcess help;
        ASSERT_TRUE(help.start({asking}));
        // Compares the first line only, so the list of options below it can change without
        // touching this test.
        EXPECT_EQ(help.firstLine(), "usage:") << asking;
        EXPECT_EQ(help.wait(), 0) << asking;
    }
}

// `more` holds further header lines, each ending in CR LF.
std::string postHeader(std::size_t length, const std::string& cookie = {}, const std::string& more = {}) {
    // The declared length is independent of what is sent afterwards, so a test can announce a body
    // that comes late, in part or not at all.
    return "POST /sync HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
           (cookie.empty() ? std::string() : "Cookie: " + cookie + "\r\n") + more +
           "Content-Length: " + std::to_string(length) + "\r\n\r\n";
}

// Waits, for at most `bound`, until `done` holds.
template <class Condition> bool eventually(Condition done, std::chrono::milliseconds bound) {
    for (Clock::time_point giveUp = Clock::now() + bound; Clock::now() < giveUp;
         std::this_thread::sleep_for(50ms))
        if (done())
            return true;
    // A last look after the bound, for a condition that came true during the final sleep.
    return done();
}

TEST_F(SyncServerIntegration, SlowClientsNeitherStallOthersNorStayLong) {
    server.stop();
    startServer({"--header-seconds", "2"});
    // 200 connections over 10 addresses make 20 for each. At one byte every 500 ms the 512 bytes
    // of the announced record would take 256 seconds, so it is the server that has to end them.
    SlowCrowd crowd(portNumber(), 200, 10, 500ms);
    std::this_thread::sleep_for(300ms);
    // 300 ms is well inside the two seconds of the deadline, so the whole crowd still holds its
    // connections when the normal client arrives.
    EXPECT_EQ(crowd.stillOpen(), 200);

    auto normal = client("normal");
    writeTile(root / "data" / "012301230123012an.agn", "server tile", "20070101000000");
    ASSERT_TRUE(normal->check()) << normal->engine.status();
    EXPECT_EQ(normal->engine.counters().count(SyncCounter::NewOnServer), 1);

    // The bytes keep coming, so a limit that started over with each byte would not close these.
    // The bound of 15 seconds leaves slack over the two of the deadline for a busy machine.
    EXPECT_TRUE(eventually([&] { return crowd.stillOpen() == 0; }, 15s))
        << crowd.stillOpen() << " still open";
}

TEST_F(SyncServerIntegration, ACrowdOfUnfinishedConnectionsMakesRoomForClients) {
    server.stop();
    startServer({"--connections", "40"});
    // More than every slot, from four addresses that each stay under their cap.
    SlowCrowd crowd(portNumber(), 60, 4, 500ms);
    // 60 connections meet 40 slots, so at least 20 must have been closed.
    EXPECT_TRUE(eventually([&] { return crowd.stillOpen() <= 40; }, 5s))
        << crowd.stillOpen() << " still open";

    writeTile(root / "data" / "012301230123012an.agn", "server tile", "20070101000000");
    // The crowd still fills the slots, so a client gets in by taking the place of a waiting
    // connection.
    for (int i = 0; i < 3; ++i) {
        auto normal = client("normal" + std::to_string(i));
        ASSERT_TRUE(normal->check()) << normal->engine.status();
        EXPECT_EQ(normal->engine.counters().count(SyncCounter::NewOnServer), 1);
    }
    // Of at most 40 crowd connections more than 30 must remain, so three clients may not have cost
    // ten or more.
    EXPECT_GT(crowd.stillOpen(), 30) << "only as many were shed as were needed";
}

TEST_F(SyncServerIntegration, ARequestSentByteByByteIsCutOffAtItsDeadline) {
    server.stop();
    startServer({"--header-seconds", "2", "--body-seconds", "2"});
    const std::string body = "action=login&name=vfr&pass=correct%20horse";
    // `fast` goes out at once and `slow` byte by byte. In the second case the header is complete
    // from the start, so the deadline of the body is what has to act.
    struct Case {
        const char* what;
        std::string fast;
        std::string slow;
    } cases[] = {
        {"header", "", postHeader(body.size()) + body},
        {"body", postHeader(body.size()), body},
    };
    for (const Case& c : cases) {
        TlsRawClient raw(portNumber());
        ASSERT_TRUE(raw.connected()) << c.what;
        ASSERT_TRUE(raw.send(c.fast)) << c.what;
        Clock::time_point started = Clock::now();
        // Each byte comes well within any wait for one read; only a deadline for the whole
        // request ends this before its last byte.
        EXPECT_TRUE(raw.sendSlowly(c.slow, 150ms)) << c.what << " was read to the end";
        // The shorter of the two slow parts has 42 bytes, which take about 42 * 150 ms = 6.3
        // seconds. Less than 6 means it was cut off before its end.
        EXPECT_LT(Clock::now() - started, 6s) << c.what;
    }
}

TEST_F(SyncServerIntegration, OneAddressCannotTakeEveryConnection) {
    server.stop();
    startServer({"--connections-per-address", "4"});
    std::vector<std::unique_ptr<SlowConnection>> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(std::make_unique<SlowConnection>("127.0.0.9", portNumber()));
        ASSERT_TRUE(held.back()->startTlsRecord());
    }
    SlowConnection onceTooMany("127.0.0.9", portNumber());
    EXPECT_TRUE(eventually([&] { return onceTooMany.closedByServer(); }, 3s));
    // The newcomer is turned away; the four already there are not shed for it, since it is over
    // the cap of its address.
    for (auto& connection : held)
        EXPECT_FALSE(connection->closedByServer());

    auto other = client("other");
    EXPECT_TRUE(other->check()) << other->engine.status();
}

// The session cookie of a login made on a raw connection.
std::string loginCookie(int port, const std::string& user = "vfr") {
    const std::string body = "action=login&name=" + user + "&pass=correct%20horse";
    TlsRawClient raw(port);
    // "Connection: close" makes the server end the connection after its answer, so reading need
    // not run into the 10 second limit.
    raw.send(postHeader(body.size(), {}, "Connection: close\r\n") + body);
    std::string answer = raw.answer(10s);
    std::size_t start = answer.find("sylva_session=");
    // Takes the text from the cookie's name up to the first ";": "sylva_session=abc; Path=/" gives
    // "sylva_session=abc", ready for a Cookie header. Empty when the login set no cookie.
    return start == std::string::npos ? std::string() : answer.substr(start, answer.find(';', start) - start);
}

TEST_F(SyncServerIntegration, BodiesTooLargeForTheSessionAreRefusedFromTheHeader) {
    server.stop();
    startServer({"--max-request-mb", "1"});
    std::string cookie = loginCookie(portNumber());
    ASSERT_FALSE(cookie.empty());
    // A status of 0 means that no answer came: the length was accepted and the server waits for
    // the body. The pairs 4096 and 4097, and 1 << 20 and one more, mark the two limits from both
    // sides.
    struct Case {
        const char* what;
        std::size_t length;
        bool withSession;
        int status;
    } cases[] = {
        {"a login-sized body without a session", 4096, false, 0},
        {"a larger body without a session", 4097, false, 413},
        {"a body at the limit", std::size_t{1} << 20, true, 0},
        {"a body over the limit", (std::size_t{1} << 20) + 1, true, 413},
        {"sixty megabytes without a session", 60'000'000, false, 413},
    };
    for (const Case& c : cases) {
        TlsRawClient raw(portNumber());
        ASSERT_TRUE(raw.connected());
        // Only the header goes out: an answer must not wait for the body.
        ASSERT_TRUE(raw.send(postHeader(c.length, c.withSession ? cookie : "")));
        // An expected refusal may take up to 10 seconds on a busy machine; where silence is
        // expected, 1.5 seconds of it are enough.
        std::string answer = raw.answer(c.status ? 10s : 1500ms);
        EXPECT_EQ(TlsRawClient::status(answer), c.status) << c.what << ": " << answer.substr(0, 60);
    }
}

// The status of an upload of a small tile, sent whole on a connection of its own.
int smallPut(int port, const std::string& cookie) {
    // 8000 hexadecimal digits, a tile of 4000 bytes. The body is longer than the 4096 bytes
    // allowed without a session, so it needs a valid cookie.
    const std::string body = "action=putfile&time=20090101000000&file=" + std::string(kTileB) +
                             "an.agn&data=" + std::string(8000, '4');
    TlsRawClient raw(port);
    raw.send(postHeader(body.size(), cookie, "Connection: close\r\n") + body);
    return TlsRawClient::status(raw.answer(10s));
}

TEST_F(SyncServerIntegration, OneUsersUploadsCannotTakeTheBodyBudget) {
    server.stop();
    startServer({"--max-request-mb", "1", "--body-memory-mb", "4"});
    std::string holder = loginCookie(portNumber());
    // The budget is shared out by user, so a second account is needed to show that it is not
    // affected.
    std::string other = loginCookie(portNumber(), "ifr");
    ASSERT_FALSE(holder.empty());
    ASSERT_FALSE(other.empty());
    const std::size_t declared = std::size_t{1} << 20;
    std::vector<std::unique_ptr<TlsRawClient>> uploads;
    for (int i = 0; i < 4; ++i) {
        uploads.push_back(std::make_unique<TlsRawClient>(portNumber()));
        // Just the header goes out here, so four times 1 MB is announced without a byte of it
        // sent.
        ASSERT_TRUE(uploads.back()->send(postHeader(declared, holder)));
    }
    // Declared bodies that do not come hold nothing, not even against their own user.
    EXPECT_EQ(smallPut(portNumber(), other), 200);
    EXPECT_EQ(smallPut(portNumber(), holder), 200);

    // Once they come, the user's bodies may hold half of the budget: two of the four.
    for (auto& upload : uploads)
        ASSERT_TRUE(upload->send(std::string(declared - 100'000, 'a')));
    // Each upload has sent 1,048,576 - 100,000 = 948,576 bytes. Two make 1,897,152 and fit in the
    // user's 2 MB, a third would not. The part held back keeps the accepted uploads unfinished, so
    // they go on holding their memory.
    int refused = 0;
    for (auto& upload : uploads) {
        std::string answer = upload->answer(1500ms);
        if (TlsRawClient::status(answer) == 503) {
            ++refused;
            EXPECT_NE(answer.find("Retry-After: "), std::string::npos);
        } else {
            // An accepted upload still waits for its last bytes, so it has no answer yet.
            EXPECT_EQ(answer, "");
        }
    }
    EXPECT_EQ(refused, 2);
    // Two unfinished uploads hold their user's half, and the other user can still store a tile.
    EXPECT_EQ(smallPut(portNumber(), other), 200);
}

TEST_F(SyncServerIntegration, MalformedContentLengthsAreAnswered400) {
    std::string cookie = loginCookie(portNumber());
    ASSERT_FALSE(cookie.empty());
    // Among these, 18446744073709551616 is 2^64, one more than 64 bits can hold, and the next has
    // a digit more. The entry with a line break adds a second header with a different length.
    for (const char* length : {"-5", "14\r\nContent-Length: 15", "18446744073709551616",
                               "184467440737095516160", "1x", "0x10", "", "14, 15"}) {
        TlsRawClient raw(portNumber());
        // The cookie is valid and the body has the 14 bytes that some entries name, so the form of
        // the length is what is left to refuse.
        ASSERT_TRUE(raw.send("POST /sync HTTP/1.1\r\nHost: 127.0.0.1\r\nCookie: " + cookie +
                             "\r\nContent-Length: " + length + "\r\n\r\naction=getlist"));
        std::string answer = raw.answer(10s);
        EXPECT_EQ(TlsRawClient::status(answer), 400) << length << ": " << answer.substr(0, 60);
        EXPECT_NE(answer.find("ERROR malformed Content-Length"), std::string::npos) << length;
    }
    // The same length twice is one length.
    TlsRawClient twice(portNumber());
    // Repeating the header with the same value leaves no doubt about the length, so this request
    // is answered as usual.
    ASSERT_TRUE(twice.send("POST /sync HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\nCookie: " +
                           cookie + "\r\nContent-Length: 14\r\nContent-Length: 14\r\n\r\naction=getlist"));
    EXPECT_EQ(TlsRawClient::status(twice.answer(10s)), 200);
}

TEST_F(SyncServerIntegration, AConnectionEndsAfterItsHundredthRequest) {
    std::string cookie = loginCookie(portNumber());
    ASSERT_FALSE(cookie.empty());
    std::string requests;
    // The 101 requests are sent in one go without waiting for answers, each with the 14 bytes of
    // "action=getlist" as its body.
    for (int i = 0; i < 101; ++i)
        requests += postHeader(14, cookie) + "action=getlist";
    TlsRawClient raw(portNumber());
    ASSERT_TRUE(raw.send(requests));
    std::string answers = raw.answer(10s);
    std::size_t answered = 0;
    // Counts the status lines in the joined answers, one for each request that was served; the
    // 101st must be missing.
    for (std::size_t at = answers.find("HTTP/1.1 200"); at != std::string::npos;
         at = answers.find("HTTP/1.1 200", at + 1))
        ++answered;
    EXPECT_EQ(answered, 100u);
}

TEST_F(SyncServerIntegration, OrphanedTemporaryFilesAreRemovedAtStartUp) {
    // The files are put in place while no server runs, because the removal belongs to the start.
    server.stop();
    const fs::path data = root / "data";
    // The second name carries the temporary ending twice and must go as well.
    const std::vector<std::string> orphans = {"012301230123012an.agn.tmp-Ab12Cd",
                                              "012301230123012xm.xml.tmp-Ab12Cd.tmp-xY34zW"};
    // A finished tile, a temporary file of a foreign name, an ending of eight characters instead
    // of six, and another ending altogether.
    const std::vector<std::string> kept = {"012301230123012an.agn", "notes.txt.tmp-Ab12Cd",
                                           "012301230123012an.agn.tmp-toolong1", "012301230123012an.agn.bak"};
    for (const std::string& name : orphans)
        writeTile(data / name, "half a file", "20070101000000");
    for (const std::string& name : kept)
        writeTile(data / name, "keep me", "20070101000000");
    // The name matches the pattern with its six letters "Folder", but it is a directory and has to
    // stay.
    fs::create_directories(data / "000011112222333an.agn.tmp-Folder");
    startServer();
    // startServer() returned once the server had printed its first line, so the removal has to be
    // finished before that line for this to hold.
    for (const std::string& name : orphans)
        EXPECT_FALSE(fs::exists(data / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(data / name)) << name;
    EXPECT_TRUE(fs::is_directory(data / "000011112222333an.agn.tmp-Folder"));
}

} // namespace
} // namespace sylva::server::test
