/*
 * Finds the bitmaps of the eight surrounding tiles by deriving each name from the open tile's file
 * name, then loads and dims them.
 */
#include "core/tiles/neighbourbitmaps.h"

#include "core/tiles/bitmapnamesindex.h"

namespace sylva {

std::filesystem::path neighbourBitmapPath(const std::filesystem::path& tileBitmap, NeighbourOffset offset) {
    const std::string name = neighbourName(tileBitmap.filename().string(), offset.east, offset.north);
    return existingBitmapIgnoringCase(tileBitmap.parent_path() / (name + ".bmp"));
}

std::array<TileBitmap, 8> loadNeighbourBitmaps(const std::filesystem::path& tileBitmap, bool flipBitmap) {
    std::array<TileBitmap, 8> neighbours;
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        PictureInfo info;
        // A failed load only skips the dimming and flipping, so the slot keeps its place and the
        // indices still match neighbourOffsets.
        if (neighbours[i].load(neighbourBitmapPath(tileBitmap, neighbourOffsets[i]), info)) {
            neighbours[i].darken();
            if (flipBitmap) {
                neighbours[i].flipVertical();
            }
        }
    }
    return neighbours;
}

} // namespace sylva
