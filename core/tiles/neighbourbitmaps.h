// The eight tiles around an open tile, loaded from the same folder and dimmed so the open
// tile stands out.
#pragma once

#include "core/tiles/tilebitmap.h"
#include "core/tiles/tilename.h"

#include <array>
#include <filesystem>

namespace sylva {

// The bitmap path of a neighbour: the tile's folder, the neighbour's name and ".bmp". An
// existing file whose name differs only in letter case is preferred over a missing one.
std::filesystem::path neighbourBitmapPath(const std::filesystem::path& tileBitmap, NeighbourOffset offset);

// The neighbours in the order of neighbourOffsets; one whose file is missing or unreadable is
// left empty (not loaded). Each loaded one is darkened, then flipped when the flip setting is on.
std::array<TileBitmap, 8> loadNeighbourBitmaps(const std::filesystem::path& tileBitmap, bool flipBitmap);

} // namespace sylva
