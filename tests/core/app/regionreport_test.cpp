// What a run over a folder prints: each tile's messages whole under its name, the progress in
// either form, the summary.
#include "core/app/regionreport.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sylva {
namespace {

TileOutcome outcome(std::size_t index, std::string name, TileOutcome::Result result,
                    std::vector<std::string> messages = {}) {
    return {index, std::move(name), result, std::move(messages)};
}

TEST(RegionReport, WithoutATerminalEachTileGetsItsMessagesThenOneLine) {
    RecordedMessages messages;
    RegionReport report(messages, nullptr, 4);
    report.tick(0.5); // nothing to redraw without a terminal
    // Progress counts finished tiles, not their index: tile 1 ends first and is shown as 1/4. One
    // tile in 2 s gives 0.5 tiles/s, and the three remaining need 6 s.
    report.tileFinished(outcome(1, "011", TileOutcome::Result::Done), 2.0);
    // Two tiles in 4 s leave two more at 2 s each. The line break in the first message shows that
    // each line of a message gets the tile's name in front.
    report.tileFinished(
        outcome(0, "010", TileOutcome::Result::Failed, {"Could not open file\n/t/010su.bmp", "second"}), 4.0);
    report.stopping();
    // Three tiles in 80 s are 0.0375 per second, shown as 0.0. The remaining time of 26.7 s comes
    // from the unrounded rate, so it stays finite.
    report.tileFinished(outcome(2, "012", TileOutcome::Result::Stopped), 80.0);
    RegionTally tally;
    tally.done = 1;
    tally.failed = 1;
    tally.skipped = 2;
    tally.failedTiles = {"010"};
    // 4000 s are 1 hour, 6 minutes and 40 seconds.
    report.summary(tally, 4000.0);
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{
                  "1/4 011 done, 0.5 tiles/s, 6.0 s left",
                  "010: Could not open file\n010: /t/010su.bmp",
                  "010: second",
                  "2/4 010 failed, 0.5 tiles/s, 4.0 s left",
                  "Stopping: no new tile starts; the tiles being worked on end after their current command",
                  "3/4 012 stopped, 0.0 tiles/s, 26.7 s left",
                  "Tiles: 1 done, 1 failed, 2 skipped, time 1:06:40",
                  "Failed tiles:\n010",
              }));
}

TEST(RegionReport, OnATerminalOneLineIsKeptInPlaceBelowTheMessages) {
    RecordedMessages messages;
    std::ostringstream terminal;
    RegionReport report(messages, &terminal, 10);
    // With no tile finished there is no rate to divide by, hence the question mark.
    report.tick(1.0);
    EXPECT_EQ(terminal.str(), "\r\033[K0/10 tiles, 0.0 tiles/s, ? left");
    // Emptying the stream lets each check see only what the next call writes.
    terminal.str("");
    report.tileFinished(outcome(0, "010", TileOutcome::Result::Failed, {"bad"}), 2.0);
    // The line is cleared before the message and drawn again after it.
    EXPECT_EQ(terminal.str(), "\r\033[K\r\033[K1/10 tiles, 0.5 tiles/s, 18.0 s left, 1 failed, last 010");
    terminal.str("");
    report.tileFinished(outcome(1, "011", TileOutcome::Result::Done), 4.0);
    // The name after "last" is that of the latest failed tile, so it stays 010 although 011
    // finished after it.
    EXPECT_EQ(terminal.str(), "\r\033[K2/10 tiles, 0.5 tiles/s, 16.0 s left, 1 failed, last 010");
    terminal.str("");
    report.summary(RegionTally{1, 1, 8, {"010"}, 2}, 4.0);
    // The summary clears the progress line and does not draw it again.
    EXPECT_EQ(terminal.str(), "\r\033[K");
    EXPECT_EQ(messages.shown,
              (std::vector<std::string>{"010: bad", "Tiles: 1 done, 1 failed, 8 skipped, time 4.0 s",
                                        "Failed tiles:\n010"}));
}

TEST(RegionReport, DurationsReadAsSecondsMinutesOrHours) {
    // Below a minute one decimal is kept; from 60 s on the fraction is dropped, so 187.4 becomes
    // 3:07 and 3599.4 stays at 59:59. Negative times count as zero.
    const std::vector<std::pair<double, std::string>> cases = {
        {0.0, "0.0 s"},    {59.94, "59.9 s"},   {60.0, "1:00"}, {187.4, "3:07"},
        {3599.4, "59:59"}, {3723.0, "1:02:03"}, {-1.0, "0.0 s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(durationText(seconds), text) << seconds;
}

} // namespace
} // namespace sylva
