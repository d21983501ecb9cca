// The tile file search over folder layouts built in the test.
#include "core/tiles/tilefilesearch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

namespace sylva {
namespace {

// The match is exact, including case: a name differing only in su or SU is not a copy of this one.
const std::string target = "003321112320000Su.bmp";

class TileFileSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() /
               ("sylva_search_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
    }
    void TearDown() override { std::filesystem::remove_all(root); }

    void touch(const std::string& relative) {
        std::filesystem::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }
    // Runs one search to its end and returns the hits relative to root, in the order found. wait
    // has to come before found, since only a finished search has the full list.
    std::vector<std::string> searchAll() {
        TileFileSearch search;
        search.start(root, target);
        search.wait();
        EXPECT_TRUE(search.progress().finished);
        std::vector<std::string> relative;
        for (const auto& path : search.found())
            relative.push_back(path.lexically_relative(root).string());
        return relative;
    }

    std::filesystem::path root;
};

TEST_F(TileFileSearchTest, FindsEveryCopyDepthFirstInNameOrder) {
    // In the fourth layout the file in a precedes a/deep because its leading 0 sorts before d, and
    // the whole of a is finished before b starts.
    const struct {
        std::vector<std::string> files;
        std::vector<std::string> found;
    } layouts[] = {
        {{}, {}},
        {{"other.bmp", "sub/003321112320000su.bmp", "sub/003321112320000SU.BMP"}, {}},
        {{target}, {target}},
        {{"b/" + target, "a/deep/er/" + target, "c/" + target, "a/" + target},
         {"a/" + target, "a/deep/er/" + target, "b/" + target, "c/" + target}},
        {{"a/x.bmp", "a/y/" + target + ".old", "c/" + target}, {"c/" + target}},
    };
    for (const auto& layout : layouts) {
        // The layouts share one root, so files of the previous round would otherwise be found
        // again.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        for (const std::string& file : layout.files)
            touch(file);
        EXPECT_EQ(searchAll(), layout.found) << layout.files.size() << " files";
    }
}

TEST_F(TileFileSearchTest, AFolderNamedLikeTheTileIsSearchedNotFound) {
    touch(target + "/" + target);
    EXPECT_EQ(searchAll(), std::vector<std::string>{target + "/" + target});
}

TEST_F(TileFileSearchTest, LinkLoopsAndUnreadableRootsEndTheSearch) {
    touch("a/" + target);
    // Followed, this link would lead to a/loop/a/loop and so on, reporting the same file
    // repeatedly. The single expected hit shows it is not entered.
    std::filesystem::create_directory_symlink(root, root / "a" / "loop");
    EXPECT_EQ(searchAll(), std::vector<std::string>{"a/" + target});

    TileFileSearch missing;
    missing.start(root / "no such folder", target);
    missing.wait();
    EXPECT_TRUE(missing.progress().finished);
    EXPECT_TRUE(missing.found().empty());
}

TEST_F(TileFileSearchTest, AbortKeepsWhatWasFoundAndEndsTheWorker) {
    // Starting at 1000 keeps the names equally long, f1000 to f1199.
    for (int i = 0; i < 200; ++i)
        touch(std::string("f").append(std::to_string(1000 + i)) + "/" + target);
    TileFileSearch search;
    search.start(root, target);
    // The abort may strike before the first hit or after the last, so only an upper bound and
    // agreement between the two counts can be checked.
    search.abort();
    search.wait();
    TileFileSearch::Progress progress = search.progress();
    EXPECT_TRUE(progress.finished);
    EXPECT_EQ(progress.found, search.found().size());
    EXPECT_LE(progress.found, 200u);
    // A search may be started again after an abort, and a running one dies with its owner.
    search.start(root, target);
    search.wait();
    // Exactly 200 means that hits from the aborted run were not carried over.
    EXPECT_EQ(search.found().size(), 200u);
    auto running = std::make_unique<TileFileSearch>();
    running->start(root, target);
    // Destroying the object has to end its worker, as the folder is removed right after the test.
    running.reset();
}

} // namespace
} // namespace sylva
