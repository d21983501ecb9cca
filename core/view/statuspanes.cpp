// Counter pane texts and their warning colours.
#include "core/view/statuspanes.h"

#include <cstdio>

namespace sylva {

namespace {

constexpr int buildingLimit = 300;
constexpr int vegAreaLimit = 600;

std::string counted(const char* label, int value) {
    return label + std::to_string(value);
}

ColourRef redAbove(int value, int limit) {
    return value > limit ? paneRed : paneBlack;
}

} // namespace

std::array<PaneText, 6> counterPanes(const ObjectCounts& counts) {
    const int buildings = counts.houses + counts.rowHouses + counts.libObjects;
    const ColourRef housesColour = counts.houses > buildingLimit ? paneRed
                                   : buildings > buildingLimit   ? paneYellow
                                                                 : paneBlack;
    return {{
        {StatusPane::Houses, counted("Houses: ", counts.houses), housesColour},
        {StatusPane::RowHouses, counted("Row houses: ", counts.rowHouses),
         redAbove(counts.rowHouses, buildingLimit)},
        {StatusPane::LibObjects, counted("Lib objects: ", counts.libObjects),
         redAbove(counts.libObjects, buildingLimit)},
        {StatusPane::TotalBuildings, counted("Total buildings: ", buildings),
         redAbove(buildings, buildingLimit)},
        {StatusPane::VegAreas, counted("Veg areas: ", counts.vegAreas),
         redAbove(counts.vegAreas, vegAreaLimit)},
        {StatusPane::TotalObjects, counted("Total objects: ", buildings + counts.vegAreas), paneBlack},
    }};
}

std::string cursorPaneText(float x, float y) {
    char text[128];
    std::snprintf(text, sizeof text, "%.4f;%.4f", static_cast<double>(x), static_cast<double>(y));
    return text;
}

std::string zoomPaneText(float zoom) {
    char text[64];
    std::snprintf(text, sizeof text, "Zoom %.0f%%", static_cast<double>(zoom) * 100.0);
    return text;
}

} // namespace sylva
