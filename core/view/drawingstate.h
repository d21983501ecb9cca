// What the mouse is drawing right now: the draw mode, the gesture's state, the shape being drawn
// in tile units and the vertices of a line or polygon being collected.
#pragma once

#include "core/model/autogenobject.h"
#include "core/model/tilepoint.h"

#include <vector>

namespace sylva {

// Draw modes by their numbers.
namespace drawmode {
constexpr int select = 1;
constexpr int smartSelect = 2;
constexpr int smartRubberBand = 4;
constexpr int zoomArea = 5;
constexpr int house = 6;
constexpr int rowHouse = 7;
constexpr int vegArea = 8;
constexpr int libObject = 9;
constexpr int singleTree = 10;
constexpr int xmlObject = 11;
} // namespace drawmode

// Gesture states by their numbers.
namespace dragstate {
constexpr int idle = 0;
constexpr int frontEdge = 1;
constexpr int dragging = 2;
constexpr int collectingPoints = 4;
} // namespace dragstate

struct DrawingState {
    int drawMode = drawmode::smartSelect;
    int dragState = dragstate::idle;
    AutogenObject drawnObject;
    std::vector<TilePoint> linePoints;

    // A rubber band from corner 0 to the mouse: corners 1 and 3 follow the mouse on one axis each.
    void stretchRubberBand(TilePoint mouse) {
        auto& c = drawnObject.corners;
        c[1] = {mouse.x, c[0].y};
        c[2] = mouse;
        c[3] = {c[0].x, mouse.y};
    }
    void startRubberBand(TilePoint at) {
        drawnObject.corners = {at, at, at, at};
        dragState = dragstate::dragging;
    }
};

} // namespace sylva
