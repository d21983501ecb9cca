// Hints for the draw modes, the line and polygon steps and the pan.
#include "core/view/modehint.h"

namespace sylva {

namespace {

// Chooses the status bar text from the draw mode and the drag state. modeHint looks at the pan
// first, then at a line or polygon being collected, and only then at the mode alone. The texts are
// string literals, so the returned views stay valid for the whole run.
std::string_view lineHint(DrawMode mode) {
    switch (mode) {
    case DrawMode::House:
        return "House Line: click points, right click ends";
    case DrawMode::RowHouse:
        return "Row House Line: click points, right click ends";
    case DrawMode::LibObject:
        return "Lib Object Line: click points, right click ends";
    case DrawMode::XmlObject:
        return "XML Object Line: click points, right click ends";
    default:
        // Any mode without a line tool of its own gets the polygon text.
        return "Tree polygon: click corners, right click to fill";
    }
}

} // namespace

std::string_view modeHint(DrawMode mode, DragState drag) {
    // Tested before the mode, so House with Panning shows the pan text.
    if (drag == DragState::PanArmed || drag == DragState::Panning) {
        return "Pan: drag to move the view";
    }
    // The same mode reads differently while points are collected: House gives the "House Line"
    // text instead of the one about dragging a front.
    if (drag == DragState::Collecting) {
        return lineHint(mode);
    }
    switch (mode) {
    case DrawMode::Move:
        return "Move: drag to move the selection";
    case DrawMode::Select:
        return "Select: click an object or drag a box; Ctrl adds";
    case DrawMode::SmartSelect:
    case DrawMode::SmartMove:
    case DrawMode::SmartBand:
        // The smart modes share one text, so going from one to another leaves the hint as it is.
        return "Smart Select/Move: drag to move or to select";
    case DrawMode::ZoomArea:
        return "Zoom Area: drag a rectangle to zoom to";
    case DrawMode::House:
        return "House: drag the front, click the depth";
    case DrawMode::RowHouse:
        return "Row house: drag the front, click the depth";
    case DrawMode::LibObject:
        return "Library Object: drag the front, click a side";
    case DrawMode::XmlObject:
        return "XML Object: drag the front, click a side";
    case DrawMode::VegArea:
        return "Simple Veg Area: drag a rectangle";
    case DrawMode::SingleTree:
        return "Single Tree: click to place a tree";
    }
    // Reached only by a mode value without a case above, which gives an empty hint.
    return {};
}

std::vector<std::string_view> everyModeHint() {
    std::vector<std::string_view> hints;
    // Counts through both enums by value, ends included. This relies on Move and XmlObject, and
    // Idle and Panning, being the outermost values; an enumerator added beyond them would be left
    // out. Repeated texts are kept.
    for (int mode = static_cast<int>(DrawMode::Move); mode <= static_cast<int>(DrawMode::XmlObject); ++mode)
        for (int drag = static_cast<int>(DragState::Idle); drag <= static_cast<int>(DragState::Panning);
             ++drag)
            hints.push_back(modeHint(static_cast<DrawMode>(mode), static_cast<DragState>(drag)));
    return hints;
}

} // namespace sylva
