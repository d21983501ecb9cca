/*
 * Turns the parsed steps of a batch command line into a RegionPlan and runs nothing itself.
 * regionPlanOf finds "-forEach" and then sorts the other steps around it: options change the
 * plan's fields, the rest go to the lists before, perTile or after. Anything it refuses ends the
 * plan with a message in `problem`. The steps in perTile are still the same for every tile;
 * stepForTile later gives each tile its own output file.
 */
#include "core/app/regionchain.h"

#include "core/app/regionmessages.h"
#include "core/platform/availablecores.h"
#include "core/platform/messages.h"

#include <algorithm>
#include <array>
#include <string>

namespace sylva {
namespace {

constexpr CommandSpec regionCommands[] = {
    {.id = "batch.forEach",
     .word = "forEach",
     .parameter = "<dir>",
     .help = "Runs the commands after it on every tile bitmap of the directory"},
    {.id = "batch.jobs",
     .word = "jobs",
     .parameter = "<n>",
     .help = "Works on n tiles at once (default: one per core)"},
    {.id = "batch.shard",
     .word = "shard",
     .parameter = "<k>/<n>",
     .help = "Takes every n-th tile of the directory, starting at the k-th (from 0)"},
    {.id = "batch.dryRun",
     .word = "dryRun",
     .help = "With -forEach: prints the tiles and the commands it would run, and runs nothing"},
    {.id = "batch.list", .word = "list", .help = "The same as -dryRun"},
};

// Steps are compared in lower case throughout this code, while the table above holds the spelling
// shown to users; spelledWord leads back to it for messages.
bool isForEach(const BatchStep& step) {
    return step.command == "foreach";
}

bool isDryRun(const BatchStep& step) {
    return step.command == "dryrun" || step.command == "list";
}

bool isOption(const BatchStep& step) {
    return step.command == "jobs" || step.command == "shard" || isDryRun(step);
}

// Commands that do not work on the open tile: they run once, after every tile.
bool runsOnceAfterTheTiles(std::string_view command) {
    static constexpr std::array<std::string_view, 6> words = {"compilexml", "netsync", "?",
                                                              "h",          "help",    "version"};
    return std::find(words.begin(), words.end(), command) != words.end();
}

// Every tile is opened by the run itself, and a run over a folder holds only one.
bool cannotRunOnEveryTile(std::string_view command) {
    return command == "open" || command == "foreach";
}

// Expects a step that isOption accepts: whatever is neither a dry run nor "jobs" is read as a
// shard. A repeated option overwrites the earlier one, so the last counts.
bool readOption(const BatchStep& step, RegionPlan& plan, std::string& problem) {
    if (isDryRun(step)) {
        plan.dryRun = true;
        return true;
    }
    if (step.command == "jobs") {
        const std::optional<int> jobs = parseJobs(step.parameter);
        if (!jobs)
            problem = formatMessage(regionmessages::badJobs, {step.parameter});
        plan.jobs = jobs.value_or(plan.jobs);
        return jobs.has_value();
    }
    const std::optional<Shard> shard = parseShard(step.parameter);
    if (!shard)
        problem = formatMessage(regionmessages::badShard, {step.parameter});
    plan.shard = shard.value_or(plan.shard);
    return shard.has_value();
}

} // namespace

bool RegionPlan::renders() const {
    // Only the steps run on each tile count; a "-render" before "-forEach" paints no tile of the
    // folder.
    return std::any_of(perTile.begin(), perTile.end(),
                       [](const BatchStep& step) { return step.command == "render"; });
}

void registerRegionCommands(CommandRegistry& registry) {
    registry.add(regionCommands);
}

std::optional<std::string> regionWordWithoutForEach(const std::vector<BatchStep>& steps) {
    // Only the first option is named: "-jobs 2 -dryRun" without "-forEach" complains of "-jobs".
    const auto option = std::find_if(steps.begin(), steps.end(), isOption);
    if (option == steps.end() || holdsForEach(steps))
        return std::nullopt;
    // Appended rather than `"-" + std::string(...)`: GCC 12 at -O3 inlines that operator's insert
    // at the front and warns of an overlapping copy that cannot happen (-Wrestrict).
    std::string word = "-";
    word += spelledWord(option->command);
    return formatMessage(regionmessages::needsForEach, {word});
}

bool holdsForEach(const std::vector<BatchStep>& steps) {
    return std::any_of(steps.begin(), steps.end(), isForEach);
}

std::optional<RegionPlan> regionPlanOf(const std::vector<BatchStep>& steps, std::string& problem) {
    RegionPlan plan;
    // The default stands before any option is read, so "-jobs" can replace it wherever it is
    // written. A machine with more cores than maxJobs starts with maxJobs.
    plan.jobs = std::min(availableCores(), maxJobs);
    // The first "-forEach" splits the line. Without one the result is empty and `problem` stays
    // untouched, so callers check holdsForEach first to have a message to show.
    const auto forEach = std::find_if(steps.begin(), steps.end(), isForEach);
    if (forEach == steps.end())
        return std::nullopt;
    plan.folder = forEach->parameter;
    // One pass keeps the written order within each list, but not between them: "-forEach maps
    // -compileXML xml -render a.png" renders every tile first and compiles once afterwards.
    for (auto step = steps.begin(); step != steps.end(); ++step) {
        if (step == forEach)
            continue;
        // Options are tested before the position, since they may stand on either side of
        // "-forEach".
        if (isOption(*step)) {
            if (!readOption(*step, plan, problem))
                return std::nullopt;
        } else if (step < forEach) {
            // "-open" is accepted here, because it is refused only after "-forEach". A second
            // "-forEach" always comes after the first, so it ends in the refusal below.
            plan.before.push_back(*step);
        } else if (cannotRunOnEveryTile(step->command)) {
            problem = formatMessage(regionmessages::commandNotInChain, {spelledWord(step->command)});
            return std::nullopt;
        } else {
            (runsOnceAfterTheTiles(step->command) ? plan.after : plan.perTile).push_back(*step);
        }
    }
    return plan;
}

BatchStep stepForTile(const BatchStep& step, std::string_view tileName) {
    if (step.command != "render" && step.command != "exportgeojson")
        return step;
    std::filesystem::path picture = step.parameter;
    // Only the last extension is split off: "out/my.map.png" for tile "a1" becomes
    // "out/my.map_a1.png", and a name without an extension just gets "_a1" at its end.
    const std::string name =
        picture.stem().string() + "_" + std::string(tileName) + picture.extension().string();
    picture.replace_filename(name);
    return {step.command, picture.string()};
}

} // namespace sylva
