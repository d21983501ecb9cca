// The editor view's draw modes and mouse gestures in one place: every transition of the draw
// mode and the drag state, and the edits the gestures make on the tile. The widget forwards its
// mouse events in client pixels and paints what this holds.
#pragma once

#include "core/document/tiledocument.h"
#include "core/view/drawmode.h"
#include "core/view/mouseinput.h"
#include "core/view/objectpicking.h"
#include "core/view/shapetools.h"
#include "core/view/viewgeometry.h"
#include "core/view/viewhost.h"

#include <vector>

namespace sylva {

class DrawModeMachine {
  public:
    // Fronts shorter than this cancel a placement, depths up to it create nothing.
    static constexpr float minimumEdge = 0.001f;
    // Side of the square a single tree covers, in tile units.
    static constexpr float treeSize = 0.01f;

    DrawModeMachine(TileDocument& document, ViewGeometry& geometry, ViewHost& host, ShapeTools& tools);

    void leftDown(const MouseInput& input);
    void mouseMove(const MouseInput& input);
    void leftUp(const MouseInput& input);
    void rightUp(const MouseInput& input);
    void middleDown(const MouseInput& input);
    void leftDoubleClick(const MouseInput& input);

    // Chooses a mode (or arms the pan), abandoning a gesture in progress.
    void command(ModeCommand command);
    bool isChecked(ModeCommand command) const;
    // Mode commands work while a tile file name is set; Move also needs a selection.
    bool isEnabled(ModeCommand command, bool tileNameSet) const;

    // The commands of the "Edit" pop-up menu, at the last mouse position.
    bool canMoveOrCopyHere() const { return document_.tile().anySelected(); }
    void moveHere();
    void copyHere();
    void centerHere();

    // The keyboard's stand-ins for the left button, at the last mouse position.
    void clickAtLastMouse();
    void pressAtLastMouse();
    void releaseAtLastMouse();

    DrawMode drawMode() const { return drawMode_; }
    DragState dragState() const { return dragState_; }
    const AutogenObject& drawnObject() const { return drawnObject_; }
    const std::vector<TilePoint>& linePoints() const { return linePoints_; }
    TilePoint mouseTile() const { return mouseTile_; }
    ScreenPoint lastMouse() const { return lastMouse_; }
    TilePoint selectAnchor() const { return selectAnchor_; }
    PickOrder nextPickKind() const { return nextPickKind_; }

  private:
    void startLine(DrawMode mode);
    void startBand(TilePoint at);
    void startMoving(TilePoint at);
    void smartPress(const MouseInput& input, TilePoint at);
    void placingPress(TilePoint at);
    void startPlacing(TilePoint at);
    void createPlacedObject();
    void placeSingleTree(TilePoint at);
    void finishSelection(const MouseInput& input, TilePoint at);
    void dragBand();
    void dragFrontEdge();
    void dragDepth();
    void finishLine();
    void finishPolygon();
    bool onTile(const MouseInput& input) const;
    void addVertex(TilePoint at);

    TileDocument& document_;
    ViewGeometry& geometry_;
    ViewHost& host_;
    ShapeTools& tools_;

    DrawMode drawMode_ = DrawMode::SmartSelect;
    DragState dragState_ = DragState::Idle;
    AutogenObject drawnObject_;
    std::vector<TilePoint> linePoints_;
    TilePoint mouseTile_;
    ScreenPoint lastMouse_;
    TilePoint dragAnchor_;
    TilePoint selectAnchor_;
    ScreenPoint panStartMouse_;
    ScreenPoint panStartScroll_;
    float placeLength_ = 0.0f;
    float placeDepth_ = 0.0f;
    PickOrder nextPickKind_ = PickOrder::RowHouses;
};

} // namespace sylva
