/*
 * Turns the outcomes of tiles into text and sends it through Messages, while an optional progress
 * line is redrawn on a stream of its own. Each call of tileFinished raises the counters, from
 * which the rate and the time left are worked out with the caller's elapsed seconds. Messages
 * first erase the progress line, which comes back with the next draw. The class holds no lock, so
 * its calls must not overlap.
 */
#include "core/app/regionreport.h"

#include "core/app/regionmessages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sylva {
namespace {

// Every line of a tile's message carries the tile's name, so a search for the name finds all.
std::string prefixedLines(std::string_view tileName, std::string_view text) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        if (!result.empty())
            result += '\n';
        // On the last line end is npos, and substr cuts the oversized length down to what is left.
        // An empty text still gives one prefixed line.
        result += formatMessage(regionmessages::tileLine, {tileName, text.substr(start, end - start)});
        if (end == std::string_view::npos)
            return result;
        start = end + 1;
    }
}

std::string_view resultText(TileOutcome::Result result) {
    switch (result) {
    case TileOutcome::Result::Done:
        return regionmessages::tileDone;
    case TileOutcome::Result::Failed:
        return regionmessages::tileFailed;
    case TileOutcome::Result::Stopped:
        break;
    }
    // Stopped leaves the switch and ends here, so every path returns a text.
    return regionmessages::tileStopped;
}

// Moves to the start of the line and clears it.
constexpr std::string_view clearLine = "\r\033[K";

} // namespace

std::string durationText(double seconds) {
    char text[32];
    // The negated comparison also sends NaN this way, where it becomes 0 like an infinity, since
    // llround has no usable result for either.
    if (!(seconds < 60.0)) {
        const long long whole = std::isfinite(seconds) ? std::llround(seconds) : 0;
        // 3723 seconds give 3723 / 3600 = 1, 62 % 60 = 2 and 3723 % 60 = 3, so "1:02:03".
        if (whole >= 3600)
            std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
        else
            std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%.1f s", std::max(seconds, 0.0));
    }
    return text;
}

RegionReport::RegionReport(Messages& messages, std::ostream* liveLine, std::size_t tileCount)
    : messages_(messages), liveLine_(liveLine), tileCount_(tileCount) {}

std::string RegionReport::rateText(double elapsedSeconds) const {
    char text[32];
    // A tile may be reported at 0 seconds elapsed, so the division is guarded.
    const double rate = elapsedSeconds > 0.0 ? static_cast<double>(finished_) / elapsedSeconds : 0.0;
    std::snprintf(text, sizeof text, "%.1f", rate);
    return text;
}

std::string RegionReport::timeLeftText(double elapsedSeconds) const {
    // Without a finished tile there is no average to project from.
    if (finished_ == 0)
        return "?";
    // This is the run's elapsed time per finished tile, so tiles worked on side by side are
    // already accounted for: 10 of 40 done in 20 s is 2 s each, and the 30 left give "1:00". The
    // unsigned subtraction needs finished_ to stay within tileCount_, so a tile may be reported
    // only once.
    const double perTile = elapsedSeconds / static_cast<double>(finished_);
    return durationText(perTile * static_cast<double>(tileCount_ - finished_));
}

std::string RegionReport::progressLine(double elapsedSeconds) const {
    std::string line =
        formatMessage(regionmessages::liveLine, {std::to_string(finished_), std::to_string(tileCount_),
                                                 rateText(elapsedSeconds), timeLeftText(elapsedSeconds)});
    if (failed_ > 0)
        line += formatMessage(regionmessages::liveFailures, {std::to_string(failed_), lastFailed_});
    return line;
}

void RegionReport::clearLiveLine() {
    if (liveLine_ != nullptr)
        *liveLine_ << clearLine << std::flush;
}

void RegionReport::drawLiveLine(double elapsedSeconds) {
    if (liveLine_ != nullptr)
        *liveLine_ << clearLine << progressLine(elapsedSeconds) << std::flush;
}

// The progress line ends without a line break, so text shown without clearing it would run on
// behind it. The line is not redrawn here: tileFinished does so after its last message, and after
// stopping() the next draw does.
void RegionReport::showAboveLiveLine(std::string_view text) {
    clearLiveLine();
    messages_.show(text);
}

void RegionReport::tileFinished(const TileOutcome& outcome, double elapsedSeconds) {
    // Counted before anything is printed, so the progress shown includes this tile. Stopped tiles
    // count as finished too.
    ++finished_;
    if (outcome.result == TileOutcome::Result::Failed) {
        ++failed_;
        lastFailed_ = outcome.name;
    }
    for (const std::string& message : outcome.messages)
        showAboveLiveLine(prefixedLines(outcome.name, message));
    if (liveLine_ != nullptr) {
        drawLiveLine(elapsedSeconds);
        return;
    }
    messages_.show(
        formatMessage(regionmessages::tileReport,
                      {std::to_string(finished_), std::to_string(tileCount_), outcome.name,
                       resultText(outcome.result), rateText(elapsedSeconds), timeLeftText(elapsedSeconds)}));
}

void RegionReport::tick(double elapsedSeconds) {
    drawLiveLine(elapsedSeconds);
}

void RegionReport::stopping() {
    showAboveLiveLine(regionmessages::stopping);
}

void RegionReport::summary(const RegionTally& tally, double elapsedSeconds) {
    clearLiveLine();
    messages_.show(formatMessage(regionmessages::summary,
                                 {std::to_string(tally.done), std::to_string(tally.failed),
                                  std::to_string(tally.skipped), durationText(elapsedSeconds)}));
    if (tally.failedTiles.empty())
        return;
    std::string list(regionmessages::failedTiles);
    for (const std::string& name : tally.failedTiles)
        list += "\n" + name;
    messages_.show(list);
}

} // namespace sylva
