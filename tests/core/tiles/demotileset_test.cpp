#include "core/tiles/neighbourbitmaps.h"

#include <gtest/gtest.h>

namespace sylva {
namespace {

TEST(DemoTileSetTest, TileAndAllEightNeighboursLoad) {
    const std::filesystem::path tile = std::filesystem::path(SYLVA_SOURCE_DIR) / "demo" / "00332111232su.bmp";
    TileBitmap bitmap;
    PictureInfo info;
    ASSERT_TRUE(bitmap.load(tile, info));
    EXPECT_EQ(info.width, 256);
    EXPECT_EQ(info.height, 256);
    for (const TileBitmap& neighbour : loadNeighbourBitmaps(tile, false)) {
        EXPECT_TRUE(neighbour.isLoaded());
        EXPECT_EQ(neighbour.width(), 256);
    }
}

} // namespace
} // namespace sylva
