// A suite of sync runs against stand-in TLS servers: one certificate for 127.0.0.1, made once in a
// scratch folder named after the suite, and for each case a folder of its own holding one local
// tile, with the settings that sync it trusting that certificate.
#pragma once

#include "core/netsync/misbehavingserver.h"
#include "core/netsync/netsyncconfig.h"
#include "core/platform/atomicfile.h"
#include "core/platform/filetime.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace sylva::test {

class StandInSuite : public ::testing::Test {
  protected:
    static std::filesystem::path suiteFolder() {
        const std::string suite = ::testing::UnitTest::GetInstance()->current_test_suite()->name();
        return std::filesystem::temp_directory_path() / ("sylva-" + suite + "-" + std::to_string(::getpid()));
    }
    static void SetUpTestSuite() {
        std::filesystem::create_directories(suiteFolder());
        certificateMade = MisbehavingServer::makeCertificate(suiteFolder());
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(suiteFolder()); }

    // The case's folder with the tile `name` holding `bytes`, last written at `time`; its path.
    std::filesystem::path prepareTile(std::string_view name, std::string_view bytes, const char* time) {
        EXPECT_TRUE(certificateMade) << "could not make the test certificate with openssl";
        tiles = suiteFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(tiles);
        std::filesystem::create_directories(tiles);
        const std::filesystem::path agn = tiles / (std::string(name) + "an.agn");
        EXPECT_TRUE(writeFileAtomically(agn, bytes).ok());
        EXPECT_FALSE(setLastWriteTimeUtc(agn, *parseSyncTimestamp(time)));
        config.password = "secret";
        config.localDirectory = tiles.string();
        config.extraCaFile = (suiteFolder() / "cert.pem").string();
        return agn;
    }

    static inline bool certificateMade = false;
    std::filesystem::path tiles;
    NetsyncConfig config;
};

} // namespace sylva::test
