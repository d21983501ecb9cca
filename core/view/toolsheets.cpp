// Which tools show their sheet first.
#include "core/view/toolsheets.h"

namespace sylva {

// Maps an object kind to the sheet of its line tool, and a sheet to the PopUp setting that decides
// whether it opens before the tool runs. The two are used in turn: House gives HouseLine, whose
// answer is houseLine.popUp.
std::optional<ToolSheet> lineSheetFor(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::House:
        return ToolSheet::HouseLine;
    case ObjectKind::RowHouse:
        return ToolSheet::RowHouseLine;
    case ObjectKind::LibObject:
        return ToolSheet::LibObjectLine;
    case ObjectKind::XmlObject:
        return ToolSheet::XmlObjectLine;
    case ObjectKind::VegArea:
        break;
    }
    return std::nullopt;
}

bool opensSheetFirst(const Settings& s, ToolSheet sheet) {
    switch (sheet) {
    case ToolSheet::ForestDetection:
        return s.autoVeg.popUp;
    case ToolSheet::VegOptimisation:
        return s.vegOptimise.popUp;
    case ToolSheet::PolygonTrees:
        return s.polyTree.popUp;
    case ToolSheet::HouseLine:
        return s.houseLine.popUp;
    case ToolSheet::RowHouseLine:
        return s.rowHouseLine.popUp;
    case ToolSheet::LibObjectLine:
        return s.libObjectLine.popUp;
    case ToolSheet::XmlObjectLine:
        return s.xmlObjectLine.popUp;
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new sheet lacks a case.
    return false;
}

} // namespace sylva
