// The server's list over the real transport, parsed piece by piece as it arrives: the pieces may
// be cut anywhere, and what the list handling refuses it still refuses.
#include "core/netsync/netsyncbatch.h"
#include "core/netsync/standinsuite.h"
#include "core/syncwire/synctimestamp.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <sstream>

namespace sylva {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTile = "012301230123012";
constexpr const char* kOtherTile = "000011112222333";
constexpr const char* kTime = "20080101000000";

class StreamedList : public test::StandInSuite {
  protected:
    void SetUp() override { prepareTile(kTile, "local", kTime); }
    RecordedMessages messages;
};

// The local tile is the server's too, with the same time: a list that reads as one finds it up to
// date and sends nothing; a refused one uploads nothing (the server takes no uploads here).
TEST_F(StreamedList, ReadsTheListInWhateverPiecesItComesAndRefusesWhatIsNoList) {
    const std::string row = std::string(kTile) + ",," + kTime + "\r\n";
    const std::string otherRow = std::string(kOtherTile) + ",x," + kTime + "\n";
    struct Case {
        const char* title;
        test::PacedAnswer list;
        int status;
        std::string said;
        std::string notSaid;
    } cases[] = {
        {"three bytes at a time", {row + "short\n" + otherRow, 3}, 0, "0 failed, 1 up to date", "<< short"},
        {"an error page that holds a row",
         {"<html>\n" + row + "</html>\n", 1 << 20, {}, 500},
         1,
         "Could not retrieve the list of tiles: HTTP status 500",
         "<< " + std::string(kTile)},
        {"a zero byte in a later piece",
         {row + otherRow + std::string(1, '\0') + otherRow, 5},
         1,
         "Could not retrieve the list of tiles: a zero byte cuts the answer short",
         "uploaded"},
        {"an error page with status 200",
         {"<!DOCTYPE html>\n<html><body>maintenance</body></html>\n", 7},
         1,
         "Could not retrieve the list of tiles: the answer holds no line of the list",
         "uploaded"},
    };
    for (const Case& c : cases) {
        test::MisbehavingServer server(suiteFolder(), {{"login", {"OK"}}, {"getlist", c.list}});
        config.scriptUrl = server.url();
        std::ostringstream out;
        EXPECT_EQ(runNetsyncBatch(config, out, messages), c.status) << c.title << "\n" << out.str();
        EXPECT_NE(out.str().find(c.said), std::string::npos) << c.title << "\n" << out.str();
        EXPECT_EQ(out.str().find(c.notSaid), std::string::npos) << c.title << "\n" << out.str();
    }
}

} // namespace
} // namespace sylva
