// The tile bitmaps of a folder laid out by the test.
#include "core/tiles/tilebitmapfolder.h"
#include "fixtures/scratchfolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

namespace sylva {
namespace {

namespace fs = std::filesystem;

// Gives each test its own scratch folder. touch creates missing parent folders first, so a name
// may lead into a subfolder.
class TileBitmapFolderTest : public ::testing::Test {
  protected:
    void touch(const std::string& relative) {
        fs::create_directories((root / relative).parent_path());
        std::ofstream(root / relative) << "x";
    }
    test::ScratchFolder scratch{"sylva_tilefolder_"};
    // Must stay declared after scratch, because members are initialised in declaration order and
    // this one reads scratch.
    fs::path root = scratch.path();
};

TEST_F(TileBitmapFolderTest, TakesTheFolderOwnTileBitmapsInNameOrderWhateverTheCaseOfTheirEnding) {
    // The names are created out of order, so the result shows real sorting. The decoys differ in
    // one respect each, such as another ending, no digits, a temporary suffix or a place in a
    // subfolder.
    for (const char* name : {"011223200300303su.bmp", "011223200300300Su.bmp", "011223200300301SU.BMP",
                             "011223200300303an.agn", "011223200300303xm.xml", "su.bmp", "notes.txt",
                             "011223200300302su.bmp.tmp-a1b2c3", "sub/011223200300310su.bmp"})
        touch(name);
    fs::create_directories(root / "011223200300320su.bmp"); // a folder named like a bitmap
    const FolderTiles tiles = tileBitmapsOf(root);
    ASSERT_TRUE(tiles);
    const std::vector<FolderTile> expected = {
        {root / "011223200300300Su.bmp", "011223200300300"},
        {root / "011223200300301SU.BMP", "011223200300301"},
        {root / "011223200300303su.bmp", "011223200300303"},
    };
    EXPECT_EQ(tiles.value, expected);
}

// A pipe or a dangling link named like a bitmap is listed, so the run counts it as failed
// instead of leaving it out unseen.
TEST_F(TileBitmapFolderTest, EntriesThatAreNoPlainFilesAreListedToo) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no named pipes in its file system";
#else
    // Opening a pipe for reading blocks until a writer appears, so a listing that opened its
    // entries would hang here.
    ASSERT_EQ(::mkfifo((root / "011223200300301su.bmp").c_str(), 0600), 0);
    // The link's target is never created, so a check that follows the link finds nothing, yet the
    // entry must still be listed.
    fs::create_symlink(root / "nowhere", root / "011223200300302su.bmp");
    touch("011223200300303su.bmp");
    const FolderTiles tiles = tileBitmapsOf(root);
    ASSERT_TRUE(tiles);
    const std::vector<FolderTile> expected = {
        {root / "011223200300301su.bmp", "011223200300301"},
        {root / "011223200300302su.bmp", "011223200300302"},
        {root / "011223200300303su.bmp", "011223200300303"},
    };
    EXPECT_EQ(tiles.value, expected);
#endif
}

TEST_F(TileBitmapFolderTest, AFolderThatCannotBeReadSaysWhy) {
    // The reason is the system's own text for the error, which tells a missing path from one that
    // is not a folder.
    FolderTiles tiles = tileBitmapsOf(root / "missing");
    EXPECT_EQ(tiles.problem, FolderProblem::Unreadable);
    EXPECT_EQ(tiles.reason, "No such file or directory");
    touch("plain");
    tiles = tileBitmapsOf(root / "plain");
    EXPECT_EQ(tiles.problem, FolderProblem::Unreadable);
    EXPECT_EQ(tiles.reason, "Not a directory");
}

} // namespace
} // namespace sylva
