// A recording stand-in for the widget and the generators around the view's state machine, over a
// 1000-pixel tile shown at zoom 1 in a 1000 x 1000 client area, so one pixel is 0.001 tile units.
#pragma once

#include "core/document/tiledocument.h"
#include "core/platform/messages.h"
#include "core/view/drawmodemachine.h"
#include "core/view/toolsheets.h"
#include "fixtures/tilesetup.h"

#include <optional>
#include <string>
#include <vector>

namespace sylva::test {

struct RecordingHost final : ViewHost {
    void redraw() override { ++redraws; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }
    void showEditMenu(ScreenPoint at, bool selectionCommands) override {
        menuAt = at;
        menuSelectionCommands = selectionCommands;
    }
    bool openNeighbour(int dx, int dy) override {
        neighbour = ScreenPoint{dx, dy};
        return opensNeighbour;
    }
    void mouseMovedTo(TilePoint) override {}

    int redraws = 0;
    bool captured = false;
    std::optional<ScreenPoint> menuAt;
    bool menuSelectionCommands = false;
    std::optional<ScreenPoint> neighbour;
    // What openNeighbour answers: false stands for a user who kept the unsaved changes.
    bool opensNeighbour = true;
};

struct RecordingTools final : ShapeTools {
    PlacementTemplate placementFor(DrawMode mode) override {
        asked.push_back(mode);
        return placement;
    }
    void completeLine(ObjectKind kind, std::span<const TilePoint> points) override {
        lineKind = kind;
        line.assign(points.begin(), points.end());
        undoBefore = document != nullptr && document->canUndo();
    }
    void completePolygon(std::span<const TilePoint> points) override {
        polygon.assign(points.begin(), points.end());
        undoBefore = document != nullptr && document->canUndo();
    }

    const TileDocument* document = nullptr;
    PlacementTemplate placement;
    std::vector<DrawMode> asked;
    std::optional<ObjectKind> lineKind;
    std::vector<TilePoint> line;
    std::vector<TilePoint> polygon;
    bool undoBefore = false;
};

// Records the sheets the tools open instead of running at once.
struct RecordingSheetOpener final : ToolSheetOpener {
    void openToolSheet(ToolSheet sheet, std::span<const TilePoint> points) override {
        opened.push_back(sheet);
        pointCount = points.size();
        undoBefore = document != nullptr && document->canUndo();
    }

    const TileDocument* document = nullptr;
    std::vector<ToolSheet> opened;
    std::size_t pointCount = 0;
    bool undoBefore = false;
};

// An axis-aligned object between two client pixels of the test view.
inline AutogenObject pixelRect(int left, int top, int right, int bottom, int selected = 0) {
    const auto t = [](int pixel) { return static_cast<float>(pixel) / 1000.0f; };
    AutogenObject object;
    object.corners = {TilePoint{t(left), t(top)}, TilePoint{t(right), t(top)}, TilePoint{t(right), t(bottom)},
                      TilePoint{t(left), t(bottom)}};
    object.selected = selected;
    return object;
}

// One character per object, 'S' selected, '-' not; lists in kind order separated by '|'.
inline std::string selectionSummary(const AutogenTile& tile) {
    std::string summary;
    bool first = true;
    for (const ObjectList& objects : tile.kindLists()) {
        if (!first) {
            summary += '|';
        }
        first = false;
        for (const AutogenObject& object : objects) {
            summary += object.selected != 0 ? 'S' : '-';
        }
    }
    return summary;
}

struct ViewFixture {
    ViewFixture() {
        geometry.setClientSize(1000, 1000);
        geometry.setImageSize(1000, 1000);
        tools.document = &document;
    }

    RecordedMessages messages;
    Session session{messages, nullptr};
    TileDocument document{session};
    const AutogenTile& tile = document.tile();
    ViewGeometry geometry;
    RecordingHost host;
    RecordingTools tools;
    DrawModeMachine machine{document, geometry, host, tools};
};

} // namespace sylva::test
