// Working through the tiles of a region, several at once. Each tile runs "-open <bitmap>" and
// then the steps on commands of its own, with messages and a random generator of its own
// seeded as a run of its own would start, so its result depends neither on the other tiles nor
// on how many run at once. Only the calling thread reports.
#pragma once

#include "core/app/batchcommandline.h"
#include "core/app/regionreport.h"
#include "core/tiles/tilebitmapfolder.h"

#include <functional>
#include <memory>
#include <vector>

namespace sylva {

// The commands of one tile, saying what they have to say through `messages`.
using TileCommandsFactory = std::function<std::unique_ptr<BatchCommands>(Messages& messages)>;

struct RegionWork {
    std::vector<FolderTile> tiles;
    std::vector<BatchStep> steps;
    int jobs = 1;
    TileCommandsFactory commandsFor;
    // The signal that asked the run to stop, or 0. Once it is non-zero no tile starts, and
    // each running tile stops before its next command.
    std::function<int()> stopRequest;
};

// Runs the tiles and reports each as it ends, then the summary; gives the tally.
RegionTally runRegion(const RegionWork& work, RegionReport& report);

} // namespace sylva
