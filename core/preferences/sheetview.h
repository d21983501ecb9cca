// The editor view as the pages of a sheet see it: pages with a live preview redraw it, the
// general page flips its bitmaps, and a preview that is asked for again while one is pending
// waits for the view's next turn instead of running once for every intermediate value.
#pragma once

#include <functional>

namespace sylva {

class SheetView {
  public:
    virtual ~SheetView() = default;
    virtual void redraw() = 0;
    // Turns the tile bitmap and every neighbour that is loaded upside down, then redraws.
    virtual void flipBitmaps() = 0;
    // Runs `task` once the events waiting now have been handled; without an event loop, at once.
    virtual void later(std::function<void()> task) { task(); }
};

} // namespace sylva
