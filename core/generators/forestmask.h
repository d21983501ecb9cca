// Which pixels of a tile's pixel grid hold forest: what forest detection finds in the colours of
// the bitmap, or what forest polygons of map data cover. The covering with vegetation squares
// works on this mask alone, so both sources give areas by the same grid rules.
#pragma once

#include <cstdint>
#include <vector>

namespace sylva {

class ForestMask {
  public:
    // A mask of width x height pixels, none of them forest. Pixels outside the mask read as
    // `outside`: forest detection reads them as black, which its colour box may hold.
    ForestMask(std::int32_t width, std::int32_t height, bool outside = false);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // Rows are addressed as the bitmap's pixel store: row 0 is the southernmost row.
    bool isForest(std::int64_t x, std::int64_t y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) {
            return outside_;
        }
        return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                       static_cast<std::size_t>(x)] != 0;
    }
    void setForest(std::int32_t x, std::int32_t y, bool forest);

  private:
    std::int32_t width_;
    std::int32_t height_;
    bool outside_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace sylva
