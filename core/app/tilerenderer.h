// The painter behind the batch command "-render". Only the editor build has the view's drawing
// code, so it hands one in; the core never depends on it.
#pragma once

#include <functional>
#include <string>

namespace sylva {

class AutogenTile;
class Messages;
class TileBitmap;

// Paints the tile into a picture file; returns 0, or -1 after a message.
using TileRenderer =
    std::function<int(const AutogenTile& tile, const TileBitmap& bitmap, const std::string& bitmapPath,
                      const std::string& picturePath, Messages& messages)>;

} // namespace sylva
