// A fixture for syncs against the scripted server: a scratch folder per test whose "Texture"
// folder is the local directory, settings that reach the scripted server and log in, and the
// log of the sync.
#pragma once

#include "core/netsync/fakesyncserver.h"
#include "core/netsync/netsyncconfig.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/platform/messages.h"
#include "core/syncwire/synclog.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace sylva::test {

class SyncFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("sylva_sync_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Texture");
        config.scriptUrl = "https://sync.example/sync";
        config.localDirectory = (root / "Texture").string();
        config.password = server.password;
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    // Writes a local file with the last-write time the timestamp names.
    static void writeLocal(const std::filesystem::path& path, const std::string& bytes,
                           const char* timestamp) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(writeFileAtomically(path, bytes).ok);
        ASSERT_FALSE(setLastWriteTimeUtc(path, *parseSyncTimestamp(timestamp)));
    }
    bool logHas(std::string_view text) const {
        for (const std::string& line : log.linesFrom(0))
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::filesystem::path root;
    NetsyncConfig config;
    FakeSyncServer server;
    RecordedMessages messages;
    SyncLog log;
};

} // namespace sylva::test
