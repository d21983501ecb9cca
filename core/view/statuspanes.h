// The object counters the view writes into the status bar after every paint, with the colours
// that warn when a kind passes what the simulator shows of one tile.
#pragma once

#include "core/model/tilelimits.h"
#include "core/view/colourfromname.h"

#include <array>
#include <string>

namespace sylva {

// Status bar panes by their string-table identifiers, in the order they stand on the bar.
enum class StatusPane : int {
    Cursor = 301,
    Houses = 302,
    VegAreas = 303,
    RowHouses = 304,
    TotalObjects = 308,
    LibObjects = 309,
    TotalBuildings = 310,
    XmlObjects = 311,
};

struct PaneText {
    StatusPane pane = StatusPane::Houses;
    std::string text;
    ColourRef colour = 0;
    // For a pane in a warning colour: the limits its count passes, one a line.
    std::string warning;

    friend bool operator==(const PaneText&, const PaneText&) = default;
};

constexpr ColourRef paneBlack = 0x000000;
constexpr ColourRef paneYellow = 0x00FFFF;
constexpr ColourRef paneRed = 0x0000FF;

// The seven counter panes in the order they are set: houses, row houses, library objects, total
// buildings, vegetation areas, XML objects, total objects. The simulator sets XML objects no limit,
// and the total leaves them out.
std::array<PaneText, 7> counterPanes(const ObjectCounts& counts);

// The cursor pane's text for a tile point: "%.4f;%.4f".
std::string cursorPaneText(float x, float y);

// The zoom as the status bar shows it beside the mode hint: "Zoom 150%".
std::string zoomPaneText(float zoom);

} // namespace sylva
