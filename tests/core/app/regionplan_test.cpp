// How a command line with "-forEach" splits into what runs before, on every tile and after,
// and how its options are read.
#include "core/app/regionchain.h"
#include "core/app/regionmessages.h"
#include "core/platform/availablecores.h"
#include "core/platform/messages.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

// Uses EXPECT because a function that returns a value cannot contain ASSERT. A parse problem
// therefore marks the test as failed, but the steps are still returned.
std::vector<BatchStep> parsedSteps(const std::vector<std::string>& arguments) {
    const BatchParse parse = parseBatchCommandLine(arguments);
    EXPECT_TRUE(parse.ok()) << parse.problem;
    return parse.steps;
}

TEST(RegionPlan, SplitsTheCommandsAroundForEachAndTakesTheOptionsFromAnywhere) {
    // The place of a word does not settle its group: -compileXML stands between -autoveg and
    // -render yet lands in the part that runs after the tiles, as does -help. -netsync runs before
    // because it precedes -forEach. The -jobs and -shard options appear in none of the three
    // lists, and the command names come out in lower case.
    const std::vector<BatchStep> steps =
        parsedSteps({"-netsync", "-jobs", "3", "-forEach", "tiles", "-deleteVegs", "-autoveg", "-compileXML",
                     "xml", "-render", "p.png", "-save", "-shard", "1/4", "-help"});
    ASSERT_TRUE(holdsForEach(steps));
    std::string problem;
    const std::optional<RegionPlan> plan = regionPlanOf(steps, problem);
    ASSERT_TRUE(plan) << problem;
    EXPECT_EQ(plan->before, (std::vector<BatchStep>{{"netsync", ""}}));
    EXPECT_EQ(plan->folder, "tiles");
    EXPECT_EQ(plan->perTile, (std::vector<BatchStep>{
                                 {"deletevegs", ""}, {"autoveg", ""}, {"render", "p.png"}, {"save", ""}}));
    EXPECT_EQ(plan->after, (std::vector<BatchStep>{{"compilexml", "xml"}, {"help", ""}}));
    EXPECT_EQ(plan->jobs, 3);
    EXPECT_EQ(plan->shard, (Shard{1, 4}));
    EXPECT_TRUE(plan->renders());
    EXPECT_FALSE(plan->dryRun);
}

TEST(RegionPlan, DryRunAndListMayStandAnywhere) {
    // One spelling differs from the other in its capitals as well as its word, so this also covers
    // reading options without regard to case.
    for (const char* word : {"-dryRun", "-LIST"}) {
        std::string problem;
        const std::optional<RegionPlan> plan =
            regionPlanOf(parsedSteps({word, "-forEach", "t", "-save"}), problem);
        ASSERT_TRUE(plan) << problem;
        EXPECT_TRUE(plan->dryRun) << word;
        EXPECT_EQ(plan->perTile, (std::vector<BatchStep>{{"save", ""}}));
    }
}

TEST(RegionPlan, ItsOptionsWithoutForEachAreRefused) {
    EXPECT_EQ(regionWordWithoutForEach(parsedSteps({"-open", "a", "-jobs", "2", "-save"})),
              formatMessage(regionmessages::needsForEach, {"-jobs"}));
    // The message carries the option's own spelling, not the typed one: -dryrun is reported as
    // -dryRun.
    EXPECT_EQ(regionWordWithoutForEach(parsedSteps({"-dryrun"})),
              formatMessage(regionmessages::needsForEach, {"-dryRun"}));
    EXPECT_EQ(regionWordWithoutForEach(parsedSteps({"-open", "a", "-save"})), std::nullopt);
    // A -forEach later on the line is enough, so the check has to look at all steps before it
    // complains about an option.
    EXPECT_EQ(regionWordWithoutForEach(parsedSteps({"-shard", "0/2", "-forEach", "t"})), std::nullopt);
}

TEST(RegionPlan, WithoutOptionsEveryCoreWorksOnTheWholeFolder) {
    std::string problem;
    const std::optional<RegionPlan> plan = regionPlanOf(parsedSteps({"-forEach", "tiles", "-save"}), problem);
    ASSERT_TRUE(plan);
    // The default follows the machine, so the test compares with availableCores() instead of a
    // fixed number; the next check demands at least one job.
    EXPECT_EQ(plan->jobs, availableCores());
    EXPECT_GE(plan->jobs, 1);
    // Index 0 of 1 is the whole folder, since a single shard takes each tile.
    EXPECT_EQ(plan->shard, (Shard{0, 1}));
    EXPECT_FALSE(plan->renders());
}

struct RefusedCase {
    std::vector<std::string> arguments;
    std::string problem;
};

TEST(RegionPlan, RefusesWhatCannotRunOnEveryTileAndOptionsItCannotRead) {
    using namespace regionmessages;
    // Numbers must be plain digits that fill the whole text: a leading blank, a plus sign and a
    // value too long for an integer are refused like a word. Shard indexes count from zero, so
    // with a count of 2 only 0/2 and 1/2 are valid and 2/2 is refused. 0/0 fails because no index
    // is below a count of zero.
    const std::vector<RefusedCase> cases = {
        {{"-forEach", "t", "-open", "a.bmp"}, formatMessage(commandNotInChain, {"open"})},
        {{"-forEach", "t", "-forEach", "u"}, formatMessage(commandNotInChain, {"forEach"})},
        {{"-forEach", "t", "-jobs", "0"}, formatMessage(badJobs, {"0"})},
        {{"-jobs", "1025", "-forEach", "t"}, formatMessage(badJobs, {"1025"})},
        {{"-forEach", "t", "-jobs", "four"}, formatMessage(badJobs, {"four"})},
        {{"-forEach", "t", "-jobs", " 4"}, formatMessage(badJobs, {" 4"})},
        {{"-forEach", "t", "-jobs", "99999999999999999999999"},
         formatMessage(badJobs, {"99999999999999999999999"})},
        {{"-forEach", "t", "-shard", "2/2"}, formatMessage(badShard, {"2/2"})},
        {{"-forEach", "t", "-shard", "0/0"}, formatMessage(badShard, {"0/0"})},
        {{"-forEach", "t", "-shard", "1"}, formatMessage(badShard, {"1"})},
        {{"-forEach", "t", "-shard", "1/2/3"}, formatMessage(badShard, {"1/2/3"})},
        {{"-forEach", "t", "-shard", "/2"}, formatMessage(badShard, {"/2"})},
        {{"-forEach", "t", "-shard", "+1/2"}, formatMessage(badShard, {"+1/2"})},
    };
    for (const RefusedCase& c : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy a
        // later one.
        std::string problem;
        EXPECT_FALSE(regionPlanOf(parsedSteps(c.arguments), problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

TEST(RegionPlan, ShardsAreDisjointAndCoverEveryTile) {
    // Exactly one taker per tile proves both halves at once: zero would be a gap, two an overlap.
    // With 20 tiles, the counts 3 and 7 also cover shards of unequal size.
    for (std::size_t count : {1u, 2u, 3u, 7u}) {
        for (std::size_t tile = 0; tile < 20; ++tile) {
            int takers = 0;
            for (std::size_t index = 0; index < count; ++index)
                takers += Shard{index, count}.takes(tile) ? 1 : 0;
            EXPECT_EQ(takers, 1) << tile << " of " << count;
        }
    }
    // Tiles are dealt out in turn: 4 divided by 3 leaves 1, which is this shard's index, while 5
    // leaves 2 and belongs to the next shard.
    EXPECT_TRUE((Shard{1, 3}.takes(4)));
    EXPECT_FALSE((Shard{1, 3}.takes(5)));
}

TEST(RegionPlan, OnlyTheFilesATileWritesOfItsOwnAreNamedAfterIt) {
    // The tile name goes in front of the extension, so tiles do not overwrite each other's
    // picture.
    EXPECT_EQ(stepForTile({"render", "pictures/tile.png"}, "011"),
              (BatchStep{"render", "pictures/tile_011.png"}));
    // The dot belongs to the folder, not to an extension, so the name is appended at the end of
    // the file name.
    EXPECT_EQ(stepForTile({"render", "a.b/tile"}, "011"), (BatchStep{"render", "a.b/tile_011"}));
    EXPECT_EQ(stepForTile({"exportgeojson", "/out/objects.geojson"}, "011"),
              (BatchStep{"exportgeojson", "/out/objects_011.geojson"}));
    // These commands read their file, the same one for each tile, so the parameter must stay as it
    // is.
    EXPECT_EQ(stepForTile({"merge", "extra.agn"}, "011"), (BatchStep{"merge", "extra.agn"}));
    EXPECT_EQ(stepForTile({"importvector", "map.geojson"}, "011"),
              (BatchStep{"importvector", "map.geojson"}));
}

} // namespace
} // namespace sylva
