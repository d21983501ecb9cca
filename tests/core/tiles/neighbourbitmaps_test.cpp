/*
 * Checks how the bitmaps around a tile are found on disk and loaded. The fixture makes a temporary
 * folder, and one by two pixel pictures are written there under names built with neighbourName.
 * The loader then gets the centre's path, unflipped and flipped, and its eight results are
 * compared by position and pixel rows. The path test compares names alone and writes no pictures.
 */
#include "core/tiles/neighbourbitmaps.h"

#include "core/platform/atomicfile.h"
#include "core/tiles/bmpbuilder.h"

#include <gtest/gtest.h>

#include <random>

namespace sylva {
namespace {

class NeighbourBitmapsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The random suffix keeps runs that share the temporary directory from deleting each
        // other's pictures.
        folder = std::filesystem::temp_directory_path() /
                 ("sylva-Neighbours-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void writePicture(const std::string& name, std::uint32_t top, std::uint32_t bottom) {
        test::BmpSpec spec;
        spec.width = 1;
        spec.height = 2;
        // Bottom row first, each padded to 4 bytes.
        spec.pixels = {static_cast<std::uint8_t>(bottom),       static_cast<std::uint8_t>(bottom >> 8),
                       static_cast<std::uint8_t>(bottom >> 16), 0,
                       static_cast<std::uint8_t>(top),          static_cast<std::uint8_t>(top >> 8),
                       static_cast<std::uint8_t>(top >> 16),    0};
        const std::vector<std::uint8_t> file = test::encodeBmp(spec);
        // A failed ASSERT returns from this helper alone, so the calling test would carry on
        // without the picture.
        ASSERT_TRUE(writeFileAtomically(folder / name, std::string(file.begin(), file.end())).ok());
    }

    std::filesystem::path folder;
};

TEST_F(NeighbourBitmapsTest, LoadsTheNeighboursThatExistDarkenedAndFlipped) {
    const std::string tile = "00332111232";
    writePicture(tile + "su.bmp", 0xFFFFFF, 0xFFFFFF);
    // North as the navigation writes it, south-east in lower case as tools often save it.
    writePicture(neighbourName(tile, 0, 1) + ".bmp", 0xFFFFFF, 0x030303);
    std::string southEast = neighbourName(tile, 1, -1);
    // Position 15 must lie within the name or replace throws, so this relies on neighbourName
    // giving fifteen characters before the suffix, although the tile here has eleven.
    southEast.replace(15, 2, "su");
    writePicture(southEast + ".bmp", 0x969696, 0x000000);
    writePicture(neighbourName(tile, -1, 0) + ".bmp", 0, 0);
    std::filesystem::resize_file(folder / (neighbourName(tile, -1, 0) + ".bmp"), 20); // unreadable

    for (const bool flip : {false, true}) {
        const std::array<TileBitmap, 8> neighbours = loadNeighbourBitmaps(folder / (tile + "su.bmp"), flip);
        for (std::size_t i = 0; i < neighbours.size(); ++i) {
            // Slot 1 is north and slot 7 south-east; the truncated west picture must stay unloaded
            // without stopping the others.
            const bool expected = i == 1 || i == 7;
            EXPECT_EQ(neighbours[i].isLoaded(), expected) << i;
        }
        // Darkening keeps two thirds of each channel: 255 becomes 170 (0xAA), 150 becomes 100
        // (0x64) and 3 becomes 2.
        test::Rows north = {{0xAAAAAA}, {0x020202}};
        test::Rows southEastRows = {{0x646464}, {0x000000}};
        if (flip) {
            std::swap(north[0], north[1]);
            std::swap(southEastRows[0], southEastRows[1]);
        }
        EXPECT_EQ(test::shownRows(neighbours[1]), north);
        EXPECT_EQ(test::shownRows(neighbours[7]), southEastRows);
    }
}

TEST_F(NeighbourBitmapsTest, PathsStayInTheTileFolder) {
    const std::filesystem::path tile = folder / "00332111232su.bmp";
    EXPECT_EQ(neighbourBitmapPath(tile, {1, 0}), folder / (neighbourName("00332111232", 1, 0) + ".bmp"));
    EXPECT_EQ(neighbourBitmapPath("00332111232su.bmp", {0, -1}),
              neighbourName("00332111232", 0, -1) + ".bmp");
}

} // namespace
} // namespace sylva
