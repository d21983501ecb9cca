// The draw modes of the editor view, the steps of a mouse gesture, and the commands that choose
// a mode. The numbers of modes and steps are the ones they have always had, so they may be stored
// or compared as integers.
#pragma once

#include "core/model/autogenobject.h"

#include <optional>

namespace sylva {

enum class DrawMode : int {
    Move = 0,
    Select = 1,
    SmartSelect = 2,
    // Inside Smart Select/Move: moving the selection, or dragging a rubber band.
    SmartMove = 3,
    SmartBand = 4,
    ZoomArea = 5,
    House = 6,
    RowHouse = 7,
    VegArea = 8,
    LibObject = 9,
    SingleTree = 10,
    XmlObject = 11,
};

enum class DragState : int {
    Idle = 0,
    FrontEdge = 1,
    // A rubber band, or the depth of an object being placed.
    Dragging = 2,
    Moving = 3,
    // Collecting the vertices of a line or polygon.
    Collecting = 4,
    PanArmed = 5,
    Panning = 6,
};

// The commands that choose a mode; the command table gives them their numbers.
enum class ModeCommand {
    Move,
    MoveToolbar,
    Select,
    SmartSelect,
    ZoomArea,
    House,
    HouseLine,
    HouseLineToolbar,
    RowHouse,
    RowHouseLine,
    RowHouseLineToolbar,
    SimpleVegArea,
    PolygonTreeArea,
    LibObject,
    LibObjectLine,
    SingleTree,
    XmlObject,
    XmlObjectLine,
    Pan,
};

// Modes 6, 7, 9 and 11 place an object as a rectangle (or lay objects along a line).
constexpr bool isPlacingMode(DrawMode mode) {
    return mode == DrawMode::House || mode == DrawMode::RowHouse || mode == DrawMode::LibObject ||
           mode == DrawMode::XmlObject;
}

// Library and XML objects keep the size their library gives them.
constexpr bool hasFixedSize(DrawMode mode) {
    return mode == DrawMode::LibObject || mode == DrawMode::XmlObject;
}

// The list a placing mode adds to.
std::optional<ObjectKind> placedKind(DrawMode mode);

} // namespace sylva
