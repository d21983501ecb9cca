// Hints for the draw modes, the line and polygon steps and the pan.
#include "core/view/modehint.h"

namespace sylva {

namespace {

std::string_view lineHint(DrawMode mode) {
    switch (mode) {
    case DrawMode::House:
        return "House Line: click the points of the line, right click to end it";
    case DrawMode::RowHouse:
        return "Row House Line: click the points of the line, right click to end it";
    case DrawMode::LibObject:
        return "Library Object Line: click the points of the line, right click to end it";
    case DrawMode::XmlObject:
        return "XML Object Line: click the points of the line, right click to end it";
    default:
        return "Polygon Tree Area: click the corners, right click to fill the polygon with trees";
    }
}

} // namespace

std::string_view modeHint(DrawMode mode, DragState drag) {
    if (drag == DragState::PanArmed || drag == DragState::Panning) {
        return "Pan: drag to move the view";
    }
    if (drag == DragState::Collecting) {
        return lineHint(mode);
    }
    switch (mode) {
    case DrawMode::Move:
        return "Move: drag to move the selection";
    case DrawMode::Select:
        return "Select: click an object or drag a rectangle; Ctrl adds to the selection";
    case DrawMode::SmartSelect:
    case DrawMode::SmartMove:
    case DrawMode::SmartBand:
        return "Smart Select/Move: drag the selection to move it, click or drag to select";
    case DrawMode::ZoomArea:
        return "Zoom Area: drag a rectangle to zoom to";
    case DrawMode::House:
        return "House: drag the front edge, release, move for the depth, click";
    case DrawMode::RowHouse:
        return "Row house: drag the front edge, release, move for the depth, click";
    case DrawMode::LibObject:
        return "Library Object: drag the front's direction, release, pick the depth side, click";
    case DrawMode::XmlObject:
        return "XML Object: drag the front's direction, release, pick the depth side, click";
    case DrawMode::VegArea:
        return "Simple Veg Area: drag a rectangle";
    case DrawMode::SingleTree:
        return "Single Tree: click to place a tree";
    }
    return {};
}

} // namespace sylva
