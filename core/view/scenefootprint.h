// Where each object of a painted scene lies on screen and how it looks, so the next paint can
// tell which pixels may differ from the last and repaint only those: the old and new places of
// every object that moved, changed its selection or its tag, and of the shape being drawn; after a
// scroll, of whatever did not move with the picture.
#pragma once

#include "core/model/objectlist.h"
#include "core/view/clientrect.h"
#include "core/view/drawmode.h"
#include "core/view/viewgeometry.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace sylva {

// What an ID tag covers: the advance of its text and the font's extent about the baseline.
struct TagMetrics {
    bool shown = false;
    std::function<int(const std::string&)> textWidth;
    int ascent = 0;
    int descent = 0;
};

struct ObjectFootprint {
    ClientRect area;
    // The outline is drawn from these alone, so equal corners draw equal pixels.
    std::array<ScreenPoint, 4> corners{};
    bool selected = false;
    std::size_t nameHash = 0;

    friend bool operator==(const ObjectFootprint&, const ObjectFootprint&) = default;
};

// Where an object's ID tag sits: the middle of its baseline, at the mean of the object's screen
// corners. The painter draws the tag there, so the area below holds it.
ScreenPoint idTagAnchor(const ViewGeometry& geometry, const AutogenObject& object);

// The pixels one object may touch: its outline and fill, and its ID tag when one is shown.
ClientRect objectArea(const ViewGeometry& geometry, const AutogenObject& object, ObjectKind kind,
                      const TagMetrics& tags);

// The shape under construction: the pixels it may touch (empty when none is drawn), and the mode
// and state that choose its colours.
struct ShapeFootprint {
    ClientRect area;
    DrawMode mode = DrawMode::SmartSelect;
    DragState state = DragState::Idle;

    friend bool operator==(const ShapeFootprint&, const ShapeFootprint&) = default;
};

ShapeFootprint shapeFootprint(const ViewGeometry& geometry, DrawMode mode, DragState state,
                              const AutogenObject* drawn, std::span<const TilePoint> points);

class SceneFootprint {
  public:
    static SceneFootprint of(const ViewGeometry& geometry, const ConstKindLists& lists,
                             const TagMetrics& tags, ShapeFootprint shape);

    // Every pixel that may look different from the scene `before` (with the same background):
    // the union of the old and new areas of each object that changed, came or went.
    ClientRect changedSince(const SceneFootprint& before) const;

    // What may differ between a fresh paint of this scene in `client` and the paint of `before`
    // shifted by (dx, dy) pixels: the old and new places of each object that did not move by
    // exactly as much, came or went, and of the shape; and, beside each side of the client, what
    // every object reaching across that side covers, now or shifted from before, since the raster
    // engine draws a line cut by the image's edge a little differently from one it draws whole.
    // A few rectangles, each the union of a group.
    std::vector<ClientRect> changedAfterScroll(const SceneFootprint& before, int dx, int dy,
                                               const ClientRect& client) const;

  private:
    std::array<std::vector<ObjectFootprint>, 5> kinds_;
    ShapeFootprint shape_;
};

} // namespace sylva
