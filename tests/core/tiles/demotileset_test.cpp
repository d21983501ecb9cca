// The demo tile set is a real piece of the grid: every file is named by a valid tile, and the
// centre tile and its eight neighbours lead to one another in every direction.
#include "core/platform/textcase.h"
#include "core/tiles/neighbourbitmaps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sylva {
namespace {

namespace fs = std::filesystem;

const fs::path demoFolder = fs::path(SYLVA_SOURCE_DIR) / "demo";
constexpr const char* demoCentre = "011223200300303";

bool isTileFile(const std::string& name) {
    const std::string lower = lowerCase(name);
    return lower.ends_with("su.bmp") || lower.ends_with("an.agn") || lower.ends_with("xm.xml");
}

TEST(DemoTileSetTest, EveryTileFileIsNamedByAValidFifteenDigitTile) {
    int tileFiles = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(demoFolder)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || !isTileFile(name))
            continue;
        ++tileFiles;
        const std::string digits = name.substr(0, name.size() - 6);
        EXPECT_EQ(digits.size(), 15u) << name;
        EXPECT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '3'; }))
            << name;
        EXPECT_TRUE(tileNorthWest(digits).ok) << name;
        // The name the grid gives the tile's own corner is the tile itself.
        const TileCorner corner = tileNorthWest(digits);
        EXPECT_EQ(tileNameAt(corner.north, corner.west), digits + "Su") << name;
    }
    EXPECT_EQ(tileFiles, 11); // nine bitmaps, the centre's .agn and xm.xml
}

TEST(DemoTileSetTest, TheCentreAndItsEightNeighboursLeadToOneAnother) {
    const fs::path centre = demoFolder / (std::string(demoCentre) + "su.bmp");
    ASSERT_TRUE(fs::exists(centre));
    EXPECT_TRUE(fs::exists(demoFolder / (std::string(demoCentre) + "an.agn")));
    EXPECT_TRUE(fs::exists(demoFolder / (std::string(demoCentre) + "xm.xml")));
    TileBitmap bitmap;
    PictureInfo info;
    ASSERT_TRUE(bitmap.load(centre, info));
    EXPECT_EQ(info.width, 256);
    EXPECT_EQ(info.height, 256);
    for (const NeighbourOffset offset : neighbourOffsets) {
        const fs::path neighbour = neighbourBitmapPath(centre, offset);
        ASSERT_TRUE(fs::exists(neighbour)) << neighbour;
        TileBitmap picture;
        EXPECT_TRUE(picture.load(neighbour, info)) << neighbour;
        EXPECT_EQ(info.width, 256) << neighbour;
        // Going back the other way from the neighbour lands on the centre again.
        const fs::path back = neighbourBitmapPath(neighbour, {-offset.east, -offset.north});
        EXPECT_TRUE(fs::equivalent(back, centre)) << neighbour << " -> " << back;
    }
}

} // namespace
} // namespace sylva
