// The sync settings as the batch command and the window hand them to the engine.
#include "core/netsync/fakesyncserver.h"
#include "core/netsync/netsyncconfig.h"
#include "core/netsync/syncengine.h"
#include "core/platform/atomicfile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace sylva {
namespace {

TEST(NetsyncConfig, TakesTheSyncSettingsAndKeepsTimesOfAtLeastASecond) {
    Settings settings;
    // Filled by position: a field added in the middle of the struct shifts the values after it. 60
    // and 3600 are the request and run limits in seconds.
    settings.netSync = {"pilot", "secret", "https://sync.example/sync", "/tiles/Texture", 60, 3600, "", ""};
    settings.xmlObjects.location = "Scenery";
    ::setenv("SYLVA_NETSYNC_CA_FILE", "/etc/sylva/ca.pem", 1);
    // The CA file is read from the environment during this call, so the variable has to be set
    // before it. The calls in the loop below run after it is unset and must find no CA file.
    NetsyncConfig config = netsyncConfigFrom(settings);
    ::unsetenv("SYLVA_NETSYNC_CA_FILE");
    EXPECT_EQ(config.userName, "pilot");
    EXPECT_EQ(config.password, "secret");
    EXPECT_EQ(config.scriptUrl, "https://sync.example/sync");
    EXPECT_EQ(config.localDirectory, "/tiles/Texture");
    EXPECT_EQ(config.xmlLocation, "Scenery");
    EXPECT_EQ(config.extraCaFile, "/etc/sylva/ca.pem");

    // Zero and negative times are raised to 1 second, so -5 and -1 both give 1, while a run time
    // of a whole day, 86400, passes unchanged.
    struct Case {
        int timeout;
        int runTimeout;
        long requestSeconds;
        long runSeconds;
    } cases[] = {{60, 3600, 60, 3600}, {0, 0, 1, 1}, {-5, -1, 1, 1}, {1, 86400, 1, 86400}};
    for (const Case& c : cases) {
        settings.netSync.timeout = c.timeout;
        settings.netSync.runTimeout = c.runTimeout;
        config = netsyncConfigFrom(settings);
        EXPECT_EQ(config.requestTimeout.count(), c.requestSeconds) << c.timeout;
        EXPECT_EQ(config.runTimeout.count(), c.runSeconds) << c.runTimeout;
        EXPECT_TRUE(config.extraCaFile.empty());
    }
}

// The XML objects files are synced from where the editor keeps them: "Texture" is the sync folder
// itself whatever it is called, another location the folder of that name beside it.
TEST(NetsyncConfig, SyncsTheXmlObjectsFilesWhereTheEditorKeepsThem) {
    // The location is compared without regard to case, so "texture" also means the sync folder.
    // Path equality goes by the path's elements and not by the disk: the ".." must stay in the
    // result, and the folders need not exist.
    struct Case {
        const char* location;
        const char* folder;
    } cases[] = {
        {"Texture", "/tiles/sync"}, {"texture", "/tiles/sync"}, {"Scenery", "/tiles/sync/../Scenery"}};
    for (const Case& c : cases) {
        NetsyncConfig config;
        config.localDirectory = "/tiles/sync";
        config.xmlLocation = c.location;
        EXPECT_EQ(config.xmlFolder(), std::filesystem::path(c.folder)) << c.location;
    }
}

// Where a batch user's password comes from, and what stops a sync before it logs in.
TEST(NetsyncConfig, ThePasswordComesFromTheEnvironmentAPrivateFileOrSylvaIni) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sylva_passfile_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path privateFile = folder / "private";
    const std::filesystem::path sharedFile = folder / "shared";
    // The second line shows that the password is the first line alone, without its line break.
    ASSERT_TRUE(writePrivateFileAtomically(privateFile, "from file\nsecond line\n").ok());
    ASSERT_TRUE(writePrivateFileAtomically(sharedFile, "from file\n").ok());
    // Adding group read to the bits already there is enough to make the file count as shared.
    std::filesystem::permissions(sharedFile, std::filesystem::perms::group_read,
                                 std::filesystem::perm_options::add);
    const std::string sealedForOther =
        "The Netsync password in Sylva.ini was sealed for another user; enter it again in Preferences > Net "
        "Sync or set SYLVA_NETSYNC_PASSWORD";
    // The sources rank environment, then password file, then Sylva.ini. The environment row also
    // names a file and a sealed password, and neither may override it or raise a problem. The file
    // rows have "ini" in the settings too: a file that is missing or readable by others must end
    // in an empty password with a problem, not in a quiet fall back to "ini".
    struct Case {
        const char* title;
        const char* environment;
        std::string passFile;
        const char* sealedElsewhere;
        std::string password;
        std::string problem;
    } cases[] = {
        {"Sylva.ini", nullptr, "", "", "ini", ""},
        {"the environment first", "from env", privateFile.string(), "sealed:00", "from env", ""},
        {"a private file", nullptr, privateFile.string(), "", "from file", ""},
    // Windows files have no permission bits: their access list comes from the user's folder.
#ifndef _WIN32
        {"a file others may read", nullptr, sharedFile.string(), "", "",
         "The Netsync password file " + sharedFile.string() +
             " may be read by others; make it yours alone (chmod 600) and try again"},
#endif
        {"a missing file", nullptr, (folder / "missing").string(), "", "",
         "Could not read the Netsync password file " + (folder / "missing").string() +
             ": No such file or directory"},
        {"sealed for another user", nullptr, "", "sealed:00", "", sealedForOther},
    };
    for (const Case& c : cases) {
        Settings settings;
        // A password sealed for another user leaves no readable one, so the two are not set
        // together.
        settings.netSync.pass = *c.sealedElsewhere ? "" : "ini";
        settings.netSync.passSealedElsewhere = c.sealedElsewhere;
        settings.netSync.passFile = c.passFile;
        if (c.environment)
            ::setenv("SYLVA_NETSYNC_PASSWORD", c.environment, 1);
        // The environment is read here, so the variable must stay set until the call returns.
        NetsyncConfig config = netsyncConfigFrom(settings);
        ::unsetenv("SYLVA_NETSYNC_PASSWORD");
        EXPECT_EQ(config.password, c.password) << c.title;
        EXPECT_EQ(config.passwordProblem, c.problem) << c.title;

        // A problem is said and nothing is sent.
        test::FakeSyncServer server;
        RecordedMessages messages;
        SyncLog log;
        SyncEngine engine(server, messages, log);
        // With the URL and folder filled in, the password problem is the one reason left for the
        // engine to refuse.
        config.scriptUrl = "https://sync.example/sync";
        config.localDirectory = folder.string();
        engine.setConfig(config);
        // Cases with a usable password end here; no sync is run for them.
        if (c.problem.empty())
            continue;
        // The refusal must come before the login: one message with the problem's exact text, and
        // no request recorded by the server.
        EXPECT_FALSE(engine.checkForUpdates()) << c.title;
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.problem}) << c.title;
        EXPECT_TRUE(server.requests.empty()) << c.title;
    }
    std::filesystem::remove_all(folder);
}

// setConfig alone must pass the timeout on, before a request is made. 17 differs from the 0 the
// scripted server starts with, so a call left out would show.
TEST(NetsyncConfig, TheEngineHandsTheRequestTimeoutToItsRetriever) {
    test::FakeSyncServer server;
    RecordedMessages messages;
    SyncLog log;
    SyncEngine engine(server, messages, log);
    NetsyncConfig config;
    config.requestTimeout = std::chrono::seconds(17);
    engine.setConfig(config);
    EXPECT_EQ(server.requestTimeout.count(), 17);
}

} // namespace
} // namespace sylva
