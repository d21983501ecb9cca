// Counter pane texts and their warning colours.
#include "core/view/statuspanes.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <utility>

namespace sylva {

namespace {

// Turns one set of object counts into the texts, colours and warnings of the status bar's panes.
// counterPanes asks passedLimits once which limits are exceeded and passes that list to warnedPane
// for the panes that have a limit; warnedPane collects the matching lines through warningOf and
// turns the pane red as soon as there is one. The cursor and zoom texts are formatted on their
// own, and nothing here keeps state between calls.
std::string counted(const char* label, int value) {
    return label + std::to_string(value);
}

// The lines of the limits that make a pane warn.
std::string warningOf(const std::vector<PassedLimit>& passed, std::initializer_list<TileLimit> limits) {
    std::string lines;
    for (const PassedLimit& limit : passed) {
        if (std::find(limits.begin(), limits.end(), limit.limit) == limits.end())
            continue;
        // The break goes before each line but the first, so the text neither starts nor ends with
        // an empty line.
        lines += (lines.empty() ? "" : "\n") + limit.text;
    }
    return lines;
}

PaneText warnedPane(StatusPane pane, std::string text, const std::vector<PassedLimit>& passed,
                    TileLimit limit) {
    std::string warning = warningOf(passed, {limit});
    // The colour is settled while the warning is still whole, since the return below moves it into
    // the pane.
    const ColourRef colour = warning.empty() ? paneBlack : paneRed;
    return {pane, std::move(text), colour, std::move(warning)};
}

} // namespace

std::array<PaneText, 7> counterPanes(const ObjectCounts& counts) {
    const int buildings = counts.buildings();
    const std::vector<PassedLimit> passed = passedLimits(counts);
    // The houses turn yellow when they are within their own limit but the buildings together are not.
    PaneText houses =
        warnedPane(StatusPane::Houses, counted("Houses: ", counts.houses), passed, TileLimit::Houses);
    // Red wins over yellow: a house count past its own limit already has a warning and skips this
    // step.
    if (houses.warning.empty() && buildings > buildingLimit) {
        houses.colour = paneYellow;
        houses.warning = warningOf(passed, {TileLimit::Buildings});
    }
    return {{
        std::move(houses),
        warnedPane(StatusPane::RowHouses, counted("Row houses: ", counts.rowHouses), passed,
                   TileLimit::RowHouses),
        warnedPane(StatusPane::LibObjects, counted("Lib objects: ", counts.libObjects), passed,
                   TileLimit::LibObjects),
        warnedPane(StatusPane::TotalBuildings, counted("Total buildings: ", buildings), passed,
                   TileLimit::Buildings),
        warnedPane(StatusPane::VegAreas, counted("Veg areas: ", counts.vegAreas), passed,
                   TileLimit::VegAreas),
        {StatusPane::XmlObjects, counted("XML objects: ", counts.xmlObjects), paneBlack, {}},
        {StatusPane::TotalObjects, counted("Total objects: ", buildings + counts.vegAreas), paneBlack, {}},
    }};
}

std::string cursorPaneText(float x, float y) {
    // Room for the largest floats: 39 digits, a sign, the point and 4 decimals make 45 characters,
    // so two of them with the semicolon and the terminator need 92.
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
