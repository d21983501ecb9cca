#include "core/tiles/bitmapnamesindex.h"

#include "core/platform/fileignoringcase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace sylva {
namespace {

namespace fs = std::filesystem;

class BitmapNamesIndexTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("sylva-BitmapNames-" + std::to_string(std::random_device()()));
        fs::create_directories(folder);
        for (const char* name : {"0123SU.BMP", "0123su.Bmp", "exact.bmp", "Other.txt", "0456su.bmp"})
            std::ofstream(folder / name) << "x";
    }
    void TearDown() override { fs::remove_all(folder); }

    // The index finds what a listing of the folder finds.
    void expectSameAsListing(const std::string& step) {
        for (const char* wanted :
             {"exact.bmp", "0123Su.bmp", "0456SU.BMP", "0789su.bmp", "other.TXT", "other.bmp"}) {
            EXPECT_EQ(existingBitmapIgnoringCase(folder / wanted), existingPathIgnoringCase(folder / wanted))
                << step << ": " << wanted;
        }
    }

    fs::path folder;
};

TEST_F(BitmapNamesIndexTest, FindsWhatAListingFindsAndNoticesNewEntries) {
    expectSameAsListing("no scope");
    const BitmapNamesScope scope;
    expectSameAsListing("first listing");
#ifdef _WIN32
    // The file system ignores letter case, and the standard library cannot set a folder's time.
    EXPECT_EQ(existingBitmapIgnoringCase(folder / "0123su.bmp"), folder / "0123su.bmp");
    return;
#endif
    EXPECT_EQ(existingBitmapIgnoringCase(folder / "0123su.bmp"), folder / "0123SU.BMP");

    // A bitmap added later changes the folder's time, so the folder is listed again.
    const fs::file_time_type before = fs::last_write_time(folder);
    std::ofstream(folder / "0789SU.bmp") << "x";
    fs::last_write_time(folder, before + std::chrono::seconds(1));
    expectSameAsListing("after an addition");
    EXPECT_EQ(existingBitmapIgnoringCase(folder / "0789su.bmp"), folder / "0789SU.bmp");
}

TEST_F(BitmapNamesIndexTest, AMissingFolderFindsNothing) {
    const BitmapNamesScope scope;
    EXPECT_EQ(existingBitmapIgnoringCase(folder / "gone" / "0123su.bmp"), folder / "gone" / "0123su.bmp");
}

} // namespace
} // namespace sylva
