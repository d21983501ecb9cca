// What the view's state machine asks of the widget that shows it: repainting, holding the mouse
// during a gesture, the pop-up menu, the status bar and opening a neighbouring tile.
#pragma once

#include "core/model/tilepoint.h"
#include "core/view/viewgeometry.h"

namespace sylva {

class ViewHost {
  public:
    virtual ~ViewHost() = default;
    // Repaints the view and sets the scroll bars from the geometry.
    virtual void redraw() = 0;
    virtual void captureMouse() = 0;
    virtual void releaseMouse() = 0;
    // The "Edit" pop-up menu at a client point; "Copy here" and "Move here" are enabled only
    // when selectionCommands is set.
    virtual void showEditMenu(ScreenPoint at, bool selectionCommands) = 0;
    // dx is +1 for east, dy +1 for north. False when the tile stays (the user kept unsaved
    // changes), and then nothing else may change either.
    virtual bool openNeighbour(int dx, int dy) = 0;
    virtual void mouseMovedTo(TilePoint tile) = 0;
};

} // namespace sylva
