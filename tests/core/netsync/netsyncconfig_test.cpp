// The sync settings as the batch command and the window hand them to the engine.
#include "core/netsync/fakesyncserver.h"
#include "core/netsync/netsyncconfig.h"
#include "core/netsync/syncengine.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace sylva {
namespace {

TEST(NetsyncConfig, TakesTheSyncSettingsAndKeepsTimesOfAtLeastASecond) {
    Settings settings;
    settings.netSync = {"pilot", "secret", "https://sync.example/sync", "/tiles/Texture", 60, 3600};
    settings.xmlObjects.location = "Scenery";
    ::setenv("SYLVA_NETSYNC_CA_FILE", "/etc/sylva/ca.pem", 1);
    NetsyncConfig config = netsyncConfigFrom(settings);
    ::unsetenv("SYLVA_NETSYNC_CA_FILE");
    EXPECT_EQ(config.userName, "pilot");
    EXPECT_EQ(config.password, "secret");
    EXPECT_EQ(config.scriptUrl, "https://sync.example/sync");
    EXPECT_EQ(config.localDirectory, "/tiles/Texture");
    EXPECT_EQ(config.xmlLocation, "Scenery");
    EXPECT_EQ(config.extraCaFile, "/etc/sylva/ca.pem");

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
