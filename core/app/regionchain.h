// A command line that runs over every tile of a folder ("-forEach <folder>"). The commands
// before it run once, as they would alone. Those after it run on each tile as if
// "-open <bitmap>" stood before them, except the ones that work on a folder or on no tile at
// all ("-compileXML", "-netsync", "-help"), which run once after the last tile. "-jobs" and
// "-shard" may stand anywhere, and so may "-dryRun" (or "-list"), which prints what the run
// would do instead of doing it.
#pragma once

#include "core/app/batchcommandline.h"
#include "core/app/regionoptions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sylva {

struct RegionPlan {
    std::vector<BatchStep> before;
    std::filesystem::path folder;
    std::vector<BatchStep> perTile;
    std::vector<BatchStep> after;
    int jobs = 1;
    Shard shard;
    bool dryRun = false;

    bool renders() const;
};

// Adds "-forEach" and its options.
void registerRegionCommands(CommandRegistry& registry);

bool holdsForEach(const std::vector<BatchStep>& steps);
// The message that refuses an option of "-forEach" given without it; nothing when there is none.
std::optional<std::string> regionWordWithoutForEach(const std::vector<BatchStep>& steps);

// The plan of steps that hold "-forEach"; nothing, with the message to show, when an option
// cannot be read or a command cannot run on every tile. Without "-jobs", as many tiles as the
// process has cores are worked on at once.
std::optional<RegionPlan> regionPlanOf(const std::vector<BatchStep>& steps, std::string& problem);

// The step as one tile runs it: the file a tile writes of its own, the picture of "-render" or
// the objects of "-exportGeoJSON", takes the tile's name before its extension
// ("pictures/tile.png" becomes "pictures/tile_<name>.png"), so no two tiles write the same file.
BatchStep stepForTile(const BatchStep& step, std::string_view tileName);

} // namespace sylva
