// Time limits of the sync client against a stand-in server that answers as slowly as it likes: a
// trickle must end in a failure with the local tiles intact, a steady large answer must not.
#include "core/netsync/netsyncbatch.h"
#include "core/netsync/standinsuite.h"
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
using namespace std::chrono_literals;

constexpr const char* kTile = "012301230123012";
const std::string kListNewerOnServer = std::string(kTile) + ",,20090101000000\n";

class SyncDeadline : public test::StandInSuite {
  protected:
    void SetUp() override { agn = prepareTile(kTile, "precious", "20080101000000"); }

    struct Run {
        int status;
        std::string output;
        std::chrono::steady_clock::duration took;
    };
    Run sync(std::map<std::string, test::PacedAnswer> answers) {
        test::MisbehavingServer server(suiteFolder(), std::move(answers));
        config.scriptUrl = server.url();
        std::ostringstream out;
        auto start = std::chrono::steady_clock::now();
        int status = runNetsyncBatch(config, out, messages);
        return {status, out.str(), std::chrono::steady_clock::now() - start};
    }
    std::string localBytes() const {
        std::string bytes;
        // A file that is not there reads as empty.
        if (!readWholeFile(agn, bytes))
            return {};
        return bytes;
    }

    fs::path agn;
    RecordedMessages messages;
};

// Four bytes every half second are far too few for one second of base time, yet enough to keep
// a low-speed limit of one byte a second happy; a megabyte at a steady pace takes longer than
// the base time and is still welcome, since the time allowed grows with the bytes that move.
TEST_F(SyncDeadline, ARequestMayTakeLongerOnlyForTheBytesItMoves) {
    const std::string replacement(512 * 1024, 'r');
    struct Case {
        const char* title;
        test::PacedAnswer file;
        int status;
        std::string local;
    } cases[] = {
        {"a trickle", {hexEncode(std::string(200, 't')), 4, 500ms}, 1, "precious"},
        {"a steady megabyte", {hexEncode(replacement), 64 * 1024, 100ms}, 0, replacement},
    };
    config.requestTimeout = 1s;
    for (const Case& c : cases) {
        ASSERT_TRUE(writeFileAtomically(agn, "precious").ok());
        ASSERT_FALSE(setLastWriteTimeUtc(agn, *parseSyncTimestamp("20080101000000")));
        Run run = sync({{"login", {"OK"}}, {"getlist", {kListNewerOnServer}}, {"getfile", c.file}});
        EXPECT_EQ(run.status, c.status) << c.title << "\n" << run.output;
        EXPECT_TRUE(localBytes() == c.local) << c.title;
        EXPECT_LT(run.took, 20s) << c.title;
    }
}

// However patient each request may be, a whole run ends at its own limit, wherever it stalls.
TEST_F(SyncDeadline, AStalledRunEndsAtItsLimitWithTheLocalTilesIntact) {
    const test::PacedAnswer trickle{std::string(400, '0'), 4, 500ms};
    struct Case {
        const char* title;
        std::map<std::string, test::PacedAnswer> answers;
    } cases[] = {
        {"at the login", {{"login", trickle}}},
        {"at the list", {{"login", {"OK"}}, {"getlist", trickle}}},
        {"at a download", {{"login", {"OK"}}, {"getlist", {kListNewerOnServer}}, {"getfile", trickle}}},
    };
    config.requestTimeout = 3600s;
    config.runTimeout = 1s;
    for (const Case& c : cases) {
        Run run = sync(c.answers);
        EXPECT_EQ(run.status, 1) << c.title << "\n" << run.output;
        EXPECT_EQ(localBytes(), "precious") << c.title;
        EXPECT_EQ(lastWriteTimeUtc(agn), parseSyncTimestamp("20080101000000")) << c.title;
        EXPECT_EQ(std::distance(fs::directory_iterator(agn.parent_path()), {}), 1)
            << "no temporary file is left";
        EXPECT_LT(run.took, 20s) << c.title;
    }
}

} // namespace
} // namespace sylva
