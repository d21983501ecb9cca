// The painter behind the batch command "-render". Only the editor build has the view's drawing
// code, so it hands one in; the core never depends on it.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace sylva {

class Messages;
class TileDocument;

// Paints the document's tile with its neighbours into a picture file; returns 0, or -1 after a
// message.
using TileRenderer =
    std::function<int(const TileDocument& document, const std::string& picturePath, Messages& messages)>;

// Readies, on the main thread, what the renderer needs to paint on several threads at once;
// that stays ready while the returned holder lives.
using RenderingScope = std::function<std::shared_ptr<void>()>;

} // namespace sylva
