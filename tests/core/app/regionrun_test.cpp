// The tiles of a region worked on by several threads, on stand-in commands that record what
// they see: every tile alike whatever the number of jobs, failures and stops kept to their tile.
#include "core/app/regionrun.h"
#include "core/platform/crtrandom.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <map>
#include <mutex>

namespace sylva {
namespace {

// What every stand-in of a run shares: how many live at once, and a hook per command.
struct Stage {
    std::atomic<int> alive{0};
    std::atomic<int> mostAlive{0};
    std::atomic<int> stopSignal{0};
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> ranByTile;
};

// "open" fails for a bitmap named "bad..."; "draw" says three numbers of the tile's generator;
// "stop" asks the run to stop as a signal would; "fail" ends the tile with a failure.
class StandInCommands final : public BatchCommands {
  public:
    StandInCommands(Stage& stage, Messages& messages) : stage_(stage), messages_(messages) {
        const int now = ++stage_.alive;
        int most = stage_.mostAlive;
        while (now > most && !stage_.mostAlive.compare_exchange_weak(most, now)) {
        }
    }
    ~StandInCommands() override { --stage_.alive; }

    std::optional<int> run(const std::string& command, const std::string& parameter) override {
        if (command == "open")
            tile_ = std::filesystem::path(parameter).filename().string();
        {
            const std::lock_guard lock(stage_.mutex);
            stage_.ranByTile[tile_].push_back(command + "(" + parameter + ")");
        }
        if (command == "open" && tile_.starts_with("bad")) {
            messages_.show("Could not open file\n" + parameter);
            return 255;
        }
        if (command == "draw") {
            std::string drawn;
            for (int i = 0; i < 3; ++i)
                drawn += std::to_string(sharedRandom().next()) + " ";
            messages_.show(drawn);
        }
        if (command == "stop")
            stage_.stopSignal = SIGINT;
        if (command == "fail")
            return 255;
        return std::nullopt;
    }

  private:
    Stage& stage_;
    Messages& messages_;
    std::string tile_;
};

std::vector<FolderTile> tilesNamed(const std::vector<std::string>& names) {
    std::vector<FolderTile> tiles;
    for (const std::string& name : names)
        tiles.push_back({"/region/" + name + "su.bmp", name});
    return tiles;
}

struct RunResult {
    RegionTally tally;
    std::vector<std::string> shown;
};

RunResult runOn(Stage& stage, std::vector<FolderTile> tiles, std::vector<BatchStep> steps, int jobs) {
    RegionWork work;
    work.tiles = std::move(tiles);
    work.steps = std::move(steps);
    work.jobs = jobs;
    work.commandsFor = [&](Messages& messages) { return std::make_unique<StandInCommands>(stage, messages); };
    work.stopRequest = [&] { return stage.stopSignal.load(); };
    RecordedMessages messages;
    RegionReport report(messages, nullptr, work.tiles.size());
    RunResult run;
    run.tally = runRegion(work, report);
    run.shown = messages.shown;
    return run;
}

// The tile messages of a run, by tile, without the progress lines and the summary.
std::map<std::string, std::vector<std::string>> tileMessages(const std::vector<std::string>& shown) {
    std::map<std::string, std::vector<std::string>> byTile;
    for (const std::string& text : shown) {
        const std::size_t colon = text.find(": ");
        if (colon != std::string::npos && text.find(' ') > colon && !text.starts_with("Tiles: "))
            byTile[text.substr(0, colon)].push_back(text);
    }
    return byTile;
}

TEST(RegionRun, EveryTileDrawsTheSequenceOfARunOfItsOwnWhateverTheJobs) {
    std::vector<std::string> names;
    for (int i = 0; i < 24; ++i)
        names.push_back(std::string("t").append(std::to_string(100 + i)));
    const std::vector<BatchStep> steps = {{"draw", ""}, {"render", "p.png"}, {"draw", ""}};
    Stage oneJob;
    const RunResult alone = runOn(oneJob, tilesNamed(names), steps, 1);
    Stage manyJobs;
    const RunResult together = runOn(manyJobs, tilesNamed(names), steps, 8);

    CrtRandom fresh;
    std::string first;
    std::string second;
    for (int i = 0; i < 3; ++i)
        first += std::to_string(fresh.next()) + " ";
    for (int i = 0; i < 3; ++i)
        second += std::to_string(fresh.next()) + " ";
    const auto byTile = tileMessages(together.shown);
    ASSERT_EQ(byTile.size(), names.size());
    for (const std::string& name : names)
        EXPECT_EQ(byTile.at(name), (std::vector<std::string>{name + ": " + first, name + ": " + second}))
            << name;
    EXPECT_EQ(tileMessages(alone.shown), byTile);
    // Each tile is opened first and paints into a picture of its own.
    EXPECT_EQ(
        manyJobs.ranByTile.at("t105su.bmp"),
        (std::vector<std::string>{"open(/region/t105su.bmp)", "draw()", "render(p_t105.png)", "draw()"}));
    EXPECT_EQ(together.tally.done, names.size());
    EXPECT_EQ(together.tally.failed + together.tally.skipped, 0u);
    // Memory follows the jobs: never more tiles in the works than jobs asked for.
    EXPECT_EQ(oneJob.mostAlive, 1);
    EXPECT_LE(manyJobs.mostAlive, 8);
    EXPECT_EQ(manyJobs.alive, 0);
}

TEST(RegionRun, AFailingTileFailsAloneAndIsListedInTheOrderOfTheTiles) {
    Stage stage;
    const RunResult run = runOn(stage, tilesNamed({"a", "bad1", "c", "bad2", "e"}), {{"save", ""}}, 3);
    EXPECT_EQ(run.tally.done, 3u);
    EXPECT_EQ(run.tally.failed, 2u);
    EXPECT_EQ(run.tally.failedTiles, (std::vector<std::string>{"bad1", "bad2"}));
    EXPECT_EQ(run.tally.stopSignal, 0);
    // A tile whose bitmap cannot be opened runs nothing more.
    EXPECT_EQ(stage.ranByTile.at("bad1su.bmp"), (std::vector<std::string>{"open(/region/bad1su.bmp)"}));
    EXPECT_EQ(stage.ranByTile.at("csu.bmp").back(), "save()");
    EXPECT_EQ(tileMessages(run.shown).at("bad2"),
              (std::vector<std::string>{"bad2: Could not open file\nbad2: /region/bad2su.bmp"}));
    EXPECT_EQ(run.shown.back(), "Failed tiles:\nbad1\nbad2");
}

TEST(RegionRun, AStopLetsTheRunningTileEndAfterItsCommandAndStartsNoOther) {
    Stage stage;
    const RunResult run =
        runOn(stage, tilesNamed({"a", "b", "c", "d", "e"}), {{"save", ""}, {"stop", ""}, {"save", ""}}, 1);
    // Only the first tile began, and it ended after the command during which the stop came.
    EXPECT_EQ(stage.ranByTile.size(), 1u);
    EXPECT_EQ(stage.ranByTile.at("asu.bmp"),
              (std::vector<std::string>{"open(/region/asu.bmp)", "save()", "stop()"}));
    EXPECT_EQ(run.tally.done, 0u);
    EXPECT_EQ(run.tally.skipped, 5u);
    EXPECT_EQ(run.tally.stopSignal, SIGINT);
    EXPECT_TRUE(run.shown.back().starts_with("Tiles: 0 done, 0 failed, 5 skipped, time "))
        << run.shown.back();
}

TEST(RegionRun, AnEmptyShareEndsAtOnceWithAnEmptySummary) {
    Stage stage;
    const RunResult run = runOn(stage, {}, {{"save", ""}}, 4);
    EXPECT_EQ(run.tally.done + run.tally.failed + run.tally.skipped, 0u);
    ASSERT_EQ(run.shown.size(), 1u);
    EXPECT_TRUE(run.shown[0].starts_with("Tiles: 0 done, 0 failed, 0 skipped, time ")) << run.shown[0];
}

} // namespace
} // namespace sylva
