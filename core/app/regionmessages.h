// The texts of a run over every tile of a folder ("-forEach"): its refusals, its progress and
// its summary.
#pragma once

#include <string_view>

namespace sylva::regionmessages {

inline constexpr std::string_view commandNotInChain =
    "-%s cannot follow -forEach: the commands after it run on every tile of its folder";
inline constexpr std::string_view badJobs =
    "-jobs takes the number of tiles to work on at once, from 1 to 1024, not \"%s\"";
inline constexpr std::string_view badShard =
    "-shard takes <k>/<n>: every n-th tile starting at the k-th, counted from 0, with k below n; "
    "not \"%s\"";
inline constexpr std::string_view needsForEach = "%s only works with -forEach <dir>";
inline constexpr std::string_view folderUnreadable = "Could not open folder\n%s\n%s";
inline constexpr std::string_view noTiles = "No tile bitmap (<tile>su.bmp) in folder\n%s";

// A tile's own messages, line by line.
inline constexpr std::string_view tileLine = "%s: %s";
// One line per tile when standard error is no terminal: count, tile, how it went, speed.
inline constexpr std::string_view tileReport = "%s/%s %s %s, %s tiles/s, %s left";
inline constexpr std::string_view tileDone = "done";
inline constexpr std::string_view tileFailed = "failed";
inline constexpr std::string_view tileStopped = "stopped";
// The line kept up to date in place on a terminal.
inline constexpr std::string_view liveLine = "%s/%s tiles, %s tiles/s, %s left";
inline constexpr std::string_view liveFailures = ", %s failed, last %s";

// What a dry run prints instead of running.
inline constexpr std::string_view dryRunBefore = "Before the tiles: %s";
inline constexpr std::string_view dryRunTiles = "%s tiles of %s:";
inline constexpr std::string_view dryRunTile = "    %s: %s";
inline constexpr std::string_view dryRunAfter = "After the tiles: %s";

inline constexpr std::string_view unexpectedError = "Stopped by an error Sylva did not expect: %s";

inline constexpr std::string_view stopping =
    "Stopping: no new tile starts; the tiles being worked on end after their current command";
inline constexpr std::string_view summary = "Tiles: %s done, %s failed, %s skipped, time %s";
inline constexpr std::string_view failedTiles = "Failed tiles:";

} // namespace sylva::regionmessages
