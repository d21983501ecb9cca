// What a run over every tile of a folder tells the user while it works and when it ends, on
// standard error: each tile's own messages whole, prefixed by its name; the progress, either as
// one line kept up to date in place on a terminal or as one line per tile; and a summary with
// the list of failed tiles.
#pragma once

#include "core/platform/messages.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace sylva {

struct TileOutcome {
    enum class Result { Done, Failed, Stopped };

    std::size_t index = 0; // in the run's list of tiles
    std::string name;
    Result result = Result::Done;
    // Everything the tile's commands said, in order.
    std::vector<std::string> messages;
};

struct RegionTally {
    std::size_t done = 0;
    std::size_t failed = 0;
    // Stopped by a signal, or never started because of one.
    std::size_t skipped = 0;
    // In the run's order of tiles.
    std::vector<std::string> failedTiles;
    // The signal that stopped the run, or 0.
    int stopSignal = 0;
};

class RegionReport {
  public:
    // `liveLine`: the terminal to keep the progress line on, or null for one line per tile.
    RegionReport(Messages& messages, std::ostream* liveLine, std::size_t tileCount);

    void tileFinished(const TileOutcome& outcome, double elapsedSeconds);
    // Keeps the rate and the time left of the live line current while tiles take long.
    void tick(double elapsedSeconds);
    void stopping();
    void summary(const RegionTally& tally, double elapsedSeconds);

  private:
    std::string progressLine(double elapsedSeconds) const;
    std::string rateText(double elapsedSeconds) const;
    std::string timeLeftText(double elapsedSeconds) const;
    void showAboveLiveLine(std::string_view text);
    void drawLiveLine(double elapsedSeconds);
    void clearLiveLine();

    Messages& messages_;
    std::ostream* liveLine_;
    std::size_t tileCount_;
    std::size_t finished_ = 0;
    std::size_t failed_ = 0;
    std::string lastFailed_;
};

// "4.2 s" under a minute, "3:07" under an hour, "1:02:03" from then on.
std::string durationText(double seconds);

} // namespace sylva
