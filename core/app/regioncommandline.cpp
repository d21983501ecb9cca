/*
 * Carries out a "-forEach" command line from plan to exit status. regionPlanOf makes the plan,
 * shardTiles lists this machine's tiles, and a dry run stops there after printing. Otherwise the
 * commands before run on the caller's session, runTiles gives runRegion the tiles with a way to
 * make a session for them, and the commands after go back to the caller's session. The order
 * matters: the TileStart taken from that session is shared by the tiles, so it has to exist before
 * the first one and last until runTiles returns.
 */
#include "core/app/regioncommandline.h"

#include "core/app/regionchain.h"
#include "core/app/regionmessages.h"
#include "core/app/regionrun.h"
#include "core/platform/stopsignals.h"
#include "core/platform/terminal.h"
#include "core/tiles/tilebitmapfolder.h"

#include <iostream>
#include <memory>

namespace sylva {
namespace {

// Stops at the first command that gives a status, which then is the exit status of the whole run;
// an empty result means that all ran and the run goes on.
std::optional<int> runSteps(const std::vector<BatchStep>& steps, BatchCommands& commands) {
    for (const BatchStep& step : steps) {
        if (std::optional<int> status = commands.run(step.command, step.parameter))
            return status;
    }
    return std::nullopt;
}

// The tiles of this machine's shard; nothing (reported) when the folder cannot be read or holds
// no tile at all.
std::optional<std::vector<FolderTile>> shardTiles(const RegionPlan& plan, Messages& messages) {
    std::string why;
    std::optional<std::vector<FolderTile>> all = tileBitmapsOf(plan.folder, why);
    if (!all) {
        messages.show(formatMessage(regionmessages::folderUnreadable, {plan.folder.string(), why}));
        return std::nullopt;
    }
    // Tested before the shard is taken: an empty folder is an error, but a shard without tiles is
    // not. Shard 2/3 of two tiles gives an empty list and the run continues.
    if (all->empty()) {
        messages.show(formatMessage(regionmessages::noTiles, {plan.folder.string()}));
        return std::nullopt;
    }
    std::vector<FolderTile> taken;
    for (std::size_t i = 0; i < all->size(); ++i) {
        // Shard 1/3 of seven tiles takes those at 1 and 4. The index follows the order of
        // tileBitmapsOf, so machines sharing a folder split it without overlap only if they see
        // the same list.
        if (plan.shard.takes(i))
            taken.push_back(std::move((*all)[i]));
    }
    return taken;
}

// The steps as the user would write them, with the words in the registry's spelling.
std::string commandsText(const std::vector<BatchStep>& steps, std::string_view tileName = {}) {
    std::string text;
    for (const BatchStep& step : steps) {
        // Without a tile name the parameters are shown as given; with one, output files carry the
        // name the tile would really write.
        const BatchStep own = tileName.empty() ? step : stepForTile(step, tileName);
        text.append(text.empty() ? "-" : " -").append(spelledWord(own.command));
        if (!own.parameter.empty())
            text.append(" ").append(own.parameter);
    }
    return text;
}

// Only reads the folder's list of files: no command runs, no Sylva.ini or library is read.
int printDryRun(const RegionPlan& plan, const std::vector<FolderTile>& tiles) {
    if (!plan.before.empty())
        std::cout << formatMessage(regionmessages::dryRunBefore, {commandsText(plan.before)}) << '\n';
    std::cout << formatMessage(regionmessages::dryRunTiles,
                               {std::to_string(tiles.size()), plan.folder.string()})
              << '\n';
    for (const FolderTile& tile : tiles) {
        // The plan holds no "-open" for the tiles, so it is put in front here to show the full
        // line.
        std::vector<BatchStep> steps{{"open", tile.bitmap.string()}};
        steps.insert(steps.end(), plan.perTile.begin(), plan.perTile.end());
        std::cout << formatMessage(regionmessages::dryRunTile, {tile.name, commandsText(steps, tile.name)})
                  << '\n';
    }
    if (!plan.after.empty())
        std::cout << formatMessage(regionmessages::dryRunAfter, {commandsText(plan.after)}) << '\n';
    std::cout.flush();
    return 0;
}

RegionTally runTiles(const RegionPlan& plan, std::vector<FolderTile> tiles, const TileStart& start,
                     Messages& messages, const RegionRendering& rendering) {
    // Held until this function returns, so what threadedRendering sets up lasts as long as the
    // tiles are worked on. It stays empty when no tile is painted.
    std::shared_ptr<void> renderingReady;
    if (plan.renders() && rendering.threadedRendering)
        renderingReady = rendering.threadedRendering();
    const StopSignals signals;
    RegionWork work;
    work.tiles = std::move(tiles);
    work.steps = plan.perTile;
    work.jobs = plan.jobs;
    // Each call makes a new session, so tiles share no open document, only `start`. The lambda
    // refers to `start` and `rendering`, which must therefore outlive runRegion.
    work.commandsFor = [&](Messages& tileMessages) {
        return std::make_unique<BatchSession>(tileMessages, rendering.renderer, &start);
    };
    work.stopRequest = [&] { return signals.caught(); };
    const bool terminal = standardErrorIsTerminal();
    // The count comes from work.tiles, since `tiles` was moved from above.
    RegionReport report(messages, terminal ? &std::cerr : nullptr, work.tiles.size());
    return runRegion(work, report);
}

} // namespace

int runRegionCommandLine(const std::vector<BatchStep>& steps, BatchSession& session, Messages& messages,
                         const RegionRendering& rendering) {
    std::string problem;
    const std::optional<RegionPlan> plan = regionPlanOf(steps, problem);
    if (!plan) {
        messages.show(problem);
        return badCommandLineStatus;
    }
    if (plan->dryRun) {
        const std::optional<std::vector<FolderTile>> tiles = shardTiles(*plan, messages);
        return tiles ? printDryRun(*plan, *tiles) : 255;
    }
    // These run before the folder is listed, so bitmaps they add or remove there are taken into
    // account.
    if (std::optional<int> status = runSteps(plan->before, session))
        return *status;
    std::optional<std::vector<FolderTile>> tiles = shardTiles(*plan, messages);
    if (!tiles)
        return 255;
    TileStart start = session.tileStart(plan->folder);
    // Neighbours are only painted; without a picture each job holds one bitmap instead of nine.
    start.readsNeighbours = plan->renders();
    const RegionTally tally = runTiles(*plan, std::move(*tiles), start, messages, rendering);
    // An interrupt, signal 2, gives 130. The commands after the tiles are skipped then, but not
    // when tiles merely failed.
    if (tally.stopSignal != 0)
        return 128 + tally.stopSignal;
    if (std::optional<int> status = runSteps(plan->after, session))
        return *status;
    // finalStatus adds a save that failed on the caller's own session, which the tally of the
    // tiles does not include.
    return tally.failed > 0 || session.finalStatus() != 0 ? 255 : 0;
}

} // namespace sylva
