// The painter behind the batch command "-render". Only the editor build has the view's drawing
// code, so it hands one in; the core never depends on it.
#pragma once

#include "core/platform/result.h"

#include <functional>
#include <memory>
#include <string>

namespace sylva {

class Messages;
class TileDocument;

// A picture that could not be painted (no tile bitmap, or the painter could not be loaded) or
// written; every failure has been shown, and the reason holds what the system said about a write.
enum class RenderProblem { None, NoBitmap, NoPainter, CannotWrite };
using RenderStatus = Status<RenderProblem>;

// Paints the document's tile with its neighbours into a picture file.
using TileRenderer = std::function<RenderStatus(const TileDocument& document, const std::string& picturePath,
                                                Messages& messages)>;

// Readies, on the main thread, what the renderer needs to paint on several threads at once;
// that stays ready while the returned holder lives.
using RenderingScope = std::function<std::shared_ptr<void>()>;

} // namespace sylva
