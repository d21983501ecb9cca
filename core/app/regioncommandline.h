// The batch command line over every tile of a folder: "-forEach <folder>" with its options.
#pragma once

#include "core/app/batchcommandline.h"
#include "core/app/batchsession.h"
#include "core/app/tilerenderer.h"
#include "core/platform/messages.h"

#include <vector>

namespace sylva {

struct RegionRendering {
    TileRenderer renderer;
    RenderingScope threadedRendering;
};

// Runs steps that hold "-forEach": the commands before it on `session`, then every tile of the
// folder (of this machine's shard), then the commands that run once after the tiles, on
// `session` again unless a signal stopped the run. Returns the exit status: 255 when a tile or
// a command failed, 128 + the signal's number when one stopped the run, badCommandLineStatus
// when the steps cannot run over a folder. A dry run prints the tiles and the commands each
// would run, and runs none.
int runRegionCommandLine(const std::vector<BatchStep>& steps, BatchSession& session, Messages& messages,
                         const RegionRendering& rendering);

} // namespace sylva
